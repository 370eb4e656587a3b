/*
 * Exercises the score board in memory, with no file involved: copying items, refusing foreign
 * classes, counting results, and the text and mark shown for them. RecordGameResult updates the
 * last game and, for a finished game, one size's item, and then announces that size. Banner and
 * mark are worked out from the item's last result, the banner also from the current names. The
 * model fixture collects the announcements, so tests can check state and events together.
 */
#include "scoreboard/GameBoardScoresUn.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

TEST(GameBoardItem, AssignCopiesAllThreeAndRefusesOtherClasses)
{
    TGameBoardItem a, b;
    a.SetPlayer1(3);
    a.SetPlayer2(-4);
    a.SetLastResult(lgrDraw);
    b.Assign(a);
    EXPECT_EQ(b.Player1(), 3);
    EXPECT_EQ(b.Player2(), -4);
    EXPECT_EQ(b.LastResult(), lgrDraw);
    b.Reset();
    EXPECT_EQ(b.Player1() + b.Player2(), 0);
    EXPECT_EQ(b.LastResult(), lgrNotPlayed);

    TLudrimGamePreferences prefs;
    struct Case { std::function<void()> call; const char* message; };
    TGameBoardScores scores;
    // Closures let one loop check both messages. A source of a foreign class compiles and is
    // refused only at run time, by an exception.
    const Case cases[] = {
        {[&] { b.Assign(prefs); }, "Source is not a game board item"},
        {[&] { scores.Assign(b); }, "Source is not a game board score"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_THROW(b.Assign(prefs), EConvertError);
    EXPECT_EQ(b.Player1(), 0); // a refused copy changes nothing
}

// The base Assign of a foreign class asks the source's AssignTo, which names the destination.
TEST(GameBoardItem, AssignToRefusesOtherClasses)
{
    TGameBoardItem item;
    TGameBoardScores scores;
    TPersistent plain;
    try {
        plain.Assign(item);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Destination is not a game board item");
    }
    try {
        plain.Assign(scores);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Destination is not a game board score");
    }
}

TEST(GameBoardScores, AssignCopiesValuesIntoItsOwnItems)
{
    TGameBoardScores a, b;
    for (int i = 0; i < 8; ++i) {
        a.Items(i).SetPlayer1(i);
        a.Items(i).SetPlayer2(10 * i);
        a.Items(i).SetLastResult(lgrPlayer2Won);
    }
    // Taking the address before the copy shows that items are filled in place, so a reference held
    // to one stays valid after Assign.
    const TGameBoardItem* own = &b.Items(3);
    b.Assign(a);
    EXPECT_EQ(&b.Items(3), own);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.Items(i).Player1(), i);
        EXPECT_EQ(b.Items(i).Player2(), 10 * i);
        EXPECT_EQ(b.Items(i).LastResult(), lgrPlayer2Won);
    }
    b.ResetAll();
    EXPECT_EQ(b.Items(7).Player2(), 0);
    EXPECT_EQ(a.Items(7).Player2(), 70);
}

TEST(GameBoardScores, IndexOutsideTheEightSizesIsAListError)
{
    TGameBoardScores scores;
    // As a single byte, -1 and 255 are the same value; listing both shows that the index is
    // checked and reported as a full int.
    for (int index : {-1, 8, 255}) {
        try {
            scores.Items(index);
            ADD_FAILURE() << index;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

class ModelTest : public ::testing::Test {
protected:
    // prefs is declared before model so that it outlives it: the model keeps the pointer, and a
    // test changes a name through it.
    TLudrimGamePreferences prefs;
    TGameBoardModel model;
    std::vector<int> shown;

    void SetUp() override
    {
        prefs.SetPlayer1Name("Ann");
        prefs.SetPlayer2Name("Bob");
        model.OnShowSize = [this](TGameBoardModel* sender, TLudrimGameSize size) {
            EXPECT_EQ(sender, &model);
            shown.push_back(size);
        };
        model.ApplyPreferences(&prefs);
    }
};

TEST_F(ModelTest, CountingRule)
{
    struct Case { TLudrimGameResult result; int player1, player2; bool recorded; };
    // Giving up counts for the opponent, and a draw is recorded without a count. The last three
    // leave the item untouched and announce nothing, yet still become the last game.
    const Case cases[] = {
        {lgrPlayer1Won, 1, 0, true},     {lgrPlayer2GivenUp, 1, 0, true}, {lgrPlayer2Won, 0, 1, true},
        {lgrPlayer1GivenUp, 0, 1, true}, {lgrDraw, 0, 0, true},           {lgrNotPlayed, 0, 0, false},
        {lgrPlaying, 0, 0, false},       {lgrUserStoppedGame, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Without this reset the previous case's result would linger in the item and hide whether
        // this one was recorded.
        model.Scores().Items(lgs9x9).Reset();
        shown.clear();
        model.RecordGameResult(lgs9x9, c.result);
        const TGameBoardItem& item = model.Scores().Items(lgs9x9);
        EXPECT_EQ(item.Player1(), c.player1) << int(c.result);
        EXPECT_EQ(item.Player2(), c.player2) << int(c.result);
        EXPECT_EQ(item.LastResult(), c.recorded ? c.result : lgrNotPlayed) << int(c.result);
        EXPECT_EQ(shown, c.recorded ? std::vector<int>{lgs9x9} : std::vector<int>{}) << int(c.result);
        EXPECT_EQ(model.LastGameSize(), lgs9x9);
        EXPECT_EQ(model.LastGameResult(), c.result);
    }
}

TEST_F(ModelTest, CountsStopAtTheLargestInteger)
{
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    model.Scores().Items(0).SetPlayer1(most);
    // One more win on the largest value would overflow a signed integer, so the count stays where
    // it is.
    model.RecordGameResult(lgs5x5, lgrPlayer1Won);
    EXPECT_EQ(model.Scores().Items(0).Player1(), most);
}

TEST_F(ModelTest, BannerAndMarksFollowTheLastResultAndTheCurrentNames)
{
    struct Case { TLudrimGameResult result; const char* banner; int marked; };
    // After a resignation the banner names the player who gave up, while the mark goes to the
    // winner: lgrPlayer2GivenUp names Bob and marks player 1. A mark of 0 means neither player.
    const Case cases[] = {
        {lgrNotPlayed, "", 0},
        {lgrPlayer1Won, "Ann won the last game", 1},
        {lgrPlayer2GivenUp, "Bob resigned the last game", 1},
        {lgrPlayer2Won, "Bob won the last game", 2},
        {lgrPlayer1GivenUp, "Ann resigned the last game", 2},
        {lgrDraw, "Draw", 0},
    };
    for (const Case& c : cases) {
        model.Scores().Items(lgs8x8).SetLastResult(c.result);
        EXPECT_EQ(model.BannerText(lgs8x8), c.banner);
        EXPECT_EQ(model.MarkedPlayer(lgs8x8), c.marked);
    }
    // No ApplyPreferences follows, as the model reads the new name through its pointer. The draw
    // banner holds no name and stays the same.
    prefs.SetPlayer2Name("Carl"); // names are taken when shown
    EXPECT_EQ(model.BannerText(lgs8x8), "Draw");
    model.Scores().Items(lgs8x8).SetLastResult(lgrPlayer2Won);
    EXPECT_EQ(model.BannerText(lgs8x8), "Carl won the last game");
    EXPECT_THROW(model.BannerText(static_cast<TLudrimGameSize>(8)), EListError);
}

TEST_F(ModelTest, ClearZeroesMemoryAndShowsEverySizeButKeepsTheLastGame)
{
    // The last game is held apart from the items, so its size and result survive while the 12x12
    // item goes back to zero.
    model.RecordGameResult(lgs12x12, lgrPlayer2Won);
    shown.clear();
    model.ClearScores();
    EXPECT_EQ(model.Scores().Items(lgs12x12).Player2(), 0);
    EXPECT_EQ(model.Scores().Items(lgs12x12).LastResult(), lgrNotPlayed);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(model.LastGameSize(), lgs12x12);
    EXPECT_EQ(model.LastGameResult(), lgrPlayer2Won);
}

TEST(GameBoardModel, WithoutFileApplyingPreferencesOnlyShowsThePlayers)
{
    TLudrimGamePreferences prefs;
    TGameBoardModel model;
    int players = 0;
    model.OnShowPlayers = [&](TGameBoardModel* sender) {
        EXPECT_EQ(sender->Preferences(), &prefs);
        ++players;
    };
    // With no file name, applying preferences loads nothing, so a size announced here is a
    // failure.
    model.OnShowSize = [](TGameBoardModel*, TLudrimGameSize) { ADD_FAILURE() << "no file, nothing to show"; };
    EXPECT_EQ(model.Preferences(), nullptr);
    model.ApplyPreferences(&prefs);
    EXPECT_EQ(players, 1);
    EXPECT_EQ(model.FileName(), "");
    EXPECT_EQ(model.LastGameSize(), lgs5x5);
    EXPECT_EQ(model.LastGameResult(), lgrNotPlayed);
}

} // namespace
