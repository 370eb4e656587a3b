#pragma once
// The analysis of a played game: every move set against the best move the search finds.
//
// Use:
//   TLudrimAnalysis a = LudrimAnalyseGame(start, record, {}, progress, &cancel);
//   if (a.Complete) for (const TLudrimMoveVerdict& v : a.Moves) ...   // v.Lost, a.Lost[player]
// Values are score differences of the rest of the game from the mover's view; the figures meant
// for a chart (DiffAfter, BestFinalDiff) are from player 0's view.
#include "core/LudrimRecordUn.h"
#include "search/LudrimLevelUn.h"

#include "toolkit/SysUtilsUn.h"

#include <atomic>
#include <functional>
#include <vector>

struct TLudrimMoveVerdict {
    TLudrimRecordedMove Played;
    int BestIndex = -1;     // the search's move in the same position
    int BestCellValue = 0;  // the value that move takes
    int BestValue = 0;      // the rest of the game after the best move, mover's view
    int PlayedValue = 0;    // the rest of the game after the played move, mover's view
    int Lost = 0;           // BestValue - PlayedValue, never below 0
    int DiffAfter = 0;      // score difference after the move, player 0's view
    int BestFinalDiff = 0;  // the final difference best play reaches from before the move, player 0's view
    bool Exact = false;     // both values are exact
};

struct TLudrimAnalysis {
    std::vector<TLudrimMoveVerdict> Moves;
    int Lost[2] = {0, 0};   // points lost per player
    int Mistake = -1;       // index of the move that lost most (the first such); -1 when none lost any
    bool Complete = false;  // false when cancelled
};

// The Expert search with its time budget given as a number of positions to visit, so that a slow
// or busy machine takes longer rather than searching less deeply: no new iteration after 800 000
// positions; exact from 36 free cells, as Expert plays.
TLudrimSearchLimits LudrimAnalysisLimits();

struct TLudrimAnalysisOptions {
    TLudrimSearchLimits Limits = LudrimAnalysisLimits();
    int Threads = 0; // positions searched at once; 0: as many as the machine has cores
};

// Told how many of the Total positions are done, on the thread that called LudrimAnalyseGame.
using TLudrimAnalysisProgress = std::function<void(int Done, int Total)>;

// Searches every position of the game on Options.Threads threads sharing one table, the last
// positions first (so the end's exact values help the earlier ones). Cancelled: an empty analysis
// with Complete false.
TLudrimAnalysis LudrimAnalyseGame(const TLudrimPosition& Start, const TLudrimMoveRecord& Record,
                                  const TLudrimAnalysisOptions& Options = {},
                                  const TLudrimAnalysisProgress& Progress = nullptr,
                                  const std::atomic<bool>* Cancel = nullptr);
