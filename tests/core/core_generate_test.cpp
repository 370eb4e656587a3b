// Board generation on the core: the random numbers, the value mix of every side, seeds.
#include "core/LudrimGenerateUn.h"

#include <gtest/gtest.h>

#include <map>

// Seeded boards are built from these numbers, so a change to the generator's arithmetic that
// alters this sequence also alters the board that a given seed stands for.
TEST(LudrimRandom, SeedOneGivesTheKnownSequence)
{
    TLudrimRandom random;
    random.SetSeed(1);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.push_back(random.Random(10));
    EXPECT_EQ(drawn, (std::vector<int>{0, 8, 2, 2, 6}));
}

TEST(LudrimRandom, StaysBelowTheLimitForExtremeSeeds)
{
    TLudrimRandom random;
    // The smallest and largest 32-bit seeds and the one with just the top bit set are where a
    // signed step in the arithmetic would show, as a result below 0 or at the limit.
    for (std::uint32_t seed : {0u, 0xFFFFFFFFu, 0x80000000u, 86399999u}) {
        random.SetSeed(seed);
        for (int i = 0; i < 50; ++i) {
            const int v = random.Random(12);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 12);
        }
    }
}

TEST(LudrimGenerate, EverySideGetsItsValueMix)
{
    // Neg and pos count the copies of each single value from 1 to 9, not all negatives or
    // positives. With the marker the cells must fill the board: side 6 gives 1 + 1 + 9*1 + 9*2 + 6
    // + 1 = 36.
    struct Mix {
        int fifteens, tens, neg, pos, zeros;
    };
    // Side 5 .. 12, as the value table gives them.
    const Mix table[] = {{1, 1, 1, 1, 4}, {1, 1, 1, 2, 6}, {1, 1, 2, 3, 1}, {1, 2, 3, 3, 6},
                         {1, 2, 4, 4, 5}, {2, 2, 5, 5, 5}, {2, 2, 6, 6, 8}, {2, 3, 7, 8, 3}};
    for (int side = 5; side <= 12; ++side) {
        const Mix& m = table[side - 5];
        SCOPED_TRACE("side " + std::to_string(side));
        const TLudrimValueMix mix = LudrimValueMix(side);
        EXPECT_EQ(mix.Fifteens, m.fifteens);
        EXPECT_EQ(mix.Tens, m.tens);
        EXPECT_EQ(mix.Neg, m.neg);
        EXPECT_EQ(mix.Pos, m.pos);

        const TLudrimPosition p = LudrimGenerateBoard(side, 4242u + side);
        std::map<TLudrimCell, int> counts;
        for (int c = 0; c < side; ++c)
            for (int r = 0; r < side; ++r)
                ++counts[p.Cell(c, r)];
        EXPECT_EQ(counts[15], m.fifteens);
        EXPECT_EQ(counts[10], m.tens);
        EXPECT_EQ(counts[kCellMarker], 1);
        EXPECT_EQ(counts[0], m.zeros);
        for (int v = 1; v <= 9; ++v) {
            EXPECT_EQ(counts[-v], m.neg) << -v;
            EXPECT_EQ(counts[v], m.pos) << v;
        }
        EXPECT_EQ(p.Cell(p.MarkerCol(), p.MarkerRow()), kCellMarker);
        EXPECT_EQ(p.Mover(), 0);
        // Nothing is taken on a new board, so player 1 may choose every cell of the marker's row
        // but the marker itself: 4 moves on side 5.
        EXPECT_EQ(p.LegalMoveCount(), side - 1);
    }
}

TEST(LudrimGenerate, TheSeedDecidesTheBoard)
{
    EXPECT_EQ(LudrimGenerateBoard(9, 77u), LudrimGenerateBoard(9, 77u));
    EXPECT_NE(LudrimGenerateBoard(9, 77u), LudrimGenerateBoard(9, 78u));
    // Seed 1 on side 5: the first "15" lands on the first two numbers drawn.
    TLudrimRandom random;
    random.SetSeed(1);
    // The column is drawn before the row. Two statements keep that order; as arguments of one call
    // the two draws could run in either order.
    const int c = random.Random(5);
    const int r = random.Random(5);
    EXPECT_EQ(LudrimGenerateBoard(5, 1u).Cell(c, r), 15);
}

TEST(LudrimGenerate, FillKeepsTheGameState)
{
    TLudrimPosition p(6);
    // Values unlike those of a new position, so a fill that reset the position instead of just its
    // cells would be noticed.
    p.SetScore(0, 3);
    p.SetLastValue(-4);
    p.SetMover(1);
    TLudrimRandom random;
    random.SetSeed(5);
    LudrimFillBoard(p, random);
    EXPECT_EQ(p.Score(0), 3);
    EXPECT_EQ(p.LastValue(), -4);
    EXPECT_EQ(p.Mover(), 1);
    EXPECT_EQ(p.Cell(p.MarkerCol(), p.MarkerRow()), kCellMarker);
}
