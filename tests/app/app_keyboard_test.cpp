// Playing from the keyboard: the board's focus frame, the keys that move it and take its cell.
#include "tests/app/app_fixture.h"

#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/HelpViewerUn.h"

#include <QImage>

namespace apptest {
namespace {

// Sends key and mouse events to the game window and checks the engine's focus frame, marker, move
// count and drawn pixels after them. The helpers turn the engine's current line into cells and
// arrow keys, so the tests hold whether that line runs across or down. A test starts a game,
// presses a first key that just shows the frame, then compares later states with cells, colours or
// images captured beforehand. The derived fixture adds clicks on board points, to mix mouse and
// keyboard. The last tests open dialogs and the help viewer, checking that focus returns or the
// window closes.
class KeyboardTest : public AppTest {
protected:
    // A key pressed where the keyboard focus is, as the player presses it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Qt reports no focus widget while none of the program's windows is active, so activation
        // comes first. A failed assertion here leaves this helper but not the calling test, which
        // runs on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Game));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    // The available cells of the mover's line, in line order.
    std::vector<TGridCoord> AvailableInLine() const
    {
        // Steps from the line's start by its direction: a start of column 0, row 2 with DCol 1 and
        // DRow 0 gives (0,2), (1,2) and so on. Unavailable cells drop out, so an index into the
        // result is not an offset along the board.
        std::vector<TGridCoord> cells;
        const TLudrimLine line = Engine->CurrentLine();
        for (int i = 0; i < Engine->BoardSide(); ++i) {
            const TGridCoord cell{line.Col + i * line.DCol, line.Row + i * line.DRow};
            if (Engine->IsCellAvailable(cell.Col, cell.Row))
                cells.push_back(cell);
        }
        return cells;
    }

    // A snapshot in fixed column-then-row order, so comparing two of them shows a colour change in
    // any cell.
    std::vector<TColor> StoredColours() const
    {
        std::vector<TColor> colours;
        for (int c = 0; c < Engine->ColCount(); ++c)
            for (int r = 0; r < Engine->RowCount(); ++r)
                colours.push_back(Engine->GetCellColour(c, r));
        return colours;
    }

    // The line is asked for at each call, because its direction may differ from one turn to the
    // next.
    Qt::Key Forward() const { return Engine->CurrentLine().DCol != 0 ? Qt::Key_Right : Qt::Key_Down; }
    Qt::Key Back() const { return Engine->CurrentLine().DCol != 0 ? Qt::Key_Left : Qt::Key_Up; }
};

// Gives the list's size when the cell is absent, so callers test membership with "less than size":
// in a list of four, 4 means not found.
std::ptrdiff_t IndexOf(const std::vector<TGridCoord>& cells, TGridCoord cell)
{
    return std::find(cells.begin(), cells.end(), cell) - cells.begin();
}

TEST_F(KeyboardTest, AWholeGameAgainstTheComputerIsPlayedByKeysAlone)
{
    SetPlayers(false, true);
    StartHumanGame(lgs6x6);
    // Watches the board all game long: a frame seen while a move's cell flashes is a fault.
    Engine->SetFlashInterval(5);
    bool framedDuringAMove = false;
    QTimer watch;
    // The timer fires only while events are being processed, as in the waits below. The flag is
    // or-ed, so a single bad sample stays recorded to the end of the game. A column of zero or
    // more means that a frame is standing.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        framedDuringAMove |= Engine->MoveRunning() && Engine->FocusFrame().Col >= 0;
    });
    watch.start(1);
    int humanMoves = 0;
    while (Engine->IsPlaying()) {
        ASSERT_TRUE(WaitForHumanTurn());
        // The game may end during the wait, so its state is asked again before any key is sent.
        if (!Engine->IsPlaying())
            break;
        ASSERT_EQ(QApplication::focusWidget(), Engine) << "the board takes the focus on the player's turn";
        if (humanMoves == 0) {
            EXPECT_EQ(Engine->FocusFrame(), TGridCoord{}) << "no frame before the keyboard is used";
            Key(Forward()); // shows the frame, moves nothing
        }
        const std::vector<TGridCoord> cells = AvailableInLine();
        const std::vector<TColor> colours = StoredColours();
        ASSERT_LT(IndexOf(cells, Engine->FocusFrame()), std::ptrdiff_t(cells.size()));
        // The presses run 0, 1, 2, 0 and so on, so successive moves take differently placed cells.
        // When the line has fewer cells left the frame wraps, and the chosen cell is still one of
        // the list.
        for (int i = 0; i < humanMoves % 3; ++i)
            Key(Forward());
        const TGridCoord chosen = Engine->FocusFrame();
        ASSERT_LT(IndexOf(cells, chosen), std::ptrdiff_t(cells.size()));
        EXPECT_EQ(StoredColours(), colours) << "the frame never changes the cells";
        const int moves = Engine->TotalMovesMade();
        // Even moves use Return and odd ones Space, starting with Return, so both keys must take a
        // cell.
        Key(humanMoves % 2 ? Qt::Key_Space : Qt::Key_Return);
        ++humanMoves;
        // Checked with no wait after the key: the move counts and the marker stands on the new
        // cell at once, even if the flash is still running.
        EXPECT_EQ(Engine->TotalMovesMade(), moves + 1);
        EXPECT_EQ((TGridCoord{Engine->MarkerCol(), Engine->MarkerRow()}), chosen) << "the framed cell is taken";
        if (Engine->IsPlaying()) {
            EXPECT_EQ(Engine->CurrentPlayer(), 1);
            EXPECT_EQ(Engine->FocusFrame(), TGridCoord{}) << "no frame on the computer's turn";
        }
    }
    // Two moves are the least that exercise both Return and Space.
    EXPECT_GE(humanMoves, 2);
    EXPECT_FALSE(framedDuringAMove) << "no frame during a flash";
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Engine->FocusFrame(), TGridCoord{}) << "no frame between games";
    // Noted before the key press, so that a Return reaching a control that starts a game would
    // show as a higher count.
    const int games = NewGames;
    Engine->setFocus();
    QTest::keyClick(Engine, Qt::Key_Return);
    EXPECT_EQ(NewGames, games) << "Return on the board reaches no other control";
    EXPECT_FALSE(Engine->IsPlaying());
}

TEST_F(KeyboardTest, TheFrameSkipsTakenCellsAndWrapsAtBothEnds)
{
    StartHumanGame(lgs7x7);
    const TLudrimLine line = Engine->CurrentLine();
    // Two cells of the line taken by hand, one of them at an end.
    for (int i : {2, 6}) {
        const TGridCoord cell{line.Col + i * line.DCol, line.Row + i * line.DRow};
        if (Engine->IsCellAvailable(cell.Col, cell.Row))
            Engine->SetCellText(cell.Col, cell.Row, "--");
    }
    const std::vector<TGridCoord> cells = AvailableInLine();
    // With only two cells a step forward and a step back land on the same one, so a wrong
    // direction would go unnoticed; three tell them apart.
    ASSERT_GE(cells.size(), 3u);
    Key(Forward()); // leaves a frame that may stand on a cell just taken
    std::ptrdiff_t at = IndexOf(cells, Engine->FocusFrame());
    ASSERT_LT(at, std::ptrdiff_t(cells.size()));
    const std::ptrdiff_t n = std::ptrdiff_t(cells.size());
    // Twice round the line, so the frame crosses the end more than once from wherever it began.
    for (int i = 0; i < 2 * n; ++i) {
        Key(Forward());
        at = (at + 1) % n;
        ASSERT_EQ(Engine->FocusFrame(), cells[at]) << "forward press " << i;
    }
    for (int i = 0; i < 2 * n; ++i) {
        Key(Back());
        // Adding n first keeps the remainder from going negative: with n = 4, position 0 becomes
        // 3, where a plain -1 % 4 would give -1.
        at = (at + n - 1) % n;
        ASSERT_EQ(Engine->FocusFrame(), cells[at]) << "back press " << i;
    }
    const TGridCoord framed = Engine->FocusFrame();
    Key(Engine->CurrentLine().DCol != 0 ? Qt::Key_Up : Qt::Key_Left);
    EXPECT_EQ(Engine->FocusFrame(), framed) << "keys across the line move nothing";
}

// Handlers assigned after the keyboard's start must not drop it: it follows the game beside them.
TEST_F(KeyboardTest, HandlersAssignedLaterLeaveTheFrameFollowingTheGame)
{
    StartHumanGame(lgs5x5);
    int turns = 0;
    bool over = false;
    // Assigned after the game has begun, so the count starts from zero here and the single move
    // below must bring exactly one turn.
    Engine->OnTurn = [&turns](QObject*, int) { ++turns; };
    Engine->OnGameOver = [&over](QObject*, TLudrimGameResult) { over = true; };
    Key(Forward()); // the keyboard in use: the frame shows
    const TGridCoord framed = Engine->FocusFrame();
    ASSERT_GE(framed.Col, 0);
    Engine->ChooseCell(framed.Col, framed.Row); // no click: only the turn moves the frame on
    // The next line is read only once the move has finished running.
    ASSERT_TRUE(WaitFor([this] { return !Engine->MoveRunning(); }));
    EXPECT_EQ(turns, 1);
    const std::vector<TGridCoord> cells = AvailableInLine();
    EXPECT_LT(IndexOf(cells, Engine->FocusFrame()), std::ptrdiff_t(cells.size())) << "framed in the new line";
    Engine->Resign();
    EXPECT_TRUE(over);
    EXPECT_LT(Engine->FocusFrame().Col, 0) << "no frame once the game is over";
}

TEST_F(KeyboardTest, TheFrameIsDrawnOverTheCellNotIntoIt)
{
    StartHumanGame(lgs5x5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Game));
    Key(Forward());
    const TGridCoord cell = Engine->FocusFrame();
    ASSERT_GE(cell.Col, 0);
    const QRect rect = Engine->CellRect(cell.Col, cell.Row).ToQRect();
    // The middle of the cell's top edge, one pixel down: a cell 40 wide at (10,20) gives (30,21).
    // The same point is read from the stored image and from the grab, so both must share one
    // scale.
    const QPoint edge = rect.topLeft() + QPoint(rect.width() / 2, 1);
    const QColor stored = Engine->Canvas().Image().pixelColor(edge);
    EXPECT_EQ(Engine->grab().toImage().pixelColor(edge), QColor(Qt::black)) << "the frame on screen";
    EXPECT_NE(stored, QColor(Qt::black)) << "the back buffer keeps the cell";
    Engine->clearFocus();
    EXPECT_EQ(Engine->grab().toImage().pixelColor(edge), stored) << "no frame without the focus";
}

TEST_F(KeyboardTest, TabLeavesTheBoardAndComesBack)
{
    StartHumanGame(lgs5x5);
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(HumanMove()); // Resign's button now takes part in the tab order
    ASSERT_EQ(QApplication::focusWidget(), Engine);
    Key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Engine);
    // Qt delivers Shift+Tab as the Backtab key, so the shift modifier goes with it.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Engine);
    EXPECT_GE(Engine->FocusFrame().Col, 0) << "the frame waits while the focus is elsewhere";
}

// Presses at points that take nothing: the marker and a cell off the mover's line.
class MouseAndKeysTest : public KeyboardTest {
protected:
    // The second point is the marker's neighbour across the line, wrapped to stay on the board: on
    // a side of 6 with a horizontal line, a marker in row 5 gives row 0 of the same column.
    std::vector<QPoint> PointsThatTakeNothing() const
    {
        const TGridCoord marker{Engine->MarkerCol(), Engine->MarkerRow()};
        const bool horizontal = Engine->CurrentLine().DCol != 0;
        const int side = Engine->BoardSide();
        const TGridCoord off = horizontal ? TGridCoord{marker.Col, (marker.Row + 1) % side}
                                          : TGridCoord{(marker.Col + 1) % side, marker.Row};
        return {Engine->CellRect(marker.Col, marker.Row).ToQRect().center(),
                Engine->CellRect(off.Col, off.Row).ToQRect().center()};
    }

    void Click(QPoint at)
    {
        QTest::mousePress(Engine, Qt::LeftButton, {}, at);
        QTest::mouseRelease(Engine, Qt::LeftButton, {}, at);
    }
};

TEST_F(MouseAndKeysTest, AMousePlayerSeesNoFrameAndAPressThatTakesNothingChangesNothing)
{
    StartHumanGame(lgs6x6);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Game));
    EXPECT_EQ(Engine->FocusFrame(), TGridCoord{}) << "no frame before the keyboard is used";
    const int moves = Engine->TotalMovesMade();
    // Whole images are compared, so any visible change on the board fails, not just one in the
    // clicked cells.
    const QImage plain = Engine->grab().toImage();
    for (QPoint at : PointsThatTakeNothing())
        Click(at);
    EXPECT_EQ(Engine->grab().toImage(), plain) << "no frame appears under the mouse";
    EXPECT_EQ(Engine->FocusFrame(), TGridCoord{});

    // With the keyboard in use the frame shows and such presses leave it where it stands.
    Key(Forward());
    const TGridCoord framed = Engine->FocusFrame();
    ASSERT_GE(framed.Col, 0);
    const QImage withFrame = Engine->grab().toImage();
    EXPECT_NE(withFrame, plain);
    for (QPoint at : PointsThatTakeNothing())
        Click(at);
    EXPECT_EQ(Engine->FocusFrame(), framed);
    EXPECT_EQ(Engine->grab().toImage(), withFrame);
    EXPECT_EQ(Engine->TotalMovesMade(), moves);

    // A cell taken with the mouse ends the keyboard's use; the next key shows the frame again
    // and takes nothing yet.
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(WaitForHumanTurn());
    EXPECT_EQ(Engine->FocusFrame(), TGridCoord{}) << "no frame after a move by mouse";
    EXPECT_EQ(QApplication::focusWidget(), Engine) << "the keys still reach the board";
    Key(Qt::Key_Space);
    EXPECT_GE(Engine->FocusFrame().Col, 0);
    // The one added move is the mouse's; had Space also taken a cell, the count would be two
    // higher.
    EXPECT_EQ(Engine->TotalMovesMade(), moves + 1);
}

// After a question answered No or a dialog closed, the focus and the frame are back as they were.
TEST_F(MouseAndKeysTest, AQuestionOrADialogClosedGivesBackTheFocusAndTheFrame)
{
    StartHumanGame(lgs6x6);
    Key(Forward());
    for (int move = 0; move < 2; ++move) { // moves by key: Resign's button is usable from the second
        Key(Qt::Key_Return);
        ASSERT_TRUE(WaitForHumanTurn());
    }
    // A disabled button ignores clicks, and the third case below would then ask no question.
    ASSERT_TRUE(Button("btnResign")->isEnabled());
    Key(Forward());
    Key(Forward());
    const TGridCoord framed = Engine->FocusFrame();
    ASSERT_GE(framed.Col, 0);
    // Question tells whether the action raises a message box to be answered or opens the score
    // board, which is counted through ScoreBoardShown.
    struct TCase {
        const char* What;
        std::function<void()> Ask;
        bool Question;
    } cases[] = {
        {"F7, No", [this] { Key(Qt::Key_F7); }, true},
        {"Ctrl+R, No", [this] { Key(Qt::Key_R, Qt::ControlModifier); }, true},
        {"the Resign button clicked, No", [this] { QTest::mouseClick(Button("btnResign"), Qt::LeftButton); }, true},
        {"F3, the score board closed", [this] { Key(Qt::Key_F3); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const int boards = ScoreBoardShown;
        // Set up before the action, because a modal question holds up the call that raised it
        // until it is answered. The shared flag tells afterwards whether the box came.
        std::shared_ptr<bool> answered = c.Question ? AnswerMessageBox("No") : nullptr;
        c.Ask();
        if (answered)
            EXPECT_TRUE(*answered);
        else
            EXPECT_EQ(ScoreBoardShown, boards + 1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Game));
        // The focus may come back only after further events, so it is waited for. The same frame
        // is expected after all four cases, so one that moved it would also fail those after it.
        EXPECT_TRUE(WaitFor([this] { return QApplication::focusWidget() == Engine; }))
            << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        EXPECT_EQ(Engine->FocusFrame(), framed);
        EXPECT_TRUE(Engine->IsPlaying());
    }
}

TEST_F(KeyboardTest, F1OpensTheHelpContentsAndEscapeClosesIt)
{
    StartHumanGame(lgs5x5);
    Key(Qt::Key_F1);
    THelpViewer* viewer = TApplication::Instance()->HelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // Escape goes to whichever widget has the focus, so the viewer must be the active window
    // first.
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible());
}

} // namespace
} // namespace apptest
