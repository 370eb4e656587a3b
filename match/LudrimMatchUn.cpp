// The match: boards from consecutive seeds, each played with both levels on both sides.
#include "match/LudrimMatchUn.h"

#include "core/LudrimGameUn.h"
#include "core/LudrimGenerateUn.h"
#include "toolkit/SysUtilsUn.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

// Parses the command line, plays games on worker threads and reports the results.
// LudrimParseMatchOptions turns checked option values into the options for LudrimRunMatch, which
// plays each board twice through LudrimPlayGame, the levels swapping sides. LudrimInOrder links
// playing and reporting: play may run on several threads at once, while show runs on the calling
// thread in board order, so the tally and the output stream need no lock of their own. Failures
// travel as exceptions, and LudrimCommandMain turns those of type Exception into a message and
// exit code 2.
const char* const kLudrimMatchUsage =
    "usage: ludrim-match --size N --boards B --seed S --first LEVEL --second LEVEL [--movetime MS] [--jobs J]\n"
    "       ludrim-match --help\n"
    "  N 5..12, B at least 1, LEVEL classic, strong or expert, MS at least 1,\n"
    "  J boards played at once, at least 1 (default: the number of cores)";

namespace {
using TClock = std::chrono::steady_clock;

const char* const kUsage = kLudrimMatchUsage;

TLudrimLevel LevelOf(const std::string& option, const std::string& text)
{
    TLudrimLevel level = TLudrimLevel::Classic;
    if (!LudrimTryLevelOfName(text, level))
        throw EConvertError(Format("%s: '%s' is not a level (classic, strong, expert)\n%s", option, text, kUsage));
    return level;
}

const char* OutcomeText(int own, int other)
{
    return own > other ? "win" : own == other ? "draw" : "loss";
}

// Converts from seats to levels: g is indexed by player, the tally's Seconds and Moves by level,
// with 0 for the first level. With firstSide 1 and scores 12 and 20, own is 20, a win, and
// Seconds[0] grows by g.Seconds[1].
void Count(TLudrimMatchTally& t, const TLudrimGameOutcome& g, int firstSide)
{
    const int own = g.Scores[firstSide];
    const int other = g.Scores[1 - firstSide];
    (own > other ? t.Wins : own == other ? t.Draws : t.Losses) += 1;
    for (int level = 0; level < 2; ++level) {
        const int side = level == 0 ? firstSide : 1 - firstSide;
        t.Seconds[level] += g.Seconds[side];
        t.Moves[level] += g.Moves[side];
    }
}

double AverageMs(const TLudrimMatchTally& t, int level)
{
    // Total time over total moves, so long games weigh more than short ones: 1.5 s over 30 moves
    // gives 50 ms. A level without moves gives 0 instead of a division by zero.
    return t.Moves[level] ? 1000.0 * t.Seconds[level] / t.Moves[level] : 0.0;
}

std::string Line(const char* format, auto... args)
{
    // Longer output is cut at 159 characters. The arguments pass through C varargs, so they must
    // be plain numbers or C strings that match the format.
    char text[160];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}
} // namespace

int LudrimOptionNumber(const std::string& Option, const std::string& Text, long long Low, long long High,
                       const char* Usage)
{
    std::size_t used = 0;
    long long value = 0;
    try {
        // stoll stops at the first character that is no digit, so used is compared with the whole
        // length below: "12x" gives used 2 against size 3 and is refused. Text without a number,
        // or too large for long long, throws and leaves used at 0.
        value = std::stoll(Text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != Text.size() || value < Low || value > High)
        throw EConvertError(Format("%s: '%s' is not a number from %d to %d\n%s", Option, Text, Low, High, Usage));
    // Loses nothing as long as Low and High fit an int, which callers must see to.
    return static_cast<int>(value);
}

std::map<std::string, std::string> LudrimOptionValues(const std::vector<std::string>& Args,
                                                      std::initializer_list<const char*> Known,
                                                      std::initializer_list<const char*> Required, const char* Usage)
{
    const auto known = [&](const std::string& name) {
        // name is a std::string, so this compares text, not the addresses of the literals.
        return std::find(Known.begin(), Known.end(), name) != Known.end();
    };
    std::map<std::string, std::string> values;
    // Names and values alternate, so whatever follows a name is its value, even if it looks like
    // an option: "--size --boards" stores "--boards" as the size, which the number check then
    // refuses.
    for (std::size_t k = 0; k < Args.size(); k += 2) {
        if (!known(Args[k]))
            throw EConvertError(Format("unknown option '%s'\n%s", Args[k], Usage));
        if (k + 1 >= Args.size())
            throw EConvertError(Format("%s needs a value\n%s", Args[k], Usage));
        if (!values.emplace(Args[k], Args[k + 1]).second)
            throw EConvertError(Format("%s is given twice\n%s", Args[k], Usage));
    }
    for (const char* required : Required)
        if (!values.count(required))
            throw EConvertError(Format("%s is missing\n%s", required, Usage));
    return values;
}

TLudrimBoardRange LudrimBoardRangeOf(const std::map<std::string, std::string>& Values, const char* Usage)
{
    TLudrimBoardRange r;
    // at() throws a standard exception on a missing key, so callers must have named --size,
    // --boards and --seed as required in LudrimOptionValues.
    r.Side = LudrimOptionNumber("--size", Values.at("--size"), kLudrimMinSide, kLudrimMaxSide, Usage);
    r.Boards = LudrimOptionNumber("--boards", Values.at("--boards"), 1, 1000000, Usage);
    // The upper limit is the largest 32-bit int. Adding the highest board index, 999999, still
    // stays within the unsigned 32-bit seed, so a run's seeds don't wrap.
    r.Seed = static_cast<std::uint32_t>(LudrimOptionNumber("--seed", Values.at("--seed"), 0, 2147483647, Usage));
    if (const auto jobs = Values.find("--jobs"); jobs != Values.end())
        r.Jobs = LudrimOptionNumber("--jobs", jobs->second, 1, 1024, Usage);
    return r;
}

int LudrimJobsOf(int Jobs)
{
    // hardware_concurrency may return 0 when the number is unknown; one job is used then.
    return Jobs > 0 ? Jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Runs Work for 0 to Count - 1 on up to Jobs threads and Done for the same indices in rising order
// on the calling thread. The lock guards next, failed, failure and finished. The first exception
// from either function stops the handing out of further indices and is rethrown once all threads
// have ended.
void LudrimInOrder(int Count, int Jobs, const std::function<void(int)>& Work, const std::function<void(int)>& Done)
{
    std::mutex lock;
    std::condition_variable changed;
    std::vector<char> finished(static_cast<std::size_t>(std::max(Count, 0)), 0);
    int next = 0;
    bool failed = false;
    std::exception_ptr failure;
    const auto worker = [&] {
        for (;;) {
            int k = 0;
            {
                const std::lock_guard<std::mutex> hold(lock);
                // After a failure no new index is taken, but Work calls already running go on to
                // their end.
                if (failed || next >= Count)
                    return;
                k = next++;
            }
            try {
                // Called without the lock; holding it here would make the threads work one after
                // another.
                Work(k);
            } catch (...) {
                const std::lock_guard<std::mutex> hold(lock);
                // Only the first exception is kept; later ones from other threads are dropped.
                if (!failed)
                    failure = std::current_exception();
                failed = true;
            }
            {
                const std::lock_guard<std::mutex> hold(lock);
                finished[static_cast<std::size_t>(k)] = 1;
            }
            changed.notify_all();
        }
    };
    // No more threads than items. A single job runs on the calling thread, where an exception
    // leaves directly, and a Count of 0 does nothing.
    const int jobs = std::min(LudrimJobsOf(Jobs), Count);
    if (jobs <= 1) {
        for (int k = 0; k < Count; ++k) {
            Work(k);
            Done(k);
        }
        return;
    }
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back(worker);
    int shown = 0;
    try {
        for (; shown < Count; ++shown) {
            std::unique_lock<std::mutex> hold(lock);
            // Waits for this very index: if item 2 ends before item 1, it stays unshown until item
            // 1 is done. The flag is set and read under the same lock, so what Work wrote is
            // visible to Done.
            changed.wait(hold, [&] { return failed || finished[static_cast<std::size_t>(shown)]; });
            if (failed)
                break;
            // Released so that workers can take and finish items while Done writes.
            hold.unlock();
            Done(shown);
        }
    } catch (...) {
        // An exception from Done must not leave yet, because destroying a thread that is still
        // joinable ends the program. It is stored, and failed tells the workers to stop.
        const std::lock_guard<std::mutex> hold(lock);
        if (!failed)
            failure = std::current_exception();
        failed = true;
    }
    for (std::thread& t : threads)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

int LudrimCommandMain(const char* Name, const char* Usage, const std::vector<std::string>& Args,
                      const std::function<int(const std::vector<std::string>&)>& Run)
{
    // Help wins wherever it stands, even beside options that would be refused.
    if (std::find(Args.begin(), Args.end(), "--help") != Args.end()) {
        std::cout << Usage << '\n';
        return 0;
    }
    try {
        return Run(Args);
    } catch (const Exception& e) {
        std::cerr << Name << ": " << e.Message() << '\n';
        return 2;
    }
}

namespace {
// A computer of the match as a player of the game: it chooses when its move is due, on the board's
// own thread, and counts its moves and time.
class TMatchPlayer : public TLudrimPlayer {
public:
    TMatchPlayer(TLudrimComputer& Computer, int& Moves, double& Seconds)
        : FComputer(Computer), FMoves(Moves), FSeconds(Seconds)
    {
    }
    TPlayerType Kind() const override { return ptComputer; }
    // The level passed in goes unused, since FComputer carries its own. Only the choice is timed,
    // and its legality is checked before the game receives it.
    int MoveDue(const TLudrimPosition& Position, TLudrimLevel) override
    {
        const TClock::time_point begun = TClock::now();
        const int move = FComputer.Choose(Position);
        FSeconds += std::chrono::duration<double>(TClock::now() - begun).count();
        ++FMoves;
        if (!Position.IsLegal(move))
            throw Exception(Format("The %s level chose no legal move", LudrimLevelName(FComputer.Level())));
        return move;
    }

private:
    TLudrimComputer& FComputer;
    int& FMoves;
    double& FSeconds;
};
} // namespace

TLudrimGameOutcome LudrimPlayGame(const TLudrimPosition& Start, TLudrimComputer* const Players[2])
{
    TLudrimGameOutcome g;
    // The game's own turn, on a clock stepped here: no event loop, no delay waited for.
    TLudrimGame game(Start.Side(), std::make_unique<TLudrimSteppedClock>());
    for (int player = 0; player < 2; ++player) {
        // The players keep references into g, which is declared before game and so outlives it.
        game.SetPlayer(player, std::make_shared<TMatchPlayer>(*Players[player], g.Moves[player], g.Seconds[player]));
        game.SetPlayerLevel(player, Players[player]->Level());
    }
    game.NewGame(Start);
    game.PlayOut();
    g.Scores[0] = game.Position().Score(0);
    g.Scores[1] = game.Position().Score(1);
    return g;
}

TLudrimMatchOptions LudrimParseMatchOptions(const std::vector<std::string>& Args)
{
    const std::map<std::string, std::string> v =
        LudrimOptionValues(Args, {"--size", "--boards", "--seed", "--first", "--second", "--movetime", "--jobs"},
                           {"--size", "--boards", "--seed", "--first", "--second"}, kUsage);
    TLudrimMatchOptions o;
    const TLudrimBoardRange boards = LudrimBoardRangeOf(v, kUsage);
    o.Side = boards.Side;
    o.Boards = boards.Boards;
    o.Seed = boards.Seed;
    o.Jobs = boards.Jobs;
    o.First = LevelOf("--first", v.at("--first"));
    o.Second = LevelOf("--second", v.at("--second"));
    // Without --movetime, the default in TLudrimMatchOptions stays.
    if (v.count("--movetime"))
        o.MoveTimeMs = LudrimOptionNumber("--movetime", v.at("--movetime"), 1, 3600000, kUsage);
    return o;
}

TLudrimMatchTally LudrimRunMatch(const TLudrimMatchOptions& Options, std::ostream& Out)
{
    struct TBoard {
        TLudrimGameOutcome Games[2]; // the first level as player 1, then as player 2
    };
    TLudrimMatchTally t;
    const TLudrimLevel levels[2] = {Options.First, Options.Second};
    std::vector<TBoard> boards(static_cast<std::size_t>(Options.Boards));
    const auto seedOf = [&](int b) { return Options.Seed + static_cast<std::uint32_t>(b); };
    const auto play = [&](int b) {
        const TLudrimPosition start = LudrimGenerateBoard(Options.Side, seedOf(b));
        for (int firstSide = 0; firstSide < 2; ++firstSide) {
            // New computers for each game, so no two threads share one. The first goes to seat 0:
            // with firstSide 1 that is the second level, and the first level sits in seat 1, where
            // Count looks for it.
            TLudrimComputer a(levels[firstSide], Options.MoveTimeMs);
            TLudrimComputer c(levels[1 - firstSide], Options.MoveTimeMs);
            TLudrimComputer* const players[2] = {&a, &c};
            boards[static_cast<std::size_t>(b)].Games[firstSide] = LudrimPlayGame(start, players);
        }
    };
    // Counted and written in board order, so the totals and the text do not depend on the jobs.
    const auto show = [&](int b) {
        Out << Line("board %d (seed %u)\n  player 1  player 2  score    first level\n", b + 1, seedOf(b));
        for (int firstSide = 0; firstSide < 2; ++firstSide) {
            const TLudrimGameOutcome& g = boards[static_cast<std::size_t>(b)].Games[firstSide];
            Count(t, g, firstSide);
            // Names and scores stand in seat order, but the last column is the first level's
            // result: 18:25 with firstSide 1 reads "win".
            Out << Line("  %-8s  %-8s  %4d:%-4d %s\n", LudrimLevelName(levels[firstSide]),
                        LudrimLevelName(levels[1 - firstSide]), g.Scores[0], g.Scores[1],
                        OutcomeText(g.Scores[firstSide], g.Scores[1 - firstSide]));
        }
        Out.flush();
    };
    // Returns after the last board is shown, so the totals below are complete; if a game fails it
    // throws, and no totals are written.
    LudrimInOrder(Options.Boards, Options.Jobs, play, show);
    Out << Line("average time per move: %s %.1f ms, %s %.1f ms\n", LudrimLevelName(Options.First), AverageMs(t, 0),
                LudrimLevelName(Options.Second), AverageMs(t, 1));
    Out << Line("wins=%d draws=%d losses=%d\n", t.Wins, t.Draws, t.Losses);
    return t;
}
