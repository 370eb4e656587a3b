#pragma once
// Reference values by plain minimax, and positions part-way through real games.
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace searchtest {

// The value of the rest of the game for the mover, every line searched to the end.
inline int BruteValue(TLudrimPosition& p)
{
    int best = INT_MIN;
    for (const int m : p.LegalMoves()) {
        const TLudrimUndo u = p.Make(m);
        best = std::max(best, u.TakenCell - BruteValue(p));
        p.Unmake(u);
    }
    return best == INT_MIN ? 0 : best;
}

// Every move that reaches the value.
inline std::vector<int> BruteBestMoves(TLudrimPosition p)
{
    const int value = BruteValue(p);
    std::vector<int> best;
    for (const int m : p.LegalMoves()) {
        const TLudrimUndo u = p.Make(m);
        if (u.TakenCell - BruteValue(p) == value)
            best.push_back(m);
        p.Unmake(u);
    }
    return best;
}

// A new board of the side after Moves classic moves.
inline TLudrimPosition AfterClassicMoves(int side, std::uint32_t seed, int moves)
{
    TLudrimPosition p = LudrimGenerateBoard(side, seed);
    for (int k = 0; k < moves && !p.IsOver(); ++k)
        p.Make(LudrimClassicChoice(p));
    return p;
}

// Searched to the end with no budget.
inline TLudrimSearchLimits Unlimited() { return {.MaxDepth = 200, .TimeMs = 0, .ExactCells = 0}; }

} // namespace searchtest
