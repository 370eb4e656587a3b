#pragma once
// The computer's levels and a computer player of one level.
// Classic is the one-reply choice the board has always made; Strong and Expert search, and differ
// by their time budget and depth. Expert's budget leaves room inside the computer's 1000 ms delay.
#include "core/LudrimLevelUn.h"
#include "search/LudrimSearchUn.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

// The search limits of a searching level (Classic searches nothing: MaxDepth 0).
TLudrimSearchLimits LudrimLevelLimits(TLudrimLevel Level);

// A computer player; a searching one keeps its table from move to move. One thread at a time.
class TLudrimComputer {
public:
    // MoveTimeMs > 0 replaces the level's time budget.
    explicit TLudrimComputer(TLudrimLevel Level, int MoveTimeMs = 0);

    TLudrimLevel Level() const { return FLevel; }
    // The index in the mover's line to play; -1 when the mover has no move.
    int Choose(const TLudrimPosition& Position, const std::atomic<bool>* Cancel = nullptr);
    // What the last search found (Classic: the chosen move only).
    const TLudrimSearchResult& LastResult() const { return FLast; }

private:
    TLudrimLevel FLevel;
    TLudrimSearchLimits FLimits;
    std::unique_ptr<TLudrimSearch> FSearch;
    TLudrimSearchResult FLast;
};
