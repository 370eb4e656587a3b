#include "data/LudrimRatingUn.h"

#include <gtest/gtest.h>

// The worked example of the rating system's own description: one period of three games.
TEST(Rating, PeriodOfThreeGamesGivesThePublishedFigures)
{
    const TLudrimRating player{1500, 200, 0.06};
    const TLudrimRating after = LudrimRatePeriod(player, {{{1400, 30, 0.06}, 1.0}, {{1550, 100, 0.06}, 0.0},
                                                          {{1700, 300, 0.06}, 0.0}});
    EXPECT_NEAR(after.Rating, 1464.06, 0.01);
    EXPECT_NEAR(after.Deviation, 151.52, 0.01);
    EXPECT_NEAR(after.Volatility, 0.05999, 0.00001);
}

TEST(Rating, AQuietPeriodOnlyWidensTheDeviation)
{
    const TLudrimRating after = LudrimRatePeriod({1620, 80, 0.06}, {});
    EXPECT_DOUBLE_EQ(after.Rating, 1620);
    EXPECT_GT(after.Deviation, 80);
}

// Single games, each its own period: the direction and size of the move.
TEST(Rating, OneGameMovesTheRatingAsTheFormulaSays)
{
    const TLudrimRating newcomer{};
    const TLudrimRating settled{1500, 60, 0.06};
    const TLudrimRating playing{1500, 100, 0.06}; // a few games in
    const TLudrimRating classic = LudrimLevelRating(TLudrimLevel::Classic);
    const TLudrimRating expert = LudrimLevelRating(TLudrimLevel::Expert);
    struct Case {
        const char* what;
        TLudrimRating player, opponent;
        double score;
        double low, high; // the new rating's range
        bool surer;       // the deviation shrinks: the game told something about the player
    };
    const Case cases[] = {
        // A newcomer's first game moves far; against an equal opponent a win and a loss mirror.
        {"newcomer beats Classic", newcomer, classic, 1.0, 1650, 1700, true},
        {"newcomer loses to Classic", newcomer, classic, 0.0, 1300, 1350, true},
        {"newcomer draws with Classic", newcomer, classic, 0.5, 1499.99, 1500.01, true},
        // A player a few games in moves less than a newcomer.
        {"a few games in, beats Classic", playing, classic, 1.0, 1520, 1535, true},
        // Losing to a far stronger opponent costs little, beating it gains more; such a game tells
        // so little that the period's widening outweighs it.
        {"settled loses to Expert", settled, expert, 0.0, 1495, 1500, false},
        {"settled beats Expert", settled, expert, 1.0, 1515, 1535, false},
    };
    for (const Case& c : cases) {
        const TLudrimRating after = LudrimRateGame(c.player, c.opponent, c.score);
        EXPECT_GE(after.Rating, c.low) << c.what;
        EXPECT_LE(after.Rating, c.high) << c.what;
        EXPECT_EQ(after.Deviation < c.player.Deviation, c.surer) << c.what;
    }
    // Symmetry: a win and a loss against an equal opponent move the same distance.
    const double up = LudrimRateGame(newcomer, classic, 1.0).Rating - 1500;
    const double down = 1500 - LudrimRateGame(newcomer, classic, 0.0).Rating;
    EXPECT_NEAR(up, down, 1e-9);
}

TEST(Rating, LevelsAreOrdered)
{
    EXPECT_LT(LudrimLevelRating(TLudrimLevel::Classic).Rating, LudrimLevelRating(TLudrimLevel::Strong).Rating);
    EXPECT_LT(LudrimLevelRating(TLudrimLevel::Strong).Rating, LudrimLevelRating(TLudrimLevel::Expert).Rating);
}
