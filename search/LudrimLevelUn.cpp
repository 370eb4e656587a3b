// Levels: names, limits and the player that applies them.
#include "search/LudrimLevelUn.h"

#include "core/LudrimClassicUn.h"

namespace {
const char* const kLevelNames[kLudrimLevelCount] = {"classic", "strong", "expert"};
}

const char* LudrimLevelName(TLudrimLevel Level)
{
    return kLevelNames[static_cast<int>(Level)];
}

bool LudrimTryLevelOfName(std::string_view Name, TLudrimLevel& Level)
{
    for (int k = 0; k < kLudrimLevelCount; ++k)
        if (Name == kLevelNames[k]) {
            Level = static_cast<TLudrimLevel>(k);
            return true;
        }
    return false;
}

TLudrimSearchLimits LudrimLevelLimits(TLudrimLevel Level)
{
    switch (Level) {
    case TLudrimLevel::Strong:
        return {.MaxDepth = 16, .TimeMs = 150, .ExactCells = 20};
    case TLudrimLevel::Expert:
        return {.MaxDepth = 64, .TimeMs = 700, .ExactCells = 24};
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
