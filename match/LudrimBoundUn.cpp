// The best answer to Classic: a memoised search over one player's moves.
#include "match/LudrimBoundUn.h"

#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"
#include "search/LudrimTrapUn.h"

#include <array>
#include <cstdio>
#include <unordered_map>

namespace {
// Computes, for each generated board, the score difference one player reaches by trying each legal
// move of its own while the other side's moves come from LudrimClassicChoice. LudrimRunBound hands
// the boards to LudrimInOrder: the search step fills one slot of best per board, and the show step
// prints and tallies that slot. LudrimBestAgainstClassic builds a fresh TBestAnswer per call, so
// the table of known positions is shared neither between threads nor between the two players.
class TBestAnswer {
public:
    explicit TBestAnswer(int Player) : FPlayer(Player) {}

    // The rest of the game: FPlayer's gains less the other's.
    int Rest(TLudrimPosition& p)
    {
        if (p.IsOver())
            return 0;
        const TLudrimPositionKey key = TLudrimPositionKey::Of(p);
        if (const auto found = FKnown.find(key); found != FKnown.end())
            return found->second;
        int value = 0;
        if (p.Mover() != FPlayer) {
            // The other side has one reply, so nothing is compared: if it takes a cell worth 4 and
            // the rest is worth 6 to FPlayer, the position is worth 2. Unmake puts p back for the
            // caller's next move.
            const TLudrimUndo u = p.Make(LudrimClassicChoice(p));
            value = Rest(p) - u.TakenCell;
            p.Unmake(u);
        } else {
            // The first move is taken whatever its value, since all may be negative: with moves
            // worth -3 and -5 the answer is -3, where a comparison with the initial 0 would keep
            // 0.
            bool first = true;
            for (const int m : p.LegalMoves()) {
                const TLudrimUndo u = p.Make(m);
                const int v = u.TakenCell + Rest(p);
                p.Unmake(u);
                if (first || v > value)
                    value = v;
                first = false;
            }
        }
        FKnown.emplace(key, value);
        return value;
    }

private:
    int FPlayer;
    std::unordered_map<TLudrimPositionKey, int, TLudrimPositionKeyHash> FKnown;
};

// The usage text is defined further down, but a string literal initialises it statically, before
// any dynamic initialisation, so this copy never reads a null pointer.
const char* const kUsage = kLudrimBoundUsage;
} // namespace

const char* const kLudrimBoundUsage =
    "usage: ludrim-bound --size N --boards B --seed S [--jobs J]\n"
    "       ludrim-bound --help\n"
    "  N 5..12, B at least 1, J boards searched at once, at least 1 (default: the number of cores)";

int LudrimBestAgainstClassic(const TLudrimPosition& Start, int Player)
{
    // Rest makes and unmakes moves in place, so it works on a copy of the constant Start.
    TLudrimPosition p = Start;
    TBestAnswer answer(Player & 1);
    return Start.Score(Player & 1) - Start.Score(1 - (Player & 1)) + answer.Rest(p);
}

TLudrimBoundOptions LudrimParseBoundOptions(const std::vector<std::string>& Args)
{
    const std::map<std::string, std::string> v =
        LudrimOptionValues(Args, {"--size", "--boards", "--seed", "--jobs"}, {"--size", "--boards", "--seed"}, kUsage);
    return LudrimBoardRangeOf(v, kUsage);
}

TLudrimBoundTally LudrimRunBound(const TLudrimBoundOptions& Options, std::ostream& Out)
{
    TLudrimBoundTally t;
    // Sized before the threads start: each search writes only its own board's element, so no lock
    // is needed.
    std::vector<std::array<int, 2>> best(static_cast<std::size_t>(Options.Boards));
    const auto seedOf = [&](int b) { return Options.Seed + static_cast<std::uint32_t>(b); };
    const auto search = [&](int b) {
        const TLudrimPosition start = LudrimGenerateBoard(Options.Side, seedOf(b));
        for (int player = 0; player < 2; ++player)
            best[static_cast<std::size_t>(b)][static_cast<std::size_t>(player)] = LudrimBestAgainstClassic(start, player);
    };
    const auto show = [&](int b) {
        const std::array<int, 2>& v = best[static_cast<std::size_t>(b)];
        // Each board counts twice: results of +3 and -2 add one win and one loss.
        for (const int value : v)
            (value > 0 ? t.Wins : value == 0 ? t.Draws : t.Losses) += 1;
        char line[96];
        std::snprintf(line, sizeof line, "board %d (seed %u): as player 1 %+d, as player 2 %+d\n", b + 1, seedOf(b),
                      v[0], v[1]);
        Out << line;
        Out.flush();
    };
    LudrimInOrder(Options.Boards, Options.Jobs, search, show);
    Out << "wins=" << t.Wins << " draws=" << t.Draws << " losses=" << t.Losses << '\n';
    return t;
}
