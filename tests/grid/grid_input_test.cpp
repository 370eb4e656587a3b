// Mouse input passed on in pixels or cells, and size notifications.
#include "grid_fixture.h"
#include "tests/support/ModalHelper.h"

#include <QResizeEvent>
#include <QTest>

#include <string>
#include <vector>

using gridtest::GridFixture;

namespace {
// Sends mouse and resize events to a shown 10 x 10 board and checks what reaches the handlers.
// Presses and releases arrive in pixels, while moves are turned into cells and compared with the
// last cell seen. Handlers append a line of text to a shared list, so comparing the whole list
// also catches missing, extra or reordered calls. The final test covers the focus frame, which has
// to stay within the current counts.
struct InputFixture : GridFixture {
    std::vector<std::string> seen;

    void SetUp() override
    {
        owner->resize(260, 260);
        Board(10);
        owner->show();
        // The cell size exists only after a paint. Without this wait a move could map to (-1, -1)
        // wherever the mouse is.
        ASSERT_TRUE(testsupport::WaitFor([&] { return grid->Paints > 0; }));
    }

    void Move(int x, int y) { QTest::mouseMove(grid, QPoint(x, y)); }
};

std::string Text(const char* what, int a, int b)
{
    return std::string(what) + " " + std::to_string(a) + "," + std::to_string(b);
}
} // namespace

TEST_F(InputFixture, MouseDownAndUpArePassedOnInPixels)
{
    grid->OnMouseDown = [&](QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        EXPECT_EQ(sender, grid);
        EXPECT_EQ(button, Qt::LeftButton);
        EXPECT_EQ(shift, Qt::ShiftModifier);
        seen.push_back(Text("down", x, y));
    };
    grid->OnMouseUp = [&](QObject* sender, TMouseButton button, TShiftState, int x, int y) {
        EXPECT_EQ(sender, grid);
        EXPECT_EQ(button, Qt::LeftButton);
        seen.push_back(Text("up", x, y));
    };
    QTest::mousePress(grid, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 50));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 50));
    // Ten columns of 24 pixels end at 239, so x = 240 belongs to no cell, yet the press is passed
    // on with its pixel position.
    QTest::mousePress(grid, Qt::LeftButton, Qt::ShiftModifier, QPoint(240, 3)); // off the cells
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::ShiftModifier, QPoint(240, 3));
    EXPECT_EQ(seen, (std::vector<std::string>{"down 100,50", "up 100,50", "down 240,3", "up 240,3"}));
}

TEST_F(InputFixture, UnassignedMouseEventsAreNotCalled)
{
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    Move(30, 30);
    // The last cell is tracked even with no handler set: 30 div 24 = 1 in both directions.
    EXPECT_EQ(grid->LastMouseCol(), 1);
    EXPECT_EQ(grid->LastMouseRow(), 1);
}

TEST_F(InputFixture, MouseMoveIsReportedInCellsOnlyWhenTheCellChanges)
{
    grid->OnMouseMove = [&](QObject* sender, TShiftState, int col, int row) {
        EXPECT_EQ(sender, grid);
        seen.push_back(Text("move", col, row));
    };
    Move(50, 75);  // (2, 3)
    Move(60, 90);  // still (2, 3)
    Move(50, 100); // (2, 4)
    // Leaving the cells counts as a change to (-1, -1) and is reported once. The next move is off
    // the cells as well, so it adds nothing, and six moves give four reports.
    Move(240, 100); // off the cell area, still on the control
    Move(240, 10);  // still off
    Move(5, 5);    // back on
    EXPECT_EQ(seen, (std::vector<std::string>{"move 2,3", "move 2,4", "move -1,-1", "move 0,0"}));
    EXPECT_EQ(grid->LastMouseCol(), 0);
    EXPECT_EQ(grid->LastMouseRow(), 0);
}

TEST_F(InputFixture, OnResizeFollowsRealSizeChangesOnly)
{
    int resizes = 0;
    grid->OnResize = [&](QObject* sender) {
        EXPECT_EQ(sender, grid);
        ++resizes;
    };
    // Old and new size are equal, so this event must not reach the handler.
    QResizeEvent same(grid->size(), grid->size());
    QCoreApplication::sendEvent(grid, &same);
    EXPECT_EQ(resizes, 0);

    grid->resize(200, 180);
    EXPECT_TRUE(testsupport::WaitFor([&] { return resizes == 1; }));
    EXPECT_FALSE(grid->NeedsRecalc()) << "a size notification asks for no recompute";
    // This event claims a change from 241 x 241, but the grid has already reported 200 x 180. Its
    // old size therefore cannot be what decides; the control has to compare with the size it last
    // reported.
    QResizeEvent again(QSize(200, 180), QSize(241, 241));
    QCoreApplication::sendEvent(grid, &again);
    EXPECT_EQ(resizes, 1);
    grid->SetWidth(150);
    EXPECT_TRUE(testsupport::WaitFor([&] { return resizes == 2; }));
    EXPECT_TRUE(grid->NeedsRecalc());
}

// Regression: a keyboard frame on a cell of a larger board once survived the change to a smaller
// one, and the next turn read it as a cell of the new board ("lies outside the board").
TEST_F(InputFixture, AFrameOffASmallerBoardIsDropped)
{
    grid->SetFocusFrame(TGridCoord{7, 3});
    grid->SetColCount(8);
    // Eight columns run from 0 to 7, so column 7 still fits and the frame stays. Five columns cut
    // it off, and the count write drops it at once, without a paint.
    EXPECT_EQ(grid->FocusFrame(), (TGridCoord{7, 3}));
    grid->SetColCount(5);
    EXPECT_EQ(grid->FocusFrame(), TGridCoord{});
    grid->SetFocusFrame(TGridCoord{2, 4});
    // Rows are checked as well: row 4 needs at least five rows.
    grid->SetRowCount(4);
    EXPECT_EQ(grid->FocusFrame(), TGridCoord{});
}
