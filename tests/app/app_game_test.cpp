// The game window: its texts through a game, its commands and their questions.
#include "tests/app/app_fixture.h"

#include "app/frmAboutUn.h"
#include "toolkit/DateTimeUn.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>

namespace apptest {
namespace {

// Builds the expected text of the turn label, so it must match the window's wording letter for
// letter. TurnText("Ann", 4) gives "Ann's turn - 4 moves available"; a count of zero takes the
// same form, since only exactly one move has a sentence of its own.
QString TurnText(const QString& name, int possibleMoves)
{
    if (possibleMoves == 1)
        return name + "'s turn - ONLY ONE MOVE AVAILBLE";
    return name + QStringLiteral("'s turn - %1 moves available").arg(possibleMoves);
}

TEST_F(AppTest, GameAgainstTheComputerToItsEnd)
{
    SetPlayers(false, true);
    StartHumanGame(lgs6x6);
    EXPECT_EQ(Text("lblPlayerName1"), "Ann");
    EXPECT_EQ(Text("lblPlayerName2"), "Bob");
    EXPECT_EQ(Label("lblPlayerName1")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(Label("lblPlayerName2")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(Text("lblTitleMessage"), "Game In Progress");
    EXPECT_EQ(Text("lblMessage"), "Ann plays horizontal, Bob plays vertical");
    // Each pass is one move by Ann and the computer's reply. The bound of 40 keeps a game that
    // never finishes from hanging the test, and the assertion after the loop tells a real end from
    // a spent bound.
    for (int turn = 0; turn < 40 && Engine->IsPlaying(); ++turn) {
        ASSERT_TRUE(WaitForHumanTurn());
        // The wait also returns true when the computer's reply ended the game, so the state is
        // checked again before a move is tried.
        if (!Engine->IsPlaying())
            break;
        // The engine's count is read before the move, while the label still describes Ann's turn.
        EXPECT_EQ(Text("lblTurn"), TurnText("Ann", Engine->PossibleMoves()));
        EXPECT_EQ(Label("lblTurn")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        ASSERT_TRUE(HumanMove());
        ASSERT_TRUE(WaitForHumanTurn());
    }
    ASSERT_FALSE(Engine->IsPlaying());
    ASSERT_EQ(Results.size(), 1u);
    // The score board may appear later than the end of the game, so it is waited for and not read
    // at once.
    EXPECT_TRUE(WaitFor([this] { return ScoreBoardShown == 1; }));
    const int ann = Engine->PlayerScore(0);
    const int bob = Engine->PlayerScore(1);
    EXPECT_EQ(Text("txtScore1"), QString::number(ann));
    EXPECT_EQ(Text("txtScore2"), QString::number(bob));
    EXPECT_EQ(Text("txtLastCellValue"), QString::number(Engine->LastCellValue()));
    EXPECT_EQ(Text("lblTitleMessage"), "Game Over");
    // Equal scores fall through both comparisons to the draw text; 30 against 25 would give "Ann
    // beat Bob".
    EXPECT_EQ(Text("lblMessage"), ann > bob ? "Ann beat Bob" : bob > ann ? "Bob beat Ann" : "Ann drawn with Bob");
    EXPECT_EQ(Text("lblTurn"), "");
    EXPECT_TRUE(Button("btnNewGame")->isVisible());
    EXPECT_FALSE(Button("btnResign")->isVisible());
    EXPECT_FALSE(Act("actResign")->isEnabled());
    EXPECT_TRUE(Act("actPreferences")->isEnabled());
}

TEST_F(AppTest, CtrlNStartsANewGameAtOnceWithoutRecordingTheOldOne)
{
    StartHumanGame();
    ASSERT_TRUE(HumanMove());
    // Starting the first game may already have raised the counter, so its value is taken here and
    // only a rise after the key counts.
    const int newGames = NewGames;
    // The spy has to exist before the key is pressed, as a question would open while the key is
    // handled.
    TModalSpy asked;
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(asked.Seen);
    EXPECT_GT(NewGames, newGames);
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
    EXPECT_TRUE(Engine->IsPlaying());
    // The dropped game had a move in it, yet no result is reported for it, which is why it can't
    // end up on the score board.
    EXPECT_TRUE(Results.empty());
    EXPECT_EQ(Text("txtScore1"), "0");
}

// With no move made there is nothing to give up, so the resign command acts as a new game: the
// counter rises, no result is reported and play goes on.
TEST_F(AppTest, ResignBeforeTheFirstMoveStartsANewGameWithoutAQuestion)
{
    StartHumanGame();
    const int newGames = NewGames;
    TModalSpy asked;
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(asked.Seen);
    EXPECT_GT(NewGames, newGames);
    EXPECT_TRUE(Results.empty());
    EXPECT_TRUE(Engine->IsPlaying());
}

TEST_F(AppTest, ResignAfterAMoveAsksAndEndsTheGameOnlyOnYes)
{
    struct Case {
        const char* Answer;
        // Only Ann has moved when the key is pressed, so the second player is to move. If that is
        // a person, the resignation is Bob's; if it is the computer, the game merely counts as
        // stopped and no score board is shown.
        bool ComputerToMove;
        // An empty list stands for an answer that changed nothing; the check of IsPlaying below
        // relies on this too.
        std::vector<TLudrimGameResult> Results;
        const char* Message;
        int ScoreBoards;
    };
    const Case cases[] = {
        {"No", false, {}, "Ann plays horizontal, Bob plays vertical", 0},
        {"Yes", false, {lgrPlayer2GivenUp}, "Bob has resigned", 1},
        {"Yes", true, {lgrUserStoppedGame}, "Stopped!", 0},
    };
    Engine->SetComputerDelay(60000); // the computer waits while the question is answered
    StartHumanGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Answer) + (c.ComputerToMove ? " computer" : " person"));
        // The results are emptied for each case, while the score board counter keeps growing and
        // is compared by its difference.
        Results.clear();
        const int shown = ScoreBoardShown;
        // The type is set before the new game and the move, so it decides who is on turn when the
        // question comes.
        Engine->SetPlayer2Type(c.ComputerToMove ? ptComputer : ptHuman);
        ExecuteAction(Act("actNewGame"));
        ASSERT_TRUE(HumanMove());
        QString question;
        // The answer is arranged before the key press because the box is opened and answered
        // inside Press; the flag and the question text can be read as soon as Press returns.
        auto answered = AnswerMessageBox(c.Answer, &question);
        Press(Qt::Key_R, Qt::ControlModifier);
        EXPECT_TRUE(*answered);
        EXPECT_EQ(question, "Are you sure you wish to resign the game?");
        EXPECT_EQ(Results, c.Results);
        EXPECT_EQ(Text("lblMessage"), c.Message);
        EXPECT_EQ(Engine->IsPlaying(), c.Results.empty());
        EXPECT_EQ(Engine->TotalMovesMade(), 1);
        EXPECT_EQ(ScoreBoardShown - shown, c.ScoreBoards);
    }
}

TEST_F(AppTest, ResignButtonWaitsForTwoMovesWhileTheCommandWorksFromTheStart)
{
    StartHumanGame();
    // The command and the button have separate states: the command is enabled at once, while the
    // button is visible but greyed until each side has moved.
    EXPECT_TRUE(Act("actResign")->isEnabled());
    EXPECT_TRUE(Button("btnResign")->isVisible());
    EXPECT_FALSE(Button("btnNewGame")->isVisible());
    EXPECT_FALSE(Button("btnResign")->isEnabled());
    ASSERT_TRUE(HumanMove());
    EXPECT_FALSE(Button("btnResign")->isEnabled()) << "one move made";
    ASSERT_TRUE(HumanMove());
    EXPECT_TRUE(Button("btnResign")->isEnabled()) << "two moves made";
}

TEST_F(AppTest, SizeKeysBeforeTheFirstMoveLeaveTheQuestionToTheEngine)
{
    StartHumanGame(lgs10x10);
    // Each pass is a real change of size: from 10 to 5, then 5 to 6, and so on up to 11 to 12.
    // That is why every pass asks and every pass stops a game.
    for (int i = 0; i < kGameSizeCount; ++i) {
        SCOPED_TRACE(i);
        QString question;
        auto answered = AnswerMessageBox("Yes", &question);
        // Qt numbers the function keys in a row, so i = 0 is F5 for side 5 and i = 7 is F12 for
        // side 12.
        Press(static_cast<Qt::Key>(Qt::Key_F5 + i));
        EXPECT_TRUE(*answered);
        EXPECT_EQ(question, "Are you sure you wish to change the size of the game - This will reset your game!");
        EXPECT_EQ(Engine->BoardSide(), i + 5);
        // A single arg call replaces both %1 marks, so i = 2 gives "Ludrim [7 x 7]".
        EXPECT_EQ(Game->windowTitle(), QStringLiteral("Ludrim [%1 x %1]").arg(i + 5));
        EXPECT_TRUE(Engine->IsPlaying());
    }
    EXPECT_EQ(Game->windowTitle(), "Ludrim [12 x 12]");
    const int newGames = NewGames;
    // The board is at 12 after the loop, so F5 asks for a change once more, and this time it is
    // refused.
    auto refused = AnswerMessageBox("No");
    Press(Qt::Key_F5);
    EXPECT_TRUE(*refused);
    EXPECT_EQ(Engine->BoardSide(), 12) << "the engine keeps its size";
    EXPECT_GT(NewGames, newGames) << "a new game starts all the same";
    // Each size the engine changed stopped the game without moves; the refusal stopped none.
    EXPECT_EQ(Results, std::vector<TLudrimGameResult>(kGameSizeCount, lgrUserStoppedGame));
}

// Once a move is made the window asks its own question first. No leaves board, moves and results
// untouched; Yes ends the game as a resignation and only then starts one of the new size.
TEST_F(AppTest, SizeKeyDuringAGameAsksToResignFirst)
{
    StartHumanGame(lgs5x5);
    ASSERT_TRUE(HumanMove());
    QString question;
    auto refused = AnswerMessageBox("No", &question);
    Press(Qt::Key_F12);
    EXPECT_TRUE(*refused);
    EXPECT_EQ(question, "To change the game size the current game will need to be stopped. Do you wish to resign?");
    EXPECT_EQ(Engine->BoardSide(), 5);
    EXPECT_EQ(Engine->TotalMovesMade(), 1);
    EXPECT_TRUE(Results.empty());

    auto accepted = AnswerMessageBox("Yes");
    Press(Qt::Key_F12);
    EXPECT_TRUE(*accepted);
    // After Ann's single move Bob is on turn, so the resignation goes down as his.
    EXPECT_EQ(Results, std::vector<TLudrimGameResult>{lgrPlayer2GivenUp});
    EXPECT_EQ(ScoreBoardShown, 1) << "the resigned game is recorded and shown before the new size";
    EXPECT_EQ(Engine->BoardSide(), 12);
    EXPECT_EQ(Game->windowTitle(), "Ludrim [12 x 12]");
    EXPECT_TRUE(Engine->IsPlaying());
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
    EXPECT_EQ(Text("lblTitleMessage"), "Game In Progress");
}

TEST_F(AppTest, ClosingDuringAGameAsksToResign)
{
    StartHumanGame();
    ASSERT_TRUE(HumanMove());
    // A refusal must cancel the close itself: the game window stays, the front window stays hidden
    // and the game is still in progress.
    auto refused = AnswerMessageBox("No");
    Game->close();
    EXPECT_TRUE(*refused);
    EXPECT_TRUE(Game->isVisible());
    EXPECT_FALSE(Front->isVisible());
    EXPECT_TRUE(Engine->GameInProgress());

    auto accepted = AnswerMessageBox("Yes");
    // The second attempt goes through the quit command instead of close(), which shows that both
    // ways lead to the same question.
    ExecuteAction(Act("actQuitGame"));
    EXPECT_TRUE(*accepted);
    EXPECT_EQ(Results.size(), 1u);
    EXPECT_EQ(ScoreBoardShown, 1);
    EXPECT_EQ(Text("lblTitleMessage"), "Game Over");
    EXPECT_FALSE(Game->isVisible());
    EXPECT_TRUE(Front->isVisible());
}

TEST_F(AppTest, ClosingBeforeTheFirstMoveAsksNothingAndKeepsTheGame)
{
    StartHumanGame();
    TModalSpy asked;
    Game->close();
    EXPECT_FALSE(asked.Seen);
    EXPECT_FALSE(Game->isVisible());
    EXPECT_TRUE(Front->isVisible());
    // Closing only hides the window here; the engine goes on holding the untouched game and no
    // result is reported.
    EXPECT_TRUE(Engine->IsPlaying());
    EXPECT_TRUE(Results.empty());
}

TEST_F(AppTest, PreferencesAreGreyedDuringAGameAndADisabledCommandDoesNothing)
{
    StartHumanGame();
    EXPECT_FALSE(Act("actPreferences")->isEnabled());
    {
        // The inner block limits the spy to this one key press.
        TModalSpy shown;
        Press(Qt::Key_F2);
        EXPECT_FALSE(shown.Seen);
    }

    // The handler is called directly, so the window takes over its finished state without a game
    // having to be played out.
    Engine->OnGameOver(Engine, lgrPlayer1Won);
    EXPECT_TRUE(Act("actPreferences")->isEnabled());
    ASSERT_FALSE(Act("actResign")->isEnabled());
    // No move has been made, so a resign handler that did run would start a new game. An unchanged
    // counter therefore proves that it did not run.
    const int newGames = NewGames;
    Act("actResign")->trigger(); // fires even when disabled: the handler must not run
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(NewGames, newGames);
}

TEST_F(AppTest, OnlyOneMoveLeftIsAnnounced)
{
    StartHumanGame(lgs5x5);
    // Ann moves along the marker's row and Bob then along the column she chose. With the marker at
    // row 1, column 4, col is 0 and spare is 3: rows 0, 2 and 4 of column 0 are blanked, Ann takes
    // row 1, and Bob is left with row 3 alone.
    const int row = Engine->MarkerRow();
    const int col = (Engine->MarkerCol() + 1) % 5;
    const int spare = (row + 2) % 5;
    for (int r = 0; r < 5; ++r)
        if (r != row && r != spare)
            Engine->SetCellText(col, r, "--");
    // The cells were changed only as text; the engine has to take its position from them before
    // the click, or it would still count the blanked cells as moves.
    Engine->TakePositionFromCells();
    QTest::mousePress(Engine, Qt::LeftButton, {}, Engine->CellRect(col, row).ToQRect().center());
    // The click only starts the move, so the labels are read after it has finished running.
    ASSERT_TRUE(WaitFor([this] { return !Engine->MoveRunning(); }));
    ASSERT_EQ(Engine->TotalMovesMade(), 1);
    EXPECT_EQ(Text("lblTurn"), "Bob's turn - ONLY ONE MOVE AVAILBLE");
    EXPECT_EQ(Label("lblTurn")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(AppTest, GameOverTexts)
{
    const std::pair<TLudrimGameResult, const char*> cases[] = {
        {lgrPlayer1GivenUp, "Ann has resigned"}, {lgrPlayer2GivenUp, "Bob has resigned"},
        {lgrDraw, "Ann drawn with Bob"},         {lgrPlayer1Won, "Ann beat Bob"},
        {lgrPlayer2Won, "Bob beat Ann"},         {lgrUserStoppedGame, "Stopped!"},
    };
    StartHumanGame();
    for (const auto& [result, message] : cases) {
        SCOPED_TRACE(message);
        // Each case starts from a fresh game, so the texts of the case before can't satisfy the
        // checks.
        ExecuteAction(Act("actNewGame"));
        const int shown = ScoreBoardShown;
        Engine->OnGameOver(Engine, result);
        EXPECT_EQ(Text("lblTitleMessage"), "Game Over");
        EXPECT_EQ(Text("lblMessage"), message);
        EXPECT_EQ(Text("lblTurn"), "");
        // A stopped game has no outcome to show, so it is the one result here without a score
        // board.
        EXPECT_EQ(ScoreBoardShown - shown, result == lgrUserStoppedGame ? 0 : 1);
    }
}

TEST_F(AppTest, HintsAndNoticesReachTheStatusBarButNoTooltips)
{
    StartHumanGame();
    Act("actNewGame")->showStatusText(Game);
    EXPECT_EQ(Game->StatusText(), "start a new game");

    // The time of day is set on purpose: the notice shows the date alone, and the check for
    // "10:30" would catch a format that adds the time.
    Engine->SetLastSaved(DateTimeFromQt(QDateTime(QDate(2026, 3, 9), QTime(10, 30))));
    Engine->OnGameLoaded(Engine);
    EXPECT_EQ(Game->StatusText(), "Game loaded. Saved on " + FormatLongDate(Engine->LastSaved()));
    EXPECT_FALSE(Game->StatusText().contains("10:30"));
    Engine->OnGameSaved(Engine);
    EXPECT_EQ(Game->StatusText(), "Game saved.");

    QToolButton* button = Button("btnResign");
    // The button gets a tip text first, so a missing tooltip can't be explained by there being
    // nothing to show.
    button->setToolTip("a tip");
    // The event is sent directly, without waiting for the mouse to hover; it carries the same
    // point in the button's and in screen coordinates.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &tip);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(AppTest, MenuShowsTheCommandsInTheirPlaces)
{
    QStringList menus;
    for (QAction* item : Game->menuBar()->actions())
        menus << item->menu()->objectName() + ":" + item->text();
    EXPECT_EQ(menus, QStringList({"mnuFile:&File", "mnuGame:&Game", "mnuHelp:&Help"}));
    auto menu = Game->findChild<QMenu*>("mnuSize");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 8);
    EXPECT_EQ(menu->actions().at(2)->text(), "7 X 7");
    EXPECT_EQ(menu->actions().at(7)->shortcut(), QKeySequence(Qt::Key_F12));
    // An item's data is its index in the list of sizes, not the side of the board: 7 stands for 12
    // x 12.
    EXPECT_EQ(menu->actions().at(7)->data().toInt(), 7);
    EXPECT_FALSE(Game->findChild<QMenu*>("mnuFile")->actions().contains(Act("actNewGame")))
        << "New Game has no menu item";
}

TEST_F(AppTest, AboutCommandShowsTheAboutBoxModally)
{
    StartHumanGame();
    bool sawAbout = false;
    // The handler runs inside ExecuteAction while the box is open. It closes whatever window it
    // gets, so a wrong one fails the test instead of blocking it.
    auto closed = WhenModal([&sawAbout](QWidget* w) {
        sawAbout = qobject_cast<TfrmAbout*>(w) != nullptr;
        w->close();
    });
    ExecuteAction(Act("actAbout"));
    EXPECT_TRUE(*closed);
    EXPECT_TRUE(sawAbout);
    EXPECT_TRUE(Game->findChildren<TfrmAbout*>().isEmpty()) << "released after use";
}

} // namespace
} // namespace apptest

namespace apptest {

TEST_F(AppTest, UndoAndRedoFollowTheGameAndTheWindowFollowsThem)
{
    SetPlayers(false, true);
    StartHumanGame(lgs6x6);
    EXPECT_FALSE(Act("actUndoMove")->isEnabled());
    EXPECT_TRUE(Act("actHint")->isEnabled());
    ASSERT_TRUE(HumanMove());
    // One move is on the board, but undo waits until the computer has replied.
    EXPECT_FALSE(Act("actUndoMove")->isEnabled()) << "not while the computer is to move";
    ASSERT_TRUE(WaitForHumanTurn());
    ASSERT_EQ(Engine->TotalMovesMade(), 2);
    ASSERT_TRUE(Act("actUndoMove")->isEnabled());
    // One undo takes back the computer's reply and Ann's move together, from two moves to none, so
    // that a person is on turn again. Scores, the resign button and the undo command follow at
    // once.
    QTest::keyClick(Game, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
    EXPECT_EQ(Text("txtScore1"), "0");
    EXPECT_EQ(Text("txtScore2"), "0");
    EXPECT_FALSE(Button("btnResign")->isEnabled());
    EXPECT_FALSE(Act("actUndoMove")->isEnabled());
    ASSERT_TRUE(Act("actRedoMove")->isEnabled());
    // Redo mirrors undo and puts both moves back in one step.
    QTest::keyClick(Game, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Engine->TotalMovesMade(), 2);
    EXPECT_EQ(Text("txtScore1"), QString::number(Engine->PlayerScore(0)));
    EXPECT_TRUE(Button("btnResign")->isEnabled());
}

} // namespace apptest
