/*
 * Drives the score board window through its widgets and checks what a player would see: names,
 * colours, win counts, the banner, the pair of winner marks and the buttons. The fixture applies
 * one set of preferences to a board before a test runs. The test then records results, saves or
 * loads the tally, or swaps preferences, and reads labels, positions and pixels back. Exact
 * coordinates and wording are compared, so moving a widget or rewording a message breaks tests
 * here.
 */
#include "controls/LudrimSpeechUn.h"
#include "controls/TitleBlockUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "toolkit/SysUtilsUn.h"
#include "toolkit/gui/GraphicsUn.h"
#include "tests/support/ModalHelper.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {
// A score board with Ann (a person) against Bob (the computer), its file in a temporary folder.
class GameBoardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prefs.SetPlayer1Name("Ann");
        Prefs.SetPlayer1Colour(clGreen);
        Prefs.SetPlayer2Name("Bob");
        Prefs.SetPlayer2Colour(clBlue);
        Prefs.SetPlayer2IsComputer(true);
        Prefs.SetSaveScoreBoard(true);
        Board.ApplyPreferences(&Prefs);
    }
    // Builds a path and nothing more; the file exists once a test has called SaveToFile with it.
    std::string File() const { return Dir.filePath(QStringLiteral("ScoreBrd.dat")).toStdString(); }
    // The size is the index into the label arrays, so the size enumerators can be passed as they
    // are. Any player number but 1 reads the second column. The result is the label's text, hence
    // the string comparisons.
    QString Count(int size, int player) const
    {
        return (player == 1 ? Board.txtScore1 : Board.txtScore2)[static_cast<std::size_t>(size)]->text();
    }
    // isVisibleTo asks whether the mark would show if the board did. Plain isVisible would be
    // false in the tests that never open the window.
    bool MarksShown() const { return Board.imgWonLeft->isVisibleTo(&Board) && Board.imgWonRight->isVisibleTo(&Board); }
    // Not the negation of MarksShown: with a single mark showing both functions return false, so a
    // half-updated pair fails either check.
    bool MarksHidden() const { return !Board.imgWonLeft->isVisibleTo(&Board) && !Board.imgWonRight->isVisibleTo(&Board); }
    QString Banner() const { return Board.tbWinnerMsg->Caption(); }

    QTemporaryDir Dir;
    // Declared before Board and so destroyed after it: the preferences passed by pointer in SetUp
    // outlive the window.
    TLudrimGamePreferences Prefs;
    TfrmGameBoard Board;
};

// Looks a widget up by object name at any depth; the geometry is relative to its direct parent. A
// name that is not found gives a null rectangle, so the comparison fails with that name instead of
// crashing.
QRect PlaceOf(QWidget& window, const char* name)
{
    auto w = window.findChild<QWidget*>(QString::fromLatin1(name));
    return w ? w->geometry() : QRect();
}
} // namespace

TEST(GameBoardWindow, LayoutStandsAtItsPlaces)
{
    TfrmGameBoard board;
    EXPECT_EQ(board.windowTitle(), QStringLiteral("Game Board"));
    EXPECT_EQ(board.size(), QSize(312, 320));
    // The rows are 24 pixels apart: Label2 at 48 and Label9 seven rows lower at 48 + 7 * 24 = 216.
    // The second player's column is the first one moved right by 124, as in 40 to 164 and 85 to
    // 209.
    const std::vector<std::pair<const char*, QRect>> places{
        {"tbWinnerMsg", QRect(0, 0, 312, 33)},   {"GroupBox1", QRect(8, 40, 297, 241)},
        {"lblPlayerName1", QRect(40, 23, 120, 14)}, {"lblPlayerName2", QRect(164, 23, 120, 14)},
        {"shpPlayer1", QRect(40, 39, 120, 4)},   {"shpPlayer2", QRect(164, 39, 120, 4)},
        {"Label2", QRect(6, 48, 32, 14)},        {"Label9", QRect(6, 216, 32, 14)},
        {"txt5x5Score1", QRect(85, 48, 30, 17)}, {"txt12x12Score2", QRect(209, 216, 30, 17)},
        {"txt8x8Score2", QRect(209, 120, 30, 17)}, {"btnOK", QRect(8, 288, 89, 25)},
        {"btnClear", QRect(112, 288, 81, 25)},   {"btnPreferences", QRect(208, 288, 97, 25)},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(PlaceOf(board, name), place) << name;
    EXPECT_EQ(board.GroupBox1->title(), QStringLiteral("games won"));
    EXPECT_EQ(board.findChild<QLabel*>(QStringLiteral("Label7"))->text(), QStringLiteral("10x10"));
    EXPECT_EQ(board.btnClear->text(), QStringLiteral("&Clear"));
    // Before any preferences: design captions, zero counts, no banner, no marks.
    EXPECT_EQ(board.lblPlayerName1->text(), QStringLiteral("Player 1"));
    // Index 7 is the last row, the one for 12x12.
    EXPECT_EQ(board.txtScore2[7]->text(), QStringLiteral("0"));
    EXPECT_EQ(board.tbWinnerMsg->Caption(), QString());
    EXPECT_FALSE(board.imgWonLeft->isVisibleTo(&board));
}

TEST_F(GameBoardFixture, PlayersShowTheirNamesAndColours)
{
    EXPECT_EQ(Board.lblPlayerName1->text(), QStringLiteral("Ann"));
    EXPECT_EQ(Board.lblPlayerName2->text(), QStringLiteral("Bob"));
    // grab renders the widget without showing it. The strip is 120 by 4 pixels, so x = 60 is its
    // middle, row 0 the outline and rows 1 and 2 the fill.
    const QImage strip = Board.shpPlayer2->grab().toImage();
    EXPECT_EQ(strip.pixel(60, 0), qRgb(0, 0, 0));     // outline
    EXPECT_EQ(strip.pixel(60, 1), qRgb(0, 0, 255));   // fill
    EXPECT_EQ(Board.shpPlayer1->grab().toImage().pixel(60, 2), qRgb(0, 128, 0));
}

TEST_F(GameBoardFixture, WinsResignationsAndDrawsMoveBannerAndMarks)
{
    struct Case {
        TLudrimGameSize size;
        TLudrimGameResult result;
        QString count1, count2, banner;
        int markLeft; // 0 for no marks
    };
    // The results add up on one board, so the order counts: 9x9 reads 1 after Bob resigns and 2
    // after Ann wins. A resignation scores for the other player, while the banner names the one
    // who resigned.
    const std::vector<Case> cases{
        {lgs8x8, lgrPlayer2Won, "0", "1", "Bob won the last game", 188},
        {lgs5x5, lgrPlayer1GivenUp, "0", "1", "Ann resigned the last game", 188},
        {lgs9x9, lgrPlayer2GivenUp, "1", "0", "Bob resigned the last game", 64},
        {lgs9x9, lgrPlayer1Won, "2", "0", "Ann won the last game", 64},
        {lgs6x6, lgrDraw, "0", "0", "Draw", 0},
    };
    for (const auto& c : cases) {
        Board.RecordGameResult(c.size, c.result);
        EXPECT_EQ(Count(c.size, 1), c.count1);
        EXPECT_EQ(Count(c.size, 2), c.count2);
        EXPECT_EQ(Banner(), c.banner);
        // The draw comes after wins, so there are marks on show for it to hide.
        if (c.markLeft == 0) {
            EXPECT_TRUE(MarksHidden()) << c.banner.toStdString();
            continue;
        }
        ASSERT_TRUE(MarksShown());
        // Row 3, for 8x8, gives 48 + 24 * 3 = 120, the same top the layout test expects of
        // txt8x8Score2.
        const int top = 48 + 24 * c.size;
        // The pair frames the winner's count: for player 1 the marks start at 64 and 120, either
        // side of a label that covers 85 to 115.
        EXPECT_EQ(Board.imgWonLeft->pos(), QPoint(c.markLeft, top));
        EXPECT_EQ(Board.imgWonRight->pos(), QPoint(c.markLeft + 56, top));
    }
}

// Opening the window says the rows with a game won, as a glance at the counts shows them.
TEST_F(GameBoardFixture, OpeningSaysTheSizesWithGamesWon)
{
    QStringList said;
    // The hook is global and holds a reference to a local list, so it has to be reset before the
    // test returns.
    LudrimOnSpeech = [&said](const QString& utterance) { said << utterance; };
    Board.show();
    LudrimSpeakNow();
    Board.hide();
    EXPECT_EQ(said, QStringList{QStringLiteral("No games won yet")});

    // Recorded out of size order on purpose: the sentence must list 5x5 before 9x9. Bob's
    // resignation is a win for Ann, which makes 5x5 one each, and the drawn 6x6 has no win and
    // stays out.
    Board.RecordGameResult(lgs9x9, lgrPlayer1Won);
    Board.RecordGameResult(lgs5x5, lgrPlayer2Won);
    Board.RecordGameResult(lgs5x5, lgrPlayer2GivenUp);
    Board.RecordGameResult(lgs6x6, lgrDraw);
    said.clear();
    Board.show();
    LudrimSpeakNow();
    LudrimOnSpeech = nullptr;
    EXPECT_EQ(said, QStringList{QStringLiteral("Games won: 5x5, Ann 1, Bob 1; 9x9, Ann 1, Bob 0")});
}

TEST_F(GameBoardFixture, AStoppedGameChangesNothingShown)
{
    Board.RecordGameResult(lgs8x8, lgrPlayer2Won);
    Board.RecordGameResult(lgs7x7, lgrUserStoppedGame);
    EXPECT_EQ(Banner(), QStringLiteral("Bob won the last game"));
    EXPECT_EQ(Count(lgs7x7, 1), QStringLiteral("0"));
    // The last result does change, so it can differ from the one the banner shows.
    EXPECT_EQ(Board.LastGameResult(), lgrUserStoppedGame);
}

TEST_F(GameBoardFixture, ClearZeroesTheCountsButNotTheFile)
{
    Board.RecordGameResult(lgs8x8, lgrPlayer2Won);
    Board.RecordGameResult(lgs8x8, lgrPlayer2Won);
    // Saved before the click, so the file check at the end shows that clearing the window left the
    // stored count of 2 alone.
    Board.SaveToFile(File());
    QTest::mouseClick(Board.btnClear, Qt::LeftButton);
    for (int size = 0; size < kGameSizeCount; ++size)
        EXPECT_EQ(Count(size, 2), QStringLiteral("0"));
    EXPECT_EQ(Banner(), QString());
    EXPECT_TRUE(MarksHidden());
    QFile file(QString::fromStdString(File()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Ann v2 Bob=2"));
}

TEST_F(GameBoardFixture, LoadingShowsTheStoredCountsWithoutABanner)
{
    Board.RecordGameResult(lgs10x10, lgrPlayer1Won);
    Board.SaveToFile(File());
    TfrmGameBoard next;
    // The new board gets the same preferences as the one that wrote the file, so both refer to the
    // same pair of players.
    next.ApplyPreferences(&Prefs);
    next.LoadFromFile(File());
    EXPECT_EQ(next.txtScore1[lgs10x10]->text(), QStringLiteral("1"));
    EXPECT_EQ(next.tbWinnerMsg->Caption(), QString());
    EXPECT_FALSE(next.imgWonLeft->isVisibleTo(&next));
    EXPECT_EQ(next.LastGameSize(), lgs10x10);
}

// After a win and a new name for the winner, the banner of that size reads the new name.
TEST_F(GameBoardFixture, NewPreferencesSwitchTalliesAndRenameTheBanner)
{
    Board.SaveToFile(File());
    Board.RecordGameResult(lgs7x7, lgrPlayer1Won);
    // A second object instead of an edit to Prefs, so that the old names can be applied again at
    // the end.
    TLudrimGamePreferences renamed;
    renamed.Assign(Prefs);
    renamed.SetSaveScoreBoard(true);
    renamed.SetPlayer1Name("Anne");
    Board.ApplyPreferences(&renamed);
    EXPECT_EQ(Board.lblPlayerName1->text(), QStringLiteral("Anne"));
    // Counts belong to the pair of names: Anne against Bob starts from 0, and the win recorded for
    // Ann returns once Prefs is applied again.
    EXPECT_EQ(Count(lgs7x7, 1), QStringLiteral("0"));
    Board.ShowSize(lgs7x7);
    EXPECT_EQ(Banner(), QStringLiteral("Anne won the last game"));
    Board.ApplyPreferences(&Prefs);
    EXPECT_EQ(Count(lgs7x7, 1), QStringLiteral("1"));
}

TEST_F(GameBoardFixture, ASizeOutsideTheBoardFails)
{
    // Rows run from 0 to 7, so 8 is the first value past the end.
    EXPECT_THROW(Board.ShowSize(static_cast<TLudrimGameSize>(8)), EListError);
}

TEST_F(GameBoardFixture, ThePreferencesButtonFollowsTheGameWindowsCommand)
{
    // With no action set the button is disabled; from SetPreferencesAction on it follows the
    // action's enabled state, also when that changes later.
    EXPECT_FALSE(Board.btnPreferences->isEnabled());
    QAction action(QStringLiteral("&Preferences..."));
    action.setStatusTip(QStringLiteral("edit game preferences"));
    int runs = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++runs; });
    Board.SetPreferencesAction(&action);
    Board.show();
    EXPECT_TRUE(Board.btnPreferences->isEnabled());
    EXPECT_EQ(Board.btnPreferences->statusTip(), QStringLiteral("edit game preferences"));
    QTest::mouseClick(Board.btnPreferences, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    action.setEnabled(false);
    EXPECT_FALSE(Board.btnPreferences->isEnabled());
    // A click on a disabled button does nothing, so the count of runs stays at 1.
    Board.btnPreferences->click();
    EXPECT_EQ(runs, 1);
    action.setEnabled(true);
    EXPECT_TRUE(Board.btnPreferences->isEnabled());
}

TEST_F(GameBoardFixture, OkClosesTheModalWindow)
{
    // Has to be set up before exec, which blocks in its own event loop until the dialog closes.
    auto answered = WhenModal([this](QWidget* w) {
        EXPECT_EQ(w, &Board);
        Board.btnOK->click();
    });
    EXPECT_EQ(Board.exec(), QDialog::Accepted);
    EXPECT_TRUE(*answered);
}

TEST_F(GameBoardFixture, TheBannerIsPaintedAcrossTheTop)
{
    Board.RecordGameResult(lgs12x12, lgrPlayer2Won);
    const QImage shot = Board.grab().toImage();
    // The banner is 33 pixels high, so rows 0 and 32 are its first and last, both yellow; the
    // point (2, 3) lies inside it and has the background colour.
    EXPECT_EQ(shot.pixel(150, 0), qRgb(255, 255, 0));
    EXPECT_EQ(shot.pixel(2, 3), qRgb(0, 128, 128));
    EXPECT_EQ(shot.pixel(150, 32), qRgb(255, 255, 0));
}
