// The trap for the classic choice: found exactly where the best answer to Classic wins, followed
// to a win, and set by Expert where it is lost against best play.
#include "match/LudrimBoundUn.h"
#include "match/LudrimMatchUn.h"
#include "search/LudrimLevelUn.h"
#include "search/LudrimTrapUn.h"
#include "search_fixture.h"

#include <gtest/gtest.h>

namespace {

int Lead(const TLudrimPosition& p, int player)
{
    return p.Score(player) - p.Score(1 - player);
}

// Player's moves from the trap, the other's from the classic choice, to the end of the game.
// False as soon as the trap has no move for player.
bool FollowTrap(TLudrimPosition p, int player)
{
    while (!p.IsOver()) {
        const int move = p.Mover() == player ? LudrimTrapMove(p, {}) : LudrimClassicChoice(p);
        if (move < 0)
            return false;
        p.Make(move);
    }
    return Lead(p, player) > 0;
}

TEST(Trap, IsFoundExactlyWhereTheBestAnswerToClassicWinsAndWinsWhenFollowed)
{
    int traps = 0;
    int none = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed)
        for (const int played : {0, 1, 4, 7}) {
            const TLudrimPosition p = searchtest::AfterClassicMoves(5, seed, played);
            const int player = p.Mover();
            SCOPED_TRACE(testing::Message() << "seed " << seed << " after " << played << " moves");
            const bool winnable = LudrimBestAgainstClassic(p, player) > 0;
            const int move = LudrimTrapMove(p, {});
            EXPECT_EQ(move >= 0, winnable);
            if (move < 0) {
                ++none;
                continue;
            }
            ++traps;
            EXPECT_TRUE(p.IsLegal(move));
            EXPECT_TRUE(FollowTrap(p, player));
        }
    EXPECT_GT(traps, 0);
    EXPECT_GT(none, 0) << "boards that no one wins against Classic belong in the table too";
}

TEST(Trap, GivesUpAtItsLimits)
{
    const TLudrimPosition p = searchtest::AfterClassicMoves(6, 8, 4);
    ASSERT_GE(LudrimTrapMove(p, {}), 0);
    EXPECT_EQ(LudrimTrapMove(p, {.Nodes = 1}), -1);
    const std::atomic<bool> cancel{true};
    EXPECT_EQ(LudrimTrapMove(p, {.Nodes = 0, .Cancel = &cancel}), -1);
}

// Where best play beats it, Expert still wins the games that can be won against Classic.
TEST(Trap, ExpertLostAgainstBestPlayWinsWhereClassicCanBeTrapped)
{
    int lostYetWon = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
        for (const int played : {1, 2}) {
            const TLudrimPosition p = searchtest::AfterClassicMoves(5, seed, played);
            const int player = p.Mover();
            TLudrimSearch search;
            const TLudrimSearchResult best = search.Search(p, searchtest::Unlimited());
            ASSERT_TRUE(best.Exact);
            if (Lead(p, player) + best.Value >= 0 || LudrimBestAgainstClassic(p, player) <= 0)
                continue;
            SCOPED_TRACE(testing::Message() << "seed " << seed << " after " << played << " moves");
            TLudrimComputer expert(TLudrimLevel::Expert);
            TLudrimComputer classic(TLudrimLevel::Classic);
            TLudrimComputer* const players[2] = {player == 0 ? &expert : &classic, player == 0 ? &classic : &expert};
            const TLudrimGameOutcome g = LudrimPlayGame(p, players);
            EXPECT_GT(g.Scores[player], g.Scores[1 - player]);
            ++lostYetWon;
        }
    EXPECT_GT(lostYetWon, 0) << "no lost position with a trap among these boards";
}

} // namespace
