// The match tool's options and its tally.
#include "match/LudrimMatchUn.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Args = std::vector<std::string>;

Args Good() { return {"--size", "5", "--boards", "2", "--seed", "40", "--first", "strong", "--second", "classic"}; }

TEST(Match, ReadsItsOptions)
{
    Args args = Good();
    args.insert(args.end(), {"--movetime", "30"});
    const TLudrimMatchOptions o = LudrimParseMatchOptions(args);
    EXPECT_EQ(o.Side, 5);
    EXPECT_EQ(o.Boards, 2);
    EXPECT_EQ(o.Seed, 40u);
    EXPECT_EQ(o.First, TLudrimLevel::Strong);
    EXPECT_EQ(o.Second, TLudrimLevel::Classic);
    EXPECT_EQ(o.MoveTimeMs, 30);
    EXPECT_EQ(LudrimParseMatchOptions(Good()).MoveTimeMs, 0);
}

TEST(Match, RefusesABadOptionWithAMessage)
{
    struct Bad {
        Args args;
        const char* says;
    };
    const auto with = [](int at, const char* value) {
        Args a = Good();
        a[at] = value;
        return a;
    };
    Args missing = Good();
    missing.resize(8);
    Args dangling = Good();
    dangling.push_back("--movetime");
    const Bad cases[] = {
        {with(1, "13"), "--size: '13' is not a number from 5 to 12"},
        {with(1, "5x"), "--size: '5x' is not a number"},
        {with(3, "0"), "--boards: '0'"},
        {with(7, "grandmaster"), "--first: 'grandmaster' is not a level"},
        {with(0, "--side"), "unknown option '--side'"},
        {missing, "--second is missing"},
        {dangling, "--movetime needs a value"},
        {with(2, "--size"), "--size is given twice"},
    };
    for (const Bad& b : cases) {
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
    EXPECT_EQ(t.Wins + t.Draws + t.Losses, 4);
    const std::string text = out.str();
    const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
    EXPECT_EQ(last, "wins=" + std::to_string(t.Wins) + " draws=" + std::to_string(t.Draws) +
                        " losses=" + std::to_string(t.Losses) + "\n");
    EXPECT_NE(text.find("board 2 (seed 41)"), std::string::npos);
    EXPECT_NE(text.find("classic   strong"), std::string::npos); // the second game of a board swaps sides
    EXPECT_GT(t.Moves[0], 0);
    EXPECT_GT(t.Moves[1], 0);
}

} // namespace
