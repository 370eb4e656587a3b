// What a paint puts into the back buffer, pixel by pixel, and when the control paints.
#include "grid_fixture.h"
#include "tests/support/ModalHelper.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

using gridtest::GridFixture;

namespace {
// Paints a 10 x 10 board into its back buffer and compares single pixels, pixel counts and
// bounding boxes with the expected drawing. Record changes a cell behind the setters, so those
// tests call Paint themselves before they read. The later tests show the window and watch the
// number of full paints, which separates a cell drawn at once from a repaint that is queued or
// held back. There a probe widget tells when the queued updates have been painted.
constexpr TColor B = clLime; // the background, distinct from every cell colour used here

struct PaintFixture : GridFixture {
    void SetUp() override
    {
        Board(10);
        grid->SetBackgroundColour(B);
        // With the default single border the outermost pixels would carry the line colour, and the
        // tests that expect background at 0 and 240 would fail.
        grid->SetBorderStyle(bsNone);
    }

    // Changes the record of one cell directly (Shaded and Filled have no single-cell setter).
    void Record(int col, int row, bool shaded, bool filled, TColor fill, std::string_view text = "")
    {
        // Starts from the stored record so that the fields not set here, such as the image index,
        // keep their values.
        TGameGridCell cell = grid->ReadCell(col, row);
        cell.Shaded = shaded;
        cell.Filled = filled;
        cell.FillColour = fill;
        cell.FontColour = clRed;
        cell.SetText(text);
        grid->BoardGame().WriteCell(col, row, cell);
    }
};
} // namespace

TEST_F(PaintFixture, TenByTenBoardOn241PixelsLeavesEvery24thLineForTheBackground)
{
    grid->Paint();
    for (int k = 0; k <= 10; ++k)
        for (int i = 0; i <= 240; ++i) {
            ASSERT_EQ(Px(24 * k, i), Q(B)) << "column " << 24 * k << " row " << i;
            ASSERT_EQ(Px(i, 24 * k), Q(B)) << "row " << 24 * k << " column " << i;
        }
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) {
            const int l = c * 24 + 1, t = r * 24 + 1; // the cell covers l..l+22
            // The outline of a 23 x 23 cell has 4 * 22 = 88 pixels and the inside 21 * 21 = 441.
            // Together they make 529 = 23 * 23, so no pixel of the cell may have another colour.
            ASSERT_EQ(Count(l, t, l + 23, t + 23, clBlack), 4 * 22) << c << "," << r;
            ASSERT_EQ(Count(l + 1, t + 1, l + 22, t + 22, clSilver), 21 * 21) << c << "," << r;
        }
}

TEST_F(PaintFixture, SingleBorderFramesTheControlInTheLineColour)
{
    grid->SetLineColour(clNavy);
    grid->SetBorderStyle(bsSingle);
    grid->Paint();
    for (auto [x, y] : {std::pair{0, 0}, {0, 120}, {240, 240}, {120, 240}, {240, 3}})
        EXPECT_EQ(Px(x, y), Q(clNavy)) << x << "," << y;
    EXPECT_EQ(Px(24, 24), Q(B)) << "grid lines stay background";

    // Painting again without the border has to put the background back over the frame left in the
    // buffer by the previous paint.
    grid->SetBorderStyle(bsNone);
    grid->Paint();
    for (auto [x, y] : {std::pair{0, 0}, {0, 120}, {240, 240}, {120, 240}})
        EXPECT_EQ(Px(x, y), Q(B)) << x << "," << y;
}

TEST_F(PaintFixture, CellStateChoosesFillOutlineAndWhetherContentShows)
{
    grid->SetShadedLineColour(clBlue);
    // The outline colour B in the third row means that no outline is drawn. The last column says
    // whether text should cover part of the fill.
    const struct {
        bool shaded, filled, disable;
        const char* text;
        TColor fill, outline;
        bool ink;
    } cases[] = {
        {true, true, true, "W", clGray, clBlue, false},   // shaded wins over filled; no text
        {true, false, false, "W", clGray, clBlue, true},  // shaded but content enabled
        {false, false, true, "W", B, B, true},            // neither: text on the background
        {false, true, true, "", clWhite, clBlack, false}, // empty text draws nothing
        {false, true, true, "W", clWhite, clBlack, true},
    };
    for (const auto& c : cases) {
        grid->SetDisableWhenShaded(c.disable);
        Record(2, 2, c.shaded, c.filled, clWhite, c.text);
        grid->Paint();
        SCOPED_TRACE(testing::Message() << c.shaded << c.filled << c.disable << c.text);
        // The left and right outline columns (text may cover the top and bottom rows).
        EXPECT_EQ(Count(49, 49, 50, 72, c.outline) + Count(71, 49, 72, 72, c.outline), 46);
        // The inside of cell (2, 2) runs from 50 to 70. Text is drawn in red, so any visible glyph
        // lowers the fill count below 441.
        const int fillPixels = Count(50, 50, 71, 71, c.fill);
        if (c.ink)
            EXPECT_LT(fillPixels, 21 * 21);
        else
            EXPECT_EQ(fillPixels, 21 * 21);
    }
}

TEST_F(PaintFixture, RaisedEdgesAreGreyTopLeftAndSilverBottomRight)
{
    grid->InitCells("", clWhite, clBlack, -1, 0, false, true);
    grid->SetDrawCellIn3D(true);
    grid->Paint();
    // Cell (1, 1) is (25, 25, 48, 48): the edges lie one pixel inside its outline.
    EXPECT_EQ(Count(26, 26, 27, 47, clGray), 21);   // left, from y 46 up to 26
    // The corners decide these lengths: bottom left belongs to the grey left edge, top right to
    // the silver right edge. The four edges add up to 21 + 19 + 20 + 20 = 80, the full ring around
    // the 19 x 19 white middle.
    EXPECT_EQ(Count(27, 26, 46, 27, clGray), 19);   // top, x 27..45
    EXPECT_EQ(Count(46, 26, 47, 46, clSilver), 20); // right, y 26..45
    EXPECT_EQ(Count(27, 46, 47, 47, clSilver), 20); // bottom, x 46 back to 27
    EXPECT_EQ(Count(27, 27, 46, 46, clWhite), 19 * 19);
    EXPECT_EQ(Px(25, 25), Q(clBlack));
}

TEST_F(PaintFixture, TextIsCentredOnItsBackgroundAndMayOverhangTheCell)
{
    // With the other cells unfilled and empty, whatever differs from the background later must
    // come from cell (4, 4).
    grid->InitCells("", clWhite, clRed, -1, 0, false, false); // all cells invisible
    grid->Paint(); // fits the font
    QFont big = grid->Font();
    big.setPixelSize(40); // larger than a cell in both directions
    // Set after the first paint on purpose. A paint that recomputes the geometry would fit the
    // font to the cell again, and the text would no longer overhang.
    grid->SetFont(big);
    Record(4, 4, false, true, clWhite, "00000");
    grid->Paint();
    const QSize extent = grid->Canvas().TextExtent("00000");
    const TRect r = grid->CellRect(4, 4);
    ASSERT_GT(extent.width(), r.Width());
    ASSERT_GT(extent.height(), r.Height());
    // The offset turns negative when the text is larger than the cell: a text 101 pixels wide in a
    // 23-pixel cell starts (23 - 101) / 2 = 39 pixels left of it.
    const QRect expected(r.Left + (r.Width() - extent.width()) / 2, r.Top + (r.Height() - extent.height()) / 2,
                         extent.width(), extent.height());
    // The box covers everything that is not background, so it measures the white rectangle behind
    // the text and not just the glyphs. That is why it can match the text extent exactly.
    EXPECT_EQ(InkBox(0, 0, 241, 241, B), expected.united(r.ToQRect()));
}

TEST_F(PaintFixture, FittedTextSitsInTheMiddleOfItsCell)
{
    grid->InitCells("-5", clWhite, clRed, -1, 0, false, true);
    grid->Paint();
    // Cell (3, 3) starts at 73 and its inside runs from 74 to 94, which puts the middle at 84. The
    // checks allow a few pixels because glyphs do not fill their line box evenly.
    const QRect ink = InkBox(74, 74, 95, 95, clWhite); // inside cell (3, 3)'s outline
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), 84, 2);
    EXPECT_NEAR(ink.center().y(), 84, 3);
}

TEST_F(PaintFixture, ImagesGoWhereGraphicPostionSays)
{
    TImageList images(8, 8);
    QPixmap red(8, 8);
    red.fill(Qt::red);
    images.Add(red);
    grid->SetImageList(&images);
    // The fourth argument is the image index; Board passes -1 there for no image.
    grid->InitCells("", clSilver, clBlack, 0, 0, false, true);
    // Cell (0, 0) covers pixels 1 to 23, so an 8-pixel image at the right or bottom starts at 24 -
    // 8 = 16, and a centred one at 1 + (23 - 8) div 2 = 8.
    const struct { TGameGridGraphicPosition pos; int x, y; } cases[] = {
        {gggpTopLeft, 1, 1}, {gggpTopRight, 16, 1}, {gggpBottomLeft, 1, 16},
        {gggpBottomRight, 16, 16}, {gggpCentered, 8, 8}};
    for (const auto& c : cases) {
        grid->SetGraphicPostion(c.pos);
        grid->Paint();
        EXPECT_EQ(Count(c.x, c.y, c.x + 8, c.y + 8, clRed), 64) << c.pos;
        // Counts the whole cell as well: 64 again means that nothing is left from the previous
        // position.
        EXPECT_EQ(Count(1, 1, 24, 24, clRed), 64) << c.pos;
    }
    grid->SetStretched(true);
    grid->Paint();
    // A stretched image fills all 23 x 23 pixels and covers the outline too.
    EXPECT_EQ(Count(1, 1, 24, 24, clRed), 23 * 23);
}

TEST_F(PaintFixture, TransparentImagesLeaveOutTheirBottomLeftColour)
{
    TImageList images(8, 8);
    QPixmap halves(8, 8);
    halves.fill(Qt::red);
    // The left half includes the bottom left pixel, which makes blue the colour to leave out. The
    // temporary painter ends with this statement, so the pixmap is finished before it is added to
    // the list.
    QPainter(&halves).fillRect(0, 0, 4, 8, Qt::blue);
    images.Add(halves);
    grid->SetImageList(&images);
    grid->SetCellImageIndex(0, 0, 0);
    grid->SetTransparent(true);
    grid->Paint();
    EXPECT_EQ(Count(1, 1, 9, 9, clBlue), 0);
    // The image starts at x = 1, so its red half covers columns 5 to 8: 4 * 8 = 32 pixels.
    EXPECT_EQ(Count(5, 1, 9, 9, clRed), 32);
    grid->SetTransparent(false);
    grid->Paint();
    EXPECT_EQ(Count(1, 1, 5, 9, clBlue), 32);
}

TEST_F(PaintFixture, ImageIndexNeedsAnImageListAndAnImageThatExists)
{
    grid->SetCellImageIndex(1, 1, 3);
    EXPECT_EQ(grid->GetCellImageIndex(1, 1), -1) << "no image list: nothing stored";

    TImageList images(8, 8);
    QPixmap red(8, 8);
    red.fill(Qt::red);
    images.Add(red);
    grid->SetImageList(&images);
    grid->SetCellImageIndex(1, 1, 3); // past the list's end
    // The setter asks only for an image list and does not compare the index with its length.
    // Painting therefore has to skip an index that has no image.
    EXPECT_EQ(grid->GetCellImageIndex(1, 1), 3);
    grid->Paint();
    EXPECT_EQ(Count(0, 0, 241, 241, clRed), 0);
}

TEST_F(PaintFixture, PaintLeavesCellsThatAreNotLaidOutYetBlank)
{
    // Count writes do not lay out records, so the paint meets columns and rows 10 and 11 with
    // nothing stored for them.
    grid->SetColCount(12); // store still holds 10 x 10 records
    grid->SetRowCount(12);
    EXPECT_NO_THROW(grid->Paint());
    EXPECT_EQ(Px(5, 5), Q(clSilver));
}

namespace {
// A widget beside the grid: once its own update has been painted, every update asked for
// before it has been painted too (one window, one repaint pass).
class TProbe : public QWidget {
public:
    using QWidget::QWidget;
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

struct ShownFixture : PaintFixture {
    TProbe* probe = new TProbe(owner.get());

    void SetUp() override
    {
        PaintFixture::SetUp();
        owner->resize(300, 260);
        // The grid is 241 pixels wide, so the probe at x = 250 is not covered by it and lies
        // inside the 300-pixel window. A hidden probe would get no paint events and the waits
        // would time out.
        probe->setGeometry(250, 0, 40, 40);
        owner->show();
        ASSERT_TRUE(testsupport::WaitFor([&] { return grid->Paints > 0 && probe->Paints > 0; }));
    }

    // Runs the event loop until every update asked for so far has been painted.
    void Settle()
    {
        // update() merely queues a paint, so the count is taken first and the wait ends when it
        // has grown.
        const int before = probe->Paints;
        probe->update();
        ASSERT_TRUE(testsupport::WaitFor([&] { return probe->Paints > before; }));
    }

    QColor OnScreen(int x, int y) const
    {
        // Reads the window as displayed, unlike Px, which reads the back buffer. The point is
        // given in grid pixels and has to be mapped to the owner first.
        const QImage shot = owner->screen()->grabWindow(owner->winId()).toImage();
        return shot.pixelColor(grid->mapTo(owner.get(), QPoint(x, y)));
    }
};
} // namespace

TEST_F(ShownFixture, CellWritesDrawTheirCellAtOnceWithoutAFullPaint)
{
    const int paints = grid->Paints;
    grid->SetCellColour(2, 2, clRed);
    // Cell (2, 2) covers 49 to 71, so (60, 60) is its centre. No event loop runs between the write
    // and this check, so a queued repaint would come too late.
    EXPECT_EQ(Px(60, 60), Q(clRed));
    EXPECT_EQ(OnScreen(60, 60), Q(clRed)) << "flushed to the screen at once";
    grid->SetCellText(2, 2, "-9");
    // The text is already stored, so changing its colour must draw the cell again for blue to
    // appear.
    grid->SetCellFontColour(2, 2, clBlue);
    EXPECT_GT(Count(50, 50, 71, 71, clBlue), 0);
    EXPECT_EQ(grid->Paints, paints);
}

TEST_F(ShownFixture, BeginUpdateHoldsCellDrawingUntilEndUpdateRepaints)
{
    grid->BeginUpdate();
    EXPECT_FALSE(grid->UpdatesEnabled());
    grid->SetCellColour(2, 2, clRed);
    // Lets any repaint that was queued by mistake happen before the pixels are checked.
    Settle();
    EXPECT_EQ(Px(60, 60), Q(clSilver));
    EXPECT_EQ(OnScreen(60, 60), Q(clSilver));
    const int paints = grid->Paints;
    grid->EndUpdate();
    EXPECT_TRUE(grid->UpdatesEnabled());
    // EndUpdate may queue its repaint, so the new colour is checked after a full paint has been
    // counted.
    EXPECT_TRUE(testsupport::WaitFor([&] { return grid->Paints > paints; }));
    EXPECT_EQ(Px(60, 60), Q(clRed));
}

TEST_F(ShownFixture, RecalculateRecomputesAndRepaintsAtOnce)
{
    grid->resize(121, 121); // the toolkit's own resize: no recompute asked for
    Settle();
    EXPECT_FALSE(grid->NeedsRecalc());
    // The paint after the toolkit's resize still uses the old cell size, because nothing marked
    // the geometry as stale.
    EXPECT_EQ(grid->CellWidth(), 24);
    const int paints = grid->Paints;
    grid->Recalculate();
    // Checked without running the event loop, so the paint has to happen inside the call, and
    // exactly once. The new size follows from 121 div 10 = 12.
    EXPECT_EQ(grid->Paints, paints + 1);
    EXPECT_EQ(grid->CellWidth(), 12);
    EXPECT_FALSE(grid->NeedsRecalc());
}

TEST_F(ShownFixture, PropertyWritesInvalidateOnlyWhileUpdatesAreEnabledUnlessAlwaysSo)
{
    // The last field marks the writes that repaint even between BeginUpdate and EndUpdate. Changes
    // stay in place from one row to the next, so later rows run on a grid already altered by
    // earlier ones.
    const struct { const char* name; std::function<void()> write; bool always; } cases[] = {
        {"BackgroundColour", [&] { grid->SetBackgroundColour(clAqua); }, false},
        {"GridLineWidth", [&] { grid->SetGridLineWidth(2); }, false},
        {"LineColour", [&] { grid->SetLineColour(clRed); }, false},
        {"ShadedFillColour", [&] { grid->SetShadedFillColour(clRed); }, false},
        {"Transparent", [&] { grid->SetTransparent(true); }, false},
        {"ShadedLineColour", [&] { grid->SetShadedLineColour(clRed); }, false},
        {"DisableWhenShaded", [&] { grid->SetDisableWhenShaded(false); }, false},
        {"RowHeight", [&] { grid->SetRowHeight(5); }, false},
        {"ShowValues", [&] { grid->SetShowValues(true); }, false},
        {"Stretched", [&] { grid->SetStretched(true); }, false},
        {"GraphicPostion", [&] { grid->SetGraphicPostion(gggpCentered); }, false},
        {"Color", [&] { grid->SetColor(clTeal); }, true},
        {"BorderStyle", [&] { grid->SetBorderStyle(bsSingle); }, true},
        {"DrawCellIn3D", [&] { grid->SetDrawCellIn3D(true); }, true},
        {"SquareCells", [&] { grid->SetSquareCells(false); }, true},
        {"Font", [&] { grid->SetFont(grid->Font()); }, true},
    };
    for (const auto& c : cases) {
        grid->BeginUpdate();
        // Drains paints that are still pending, so that the count below rises only through the
        // write being tested.
        Settle();
        const int paints = grid->Paints;
        c.write();
        if (c.always)
            EXPECT_TRUE(testsupport::WaitFor([&] { return grid->Paints > paints; })) << c.name;
        else {
            // Waiting for the probe gives a wrongly queued paint time to arrive; checking right
            // after the write would pass even if one were on its way.
            Settle();
            EXPECT_EQ(grid->Paints, paints) << c.name;
        }
        grid->EndUpdate();
        // EndUpdate asks for a repaint of its own. It has to be painted before the new count is
        // taken, or it would pass for the effect of the second write.
        Settle();
        const int enabledPaints = grid->Paints;
        // Writes the same value a second time and still expects a paint, so a setter that returns
        // early on an unchanged value fails here.
        c.write();
        EXPECT_TRUE(testsupport::WaitFor([&] { return grid->Paints > enabledPaints; })) << c.name;
    }
}
