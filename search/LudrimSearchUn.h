#pragma once
// The searching player: negamax with alpha-beta over the core's position, iterative deepening,
// a transposition table, and an exact solve once few cells are left.
//
// Values are what the rest of the game is worth to the player to move: the score difference the
// remaining moves add, seen from the mover. The scores made so far never change that value, so
// the table stores it as it is and an exact entry stays exact for every later search.
//
// One TLudrimSearch belongs to one thread at a time. Searches on several threads may share one
// table (TLudrimTable): what one learns, the others find.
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
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

// How far and how long one search may go.
struct TLudrimSearchLimits {
    int MaxDepth = 64;   // plies of the deepening, at least 1
    int TimeMs = 0;      // time budget in milliseconds; 0 = none
    int ExactCells = 0;  // with at most this many available cells, search to the end of the game
    // No new iteration once the search has visited this many positions; 0 = no such limit. Unlike
    // time, a count gives the same search on any machine, however busy.
    std::uint64_t Nodes = 0;
};

struct TLudrimSearchResult {
    int BestMove = -1;       // index in the mover's line; -1 when the mover has no move
    int Value = 0;           // the rest of the game for the mover under the search's best play
    int Depth = 0;           // plies of the deepest iteration that finished
    bool Exact = false;      // Value is the true value of the rest of the game
    bool Stopped = false;    // the time budget or the cancel flag ended the search early
    std::uint64_t Nodes = 0; // positions visited
};

// What searches learnt: 2^Bits entries of 16 bytes (20 → 16 MiB), each position's value, bound,
// depth and best move. Any number of threads may read and write it at once without a lock: an
// entry is two words, the first the position's key mixed with the second, so an entry torn by two
// writers no longer matches its key and is simply not found.
class TLudrimTable {
public:
    struct TEntry {
        std::int32_t Value = 0;
        std::int8_t Depth = -1; // kExactDepth: the value needs no more depth
        std::int8_t Bound = 0;
        std::int8_t Move = -1;
    };

    explicit TLudrimTable(int Bits);
    void Clear();
    bool Find(std::uint64_t Key, TEntry& Entry) const;
    void Keep(std::uint64_t Key, const TEntry& Entry);
    // Asks the processor to fetch Key's slot, to be read soon.
    void Prefetch(std::uint64_t Key) const;

private:
    struct TSlot {
        std::atomic<std::uint64_t> Check{0}; // the key xor Data
        std::atomic<std::uint64_t> Data{0};
    };
    struct TFree {
        void operator()(TSlot* Slots) const { std::free(Slots); }
    };
    static_assert(std::is_trivially_destructible_v<TSlot>);
    std::unique_ptr<TSlot[], TFree> FSlots;
    std::uint64_t FMask = 0;
};

class TLudrimSearch {
public:
    // A table of its own of 2^TableBits entries (20 → 16 MiB); 0 = no table at all.
    explicit TLudrimSearch(int TableBits = 20);
    // A table shared with other searches.
    explicit TLudrimSearch(std::shared_ptr<TLudrimTable> Table);

    // Searches a copy of Position; Cancel (when given) is read often and ends the search soon
    // after it becomes true. The table is kept for the next search.
    TLudrimSearchResult Search(const TLudrimPosition& Position, const TLudrimSearchLimits& Limits,
                               const std::atomic<bool>* Cancel = nullptr);
    void ClearTable();

private:
    using TClock = std::chrono::steady_clock;

    void Prepare(const TLudrimPosition& Position, const TLudrimSearchLimits& Limits, const std::atomic<bool>* Cancel);
    std::uint64_t KeyOf(const TLudrimPosition& Position) const;
    bool Iterate(int Depth, TLudrimSearchResult& Result);
    int Negamax(int Depth, int Alpha, int Beta);
    int SearchMoves(const TLudrimMoveList& Moves, int TableMove, int Depth, int Alpha, int Beta, int& BestMove);
    int Child(int Move, int Depth, int Alpha, int Beta);
    int HorizonChild(int Col, int Row);
    std::uint64_t ChildKey(int Move) const;
    TLudrimMoveList LineMoves() const;
    TLudrimMoveList Ordered(const TLudrimMoveList& Moves, int First) const;
    bool Probe(int Depth, int& Alpha, int& Beta, int& Value, int& Move);
    void Store(int Depth, int Value, int Alpha, int Beta, int Move, bool Exact);
    bool ShouldStop();
    bool HalfSpent() const;

    std::shared_ptr<TLudrimTable> FTable; // none: no table
    TLudrimPosition FPosition;
    std::uint64_t FKey = 0;
    std::uint64_t FCellKeys[kLudrimMaxSide * kLudrimMaxSide] = {};
    int FAvailable = 0;
    int FLeft = 0; // available cells in the position being searched
    // Available cells by line: bit c of FRows[r] and bit r of FCols[c] for cell (c, r).
    std::uint16_t FRows[kLudrimMaxSide] = {};
    std::uint16_t FCols[kLudrimMaxSide] = {};
    bool FHorizon = false; // the subtree being searched met the depth limit
    bool FStop = false;
    std::uint64_t FNodes = 0;
    const std::atomic<bool>* FCancel = nullptr;
    TClock::time_point FStart{};
    TClock::time_point FDeadline{};
    bool FTimed = false;
};
