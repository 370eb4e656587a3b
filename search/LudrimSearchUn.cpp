// The search: deepening negamax with alpha-beta and a table that keeps exact values exact.
#include "search/LudrimSearchUn.h"

#include <algorithm>

namespace {
constexpr int kInfinity = 1 << 29;
constexpr std::int8_t kExactDepth = 127;
constexpr std::int8_t kBoundExact = 0;
constexpr std::int8_t kBoundLower = 1;
constexpr std::int8_t kBoundUpper = 2;
constexpr std::uint64_t kCheckEvery = 1023; // nodes between looks at the clock and the cancel flag

constexpr std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr std::uint64_t kMoverKey = Mix(0xC0FFEEull);
constexpr std::uint64_t MarkerKey(int cell) { return Mix(Mix(0x4D41524Bull + static_cast<std::uint64_t>(cell))); }

// A cell's key depends on its value too, so positions of different boards never share a key
// (short of a collision) and the table may be kept from one game to the next.
std::uint64_t CellKey(int cell, TLudrimCell value)
{
    return Mix(Mix(static_cast<std::uint64_t>(cell)) + static_cast<std::uint32_t>(value));
}

int CellIndex(int col, int row) { return row * kLudrimMaxSide + col; }
} // namespace

TLudrimSearch::TLudrimSearch(int TableBits)
{
    if (TableBits > 0) {
        FTable.resize(std::size_t{1} << TableBits);
        FMask = FTable.size() - 1;
    }
}

void TLudrimSearch::ClearTable()
{
    std::fill(FTable.begin(), FTable.end(), TEntry{});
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

int TLudrimSearch::CountAvailable(const TLudrimPosition& Position) const
{
    int count = 0;
    for (int r = 0; r < Position.Side(); ++r)
        count += Position.AvailableInRow(r);
    return count;
}

void TLudrimSearch::Prepare(const TLudrimPosition& Position, const TLudrimSearchLimits& Limits,
                            const std::atomic<bool>* Cancel)
{
    FPosition = Position;
    for (int r = 0; r < Position.Side(); ++r)
        for (int c = 0; c < Position.Side(); ++c)
            FCellKeys[CellIndex(c, r)] = CellKey(CellIndex(c, r), Position.Cell(c, r));
    FKey = KeyOf(Position);
    FAvailable = CountAvailable(Position);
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
    const int limit = FAvailable <= Limits.ExactCells ? FAvailable : std::max(1, Limits.MaxDepth);
    for (int depth = 1; depth <= limit && !FStop; ++depth) {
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
    const TLudrimMoveList moves = FPosition.LegalMoves();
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
    if (!Probe(Depth, Alpha, Beta, value, tableMove)) {
        int best = -1;
        value = SearchMoves(moves, tableMove, Depth, Alpha, Beta, best);
        if (!FStop)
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
    for (const int m : Ordered(Moves, TableMove)) {
        const int value = Child(m, Depth, Alpha, Beta);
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
    const int taken = CellIndex(FPosition.LineCol(Move), FPosition.LineRow(Move));
    const std::uint64_t saved = FKey;
    FKey ^= FCellKeys[taken] ^ MarkerKey(CellIndex(FPosition.MarkerCol(), FPosition.MarkerRow())) ^
            MarkerKey(taken) ^ kMoverKey;
    const TLudrimUndo undo = FPosition.Make(Move);
    // The move is worth its cell less the rest for the opponent: the window moves by the cell.
    const int gain = undo.TakenCell;
    const int value = gain - Negamax(Depth - 1, gain - Beta, gain - Alpha);
    FPosition.Unmake(undo);
    FKey = saved;
    return value;
}

// The table's move first, then the rest by the value they take, highest first.
TLudrimMoveList TLudrimSearch::Ordered(const TLudrimMoveList& Moves, int First) const
{
    TLudrimMoveList list = Moves;
    int gain[kLudrimMaxSide];
    for (int k = 0; k < list.Count; ++k) {
        const int m = list.Items[k];
        gain[k] = m == First ? kInfinity : FPosition.Cell(FPosition.LineCol(m), FPosition.LineRow(m));
    }
    for (int k = 1; k < list.Count; ++k)
        for (int j = k; j > 0 && gain[j] > gain[j - 1]; --j) {
            std::swap(gain[j], gain[j - 1]);
            std::swap(list.Items[j], list.Items[j - 1]);
        }
    return list;
}

// A usable entry either ends the node or narrows its window; one found at a limited depth marks
// the node as not exact.
bool TLudrimSearch::Probe(int Depth, int& Alpha, int& Beta, int& Value, int& Move)
{
    if (FTable.empty())
        return false;
    const TEntry& e = FTable[FKey & FMask];
    if (e.Key != FKey)
        return false;
    Move = e.Move;
    if (e.Depth < Depth)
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
    if (FTable.empty())
        return;
    TEntry& e = FTable[FKey & FMask];
    e.Key = FKey;
    e.Value = Value;
    e.Depth = Exact ? kExactDepth : static_cast<std::int8_t>(std::min(Depth, kExactDepth - 1));
    e.Bound = Value <= Alpha ? kBoundUpper : Value >= Beta ? kBoundLower : kBoundExact;
    e.Move = static_cast<std::int8_t>(Move);
}
