// Levels: limits and the player that applies them.
#include "search/LudrimLevelUn.h"

#include "core/LudrimClassicUn.h"
#include "search/LudrimTrapUn.h"

#include <chrono>

namespace {
// Positions the trap may look at after Expert's search: some tens of milliseconds and megabytes.
constexpr std::uint64_t kTrapNodes = 400'000;
} // namespace

TLudrimSearchLimits LudrimLevelLimits(TLudrimLevel Level)
{
    switch (Level) {
    case TLudrimLevel::Strong:
        return {.MaxDepth = 16, .TimeMs = 150, .ExactCells = 20};
    case TLudrimLevel::Expert:
        return {.MaxDepth = 64, .TimeMs = 900, .ExactCells = 36};
    case TLudrimLevel::Classic:
        break;
    }
    return {.MaxDepth = 0, .TimeMs = 0, .ExactCells = 0};
}

TLudrimComputer::TLudrimComputer(TLudrimLevel Level, int MoveTimeMs)
    : FLevel(Level), FLimits(LudrimLevelLimits(Level))
{
    if (MoveTimeMs > 0)
        FLimits.TimeMs = MoveTimeMs;
    if (Level != TLudrimLevel::Classic)
        FSearch = std::make_unique<TLudrimSearch>();
}

int TLudrimComputer::Choose(const TLudrimPosition& Position, const std::atomic<bool>* Cancel)
{
    if (!FSearch) {
        FLast = TLudrimSearchResult{};
        FLast.BestMove = LudrimClassicChoice(Position);
        return FLast.BestMove;
    }
    const auto begun = std::chrono::steady_clock::now();
    FLast = FSearch->Search(Position, FLimits, Cancel);
    // Lost against best play, Expert sets a trap if it finds one: a line that wins against the
    // classic answer, one move ahead. Against best play it loses as surely as any other move.
    const int lead = Position.Score(Position.Mover()) - Position.Score(1 - Position.Mover());
    if (FLevel == TLudrimLevel::Expert && FLast.Exact && !FLast.Stopped && lead + FLast.Value < 0) {
        TLudrimTrapLimits limits{.Nodes = kTrapNodes, .Cancel = Cancel};
        if (FLimits.TimeMs > 0)
            limits.Deadline = begun + std::chrono::milliseconds(FLimits.TimeMs);
        if (const int trap = LudrimTrapMove(Position, limits); trap >= 0)
            FLast.BestMove = trap;
    }
    return FLast.BestMove;
}
