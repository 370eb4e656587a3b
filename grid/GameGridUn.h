#pragma once
// The board control: a custom-drawn grid of cells kept in a TBoardGame, painted through a
// back-buffer canvas, passing mouse input and size changes on to its owner.
#include "grid/BoardGameUn.h"
#include "toolkit/gui/AlignUn.h"
#include "toolkit/gui/CanvasUn.h"
#include "toolkit/gui/ImageListUn.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

enum TBorderStyle { bsNone, bsSingle };
enum TGameGridGraphicPosition { gggpTopLeft, gggpTopRight, gggpBottomLeft, gggpBottomRight, gggpCentered };

using TMouseButton = Qt::MouseButton;
using TShiftState = Qt::KeyboardModifiers;

// A cell address; (-1, -1) is no cell.
struct TGridCoord {
    int Col = -1;
    int Row = -1;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

using TGridMouseEvent = std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// X carries the column and Y the row under the pointer, (-1, -1) off the cell area.
using TGridMouseMoveEvent = std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)>;
using TGridNotifyEvent = std::function<void(QObject* Sender)>;
using TGridSelectCellEvent = std::function<void(QObject* Sender, int Col, int Row, bool& CanSelect)>;
using TGridDragOverEvent = std::function<void(QObject* Sender, QObject* Source, int X, int Y, bool& Accept)>;
using TGridDragDropEvent = std::function<void(QObject* Sender, QObject* Source, int X, int Y)>;

class QPainter;

class TCustomGameGrid : public QWidget {
    Q_OBJECT

public:
    explicit TCustomGameGrid(QWidget* owner);
    ~TCustomGameGrid() override;

    // --- cells (forwarded to the store; writes draw the cell at once) ---
    std::string GetCellText(int Col, int Row) const { return FBoardGame->GetCellText(Col, Row); }
    TColor GetCellColour(int Col, int Row) const { return FBoardGame->GetCellColour(Col, Row); }
    TColor GetCellFontColour(int Col, int Row) const { return FBoardGame->GetCellFontColour(Col, Row); }
    int GetCellImageIndex(int Col, int Row) const { return FBoardGame->GetCellImageIndex(Col, Row); }
    TGameGridCell ReadCell(int Col, int Row) const { return FBoardGame->ReadCell(Col, Row); }
    void SetCellText(int Col, int Row, std::string_view Text);
    void SetCellColour(int Col, int Row, TColor Colour);
    void SetCellFontColour(int Col, int Row, TColor Colour);
    // Text, text colour and fill in one write: the cell is drawn once, not once per property.
    void SetCell(int Col, int Row, std::string_view Text, TColor FontColour, TColor FillColour);
    // Does nothing at all while no ImageList is assigned.
    void SetCellImageIndex(int Col, int Row, int Index);
    // Lays out every cell; neither draws nor invalidates.
    void InitCells(std::string_view Text, TColor FillColour, TColor FontColour, int ImageIndex,
                   int Data, bool Shaded, bool Filled);

    // --- drawing ---
    // Draws one cell into the back buffer and shows it at once (only while UpdatesEnabled).
    void RepaintCell(int Col, int Row);
    void BeginUpdate() { FUpdatesEnabled = false; }
    void EndUpdate();
    virtual void Paint();
    virtual void DrawCell(int Col, int Row);
    // Recomputes the geometry and repaints the whole control at once.
    virtual void Recalculate();
    TCanvas& Canvas() { return FCanvas; }

    // --- geometry ---
    TRect CellRect(int Col, int Row) const;
    // Client pixel to cell; (-1, -1) when the point lies off the cell area.
    TGridCoord CellAtPoint(int X, int Y) const;
    void CellAtPoint(int X, int Y, int& Col, int& Row) const;

    // --- properties ---
    TColor BackgroundColour() const { return FBackgroundColour; }
    void SetBackgroundColour(TColor value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    int ClientHeight() const { return FClientHeight; }
    int ClientWidth() const { return FClientWidth; }
    int ColumnWidth() const { return FColumnWidth; }
    void SetColumnWidth(int value) { FColumnWidth = value; }
    bool DrawCellIn3D() const { return FDrawCellIn3D; }
    void SetDrawCellIn3D(bool value);
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int value);
    int RowHeight() const { return FRowHeight; }
    void SetRowHeight(int value);
    bool ShowValues() const { return FShowValues; }
    void SetShowValues(bool value);
    int ColCount() const { return FBoardGame->ColCount(); }
    // Taken only when positive and while Width is positive; does not touch the store.
    void SetColCount(int value);
    int RowCount() const { return FBoardGame->RowCount(); }
    void SetRowCount(int value);
    int CellWidth() const { return FCellWidth; }
    int CellHeight() const { return FCellHeight; }
    int Width() const { return width(); }
    void SetWidth(int value);
    int Height() const { return height(); }
    void SetHeight(int value);
    TImageList* ImageList() const { return FImageList; }
    void SetImageList(TImageList* value) { FImageList = value; }
    bool Stretched() const { return FStretched; }
    void SetStretched(bool value);
    TGameGridGraphicPosition GraphicPostion() const { return FGraphicPostion; }
    void SetGraphicPostion(TGameGridGraphicPosition value);
    TColor ShadedFillColour() const { return FShadedFillColour; }
    void SetShadedFillColour(TColor value);
    TColor ShadedLineColour() const { return FShadedLineColour; }
    void SetShadedLineColour(TColor value);
    TColor LineColour() const { return FLineColour; }
    void SetLineColour(TColor value);
    bool DisableWhenShaded() const { return FDisableWhenShaded; }
    void SetDisableWhenShaded(bool value);
    bool SquareCells() const { return FSquareCells; }
    void SetSquareCells(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    TMemoryStream& GridData() const { return FBoardGame->GridData(); }
    TBoardGame& BoardGame() const { return *FBoardGame; }
    // The canvas font itself: the font fitting changes it.
    const QFont& Font() const { return FCanvas.Font(); }
    void SetFont(const QFont& value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);

    // The keyboard's focus frame: drawn over the cell while the control has the focus, never
    // into the back buffer or the cells; (-1, -1) shows none.
    TGridCoord FocusFrame() const { return FFocusFrame; }
    void SetFocusFrame(TGridCoord value);

    // --- internal state, readable for tests and descendants ---
    bool NeedsRecalc() const { return FNeedsRecalc; }
    bool UpdatesEnabled() const { return FUpdatesEnabled; }
    int SquareSide() const { return FSquareSide; }
    int LastMouseCol() const { return FLastMouseCol; }
    int LastMouseRow() const { return FLastMouseRow; }

    // --- events (called only when assigned, the grid as sender) ---
    TGridSelectCellEvent OnSelectCell; // stored; the grid never raises it
    TGridMouseEvent OnMouseDown;
    TGridMouseEvent OnMouseUp;
    TGridMouseMoveEvent OnMouseMove;
    TGridNotifyEvent OnResize;
    TGridDragOverEvent OnDragOver;
    TGridDragDropEvent OnDragDrop;
    TGridNotifyEvent OnEnter;
    TGridNotifyEvent OnExit;

signals:
    // The focus frame went to another cell, or away.
    void FocusFrameChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RecomputeGeometry();
    void FitFont();
    void ComputeColumnWidth();
    void ComputeRowHeight();
    void DrawCellContent(const TGameGridCell& cell, const TRect& r);
    void DrawCellImage(const TGameGridCell& cell, const TRect& r);
    void Invalidate() { update(); }
    void InvalidateIfEnabled();
    void ApplyAlign();
    void FollowParent(bool follow);
    void DrawCell3DEdges(const TRect& r);
    bool CellLaidOut(int Col, int Row) const;
    void DrawFocusFrame(QPainter& painter) const;
    void DropFocusFrameOffBoard();
    QRect FocusFrameRect() const;

    std::unique_ptr<TBoardGame> FBoardGame;
    TCanvas FCanvas;
    TImageList* FImageList = nullptr;
    TColor FColor;
    TColor FBackgroundColour;
    TBorderStyle FBorderStyle = bsSingle;
    TAlign FAlign = alNone;
    TGameGridGraphicPosition FGraphicPostion = gggpTopLeft;
    TColor FShadedFillColour = clGray;
    TColor FShadedLineColour = clBlack;
    TColor FLineColour = clBlack;
    int FClientHeight = 0;
    int FClientWidth = 0;
    int FColumnWidth = 0;
    int FRowHeight = 0;
    int FGridLineWidth = 1;
    int FCellWidth = 0;
    int FCellHeight = 0;
    int FSquareSide = 0;
    int FLastMouseCol = -1;
    int FLastMouseRow = -1;
    bool FDrawCellIn3D = false;
    bool FShowValues = false;
    bool FStretched = false;
    bool FDisableWhenShaded = true;
    bool FSquareCells = true;
    bool FTransparent = false;
    bool FNeedsRecalc = true;
    bool FUpdatesEnabled = false;
    QSize FKnownSize;     // the size last reported to OnResize
    QRect FFlushRect;     // set while RepaintCell shows one cell from the back buffer
    TGridCoord FFocusFrame;
};
