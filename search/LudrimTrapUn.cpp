// The trap: a search over the mover's moves alone, each reply being the classic choice. It asks
// only whether the rest of the game can be worth more than a need, so a line that is enough ends
// the search of its position; what it learns of each position is kept as bounds.
#include "search/LudrimTrapUn.h"

#include "core/LudrimClassicUn.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

TLudrimPositionKey TLudrimPositionKey::Of(const TLudrimPosition& p)
{
    TLudrimPositionKey k;
    for (int r = 0; r < p.Side(); ++r)
        for (int c = 0; c < p.Side(); ++c)
            if (p.IsAvailable(c, r)) {
                const int bit = r * p.Side() + c;
                k.Cells[static_cast<std::size_t>(bit / 64)] |= std::uint64_t{1} << (bit % 64);
            }
    k.Marker = static_cast<std::int16_t>(p.MarkerRow() * kLudrimMaxSide + p.MarkerCol());
    k.Mover = static_cast<std::int8_t>(p.Mover());
    return k;
}

std::size_t TLudrimPositionKeyHash::operator()(const TLudrimPositionKey& k) const
{
    std::uint64_t h = static_cast<std::uint64_t>(k.Marker) * 2 + static_cast<std::uint64_t>(k.Mover);
    for (const std::uint64_t w : k.Cells)
        h = (h ^ w) * 0x9E3779B97F4A7C15ull + (h >> 29);
    return static_cast<std::size_t>(h ^ (h >> 32));
}

namespace {

class TTrap {
public:
    TTrap(int Player, const TLudrimTrapLimits& Limits) : FPlayer(Player), FLimits(Limits) {}

    bool GaveUp() const { return FGaveUp; }

    // The rest of the game for FPlayer against the classic answers, searched as far as it takes to
    // tell whether it is worth more than Need: a result above Need is reached by some line, one at
    // or below it is more than any line reaches. After GaveUp() the result means nothing.
    int Rest(TLudrimPosition& p, int Need)
    {
        if (p.IsOver())
            return 0;
        if (OutOfLimits()) {
            FGaveUp = true;
            return Need;
        }
        const TLudrimPositionKey key = TLudrimPositionKey::Of(p);
        TBounds bounds;
        if (const auto found = FKnown.find(key); found != FKnown.end()) {
            bounds = found->second;
            if (bounds.Lower > Need)
                return bounds.Lower;
            if (bounds.Upper <= Need)
                return bounds.Upper;
        }
        int value;
        if (p.Mover() != FPlayer) {
            const TLudrimUndo u = p.Make(LudrimClassicChoice(p));
            value = Rest(p, Need + u.TakenCell) - u.TakenCell;
            p.Unmake(u);
        } else {
            value = kNone;
            for (const int m : MovesByValue(p)) {
                const TLudrimUndo u = p.Make(m);
                value = std::max(value, u.TakenCell + Rest(p, Need - u.TakenCell));
                p.Unmake(u);
                if (value > Need || FGaveUp)
                    break;
            }
        }
        if (FGaveUp)
            return Need;
        if (value > Need)
            bounds.Lower = std::max(bounds.Lower, value);
        else
            bounds.Upper = std::min(bounds.Upper, value);
        FKnown.insert_or_assign(key, bounds);
        return value;
    }

    // The mover's moves, the largest value taken first: the greedy line is the likeliest trap.
    static TLudrimMoveList MovesByValue(const TLudrimPosition& p)
    {
        TLudrimMoveList moves = p.LegalMoves();
        const auto taken = [&p](int i) { return p.Cell(p.LineCol(i), p.LineRow(i)); };
        std::stable_sort(moves.Items.begin(), moves.Items.begin() + moves.Count,
                         [&](int a, int b) { return taken(a) > taken(b); });
        return moves;
    }

private:
    struct TBounds {
        int Lower = kNone;
        int Upper = -kNone;
    };
    static constexpr int kNone = INT_MIN / 4;

    bool OutOfLimits()
    {
        ++FNodes;
        if (FLimits.Nodes != 0 && FNodes > FLimits.Nodes)
            return true;
        if ((FNodes & 1023) != 1) // the first position, then every 1024th
            return false;
        return (FLimits.Cancel && FLimits.Cancel->load(std::memory_order_relaxed)) ||
               std::chrono::steady_clock::now() >= FLimits.Deadline;
    }

    int FPlayer;
    TLudrimTrapLimits FLimits;
    std::uint64_t FNodes = 0;
    bool FGaveUp = false;
    std::unordered_map<TLudrimPositionKey, TBounds, TLudrimPositionKeyHash> FKnown;
};

} // namespace

int LudrimTrapMove(const TLudrimPosition& Position, const TLudrimTrapLimits& Limits)
{
    TLudrimPosition p = Position;
    const int player = p.Mover();
    // A win: the rest of the game worth more than the other player's lead.
    const int need = p.Score(1 - player) - p.Score(player);
    TTrap trap(player, Limits);
    for (const int m : TTrap::MovesByValue(p)) {
        const TLudrimUndo u = p.Make(m);
        const int value = u.TakenCell + trap.Rest(p, need - u.TakenCell);
        p.Unmake(u);
        if (trap.GaveUp())
            return -1;
        if (value > need)
            return m;
    }
    return -1;
}
