// TCustomGameGrid: what the window system tells the control (paint, size, mouse, drag, focus,
// the parent's resizes for alignment).
#include "grid/GameGridUn.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

// Moves the resize filter along when the control gets another parent. ParentAboutToChange arrives
// while parentWidget() still names the old parent, ParentChange once it names the new one, so the
// filter comes off in the first and goes on in the second.
bool TCustomGameGrid::event(QEvent* event)
{
    if (event->type() == QEvent::ParentAboutToChange)
        FollowParent(false);
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange && FAlign != alNone) {
        FollowParent(true);
        ApplyAlign();
    }
    return handled;
}

void TCustomGameGrid::paintEvent(QPaintEvent* event)
{
    // RepaintCell has already drawn its cell into the buffer: only show it.
    const bool flushOnly = !FFlushRect.isEmpty() && FCanvas.Image().size() == size()
                           && FFlushRect.contains(event->region().boundingRect());
    // Other paints redraw the whole board into the buffer first. That includes a RepaintCell whose
    // paint was merged with a larger pending area, because the bounding rectangle then exceeds
    // FFlushRect.
    if (!flushOnly)
        Paint();
    QPainter painter(this);
    painter.drawImage(event->rect(), FCanvas.Image(), event->rect());
    // The frame goes on the widget, not into the buffer, so copying the buffer again is enough to
    // wipe it.
    DrawFocusFrame(painter);
}

// --- the keyboard's focus frame ---

void TCustomGameGrid::SetFocusFrame(TGridCoord value)
{
    if (value == FFocusFrame)
        return;
    // FocusFrameRect reads FFocusFrame, so the old cell has to be marked before the assignment and
    // the new one after it.
    update(FocusFrameRect());
    FFocusFrame = value;
    update(FocusFrameRect());
    emit FocusFrameChanged();
}

QRect TCustomGameGrid::FocusFrameRect() const
{
    // An empty rectangle stands for "no frame": update() ignores it and DrawFocusFrame returns
    // early.
    if (FFocusFrame.Col < 0 || FFocusFrame.Row < 0 || FFocusFrame.Col >= ColCount() || FFocusFrame.Row >= RowCount())
        return QRect();
    return CellRect(FFocusFrame.Col, FFocusFrame.Row).ToQRect();
}

void TCustomGameGrid::DrawFocusFrame(QPainter& painter) const
{
    const QRect cell = FocusFrameRect();
    if (cell.isEmpty() || !hasFocus())
        return;
    // Dark outside, light inside: seen on every cell colour.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    // The pens are 2 pixels wide and centred on the path, so an inset of 1 covers the cell's outer
    // two pixels and the inset of 3 below covers the next two.
    painter.drawRect(cell.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(cell.adjusted(3, 3, -3, -3));
}

void TCustomGameGrid::resizeEvent(QResizeEvent* event)
{
    if (event->size() == FKnownSize)
        return;
    FKnownSize = event->size();
    QWidget::resizeEvent(event);
    // The buffer takes the new size before OnResize runs, so a handler that changes cells draws
    // into a buffer that fits.
    FCanvas.SetSize(width(), height());
    if (OnResize)
        OnResize(this);
}

void TCustomGameGrid::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // This must follow the base call, because QWidget's own handler ignores the event.
    event->accept(); // keep the release for this control
    if (OnMouseDown) {
        const QPoint p = event->position().toPoint();
        OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
    }
}

void TCustomGameGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    event->accept();
    if (OnMouseUp) {
        const QPoint p = event->position().toPoint();
        OnMouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
    }
}

// Reports cells, not pixels as the button handlers do, and only when the cell changes. With
// 40-pixel cells a move from x = 45 to x = 70 stays in column 1 and is silent. Leaving the board
// counts as a change too, so OnMouseMove must cope with a coordinate off the board.
void TCustomGameGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const TGridCoord cell = CellAtPoint(p.x(), p.y());
    if (cell.Col != FLastMouseCol || cell.Row != FLastMouseRow) {
        QWidget::mouseMoveEvent(event);
        if (OnMouseMove)
            OnMouseMove(this, event->modifiers(), cell.Col, cell.Row);
    }
    FLastMouseCol = cell.Col;
    FLastMouseRow = cell.Row;
    event->accept();
}

void TCustomGameGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // DrawFocusFrame checks hasFocus(), so gaining or losing focus needs a repaint of the framed
    // cell.
    update(FocusFrameRect());
    if (OnEnter)
        OnEnter(this);
}

void TCustomGameGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(FocusFrameRect());
    if (OnExit)
        OnExit(this);
}

void TCustomGameGrid::dragEnterEvent(QDragEnterEvent* event)
{
    // A QDragEnterEvent is also a QDragMoveEvent, so OnDragOver decides about entering just as it
    // does about moving.
    dragMoveEvent(event);
}

void TCustomGameGrid::dragMoveEvent(QDragMoveEvent* event)
{
    // Without an OnDragOver handler the control accepts no drop.
    bool accept = false;
    if (OnDragOver) {
        const QPoint p = event->position().toPoint();
        OnDragOver(this, event->source(), p.x(), p.y(), accept);
    }
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TCustomGameGrid::dropEvent(QDropEvent* event)
{
    if (!OnDragDrop) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QPoint p = event->position().toPoint();
    OnDragDrop(this, event->source(), p.x(), p.y());
}

// --- alignment within the parent ---

void TCustomGameGrid::SetAlign(TAlign value)
{
    // The filter is taken off first and comes back only for a real alignment. Switching to alNone
    // leaves the control at its last geometry.
    FollowParent(false);
    FAlign = value;
    if (FAlign != alNone)
        FollowParent(true);
    ApplyAlign();
    Invalidate();
}

void TCustomGameGrid::FollowParent(bool follow)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    if (follow)
        parent->installEventFilter(this);
    else
        parent->removeEventFilter(this);
}

bool TCustomGameGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The parent already has its new size when its Resize event is delivered, so ApplyAlign can
    // read contentsRect() here. The base result lets the parent go on to handle the event itself.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        ApplyAlign();
    return QWidget::eventFilter(watched, event);
}

void TCustomGameGrid::ApplyAlign()
{
    const QWidget* parent = parentWidget();
    if (!parent || FAlign == alNone)
        return;
    // A move or resize made here is the toolkit's own: it does not ask for a new geometry.
    const QRect area = parent->contentsRect();
    switch (FAlign) {
    case alNone: break;
    case alClient: setGeometry(area); break;
    case alTop: setGeometry(area.left(), area.top(), area.width(), height()); break;
    // QRect::bottom() is the last row inside, hence the + 1: for an area 300 high starting at 0
    // and a control 40 high, 299 + 1 - 40 puts the top at 260. alRight does the same with right().
    case alBottom: setGeometry(area.left(), area.bottom() + 1 - height(), area.width(), height()); break;
    case alLeft: setGeometry(area.left(), area.top(), width(), area.height()); break;
    case alRight: setGeometry(area.right() + 1 - width(), area.top(), width(), area.height()); break;
    }
}
