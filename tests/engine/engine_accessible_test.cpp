// The board read through Qt's accessibility interfaces, as a screen reader reads it.
#include "engine/LudrimAccessibleUn.h"
#include "controls/LudrimSpeechUn.h"
#include "engine_fixture.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>

namespace enginetest {
namespace {

// Events reach the handler by reference, so the values the tests compare later are copied out
// here. A cell's event carries the board as Object and the cell's row-major index as Child.
struct TSeenEvent {
    QAccessible::Event Type;
    QObject* Object;
    int Child;
};

// Adds two listeners to the shown engine of the base fixture: the announcer, whose events collect
// in Seen, and the accessibility interface Qt hands out for the board. Tests act through cell
// interfaces and compare the outcome with the engine's own state.
class AccessibleBoardTest : public EngineTest {
protected:
    void SetUp() override
    {
        // Must run before the base SetUp creates and shows the engine: Qt keeps the first
        // interface it makes for an object, so one made too early would stay in use for the whole
        // test.
        InstallLudrimAccessibility();
        EngineTest::SetUp();
        Announcer = new TLudrimAnnouncer(Engine);
        // The offscreen platform has no assistive technology: the announcer's own log stands in.
        Announcer->OnEvent = [this](const QAccessibleEvent& e) {
            Seen.push_back({e.type(), e.object(), e.child()});
        };
        // Qt owns this interface and keeps it while the engine lives, so the tests hold a plain
        // pointer and never delete it.
        Board = QAccessible::queryAccessibleInterface(Engine);
        ASSERT_NE(Board, nullptr);
        ASSERT_NE(Board->tableInterface(), nullptr);
    }

    // The tests give the column first, while Qt's cellAt takes the row first; the swap happens
    // here. Off the board cellAt gives null, and the three helpers below use the result unchecked,
    // so they need a cell that exists.
    QAccessibleInterface* Cell(int col, int row) const { return Board->tableInterface()->cellAt(row, col); }
    QString Name(int col, int row) const { return Cell(col, row)->text(QAccessible::Name); }
    bool Enabled(int col, int row) const { return !Cell(col, row)->state().disabled; }
    QStringList Actions(int col, int row) const { return Cell(col, row)->actionInterface()->actionNames(); }

    // Gives the board the keyboard focus in an active window.
    void FocusBoard()
    {
        // Window activation is asynchronous, and a widget has the keyboard focus only while its
        // window is active. Hence the wait before setFocus; without it hasFocus could still be
        // false.
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Engine->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(Engine->hasFocus());
    }

    bool SawFocusOn(int col, int row) const
    {
        // Cells are numbered row by row: column 3, row 1 on a side of 5 is child 1 * 5 + 3 = 8.
        const int child = row * Engine->ColCount() + col;
        return std::any_of(Seen.begin(), Seen.end(), [&](const TSeenEvent& e) {
            return e.Type == QAccessible::Focus && e.Object == Engine && e.Child == child;
        });
    }

    // Fills from SetUp onwards, so a test that counts events has to clear it just before the step
    // it examines.
    std::vector<TSeenEvent> Seen;
    TLudrimAnnouncer* Announcer = nullptr;
    QAccessibleInterface* Board = nullptr;
};

// Player 1 to move along row 1 (the marker's row); rows and columns counted from 1 in the names.
const std::vector<std::vector<std::string>> kPosition = {
    {"03", "--", "-04", "02", "01"},
    {"<?>", "05", "--", "-02", "07"},
    {"01", "02", "03", "04", "05"},
    {"--", "06", "01", "-01", "02"},
    {"09", "08", "07", "06", "05"},
};

TEST_F(AccessibleBoardTest, TableHasTheBoardsSizeAndNamesEveryCellInWords)
{
    StartHumanGame5();
    // Replaces the random values of the new game, so it has to follow StartHumanGame5, which also
    // sets the side to 5.
    SetPosition(kPosition, 0);
    EXPECT_EQ(Board->role(), QAccessible::Table);
    EXPECT_FALSE(Board->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(Board->tableInterface()->rowCount(), 5);
    EXPECT_EQ(Board->tableInterface()->columnCount(), 5);
    EXPECT_EQ(Board->childCount(), 25);
    struct {
        int Col, Row;
        const char* Name;
    } const cases[] = {
        {0, 0, "row 1, column 1, 3"},      {2, 0, "row 1, column 3, -4"}, {1, 0, "row 1, column 2, taken"},
        {0, 1, "row 2, column 1, marker"}, {4, 3, "row 4, column 5, 2"},  {3, 4, "row 5, column 4, 6"},
    };
    // Indices start at 0 and the spoken places at 1: column 4, row 3 is child 3 * 5 + 4 = 19 and
    // reads "row 4, column 5, 2". The leading zero of the cell text "02" is not spoken.
    for (const auto& c : cases) {
        QAccessibleInterface* cell = Cell(c.Col, c.Row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(c.Name));
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.Row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.Col);
        // The same cell whichever way it is reached.
        EXPECT_EQ(Board->child(c.Row * 5 + c.Col), cell);
        EXPECT_EQ(Board->indexOfChild(cell), c.Row * 5 + c.Col);
        EXPECT_EQ(cell->parent(), Board);
    }
    // Row 5 is one past the last row, and the answer must be null, not the nearest cell.
    EXPECT_EQ(Board->tableInterface()->cellAt(5, 0), nullptr);

    // The game is ended before the size changes. Board is not queried again: the same interface
    // has to follow the engine to 7 * 7 = 49 cells.
    Engine->Resign();
    Engine->SetGameSize(lgs7x7);
    EXPECT_EQ(Board->tableInterface()->rowCount(), 7);
    EXPECT_EQ(Board->childCount(), 49);
    EXPECT_NE(Board->tableInterface()->cellAt(6, 6), nullptr);
}

TEST_F(AccessibleBoardTest, OnlyTheMoversAvailableCellsAreEnabledAndOfferTheirAction)
{
    StartHumanGame5();
    SetPosition(kPosition, 0);
    // Player 1: the available cells of row 2.
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row) {
            // Row 1 holds the marker in column 0 and a taken cell in column 2, which leaves
            // columns 1, 3 and 4. Cells of other rows hold values too but are off player 1's line.
            const bool mayTake = row == 1 && (col == 1 || col == 3 || col == 4);
            EXPECT_EQ(Enabled(col, row), mayTake) << col << "," << row;
            EXPECT_EQ(Actions(col, row).size(), mayTake ? 1 : 0) << col << "," << row;
        }
    EXPECT_EQ(Actions(1, 1), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(Cell(1, 1)->text(QAccessible::Description), QStringLiteral("can be taken"));

    // Player 2 after taking (4, 1): the column of the new marker.
    Cell(4, 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press is carried out later by the event loop. Waiting for the count and for the end of
    // the running move means the names and states below are read from a board at rest.
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->TotalMovesMade() == 1 && !Engine->MoveRunning(); }));
    EXPECT_EQ(Name(4, 1), QStringLiteral("row 2, column 5, marker"));
    EXPECT_EQ(Name(0, 1), QStringLiteral("row 2, column 1, taken"));
    // Column 4 had no taken cell, so its four cells other than the new marker in row 1 are open to
    // player 2.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(Enabled(4, row), row != 1) << row;
    // Still untaken and open to player 1 a moment ago, but outside column 4, where player 2 must
    // move.
    EXPECT_FALSE(Enabled(1, 1));

    // Nothing may be taken on the computer's turn, nor once the game is over.
    Engine->SetPlayer2Type(ptComputer);
    // Cell (4, 0) is still untaken and on the mover's line; the kind of player alone closes it. No
    // event loop runs before the type is set back, so a timed computer move cannot slip in
    // between.
    EXPECT_FALSE(Enabled(4, 0));
    EXPECT_TRUE(Actions(4, 0).isEmpty());
    Engine->SetPlayer2Type(ptHuman);
    Engine->Resign();
    EXPECT_FALSE(Enabled(4, 0));
}

TEST_F(AccessibleBoardTest, PressTakesTheCellAsAClickDoesAndIsRefusedWhereAClickWouldBe)
{
    StartHumanGame5();
    SetPosition(kPosition, 0);
    // Refused: off the mover's line, and a taken cell.
    Cell(1, 2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Column 2 of row 1 is on player 1's line but already taken, whereas the cell pressed before
    // it holds a value in the wrong row.
    Cell(2, 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A press takes effect through the event loop, so without this pause the count would be 0 even
    // if one of the two presses had been accepted.
    QTest::qWait(20);
    EXPECT_EQ(Engine->TotalMovesMade(), 0);

    Cell(3, 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Engine->TotalMovesMade(), 0) << "the move waits for the event loop";
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->TotalMovesMade() == 1 && !Engine->MoveRunning(); }));
    // The cell held "-02" and the new game began at 0, so the score becomes 0 - 2 = -2. Players
    // are counted from 0, so CurrentPlayer 1 below is the second player.
    EXPECT_EQ(Engine->PlayerScore(0), -2);
    EXPECT_EQ(Engine->MarkerCol(), 3);
    EXPECT_EQ(Engine->MarkerRow(), 1);
    EXPECT_EQ(Engine->CurrentPlayer(), 1);
}

TEST_F(AccessibleBoardTest, TheFramedCellIsTheFocusedOneAndMovingTheFrameSendsItsFocus)
{
    StartHumanGame5();
    SetPosition(kPosition, 0);
    // The frame is tested on a board that really has the keyboard focus, which the offscreen
    // window does not promise by itself.
    FocusBoard();
    Engine->SetFocusFrame({3, 1});
    EXPECT_TRUE(Cell(3, 1)->state().focused);
    EXPECT_FALSE(Cell(1, 1)->state().focused);
    // Compares pointers: the board must return the same interface object for a cell whether it is
    // asked for its focus or for that place.
    EXPECT_EQ(Board->focusChild(), Cell(3, 1));
    ASSERT_TRUE(testsupport::WaitFor([this] { return SawFocusOn(3, 1); }));

    // Moving the frame straight from one cell to the next must send the new focus and clear the
    // old cell's state, with no step through an empty frame.
    Engine->SetFocusFrame({4, 1});
    ASSERT_TRUE(testsupport::WaitFor([this] { return SawFocusOn(4, 1); }));
    EXPECT_FALSE(Cell(3, 1)->state().focused);

    // No frame, no focused cell.
    Engine->SetFocusFrame({});
    EXPECT_EQ(Board->focusChild(), nullptr);
}

// Plays on the random board of a new game, so the cell to take and the expected changes are worked
// out from the engine instead of being written down.
TEST_F(AccessibleBoardTest, CellsReportTheirNewNamesAndStatesAfterAMove)
{
    StartHumanGame5();
    const TGridCoord oldMarker{Engine->MarkerCol(), Engine->MarkerRow()};
    std::vector<bool> before;
    for (int i = 0; i < 25; ++i)
        before.push_back(LudrimMayTakeCell(*Engine, i % 5, i / 5));
    // Finds the first available cell in the marker's row. With the marker in row 3 it searches
    // entries 15 to 19, and a hit at 17 gives column 2. If there is none the result is 5, which
    // the check below rejects.
    const int col = static_cast<int>(std::find(before.begin() + oldMarker.Row * 5, before.begin() + oldMarker.Row * 5 + 5,
                                               true) -
                                     (before.begin() + oldMarker.Row * 5));
    ASSERT_LT(col, 5);
    // Events from starting the game would spoil the exact counts below.
    Seen.clear();
    Cell(col, oldMarker.Row)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->TotalMovesMade() == 1 && !Engine->MoveRunning(); }));
    const auto count = [this](QAccessible::Event type, int index) {
        return std::count_if(Seen.begin(), Seen.end(), [&](const TSeenEvent& e) {
            return e.Type == type && e.Object == Engine && e.Child == index;
        });
    };
    // Names: the old marker cell is taken, the cell taken is the marker; nothing else changed.
    for (int i = 0; i < 25; ++i) {
        const bool renamed = i == oldMarker.Row * 5 + oldMarker.Col || i == oldMarker.Row * 5 + col;
        // The count must be exactly one, so a repeated event fails just as a missing one does, and
        // an unchanged cell must send none.
        EXPECT_EQ(count(QAccessible::NameChanged, i), renamed ? 1 : 0) << i;
    }
    // States: the old row's cells are no longer the mover's, the new column's are.
    int changed = 0;
    for (int i = 0; i < 25; ++i) {
        // Compares what could be taken before the move with what can be taken now, so the expected
        // events follow the engine's own rule.
        const bool flipped = before[i] != LudrimMayTakeCell(*Engine, i % 5, i / 5);
        changed += flipped;
        EXPECT_EQ(count(QAccessible::StateChanged, i), flipped ? 1 : 0) << i;
    }
    // On a fresh board 8 cells flip: the 4 open ones of the old row close and 4 in the new column
    // open. The check guards against a pass in which nothing changed.
    EXPECT_GT(changed, 2);
}

TEST_F(AccessibleBoardTest, TheComputersMoveIsSpokenWithItsCellAndValue)
{
    Engine->Preferences().SetPlayer1Name("Ann");
    Engine->Preferences().SetPlayer2Name("Bob");
    StartHumanGame5();
    SetPosition(kPosition, 0);
    // Set after StartHumanGame5, which makes player 2 human. Player 1 is on the move here, so the
    // computer's turn comes with the press below.
    Engine->SetPlayer2Type(ptComputer);
    Cell(4, 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->TotalMovesMade() == 2 && !Engine->MoveRunning(); }));
    // Bob moved in column 5; the marker stands on the cell he took.
    EXPECT_EQ(Engine->MarkerCol(), 4);
    // Bob's row and value are read back from the engine, as his choice is not fixed here. Only
    // column 5 is certain, since player 2 moves along the marker's column. Rows are spoken from 1,
    // hence the + 1.
    const QString expected = QStringLiteral("Bob took row %1, column 5, %2")
                                 .arg(Engine->MarkerRow() + 1)
                                 .arg(Engine->LastCellValue());
    EXPECT_EQ(Announcer->Announcement(), expected);
    EXPECT_EQ(Board->text(QAccessible::Description), expected);
    EXPECT_TRUE(std::any_of(Seen.begin(), Seen.end(), [this](const TSeenEvent& e) {
        return e.Type == QAccessible::DescriptionChanged && e.Object == Engine;
    }));
}

TEST_F(AccessibleBoardTest, TheHintIsSpokenWithItsCell)
{
    StartHumanGame5();
    SetPosition(kPosition, 0);
    Engine->ShowHint();
    // The hint's column stays negative until a cell has been chosen, so the wait ends when there
    // is a hint to read.
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->HintCell().Col >= 0; }));
    const TGridCoord hint = Engine->HintCell();
    EXPECT_EQ(Announcer->Announcement(), QStringLiteral("Hint: ") + Name(hint.Col, hint.Row));
    EXPECT_TRUE(Cell(hint.Col, hint.Row)->text(QAccessible::Description).contains(QStringLiteral("the hint")));
}

// What the screen reader is told to say: the person's move with the score and the turn that
// follows, then the computer's move with its score and the person's turn (one utterance or two,
// as the computer's delay falls).
TEST_F(AccessibleBoardTest, EachMoveIsSaidWithTheScoreAndTheTurnThatFollows)
{
    QStringList said;
    LudrimOnSpeech = [&said](const QString& utterance) { said << utterance; };
    Engine->Preferences().SetPlayer1Name("Ann");
    Engine->Preferences().SetPlayer2Name("Bob");
    StartHumanGame5();
    SetPosition(kPosition, 0);
    // Drops the words still waiting from the start of the game; said is cleared after it so that
    // the list begins with Ann's move.
    LudrimForgetSpeech();
    said.clear();
    Engine->SetPlayer2Type(ptComputer);
    Cell(4, 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(testsupport::WaitFor([&] { return Engine->TotalMovesMade() == 2 && !Engine->MoveRunning(); }));
    // Speech is held back before it is said. The game may be at rest while words still wait, so
    // both a first utterance and an empty queue are needed.
    ASSERT_TRUE(testsupport::WaitFor([&] { return !said.isEmpty() && LudrimSpeechWaiting().isEmpty(); }));
    // The hook is global and its lambda refers to the local list, so it must be removed before the
    // test returns.
    LudrimOnSpeech = nullptr;
    const int bobsValue = Engine->LastCellValue();
    const int annsScore = Engine->PlayerScore(0);
    // Joining with ". " makes one utterance and two read alike. Bob's score before his move is his
    // present score less the value he took: if he took 5, Ann's part says "7 to 0" and Bob's "7 to
    // 5".
    EXPECT_EQ(said.join(QStringLiteral(". ")),
              QStringLiteral("Ann took row 2, column 5: 7; score %1 to %2. Bob's turn. "
                             "Bob took row %3, column 5: %4; score %1 to %5. Ann's turn")
                  .arg(annsScore)
                  .arg(Engine->PlayerScore(1) - bobsValue)
                  .arg(Engine->MarkerRow() + 1)
                  .arg(bobsValue)
                  .arg(Engine->PlayerScore(1)));
}

// The read key's words: the scores, the turn and the mover's line without repeating its place.
TEST_F(AccessibleBoardTest, ReadAloudSaysTheScoresTheTurnAndTheMoversLine)
{
    Engine->Preferences().SetPlayer1Name("Ann");
    Engine->Preferences().SetPlayer2Name("Bob");
    StartHumanGame5();
    SetPosition(kPosition, 0);
    // Row 2 is read from left to right with its place said once. The numbers come from the engine,
    // so the test fixes the wording and the order, not the counting.
    EXPECT_EQ(Announcer->ScoresAndTurn(),
              QStringLiteral("Ann: %1, Bob: %2. last cell value: %3. Ann's turn, moves available: %4. "
                             "row 2: marker, 5, taken, -2, 7")
                  .arg(Engine->PlayerScore(0))
                  .arg(Engine->PlayerScore(1))
                  .arg(Engine->LastCellValue())
                  .arg(Engine->PossibleMoves()));
}

} // namespace
} // namespace enginetest
