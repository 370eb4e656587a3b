// Thousands of random moves on boards of every side: every legal move made and taken back leaves
// the position exactly as it was, and the classic choice keeps its promises on real positions.
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The classic choice is legal, leaves the opponent a reply whenever some legal move does, and has
// the highest gain (the higher index on a tie) among the moves that qualify.
void CheckChoice(const TLudrimPosition& p)
{
    TLudrimGains gains{};
    const int choice = LudrimClassicChoice(p, gains);
    const TLudrimMoveList moves = p.LegalMoves();
    if (moves.Count == 0) {
        ASSERT_EQ(choice, -1);
        return;
    }
    ASSERT_TRUE(p.IsLegal(choice));
    const auto leavesReply = [&p](int i) {
        return (p.Mover() == 0 ? p.AvailableInColumn(i) : p.AvailableInRow(i)) >= 2;
    };
    bool anyReply = false;
    for (int i : moves)
        anyReply = anyReply || leavesReply(i);
    ASSERT_EQ(leavesReply(choice), anyReply);
    for (int i : moves) {
        if (leavesReply(i) == anyReply) {
            ASSERT_TRUE(gains[i] < gains[choice] || (gains[i] == gains[choice] && i <= choice)) << i;
        }
    }
}

// Makes and takes back every legal move of P; each must come back to P exactly.
void CheckEveryMoveTakesBack(TLudrimPosition& p)
{
    const TLudrimPosition before = p;
    for (int i : p.LegalMoves()) {
        const TLudrimUndo undo = p.Make(i);
        ASSERT_EQ(p.MovesMade(), before.MovesMade() + 1);
        ASSERT_EQ(p.Mover(), 1 - before.Mover());
        ASSERT_EQ(p.Score(before.Mover()), before.Score(before.Mover()) + p.LastValue());
        p.Unmake(undo);
        ASSERT_EQ(p, before) << "move " << i;
    }
}

} // namespace

TEST(LudrimRandomPlay, MakeUnmakeRestoresAndTheChoiceHoldsOnEverySide)
{
    std::mt19937 rng(20261215u);
    int moves = 0;
    for (int side = kLudrimMinSide; side <= kLudrimMaxSide; ++side)
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE("side " + std::to_string(side) + " seed " + std::to_string(seed));
            TLudrimPosition p = LudrimGenerateBoard(side, seed * 7919u);
            while (!p.IsOver()) {
                CheckEveryMoveTakesBack(p);
                CheckChoice(p);
                const TLudrimMoveList legal = p.LegalMoves();
                p.Make(legal[static_cast<int>(rng() % legal.Count)]);
                ++moves;
            }
            CheckChoice(p);
        }
    EXPECT_GT(moves, 2000);
}

TEST(LudrimRandomPlay, AWholeGameTakenBackReturnsToTheStart)
{
    for (int side = kLudrimMinSide; side <= kLudrimMaxSide; ++side) {
        TLudrimPosition p = LudrimGenerateBoard(side, 99u + side);
        const TLudrimPosition start = p;
        std::vector<TLudrimUndo> played;
        while (!p.IsOver())
            played.push_back(p.Make(LudrimClassicChoice(p)));
        EXPECT_EQ(p.MovesMade(), static_cast<int>(played.size()));
        while (!played.empty()) {
            p.Unmake(played.back());
            played.pop_back();
        }
        EXPECT_EQ(p, start) << side;
    }
}
