/*
 * Draws the banner off screen and keeps it docked to its parent. Setters store a value and ask for
 * a repaint; paintEvent sizes the canvas, has Paint lay down border, fill, image and caption in
 * that order, and copies the result to the screen. An attached action feeds caption, status tip,
 * enabled state and visibility through ActionChanged, and a click runs it unless OnClick is set.
 * Docking works through an event filter on the parent, which calls Realign at each resize.
 */
#include "controls/TitleBlockUn.h"

#include "controls/WidgetKitUn.h"
#include "toolkit/gui/GraphicsUn.h"
#include "toolkit/gui/ImageListUn.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A title block without a command is a headline: a screen reader reads it as a label with its
// caption, also among a dialog's texts. One with a command keeps the widget's own interface.
QAccessibleInterface* TitleBlockAccessible(const QString& className, QObject* object)
{
    // Qt offers a factory objects of other classes too; a null answer leaves the object to the
    // next factory or to Qt's own interface.
    if (className != QLatin1String("TTitleBlock") || !object || !object->isWidgetType())
        return nullptr;
    auto block = static_cast<TTitleBlock*>(object);
    return block->Action() ? nullptr : new QAccessibleWidget(block, QAccessible::StaticText);
}
} // namespace

TTitleBlock::TTitleBlock(QWidget* owner) : QWidget(owner)
{
    // A function static, so the factory is installed once per program however many blocks are
    // made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(TitleBlockAccessible);
        return true;
    }();
    (void)factoryInstalled;
    // The height must be set before SetAlign, because docking to the top keeps the current height:
    // in a parent 300 wide the block becomes 300 x 24.
    resize(width(), 24);
    SetAlign(alTop);
}

TTitleBlock::~TTitleBlock() = default;

void TTitleBlock::SetAction(QAction* action)
{
    // Without this the former action's changes would go on calling ActionChanged. A null action
    // only detaches: the last caption, tip and enabled state stay.
    if (FAction)
        disconnect(FAction, nullptr, this, nullptr);
    FAction = action;
    if (action) {
        connect(action, &QAction::changed, this, &TTitleBlock::ActionChanged);
        // The changed signal tells only of later changes, so the present state is copied at once.
        ActionChanged();
    }
    update();
}

void TTitleBlock::ActionChanged()
{
    // Replaces a caption given through SetCaption, at each change of the action.
    FCaption = FAction->text();
    setAccessibleName(FCaption);
    setStatusTip(FAction->statusTip());
    setEnabled(FAction->isEnabled());
    setVisible(FAction->isVisible());
    update();
}

void TTitleBlock::SetAlign(TAlign align)
{
    // Taken off first, so that alNone stops following the parent and another alignment follows it
    // afresh.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    FAlign = align;
    if (align != alNone && parentWidget())
        parentWidget()->installEventFilter(this);
    Realign();
    update();
}

// Takes the parent's full width (top, bottom), height (left, right) or both (client).
void TTitleBlock::Realign()
{
    QWidget* parent = parentWidget();
    if (!parent || FAlign == alNone)
        return;
    const QRect area = parent->contentsRect();
    QRect r = geometry();
    switch (FAlign) {
    case alTop: r = QRect(area.left(), area.top(), area.width(), height()); break;
    // QRect's bottom() is the last row inside, hence the + 1: with rows 0 to 99 and a height of 24
    // the top is 99 + 1 - 24 = 76. The right side is reckoned alike.
    case alBottom: r = QRect(area.left(), area.bottom() + 1 - height(), area.width(), height()); break;
    case alLeft: r = QRect(area.left(), area.top(), width(), area.height()); break;
    case alRight: r = QRect(area.right() + 1 - width(), area.top(), width(), area.height()); break;
    case alClient: r = area; break;
    case alNone: break;
    }
    setGeometry(r);
}

bool TTitleBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Realign();
    // The base answer lets the resize go on to the parent itself.
    return QWidget::eventFilter(watched, event);
}

void TTitleBlock::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    update();
}

void TTitleBlock::SetBorderColour(TColor colour)
{
    FBorderColour = colour;
    update();
}

void TTitleBlock::SetBorderWidth(int width)
{
    FBorderWidth = width;
    update();
}

void TTitleBlock::SetBordersVisible(TTitleBlockBordersVisible borders)
{
    FBordersVisible = borders;
    update();
}

void TTitleBlock::SetCaption(const QString& caption)
{
    FCaption = caption;
    setAccessibleName(caption); // what it paints, for a screen reader
    update();
}

void TTitleBlock::SetColour(TColor colour)
{
    FColour = colour;
    update();
}

void TTitleBlock::SetFont(const QFont& font)
{
    FCanvas.SetFont(font);
    update();
}

void TTitleBlock::SetFontColour(TColor colour)
{
    FCanvas.SetFontColour(colour);
    update();
}

void TTitleBlock::SetImageIndex(int index)
{
    if (index == FImageIndex)
        return;
    FImageIndex = index;
    update();
}

void TTitleBlock::SetLayout(TTitleBlockImageLayout layout)
{
    FLayout = layout;
    update();
}

void TTitleBlock::Paint()
{
    // Used as the image's side margin only: a border width of 2 gives 4.
    const int margin = 2 * FBorderWidth;
    FCanvas.SetPenColour(FBorderColour);
    FCanvas.SetBrushColour(FBorderColour);
    // The whole area gets the border colour first; the second rectangle, in the fill colour, is
    // shrunk by the border width only at visible sides, which leaves the strips there.
    FCanvas.Rectangle(0, 0, width(), height());
    TRect r{0, 0, width(), height()};
    if (FBordersVisible & BorderBit(bvTop))
        r.Top += FBorderWidth;
    if (FBordersVisible & BorderBit(bvBottom))
        r.Bottom -= FBorderWidth;
    if (FBordersVisible & BorderBit(bvRight))
        r.Right -= FBorderWidth;
    if (FBordersVisible & BorderBit(bvLeft))
        r.Left += FBorderWidth;
    FCanvas.SetBrushColour(FColour);
    FCanvas.Rectangle(r);
    r = TRect{r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4};
    // The image comes first because a left or right image narrows r for the caption.
    PaintImage(r, margin);
    if (!FCaption.isEmpty())
        PaintCaption(r);
}

// The image's x is taken from the control's left edge, not from r.
void TTitleBlock::PaintImage(TRect& r, int margin)
{
    const TImageList* images = Images();
    if (!images || FImageIndex < 0)
        return;
    const QPixmap bitmap = images->GetBitmap(FImageIndex);
    const int iw = images->Width(), ih = images->Height();
    // Centred on r: with Top 6, Height 12 and an image 16 high, y is 6 - 8 + 6 = 4, so an image
    // may reach beyond r.
    const int y = r.Height() / 2 - ih / 2 + r.Top;
    switch (FLayout) {
    case ilLeft:
        FCanvas.Draw(margin, y, bitmap, true);
        // With margin 4, an image 16 wide and Left 4, the image covers 4 to 19 and the caption
        // begins at 4 + 4 + 16 + 4 = 28.
        r.Left += margin + iw + 4;
        break;
    case ilCentre:
        FCanvas.Draw(r.Width() / 2 - iw / 2, y, bitmap, true);
        break;
    case ilRight:
        FCanvas.Draw(r.Right - margin - iw, y, bitmap, true);
        r.Right -= iw + margin + 4;
        break;
    }
}

// One line, vertically centred, '&' as itself, an ellipsis when it does not fit.
void TTitleBlock::PaintCaption(const TRect& r)
{
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    // Indexed by TAlignment, so the order must match that enum: left, right, centre.
    static const int horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    QPainter p(&FCanvas.Image());
    p.setFont(FCanvas.Font());
    p.setPen(ToQColor(FCanvas.FontColour()));
    p.setClipRect(r.ToQRect());
    const QString text = QFontMetrics(FCanvas.Font()).elidedText(FCaption, Qt::ElideRight, r.Width());
    p.drawText(r.ToQRect(), horizontal[FAlignment] | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void TTitleBlock::paintEvent(QPaintEvent* /*event*/)
{
    FCanvas.SetSize(width(), height());
    Paint();
    QPainter(this).drawImage(0, 0, FCanvas.Image());
}

void TTitleBlock::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Letting go outside the block cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (OnClick)
        OnClick(this);
    else
        ExecuteAction(FAction);
}

void TTitleBlock::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double click, release, so OnClick runs before OnDblClick and again
    // after it.
    QWidget::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick(this);
}
