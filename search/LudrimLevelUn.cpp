// Levels: limits and the player that applies them.
#include "search/LudrimLevelUn.h"

#include "core/LudrimClassicUn.h"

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
    FLast = FSearch->Search(Position, FLimits, Cancel);
    return FLast.BestMove;
}
