#pragma once
// The searching player: negamax with alpha-beta over the core's position, iterative deepening,
// a transposition table, and an exact solve once few cells are left.
//
// Values are what the rest of the game is worth to the player to move: the score difference the
// remaining moves add, seen from the mover. The scores made so far never change that value, so
// the table stores it as it is and an exact entry stays exact for every later search.
//
// One TLudrimSearch belongs to one thread at a time; it shares nothing with other searches, so
// several may run on several threads at once.
//
// Use:
//   TLudrimSearch search;
//   std::atomic<bool> cancel{false};                 // another thread may set it
//   TLudrimSearchResult r = search.Search(position, LudrimLevelLimits(TLudrimLevel::Expert), &cancel);
//   if (r.BestMove >= 0) position.Make(r.BestMove);
#include "core/LudrimPositionUn.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

// How far and how long one search may go.
struct TLudrimSearchLimits {
    int MaxDepth = 64;   // plies of the deepening, at least 1
    int TimeMs = 0;      // time budget in milliseconds; 0 = none
    int ExactCells = 0;  // with at most this many available cells, search to the end of the game
};

struct TLudrimSearchResult {
    int BestMove = -1;       // index in the mover's line; -1 when the mover has no move
    int Value = 0;           // the rest of the game for the mover under the search's best play
    int Depth = 0;           // plies of the deepest iteration that finished
    bool Exact = false;      // Value is the true value of the rest of the game
    bool Stopped = false;    // the time budget or the cancel flag ended the search early
    std::uint64_t Nodes = 0; // positions visited
};

class TLudrimSearch {
public:
    // The table holds 2^TableBits entries of 16 bytes (20 → 16 MiB); 0 = no table at all.
    explicit TLudrimSearch(int TableBits = 20);

    // Searches a copy of Position; Cancel (when given) is read often and ends the search soon
    // after it becomes true. The table is kept for the next search.
    TLudrimSearchResult Search(const TLudrimPosition& Position, const TLudrimSearchLimits& Limits,
                               const std::atomic<bool>* Cancel = nullptr);
    void ClearTable();

private:
    struct TEntry {
        std::uint64_t Key = 0;
        std::int32_t Value = 0;
        std::int8_t Depth = -1; // kExactDepth: the value needs no more depth
        std::int8_t Bound = 0;
        std::int8_t Move = -1;
        std::int8_t Pad = 0;
    };
    using TClock = std::chrono::steady_clock;

    void Prepare(const TLudrimPosition& Position, const TLudrimSearchLimits& Limits, const std::atomic<bool>* Cancel);
    std::uint64_t KeyOf(const TLudrimPosition& Position) const;
    int CountAvailable(const TLudrimPosition& Position) const;
    bool Iterate(int Depth, TLudrimSearchResult& Result);
    int Negamax(int Depth, int Alpha, int Beta);
    int SearchMoves(const TLudrimMoveList& Moves, int TableMove, int Depth, int Alpha, int Beta, int& BestMove);
    int Child(int Move, int Depth, int Alpha, int Beta);
    TLudrimMoveList Ordered(const TLudrimMoveList& Moves, int First) const;
    bool Probe(int Depth, int& Alpha, int& Beta, int& Value, int& Move);
    void Store(int Depth, int Value, int Alpha, int Beta, int Move, bool Exact);
    bool ShouldStop();
    bool HalfSpent() const;

    std::vector<TEntry> FTable;
    std::uint64_t FMask = 0;
    TLudrimPosition FPosition;
    std::uint64_t FKey = 0;
    std::uint64_t FCellKeys[kLudrimMaxSide * kLudrimMaxSide] = {};
    int FAvailable = 0;
    bool FHorizon = false; // the subtree being searched met the depth limit
    bool FStop = false;
    std::uint64_t FNodes = 0;
    const std::atomic<bool>* FCancel = nullptr;
    TClock::time_point FStart{};
    TClock::time_point FDeadline{};
    bool FTimed = false;
};
