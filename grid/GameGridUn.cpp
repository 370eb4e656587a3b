/*
 * Lays out a grid of cells, draws them into an off-screen canvas that paintEvent copies to the
 * window, and maps pixels back to cells. Cell setters write to the TBoardGame store and then
 * redraw that one cell through RepaintCell, unless updates are switched off. Count and size
 * setters only mark the geometry stale; Paint recomputes it before drawing, so CellRect and
 * CellAtPoint work with the old cell sizes until then. The control therefore has to be sized
 * first, then given its counts, then filled with InitCells, and then painted.
 */
#include "grid/GameGridUn.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

TCustomGameGrid::TCustomGameGrid(QWidget* owner)
    : QWidget(owner), FBoardGame(std::make_unique<TBoardGame>()), FColor(clBtnFace)
{
    resize(0, 0);
    QFont font = FCanvas.Font();
    font.setPointSize(10);
    font.setBold(true);
    FCanvas.SetFont(font);
    // Copied once: a later SetColor changes FColor alone and leaves the background as it is.
    FBackgroundColour = FColor;
    // A fresh control has no size yet, so the board stays 0 x 0 until its owner sizes it.
    SetColCount(7);
    SetRowCount(7);
    FLastMouseCol = -1;
    FLastMouseRow = -1;
    FUpdatesEnabled = true;
    // With the counts still at 0 this writes no records, so the owner has to call InitCells again
    // once the board has its size.
    InitCells("0", FColor, FCanvas.FontColour(), -1, 0, false, true);
    setMouseTracking(true);
    setAcceptDrops(true);
    // paintEvent covers the area it is asked for with buffer pixels, so Qt need not erase it
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCustomGameGrid::~TCustomGameGrid()
{
    FollowParent(false);
}

// --- cells ---

void TCustomGameGrid::SetCellText(int Col, int Row, std::string_view Text)
{
    FBoardGame->SetCellText(Col, Row, Text);
    RepaintCell(Col, Row);
}

void TCustomGameGrid::SetCellColour(int Col, int Row, TColor Colour)
{
    FBoardGame->SetCellColour(Col, Row, Colour);
    RepaintCell(Col, Row);
}

void TCustomGameGrid::SetCellFontColour(int Col, int Row, TColor Colour)
{
    FBoardGame->SetCellFontColour(Col, Row, Colour);
    RepaintCell(Col, Row);
}

// Changes three fields with one write and one repaint, where the separate setters would redraw the
// cell three times. The image index, shading, fill flag and data stay as they were.
void TCustomGameGrid::SetCell(int Col, int Row, std::string_view Text, TColor FontColour, TColor FillColour)
{
    TGameGridCell cell = FBoardGame->ReadCell(Col, Row);
    cell.SetText(Text);
    cell.FontColour = FontColour;
    cell.FillColour = FillColour;
    FBoardGame->WriteCell(Col, Row, cell);
    RepaintCell(Col, Row);
}

void TCustomGameGrid::SetCellImageIndex(int Col, int Row, int Index)
{
    // Without an image list the index is not even stored, so the list has to be set first.
    if (!FImageList)
        return;
    FBoardGame->SetCellImageIndex(Col, Row, Index);
    RepaintCell(Col, Row);
}

void TCustomGameGrid::InitCells(std::string_view Text, TColor FillColour, TColor FontColour, int ImageIndex,
                                int Data, bool Shaded, bool Filled)
{
    // Nothing is repainted here; the new cells show at the next full paint, such as the one
    // EndUpdate asks for.
    FBoardGame->InitCells(Text, FillColour, FontColour, ImageIndex, Data, Shaded, Filled);
}

// --- drawing ---

void TCustomGameGrid::RepaintCell(int Col, int Row)
{
    if (!FUpdatesEnabled)
        return;
    // Discards the area left from earlier drawing, so that the second TakeDrawnRect returns just
    // what DrawCell touched.
    FCanvas.TakeDrawnRect();
    {
        // The inner block closes this scope before repaint(), because paintEvent may call Paint,
        // which opens a scope of its own on the same canvas.
        TCanvas::TPaintScope scope(FCanvas);
        DrawCell(Col, Row);
    }
    FFlushRect = FCanvas.TakeDrawnRect();
    if (!FFlushRect.isEmpty())
        repaint(FFlushRect);
    // repaint() runs paintEvent before it returns, so FFlushRect is needed only during that call.
    // Left set, it would make later paints inside it skip Paint and show old pixels.
    FFlushRect = QRect();
}

void TCustomGameGrid::EndUpdate()
{
    // A plain flag, not a counter: one call switches drawing back on however often it was switched
    // off.
    FUpdatesEnabled = true;
    Invalidate();
}

void TCustomGameGrid::Recalculate()
{
    FNeedsRecalc = true;
    // On a visible control the paint happens before this returns, so callers can use the new cell
    // sizes at once. A hidden control keeps the mark until it is painted.
    repaint();
}

bool TCustomGameGrid::CellLaidOut(int Col, int Row) const
{
    // Tests the end of the record, not its start. With 49 records (1372 bytes) and counts raised
    // to 9 x 9, cell (3, 5) ends at 1372 and is drawn, while cell (4, 5) would end at 1400 and is
    // left out.
    const std::int64_t end = (static_cast<std::int64_t>(Row) * ColCount() + Col + 1) * TBoardGame::CellSize;
    return end <= GridData().Size();
}

void TCustomGameGrid::Paint()
{
    // This has to come before the loop below, since DrawCell takes its rectangles from the
    // computed cell sizes.
    if (FNeedsRecalc)
        RecomputeGeometry();
    FCanvas.SetSize(width(), height());
    TCanvas::TPaintScope scope(FCanvas);
    FCanvas.SetPenWidth(1);
    // The frame of a single border takes the grid's line colour.
    FCanvas.SetPenColour(FBorderStyle == bsNone ? FBackgroundColour : FLineColour);
    FCanvas.SetBrushColour(FBackgroundColour);
    FCanvas.Rectangle(0, 0, width(), height());
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r)
            if (CellLaidOut(c, r)) // counts changed, cells not laid out yet: leave them blank
                DrawCell(c, r);
}

void TCustomGameGrid::DrawCell(int Col, int Row)
{
    const TRect r = CellRect(Col, Row);
    const TGameGridCell cell = ReadCell(Col, Row);
    // Shaded wins over Filled, and a cell with neither is painted in the background colour,
    // outline included, so it disappears into the board.
    if (cell.Shaded) {
        FCanvas.SetBrushColour(FShadedFillColour);
        FCanvas.SetPenColour(FShadedLineColour);
    } else if (cell.Filled) {
        FCanvas.SetBrushColour(cell.FillColour);
        FCanvas.SetPenColour(FLineColour);
    } else {
        FCanvas.SetBrushColour(FBackgroundColour);
        FCanvas.SetPenColour(FBackgroundColour);
    }
    FCanvas.Rectangle(r);
    if (FDrawCellIn3D)
        DrawCell3DEdges(r);
    if (FDisableWhenShaded && cell.Shaded)
        return;
    DrawCellContent(cell, r);
}

void TCustomGameGrid::DrawCell3DEdges(const TRect& r)
{
    FCanvas.SetPenColour(clGray);
    // The single MoveTo starts at the lower left and each LineTo goes on from the last point: grey
    // up the left side and along the top, then silver down the right side and back along the
    // bottom.
    FCanvas.MoveTo(r.Left + 1, r.Bottom - 2);
    FCanvas.LineTo(r.Left + 1, r.Top + 1);
    FCanvas.LineTo(r.Right - 2, r.Top + 1);
    FCanvas.SetPenColour(clSilver);
    FCanvas.LineTo(r.Right - 2, r.Bottom - 2);
    FCanvas.LineTo(r.Left + 1, r.Bottom - 2);
}

void TCustomGameGrid::DrawCellContent(const TGameGridCell& cell, const TRect& r)
{
    // The image is drawn first so that the text lies on top of it.
    DrawCellImage(cell, r);
    const std::string text = cell.Text();
    if (text.empty())
        return;
    const QString qtext = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    FCanvas.SetFontColour(cell.FontColour);
    const QSize extent = FCanvas.TextExtent(qtext);
    // Centres the text: 16 pixels in a cell 40 wide start 12 from the left. Text wider than the
    // cell gives a negative offset and sticks out on both sides.
    FCanvas.TextOut(r.Left + (r.Width() - extent.width()) / 2, r.Top + (r.Height() - extent.height()) / 2, qtext);
}

void TCustomGameGrid::DrawCellImage(const TGameGridCell& cell, const TRect& r)
{
    if (cell.ImageIndex < 0 || !FImageList)
        return;
    // An index past the list's end shows no image.
    const QPixmap bitmap = FImageList->GetBitmap(cell.ImageIndex);
    if (bitmap.isNull())
        return;
    // A stretched image takes the whole cell rectangle, so the position setting has no effect on
    // it.
    if (FStretched) {
        FCanvas.StretchDraw(r, bitmap, FTransparent);
        return;
    }
    // The space left over in each direction. A 24-pixel image in a 40-pixel cell leaves 16: the
    // right-hand positions shift it by 16, centred by 8, and the left-hand ones by 0.
    const int dw = r.Width() - bitmap.width(), dh = r.Height() - bitmap.height();
    int dx = 0, dy = 0;
    switch (FGraphicPostion) {
    case gggpTopLeft: break;
    case gggpTopRight: dx = dw; break;
    case gggpBottomLeft: dy = dh; break;
    case gggpBottomRight: dx = dw; dy = dh; break;
    case gggpCentered: dx = dw / 2; dy = dh / 2; break;
    }
    FCanvas.Draw(r.Left + dx, r.Top + dy, bitmap, FTransparent);
}

// --- geometry ---

void TCustomGameGrid::RecomputeGeometry()
{
    FNeedsRecalc = false;
    if (ColCount() <= 0 || RowCount() <= 0)
        return; // nothing to lay out; the counts only ever become positive through their setters
    // Integer division drops the remainder. A 300 x 280 control with 7 x 7 cells gets min(42, 40)
    // = 40, so square cells cover 280 x 280 and the 20 pixels on the right stay background.
    FSquareSide = std::min(width() / ColCount(), height() / RowCount());
    ComputeColumnWidth();
    if (FSquareCells) {
        FCellWidth = FSquareSide;
        FCellHeight = FSquareSide;
    } else {
        FCellWidth = width() / ColCount();
        FCellHeight = height() / RowCount();
    }
    if (FSquareSide > 0) {
        FClientHeight = RowCount() * FCellHeight;
        FClientWidth = ColCount() * FCellWidth;
    }
    FitFont();
    ComputeColumnWidth();
    ComputeRowHeight();
}

void TCustomGameGrid::ComputeColumnWidth()
{
    // The line width is a divisor below, so 0 has to be caught here. DrawCell does not use
    // FColumnWidth; its rectangles come from FCellWidth.
    if (FGridLineWidth <= 0)
        FColumnWidth = 0;
    else
        FColumnWidth = width() / (ColCount() * FGridLineWidth) - FGridLineWidth - 1;
}

void TCustomGameGrid::ComputeRowHeight()
{
    if (FGridLineWidth <= 0)
        FGridLineWidth = 0;
    else
        FRowHeight = height() / (RowCount() * FGridLineWidth) - FGridLineWidth - 1;
}

// Shrinks the canvas font until the sample "WW" fits inside a cell with a pixel to spare. Size and
// height start at the cell's own measures and drop by at most one step per pass. The loop ends
// because each of them either fits or stops at 2, and cells of size 0 pass straight through.
void TCustomGameGrid::FitFont()
{
    static const QString sample = QStringLiteral("WW");
    int s = FCellWidth, h = FCellHeight;
    FCanvas.SetFontSize(s);
    FCanvas.SetFontHeight(h);
    bool widthMark = false, heightMark = false;
    while (!widthMark || !heightMark) {
        const QSize extent = FCanvas.TextExtent(sample);
        if (extent.width() > FCellWidth - 1 && s > 2)
            FCanvas.SetFontSize(--s);
        else
            widthMark = true;
        if (extent.height() > FCellHeight - 1 && h > 2)
            FCanvas.SetFontHeight(--h);
        else
            heightMark = true;
    }
}

// The rectangle starts one pixel into its block and leaves the grid line free. With 40-pixel cells
// and a line width of 1, column 2 runs from 81 to 120 and column 3 starts at 121.
TRect TCustomGameGrid::CellRect(int Col, int Row) const
{
    TRect r;
    r.Left = Col * FCellWidth + 1;
    r.Right = r.Left + FCellWidth - FGridLineWidth;
    r.Top = Row * FCellHeight + 1;
    r.Bottom = r.Top + FCellHeight - FGridLineWidth;
    return r;
}

TGridCoord TCustomGameGrid::CellAtPoint(int X, int Y) const
{
    if (X < 0 || X >= FClientWidth || Y < 0 || Y >= FClientHeight || ColCount() <= 0 || RowCount() <= 0)
        return {};
    // Block sizes come from the last painted area and the current counts. For 280 pixels and 7
    // columns a block is 40 wide, so X = 85 is column 2; raising the count to 300 before a repaint
    // would make it 0, a division by zero without the test below.
    const int blockWidth = FClientWidth / ColCount(), blockHeight = FClientHeight / RowCount();
    // The cell area is stale until the next paint after a count change: never answer with a
    // cell that is not on the board.
    if (blockWidth <= 0 || blockHeight <= 0)
        return {};
    const TGridCoord cell{X / blockWidth, Y / blockHeight};
    // The rounding remainder can reach past the last column: 280 pixels over 9 columns gives
    // blocks of 31, and X = 279 would be column 9 on a board that ends at 8.
    if (cell.Col >= ColCount() || cell.Row >= RowCount())
        return {};
    return cell;
}

void TCustomGameGrid::CellAtPoint(int X, int Y, int& Col, int& Row) const
{
    const TGridCoord cell = CellAtPoint(X, Y);
    Col = cell.Col;
    Row = cell.Row;
}

// --- properties ---

void TCustomGameGrid::InvalidateIfEnabled()
{
    if (FUpdatesEnabled)
        Invalidate();
}

void TCustomGameGrid::SetBackgroundColour(TColor value) { FBackgroundColour = value; InvalidateIfEnabled(); }
void TCustomGameGrid::SetBorderStyle(TBorderStyle value) { FBorderStyle = value; Invalidate(); }
void TCustomGameGrid::SetDrawCellIn3D(bool value) { FDrawCellIn3D = value; Invalidate(); }
void TCustomGameGrid::SetGridLineWidth(int value) { FGridLineWidth = value; InvalidateIfEnabled(); }
void TCustomGameGrid::SetRowHeight(int value) { FRowHeight = value; InvalidateIfEnabled(); }
void TCustomGameGrid::SetShowValues(bool value) { FShowValues = value; InvalidateIfEnabled(); }
void TCustomGameGrid::SetStretched(bool value) { FStretched = value; InvalidateIfEnabled(); }
void TCustomGameGrid::SetGraphicPostion(TGameGridGraphicPosition value) { FGraphicPostion = value; InvalidateIfEnabled(); }
void TCustomGameGrid::SetShadedFillColour(TColor value) { FShadedFillColour = value; InvalidateIfEnabled(); }
void TCustomGameGrid::SetShadedLineColour(TColor value) { FShadedLineColour = value; InvalidateIfEnabled(); }
void TCustomGameGrid::SetLineColour(TColor value) { FLineColour = value; InvalidateIfEnabled(); }
void TCustomGameGrid::SetDisableWhenShaded(bool value) { FDisableWhenShaded = value; InvalidateIfEnabled(); }
// Invalidate only redraws; the cell sizes follow the new value at the next RecomputeGeometry,
// which Recalculate forces.
void TCustomGameGrid::SetSquareCells(bool value) { FSquareCells = value; Invalidate(); }
void TCustomGameGrid::SetTransparent(bool value) { FTransparent = value; InvalidateIfEnabled(); }
// The size and height given here last until the next geometry pass, when FitFont replaces them to
// suit the cells.
void TCustomGameGrid::SetFont(const QFont& value) { FCanvas.SetFont(value); Invalidate(); }
void TCustomGameGrid::SetColor(TColor value) { FColor = value; Invalidate(); }

// Ignored while the control has no width, so size it before setting the counts. The records stay
// where they are, but a new column count makes the same bytes belong to other cells. No repaint is
// requested for the board.
void TCustomGameGrid::SetColCount(int value)
{
    if (value <= 0 || width() <= 0)
        return;
    FBoardGame->SetColCount(value);
    FNeedsRecalc = true;
    DropFocusFrameOffBoard();
}

void TCustomGameGrid::SetRowCount(int value)
{
    if (value <= 0 || height() <= 0)
        return;
    FBoardGame->SetRowCount(value);
    FNeedsRecalc = true;
    DropFocusFrameOffBoard();
}

// A frame left on a cell the smaller board no longer has would be read as a cell of it.
void TCustomGameGrid::DropFocusFrameOffBoard()
{
    // Going through SetFocusFrame also emits FocusFrameChanged, so listeners learn that the frame
    // is gone.
    if (FFocusFrame.Col >= ColCount() || FFocusFrame.Row >= RowCount())
        SetFocusFrame(TGridCoord{});
}

void TCustomGameGrid::SetWidth(int value)
{
    resize(value, height());
    // Alignment has the last word: alTop, alBottom and alClient put the parent's width back, so
    // the value lasts only with alLeft, alRight or alNone.
    ApplyAlign();
    FNeedsRecalc = true;
}

void TCustomGameGrid::SetHeight(int value)
{
    resize(width(), value);
    // Here alLeft, alRight and alClient restore the parent's height, while alTop and alBottom keep
    // the value and place the control by it.
    ApplyAlign();
    FNeedsRecalc = true;
}
