// Defaults, the count and size writes, the geometry recompute, CellRect and CellAtPoint.
#include "grid_fixture.h"
#include "tests/support/ModalHelper.h"

#include <QFontMetrics>

using gridtest::GridFixture;

// Feeds counts, sizes and alignment to a board control and checks the geometry it derives from
// them. An accepted write marks the geometry as stale and a paint recomputes it, so a test paints
// after Board before it reads cell sizes or maps points. Board writes the size ahead of the counts
// because a count is refused while the size is still zero. The last tests put the control into a
// parent widget and let the toolkit size it.
TEST_F(GridFixture, FreshControlHasTheDocumentedDefaults)
{
    EXPECT_EQ(grid->ColCount(), 0);
    EXPECT_EQ(grid->RowCount(), 0);
    EXPECT_EQ(grid->Width(), 0);
    EXPECT_EQ(grid->Height(), 0);
    EXPECT_EQ(grid->parentWidget(), owner.get());
    EXPECT_EQ(grid->BorderStyle(), bsSingle);
    EXPECT_EQ(grid->GridLineWidth(), 1);
    EXPECT_TRUE(grid->SquareCells());
    EXPECT_TRUE(grid->DisableWhenShaded());
    EXPECT_FALSE(grid->DrawCellIn3D());
    EXPECT_FALSE(grid->Stretched());
    EXPECT_FALSE(grid->Transparent());
    EXPECT_FALSE(grid->ShowValues());
    EXPECT_EQ(grid->GraphicPostion(), gggpTopLeft);
    EXPECT_EQ(grid->ShadedFillColour(), clGray);
    EXPECT_EQ(grid->ShadedLineColour(), clBlack);
    EXPECT_EQ(grid->LineColour(), clBlack);
    EXPECT_EQ(grid->BackgroundColour(), grid->Color());
    EXPECT_EQ(grid->ImageList(), nullptr);
    // Nothing has been computed yet, so the derived sizes are 0. The recalc flag checked below
    // starts out set, which makes the first paint compute them.
    for (int v : {grid->ClientWidth(), grid->ClientHeight(), grid->CellWidth(), grid->CellHeight(),
                  grid->ColumnWidth(), grid->RowHeight()})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(grid->Font().pointSize(), 10);
    EXPECT_TRUE(grid->Font().bold());
    EXPECT_TRUE(grid->NeedsRecalc());
    EXPECT_TRUE(grid->UpdatesEnabled());
    EXPECT_EQ(grid->LastMouseCol(), -1);
    EXPECT_EQ(grid->LastMouseRow(), -1);
    // Compares addresses, not contents: the grid hands out the board game's own store, so a write
    // through either one is seen by both.
    EXPECT_EQ(&grid->GridData(), &grid->BoardGame().GridData());
    EXPECT_EQ(grid->GridData().Size(), 0);
}

TEST_F(GridFixture, CountWritesNeedAPositiveValueAndAPositiveSize)
{
    grid->SetColCount(5); // Width is still 0
    grid->SetRowCount(5);
    EXPECT_EQ(grid->ColCount(), 0);
    EXPECT_EQ(grid->RowCount(), 0);

    grid->SetWidth(100);
    grid->SetHeight(100);
    grid->SetColCount(4);
    grid->SetRowCount(3);
    // Zero and a negative count are dropped without touching the 4 and 3 accepted before.
    for (int bad : {0, -4}) {
        grid->SetColCount(bad);
        grid->SetRowCount(bad);
    }
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->GridData().Size(), 0) << "a count write does not lay out the store";
}

TEST_F(GridFixture, AcceptedWritesAndSizeWritesAskForARecompute)
{
    Board(10);
    grid->Paint();
    EXPECT_FALSE(grid->NeedsRecalc());
    // The values differ from the current 10 and 241, and the paint after each write clears the
    // flag again, so every write has to raise it by itself.
    const std::function<void()> writes[] = {
        [&] { grid->SetColCount(8); }, [&] { grid->SetRowCount(8); },
        [&] { grid->SetWidth(200); },  [&] { grid->SetHeight(200); }};
    for (const auto& write : writes) {
        write();
        EXPECT_TRUE(grid->NeedsRecalc());
        grid->Paint();
        EXPECT_FALSE(grid->NeedsRecalc());
    }
    grid->SetColCount(0); // ignored
    EXPECT_FALSE(grid->NeedsRecalc());
}

TEST_F(GridFixture, RecomputeFollowsTheSizeAndCountTable)
{
    // Cells get the whole quotient and the client area is cells times count: 241 div 7 = 34, and 7
    // * 34 = 238. Square cells take the smaller side for both directions, so 300 x 200 shrinks to
    // a 200 x 200 client area. ColumnWidth and RowHeight ignore the squaring and are 2 less than
    // the plain quotients: 30 - 2 = 28 and 20 - 2 = 18.
    const struct {
        int width, height, side;
        bool square;
        int cellW, cellH, clientW, clientH, colW, rowH;
    } cases[] = {
        {241, 241, 10, true, 24, 24, 240, 240, 22, 22},
        {241, 241, 7, true, 34, 34, 238, 238, 32, 32},
        {300, 200, 10, false, 30, 20, 300, 200, 28, 18},
        {300, 200, 10, true, 20, 20, 200, 200, 28, 18},
    };
    for (const auto& c : cases) {
        grid->SetSquareCells(c.square);
        Board(c.side, c.width, c.height);
        grid->Paint();
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " / " << c.side);
        // SquareSide gives the smaller quotient even with square cells off: the third case has 20
        // here while CellWidth stays 30.
        EXPECT_EQ(grid->SquareSide(), std::min(c.width / c.side, c.height / c.side));
        EXPECT_EQ(grid->CellWidth(), c.cellW);
        EXPECT_EQ(grid->CellHeight(), c.cellH);
        EXPECT_EQ(grid->ClientWidth(), c.clientW);
        EXPECT_EQ(grid->ClientHeight(), c.clientH);
        EXPECT_EQ(grid->ColumnWidth(), c.colW);
        EXPECT_EQ(grid->RowHeight(), c.rowH);
    }
}

TEST_F(GridFixture, CellRectLeavesAGridLineStripBetweenCells)
{
    Board(10);
    grid->Paint();
    EXPECT_EQ(grid->CellRect(0, 0), (TRect{1, 1, 24, 24}));
    EXPECT_EQ(grid->CellRect(9, 9), (TRect{217, 217, 240, 240}));
    // Left is 3 * 24 + 1 = 73, and right is 73 + 24 - 1 = 96, one past the last pixel of the cell.
    EXPECT_EQ(grid->CellRect(3, 1), (TRect{73, 25, 96, 48}));
    grid->SetGridLineWidth(3);
    // No paint is needed for the new line width to count. The wider line is taken from the right
    // and bottom: left stays 24 + 1 = 25, and the side shrinks to 24 - 3 = 21, giving 46.
    EXPECT_EQ(grid->CellRect(1, 0), (TRect{25, 1, 46, 22}));
}

TEST_F(GridFixture, CellAtPointMapsTheCellAreaAndNothingElse)
{
    Board(10);
    for (auto [x, y] : {std::pair{0, 0}, {100, 100}, {239, 239}})
        EXPECT_EQ(grid->CellAtPoint(x, y), (TGridCoord{-1, -1})) << "before the first paint";
    grid->Paint();
    // Points are divided by the 24-pixel block, grid line included, so (0, 0) on the line still
    // names cell (0, 0), and (23, 47) gives 0 and 1. Pixel 240 lies on the control but past 10 *
    // 24, so it names no cell.
    const struct { int x, y, col, row; } cases[] = {
        {239, 0, 9, 0}, {0, 0, 0, 0}, {24, 5, 1, 0}, {23, 47, 0, 1}, {100, 50, 4, 2},
        {240, 0, -1, -1}, {-1, 5, -1, -1}, {5, 300, -1, -1}, {5, 240, -1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(grid->CellAtPoint(c.x, c.y), (TGridCoord{c.col, c.row})) << c.x << "," << c.y;
    int col = 0, row = 0;
    grid->CellAtPoint(30, 60, col, row);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
}

TEST_F(GridFixture, CellAtPointNeverNamesACellOffABoardWhoseCountsChangedSincePainting)
{
    Board(10);
    grid->Paint();
    // Until the next paint the cell area is that of 10 x 10: 240 div 11 = 21-pixel blocks,
    // which would put x = 239 in column 11.
    grid->SetColCount(11);
    EXPECT_EQ(grid->CellAtPoint(239, 10), (TGridCoord{-1, -1}));
    // The same 21-pixel blocks still serve points that land on the board: 30 div 21 = 1.
    EXPECT_EQ(grid->CellAtPoint(30, 10), (TGridCoord{1, 0}));
    grid->SetColCount(300); // blocks of 0 pixels: no division by zero
    EXPECT_EQ(grid->CellAtPoint(100, 10), (TGridCoord{-1, -1}));
}

TEST_F(GridFixture, FontIsFittedSoThatTwoWsFitInACell)
{
    const QString face = grid->Font().family();
    for (int side : {5, 10, 12}) {
        Board(side);
        grid->Paint();
        // Measured against the back buffer's image, because the pixel size of a font given in
        // points depends on the device it is drawn on.
        const QFontMetrics metrics(grid->Font(), &grid->Canvas().Image());
        SCOPED_TRACE(side);
        EXPECT_LE(metrics.horizontalAdvance("WW"), grid->CellWidth() - 1);
        EXPECT_LE(metrics.height(), grid->CellHeight() - 1);
        // Fitting may change the size alone; family and weight must come through each refit.
        EXPECT_EQ(grid->Font().family(), face);
        EXPECT_TRUE(grid->Font().bold());
    }
}

TEST_F(GridFixture, PaintingWithoutCountsOrSmallerThanACellDoesNotFail)
{
    grid->SetWidth(50);
    grid->SetHeight(50);
    EXPECT_NO_THROW(grid->Paint()); // 0 x 0 board
    EXPECT_EQ(grid->CellAtPoint(10, 10), (TGridCoord{-1, -1}));
    Board(12, 5, 5); // fewer pixels than cells
    EXPECT_NO_THROW(grid->Paint());
    // 5 div 12 = 0, so a zero cell size is a legal result that painting has to cope with.
    EXPECT_EQ(grid->CellWidth(), 0);
}

TEST_F(GridFixture, AlignClientFillsTheParentAndFollowsItsResizes)
{
    owner->resize(300, 200);
    owner->show();
    Board(10);
    grid->Paint();
    grid->SetAlign(alClient);
    EXPECT_EQ(grid->geometry(), QRect(0, 0, 300, 200));
    EXPECT_FALSE(grid->NeedsRecalc()) << "alignment is the toolkit's own size change";
    owner->resize(320, 260);
    // The resize may reach the grid through the event loop, so the test waits for it instead of
    // reading the geometry at once.
    EXPECT_TRUE(testsupport::WaitFor([&] { return grid->geometry() == QRect(0, 0, 320, 260); }));
    grid->SetAlign(alNone);
    owner->resize(100, 100);
    EXPECT_TRUE(testsupport::WaitFor([&] { return owner->size() == QSize(100, 100); }));
    // Leaving alClient restores no earlier size: the grid keeps the last one it was given and no
    // longer follows the owner.
    EXPECT_EQ(grid->size(), QSize(320, 260));
}

TEST_F(GridFixture, AlignmentMovesToANewParent)
{
    owner->resize(300, 200);
    owner->show();
    QWidget panel(owner.get());
    panel.setGeometry(10, 10, 150, 120);
    panel.show();
    grid->SetAlign(alClient);
    grid->setParent(&panel);
    EXPECT_EQ(grid->geometry(), QRect(0, 0, 150, 120));
    panel.resize(180, 90);
    EXPECT_TRUE(testsupport::WaitFor([&] { return grid->size() == QSize(180, 90); }));
    // A QWidget deletes its children, and panel is destroyed at the end of this scope. Left inside
    // it, the grid would be deleted too and the fixture's pointer would dangle.
    grid->setParent(owner.get()); // the panel goes before the grid
}
