// The match tool's options and its tally.
#include "match/LudrimBoundUn.h"
#include "match/LudrimMatchUn.h"
#include "search_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

using Args = std::vector<std::string>;

// Names stand at even indexes and their values at the odd ones after them. Other tests patch
// entries by index, such as 1 for the size and 3 for the boards, so the order has to stay.
Args Good() { return {"--size", "5", "--boards", "2", "--seed", "40", "--first", "strong", "--second", "classic"}; }

TEST(Match, ReadsItsOptions)
{
    Args args = Good();
    args.insert(args.end(), {"--movetime", "30", "--jobs", "3"});
    const TLudrimMatchOptions o = LudrimParseMatchOptions(args);
    EXPECT_EQ(o.Side, 5);
    EXPECT_EQ(o.Boards, 2);
    EXPECT_EQ(o.Seed, 40u);
    EXPECT_EQ(o.First, TLudrimLevel::Strong);
    EXPECT_EQ(o.Second, TLudrimLevel::Classic);
    EXPECT_EQ(o.MoveTimeMs, 30);
    EXPECT_EQ(o.Jobs, 3);
    // An option left out reads as 0. For jobs LudrimJobsOf turns that into at least one, although
    // an explicit "--jobs 0" is refused in the next test.
    EXPECT_EQ(LudrimParseMatchOptions(Good()).MoveTimeMs, 0);
    EXPECT_EQ(LudrimParseMatchOptions(Good()).Jobs, 0);
    EXPECT_GE(LudrimJobsOf(0), 1);
}

TEST(Match, RefusesABadOptionWithAMessage)
{
    struct Bad {
        Args args;
        const char* says;
    };
    // Replaces one entry, either a value or an option's name: index 2 turns "--boards" into a
    // second "--size".
    const auto with = [](int at, const char* value) {
        Args a = Good();
        a[at] = value;
        return a;
    };
    Args missing = Good();
    // Keeps the first eight entries and so drops "--second" together with its value.
    missing.resize(8);
    Args dangling = Good();
    dangling.push_back("--movetime");
    Args noJobs = Good();
    noJobs.insert(noJobs.end(), {"--jobs", "0"});
    const Bad cases[] = {
        {with(1, "13"), "--size: '13' is not a number from 5 to 12"},
        {with(1, "5x"), "--size: '5x' is not a number"},
        {with(3, "0"), "--boards: '0'"},
        {with(7, "grandmaster"), "--first: 'grandmaster' is not a level"},
        {with(0, "--side"), "unknown option '--side'"},
        {missing, "--second is missing"},
        {dangling, "--movetime needs a value"},
        {with(2, "--size"), "--size is given twice"},
        {noJobs, "--jobs: '0' is not a number from 1 to 1024"},
    };
    for (const Bad& b : cases) {
        // A try block instead of EXPECT_THROW, because the text of the message is checked too: it
        // must contain the expected words and the usage.
        try {
            LudrimParseMatchOptions(b.args);
            ADD_FAILURE() << "accepted: " << b.says;
        } catch (const EConvertError& e) {
            EXPECT_NE(e.Message().find(b.says), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("usage: ludrim-match"), std::string::npos);
        }
    }
}

TEST(Match, PlaysEachBoardBothWaysAndEndsWithTheTally)
{
    TLudrimMatchOptions o = LudrimParseMatchOptions(Good());
    o.MoveTimeMs = 5;
    std::ostringstream out;
    const TLudrimMatchTally t = LudrimRunMatch(o, out);
    // Two boards, each played twice with the sides swapped, make four games.
    EXPECT_EQ(t.Wins + t.Draws + t.Losses, 4);
    const std::string text = out.str();
    // The text ends with a newline, so the search backwards starts one character before it and
    // finds the end of the line above; what follows is the last line.
    const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
    EXPECT_EQ(last, "wins=" + std::to_string(t.Wins) + " draws=" + std::to_string(t.Draws) +
                        " losses=" + std::to_string(t.Losses) + "\n");
    // Seeds count up from the one given, so board 2 has 40 + 1.
    EXPECT_NE(text.find("board 2 (seed 41)"), std::string::npos);
    EXPECT_NE(text.find("classic   strong"), std::string::npos); // the second game of a board swaps sides
    EXPECT_GT(t.Moves[0], 0);
    EXPECT_GT(t.Moves[1], 0);
}

// Everything but the average time per move, which the clock decides.
std::string WithoutTimes(const std::string& text)
{
    // Cuts from the phrase up to and including the end of its line, for the first place it occurs.
    // That line must end with a newline.
    const std::size_t at = text.find("average time per move");
    return at == std::string::npos ? text : text.substr(0, at) + text.substr(text.find('\n', at) + 1);
}

TEST(Match, PlaysTheSameGamesOnManyJobsAsOnOne)
{
    Args args = Good();
    // Entry 3 is the number of boards. Five boards from seed 40 end with seed 44, which is looked
    // for below.
    args[3] = "5";
    TLudrimMatchOptions o = LudrimParseMatchOptions(args);
    o.MoveTimeMs = 600000; // depth, not the clock, ends each search: the games do not depend on timing
    std::ostringstream out[2];
    TLudrimMatchTally t[2];
    for (int k = 0; k < 2; ++k) {
        // The first run has one job, the second two; nothing else differs between them.
        o.Jobs = k + 1;
        t[k] = LudrimRunMatch(o, out[k]);
    }
    EXPECT_EQ(WithoutTimes(out[1].str()), WithoutTimes(out[0].str()));
    EXPECT_NE(out[1].str().find("board 5 (seed 44)"), std::string::npos);
    EXPECT_EQ(t[1].Wins, t[0].Wins);
    EXPECT_EQ(t[1].Draws, t[0].Draws);
    EXPECT_EQ(t[1].Losses, t[0].Losses);
    EXPECT_EQ(t[1].Moves[0], t[0].Moves[0]);
    EXPECT_EQ(t[1].Moves[1], t[0].Moves[1]);

    // The bound's output is compared whole, with no times taken out.
    const TLudrimBoundOptions b{.Side = 5, .Boards = 6, .Seed = 20, .Jobs = 1};
    std::ostringstream bound[2];
    LudrimRunBound(b, bound[0]);
    LudrimRunBound({.Side = 5, .Boards = 6, .Seed = 20, .Jobs = 2}, bound[1]);
    EXPECT_EQ(bound[1].str(), bound[0].str());
}

// Work that ends out of order is still shown in order; a failure stops the run and is raised.
TEST(Match, RunsWorkOnManyThreadsAndShowsItInOrder)
{
    std::vector<int> shown;
    // Even items sleep 20 ms and odd ones 1 ms, so with three threads item 1 is normally done
    // before item 0. The function that shows them appends to a vector without a lock, so it relies
    // on never being called from two threads at once.
    LudrimInOrder(
        6, 3, [](int k) { std::this_thread::sleep_for(std::chrono::milliseconds(k % 2 ? 1 : 20)); },
        [&](int k) { shown.push_back(k); });
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The exception is thrown in the work for item 3 and has to reach the caller of LudrimInOrder.
    EXPECT_THROW(LudrimInOrder(
                     6, 2, [](int k) { if (k == 3) throw EConvertError("board 4"); }, [](int) {}),
                 EConvertError);
}

TEST(Match, HelpGoesToStandardOutputAndABadOptionToStandardError)
{
    std::ostringstream out;
    std::ostringstream err;
    // Both streams write into local buffers until the old ones are put back.
    std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
    int ran = 0;
    const auto run = [&](const Args& args) {
        // Counted before parsing, so a call that throws still counts. The total of 1 below shows
        // that "--help" is answered without calling run.
        ++ran;
        LudrimParseBoundOptions(args);
        return 0;
    };
    const int help = LudrimCommandMain("ludrim-bound", kLudrimBoundUsage, {"--size", "5", "--help"}, run);
    // Copied before the second call, so the later comparison shows that the bad option wrote
    // nothing to standard output.
    const std::string helpOut = out.str();
    const std::string helpErr = err.str();
    const int bad = LudrimCommandMain("ludrim-bound", kLudrimBoundUsage, {"--sise", "5"}, run);
    // Put back before the checks: the local buffers end with the test, and the global streams must
    // not go on pointing at them.
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    EXPECT_EQ(help, 0);
    EXPECT_EQ(helpOut, std::string(kLudrimBoundUsage) + "\n");
    EXPECT_EQ(helpErr, "");
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(out.str(), helpOut);
    // rfind from position 0 can match at the very start and nowhere else, so this tests how the
    // message begins.
    EXPECT_EQ(err.str().rfind("ludrim-bound: unknown option '--sise'\nusage: ludrim-bound", 0), 0u) << err.str();
    EXPECT_NE(std::string(kLudrimMatchUsage).find("[--jobs J]"), std::string::npos);
}

// Player's best final difference against Classic, every one of Player's lines tried, no memory.
int PlainBestAgainstClassic(TLudrimPosition& p, int player)
{
    if (p.IsOver())
        return p.Score(player) - p.Score(1 - player);
    // Classic has one reply to a position, so the search follows it without branching; branches
    // arise on the player's own turns.
    if (p.Mover() != player) {
        const TLudrimUndo u = p.Make(LudrimClassicChoice(p));
        const int v = PlainBestAgainstClassic(p, player);
        p.Unmake(u);
        return v;
    }
    // A game that is not over has a legal move, so this starting value is always replaced.
    int best = INT_MIN;
    for (const int m : p.LegalMoves()) {
        const TLudrimUndo u = p.Make(m);
        best = std::max(best, PlainBestAgainstClassic(p, player));
        // p is shared by the whole recursion, so each Make is undone before the next line is
        // tried.
        p.Unmake(u);
    }
    return best;
}

TEST(Bound, IsTheBestAnswerToClassicAndNoLevelBeatsIt)
{
    struct Case {
        int side;
        std::uint32_t seed;
        int played;
    };
    // The number of moves played grows with the board, since the plain search tries every line: 7
    // x 7 after 24 moves has at most 25 cells left.
    for (const Case c : {Case{5, 3, 6}, Case{5, 31, 2}, Case{6, 8, 14}, Case{7, 12, 24}}) {
        TLudrimPosition p = searchtest::AfterClassicMoves(c.side, c.seed, c.played);
        for (int player = 0; player < 2; ++player) {
            SCOPED_TRACE(testing::Message() << "side " << c.side << " seed " << c.seed << " player " << player);
            const int bound = LudrimBestAgainstClassic(p, player);
            EXPECT_EQ(bound, PlainBestAgainstClassic(p, player));
            TLudrimComputer expert(TLudrimLevel::Expert, 20);
            TLudrimComputer classic(TLudrimLevel::Classic);
            // The index is the player number, so Expert sits on the side the bound was worked out
            // for and Classic on the other.
            TLudrimComputer* const players[2] = {player == 0 ? &expert : &classic, player == 0 ? &classic : &expert};
            const TLudrimGameOutcome g = LudrimPlayGame(p, players);
            // Reaching the bound is allowed, passing it is not, because the bound is the best
            // result against Classic's fixed replies.
            EXPECT_LE(g.Scores[player] - g.Scores[1 - player], bound);
        }
    }
}

TEST(Bound, ReadsItsOptionsAndTalliesBothSidesOfEachBoard)
{
    const TLudrimBoundOptions o = LudrimParseBoundOptions({"--size", "5", "--boards", "3", "--seed", "30"});
    std::ostringstream out;
    const TLudrimBoundTally t = LudrimRunBound(o, out);
    // Three boards with the bound taken for both players make six results; the third board has
    // seed 30 + 2 = 32.
    EXPECT_EQ(t.Wins + t.Draws + t.Losses, 6);
    EXPECT_NE(out.str().find("board 3 (seed 32): as player 1 "), std::string::npos);
    EXPECT_NE(out.str().find("wins=" + std::to_string(t.Wins)), std::string::npos);
    try {
        // "--first" belongs to the match tool, so the bound tool must refuse it and show its own
        // usage.
        LudrimParseBoundOptions({"--size", "5", "--boards", "3", "--first", "expert"});
        ADD_FAILURE() << "accepted --first";
    } catch (const EConvertError& e) {
        EXPECT_NE(e.Message().find("unknown option '--first'\nusage: ludrim-bound"), std::string::npos) << e.Message();
    }
}

} // namespace
