// The search: deepening negamax with alpha-beta and a table that keeps exact values exact.
#include "search/LudrimSearchUn.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {
constexpr int kInfinity = 1 << 29;
constexpr std::int8_t kExactDepth = 127;
constexpr std::int8_t kBoundExact = 0;
constexpr std::int8_t kBoundLower = 1;
constexpr std::int8_t kBoundUpper = 2;
constexpr std::uint64_t kCheckEvery = 1023; // nodes between looks at the clock and the cancel flag
// Positions with this many available cells or fewer are not kept in the table.
constexpr int kUntabledCells = 4;
// Plies of deepening before a search to the end of the game.
constexpr int kSolveAfter = 8;

constexpr std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr std::uint64_t kMoverKey = Mix(0xC0FFEEull);
constexpr auto kMarkerKeys = [] {
    std::array<std::uint64_t, kLudrimMaxSide * kLudrimMaxSide> keys{};
    for (std::size_t cell = 0; cell < keys.size(); ++cell)
        keys[cell] = Mix(Mix(0x4D41524Bull + cell));
    return keys;
}();
std::uint64_t MarkerKey(int cell) { return kMarkerKeys[static_cast<std::size_t>(cell)]; }

// A cell's key depends on its value too, so positions of different boards never share a key
// (short of a collision) and the table may be kept from one game to the next.
std::uint64_t CellKey(int cell, TLudrimCell value)
{
    return Mix(Mix(static_cast<std::uint64_t>(cell)) + static_cast<std::uint32_t>(value));
}

int CellIndex(int col, int row) { return row * kLudrimMaxSide + col; }

std::uint64_t Pack(const TLudrimTable::TEntry& e)
{
    return static_cast<std::uint32_t>(e.Value) | std::uint64_t{static_cast<std::uint8_t>(e.Depth)} << 32 |
           std::uint64_t{static_cast<std::uint8_t>(e.Bound)} << 40 | std::uint64_t{static_cast<std::uint8_t>(e.Move)} << 48;
}

TLudrimTable::TEntry Unpack(std::uint64_t d)
{
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(d)), static_cast<std::int8_t>(d >> 32),
            static_cast<std::int8_t>(d >> 40), static_cast<std::int8_t>(d >> 48)};
}
} // namespace

// The table is read at random: on huge pages (where the system gives them) far fewer of those
// reads miss the processor's page cache.
TLudrimTable::TLudrimTable(int Bits) : FMask((std::uint64_t{1} << Bits) - 1)
{
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const std::size_t count = std::size_t{1} << Bits;
    const std::size_t bytes = (count * sizeof(TSlot) + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, bytes);
    if (!memory)
        throw std::bad_alloc();
    ::madvise(memory, bytes, MADV_HUGEPAGE);
    FSlots.reset(static_cast<TSlot*>(memory));
    for (std::size_t k = 0; k < count; ++k)
        new (&FSlots[k]) TSlot;
}

void TLudrimTable::Clear()
{
    for (std::uint64_t k = 0; k <= FMask; ++k) {
        FSlots[k].Check.store(0, std::memory_order_relaxed);
        FSlots[k].Data.store(0, std::memory_order_relaxed);
    }
}

// An empty slot holds zeros: it matches key 0 only, which has data 0, read as Depth 0 and so never
// deep enough to be used.
bool TLudrimTable::Find(std::uint64_t Key, TEntry& Entry) const
{
    const TSlot& slot = FSlots[Key & FMask];
    const std::uint64_t data = slot.Data.load(std::memory_order_relaxed);
    if ((slot.Check.load(std::memory_order_relaxed) ^ data) != Key)
        return false;
    Entry = Unpack(data);
    return true;
}

void TLudrimTable::Prefetch(std::uint64_t Key) const
{
    __builtin_prefetch(&FSlots[Key & FMask]);
}

void TLudrimTable::Keep(std::uint64_t Key, const TEntry& Entry)
{
    TSlot& slot = FSlots[Key & FMask];
    const std::uint64_t data = Pack(Entry);
    slot.Check.store(Key ^ data, std::memory_order_relaxed);
    slot.Data.store(data, std::memory_order_relaxed);
}

TLudrimSearch::TLudrimSearch(int TableBits)
{
    if (TableBits > 0)
        FTable = std::make_shared<TLudrimTable>(TableBits);
}

TLudrimSearch::TLudrimSearch(std::shared_ptr<TLudrimTable> Table) : FTable(std::move(Table)) {}

void TLudrimSearch::ClearTable()
{
    if (FTable)
        FTable->Clear();
}

std::uint64_t TLudrimSearch::KeyOf(const TLudrimPosition& Position) const
{
    std::uint64_t key = MarkerKey(CellIndex(Position.MarkerCol(), Position.MarkerRow()));
    if (Position.Mover() == 1)
        key ^= kMoverKey;
    for (int r = 0; r < Position.Side(); ++r)
        for (int c = 0; c < Position.Side(); ++c)
            if (Position.IsAvailable(c, r))
                key ^= FCellKeys[CellIndex(c, r)];
    return key;
}

void TLudrimSearch::Prepare(const TLudrimPosition& Position, const TLudrimSearchLimits& Limits,
                            const std::atomic<bool>* Cancel)
{
    FPosition = Position;
    for (int k = 0; k < kLudrimMaxSide; ++k)
        FRows[k] = FCols[k] = 0;
    FAvailable = 0;
    for (int r = 0; r < Position.Side(); ++r)
        for (int c = 0; c < Position.Side(); ++c) {
            FCellKeys[CellIndex(c, r)] = CellKey(CellIndex(c, r), Position.Cell(c, r));
            if (Position.IsAvailable(c, r)) {
                FRows[r] |= static_cast<std::uint16_t>(1u << c);
                FCols[c] |= static_cast<std::uint16_t>(1u << r);
                ++FAvailable;
            }
        }
    FKey = KeyOf(Position);
    FLeft = FAvailable;
    FNodes = 0;
    FStop = false;
    FHorizon = false;
    FCancel = Cancel;
    FTimed = Limits.TimeMs > 0;
    FStart = TClock::now();
    FDeadline = FStart + std::chrono::milliseconds(Limits.TimeMs);
}

bool TLudrimSearch::ShouldStop()
{
    if (FCancel && FCancel->load(std::memory_order_relaxed))
        return true;
    return FTimed && TClock::now() >= FDeadline;
}

// A new iteration is not begun once half the budget is spent: it would rarely finish.
bool TLudrimSearch::HalfSpent() const
{
    return FTimed && TClock::now() - FStart >= (FDeadline - FStart) / 2;
}

TLudrimSearchResult TLudrimSearch::Search(const TLudrimPosition& Position, const TLudrimSearchLimits& Limits,
                                          const std::atomic<bool>* Cancel)
{
    Prepare(Position, Limits, Cancel);
    TLudrimSearchResult result;
    const TLudrimMoveList moves = FPosition.LegalMoves();
    if (moves.Count == 0) {
        result.Exact = true;
        return result;
    }
    result.BestMove = Ordered(moves, -1)[0]; // the greedy move, should no iteration finish
    // A game solved to its end deepens only a few plies first, for the table's best moves, then
    // searches to the end at once: deep iterations there add few positions each, so deepening one
    // ply at a time would search much the same tree dozens of times.
    // A search without a budget whose depth reaches the end solves too.
    const bool unbounded = Limits.TimeMs <= 0 && Limits.Nodes == 0;
    const bool solving = FAvailable <= Limits.ExactCells || (unbounded && Limits.MaxDepth >= FAvailable);
    const int limit = solving ? FAvailable : std::max(1, Limits.MaxDepth);
    for (int depth = 1; depth <= limit && !FStop; depth = solving && depth >= kSolveAfter ? std::max(limit, depth + 1) : depth + 1) {
        if (depth > 1 && Limits.Nodes > 0 && FNodes >= Limits.Nodes)
            break;
        if (depth > 1 && (HalfSpent() || ShouldStop()))
            FStop = true;
        else if (Iterate(depth, result))
            break;
    }
    result.Nodes = FNodes;
    result.Stopped = FStop;
    return result;
}

// One iteration from the root, the last best move first. A stopped iteration still counts its
// best move when a move searched in full beat the last best one; true when the value is exact.
bool TLudrimSearch::Iterate(int Depth, TLudrimSearchResult& Result)
{
    FHorizon = false;
    int best = -1;
    const int value = SearchMoves(FPosition.LegalMoves(), Result.BestMove, Depth, -kInfinity, kInfinity, best);
    if (best < 0)
        return false;
    Result.BestMove = best;
    Result.Value = value;
    if (FStop)
        return false;
    Result.Depth = Depth;
    Result.Exact = !FHorizon;
    Store(Depth, value, -kInfinity, kInfinity, best, Result.Exact);
    return Result.Exact;
}

int TLudrimSearch::Negamax(int Depth, int Alpha, int Beta)
{
    if ((++FNodes & kCheckEvery) == 0 && ShouldStop())
        FStop = true;
    if (FStop)
        return 0;
    const TLudrimMoveList moves = LineMoves();
    if (moves.Count == 0)
        return 0;
    if (Depth == 0) {
        FHorizon = true;
        return 0;
    }
    const bool outer = FHorizon;
    FHorizon = false;
    int value = 0;
    int tableMove = -1;
    // Near the end of the game a subtree costs less than a look in the table (a likely miss of
    // the processor's cache), so those positions are searched without it.
    const bool tabled = FLeft > kUntabledCells;
    if (!tabled || !Probe(Depth, Alpha, Beta, value, tableMove)) {
        int best = -1;
        value = SearchMoves(moves, tableMove, Depth, Alpha, Beta, best);
        if (!FStop && tabled)
            Store(Depth, value, Alpha, Beta, best, !FHorizon);
    }
    FHorizon = FHorizon || outer;
    return value;
}

// Fail-soft: the best value found, which may lie outside the window. A move whose search was
// stopped is not counted.
int TLudrimSearch::SearchMoves(const TLudrimMoveList& Moves, int TableMove, int Depth, int Alpha, int Beta,
                               int& BestMove)
{
    int best = -kInfinity;
    BestMove = -1;
    // The children look in the table first: ask for all their slots at once, so the memory
    // fetches overlap instead of each child waiting for its own.
    if (FTable && Depth > 1 && FLeft - 1 > kUntabledCells)
        for (const int m : Moves)
            FTable->Prefetch(ChildKey(m));
    bool first = true;
    for (const int m : Ordered(Moves, TableMove)) {
        // The first move with the whole window; the rest only to show they are no better, and one
        // that is better searched again with the whole window.
        int value = 0;
        if (first || Beta - Alpha <= 1) {
            value = Child(m, Depth, Alpha, Beta);
        } else {
            value = Child(m, Depth, Alpha, Alpha + 1);
            if (!FStop && value > Alpha && value < Beta)
                value = Child(m, Depth, Alpha, Beta);
        }
        first = false;
        if (FStop)
            break;
        if (value > best) {
            best = value;
            BestMove = m;
        }
        Alpha = std::max(Alpha, value);
        if (Alpha >= Beta)
            break;
    }
    return best;
}

int TLudrimSearch::Child(int Move, int Depth, int Alpha, int Beta)
{
    if (Depth == 1)
        return HorizonChild(FPosition.LineCol(Move), FPosition.LineRow(Move));
    const std::uint64_t saved = FKey;
    FKey = ChildKey(Move);
    const int col = FPosition.LineCol(Move);
    const int row = FPosition.LineRow(Move);
    const TLudrimUndo undo = FPosition.Make(Move);
    FRows[row] ^= static_cast<std::uint16_t>(1u << col);
    FCols[col] ^= static_cast<std::uint16_t>(1u << row);
    --FLeft;
    // The move is worth its cell less the rest for the opponent: the window moves by the cell.
    const int gain = undo.TakenCell;
    const int value = gain - Negamax(Depth - 1, gain - Beta, gain - Alpha);
    ++FLeft;
    FRows[row] ^= static_cast<std::uint16_t>(1u << col);
    FCols[col] ^= static_cast<std::uint16_t>(1u << row);
    FPosition.Unmake(undo);
    FKey = saved;
    return value;
}

TLudrimMoveList TLudrimSearch::LineMoves() const
{
    TLudrimMoveList list;
    unsigned line = FPosition.Mover() == 0 ? FRows[FPosition.MarkerRow()] : FCols[FPosition.MarkerCol()];
    for (; line != 0; line &= line - 1)
        list.Items[list.Count++] = static_cast<std::int8_t>(std::countr_zero(line));
    return list;
}

std::uint64_t TLudrimSearch::ChildKey(int Move) const
{
    const int taken = CellIndex(FPosition.LineCol(Move), FPosition.LineRow(Move));
    return FKey ^ FCellKeys[taken] ^ MarkerKey(CellIndex(FPosition.MarkerCol(), FPosition.MarkerRow())) ^
           MarkerKey(taken) ^ kMoverKey;
}

// A child at the horizon is worth its cell: the rest of the game counts 0 there, whether the game
// goes on or not. Whether it goes on (the search met the horizon) is read off the board without
// making the move: the opponent then moves along the taken cell's column (or row), where that
// cell is the one no longer available.
int TLudrimSearch::HorizonChild(int Col, int Row)
{
    if ((++FNodes & kCheckEvery) == 0 && ShouldStop())
        FStop = true;
    if (FStop)
        return 0;
    const int replies = std::popcount(FPosition.Mover() == 0 ? FCols[Col] : FRows[Row]) - 1;
    if (replies > 0)
        FHorizon = true;
    return FPosition.Cell(Col, Row);
}

// The table's move first, then the rest by the value they take, highest first; equal values keep
// the line's order. Each move's sort key holds its value and, below it, its place in the list.
TLudrimMoveList TLudrimSearch::Ordered(const TLudrimMoveList& Moves, int First) const
{
    TLudrimMoveList list;
    std::int64_t keys[kLudrimMaxSide];
    int sorted = 0;
    for (int k = 0; k < Moves.Count; ++k) {
        const int m = Moves.Items[k];
        if (m == First) {
            list.Items[list.Count++] = static_cast<std::int8_t>(m);
            continue;
        }
        const std::int64_t key = std::int64_t{FPosition.Cell(FPosition.LineCol(m), FPosition.LineRow(m))} * 64 + (63 - k);
        int j = sorted++;
        for (; j > 0 && keys[j - 1] < key; --j)
            keys[j] = keys[j - 1];
        keys[j] = key;
    }
    for (int k = 0; k < sorted; ++k)
        list.Items[list.Count++] = Moves.Items[63 - (keys[k] & 63)];
    return list;
}

// A usable entry either ends the node or narrows its window; one found at a limited depth marks
// the node as not exact.
bool TLudrimSearch::Probe(int Depth, int& Alpha, int& Beta, int& Value, int& Move)
{
    TLudrimTable::TEntry e;
    if (!FTable || !FTable->Find(FKey, e))
        return false;
    Move = e.Move;
    if (e.Depth != kExactDepth && e.Depth < Depth)
        return false;
    FHorizon = FHorizon || e.Depth != kExactDepth;
    Value = e.Value;
    if (e.Bound == kBoundExact)
        return true;
    if (e.Bound == kBoundLower)
        Alpha = std::max(Alpha, Value);
    else
        Beta = std::min(Beta, Value);
    return Alpha >= Beta;
}

void TLudrimSearch::Store(int Depth, int Value, int Alpha, int Beta, int Move, bool Exact)
{
    if (!FTable)
        return;
    TLudrimTable::TEntry e;
    e.Value = Value;
    e.Depth = Exact ? kExactDepth : static_cast<std::int8_t>(std::min(Depth, kExactDepth - 1));
    e.Bound = Value <= Alpha ? kBoundUpper : Value >= Beta ? kBoundLower : kBoundExact;
    e.Move = static_cast<std::int8_t>(Move);
    FTable->Keep(FKey, e);
}
