/*
 * Declares a QWidget that docks to a side of its parent and can act as a button for a QAction. Its
 * look is held in fields that the setters change and Paint reads, while font and font colour live
 * in the canvas itself. The action and the image list are watched, not owned, so either may go
 * away before the block does.
 */
#pragma once
// A banner: a coloured band with optional border strips, a one-line caption and an optional
// image from an image list.
#include "toolkit/gui/AlignUn.h"
#include "toolkit/ColourUn.h"
#include "toolkit/gui/CanvasUn.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class TImageList;

// The order fixes the bit numbers that BorderBit makes.
enum TTitleBlockBorderVisible { bvTop, bvBottom, bvLeft, bvRight };
// A set of TTitleBlockBorderVisible, one bit each (bit 0 bvTop ... bit 3 bvRight).
using TTitleBlockBordersVisible = std::uint8_t;
// Gives bvTop 1, bvBottom 2, bvRight 4 and bvLeft 8 under the order above; combine sides with |.
constexpr TTitleBlockBordersVisible BorderBit(TTitleBlockBorderVisible side) { return 1u << side; }

enum TTitleBlockImageLayout { ilLeft, ilCentre, ilRight };
// PaintCaption uses these values as indexes into its table of Qt alignments, so a change of order
// must be made there too.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TTitleBlock : public QWidget {
    Q_OBJECT
public:
    explicit TTitleBlock(QWidget* owner = nullptr);
    ~TTitleBlock() override;

    QAction* Action() const { return FAction; }
    // Null detaches the action; otherwise its state is copied now and at each later change.
    void SetAction(QAction* action);
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TColor BorderColour() const { return FBorderColour; }
    void SetBorderColour(TColor colour);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);
    TTitleBlockBordersVisible BordersVisible() const { return FBordersVisible; }
    void SetBordersVisible(TTitleBlockBordersVisible borders);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    TColor Colour() const { return FColour; }
    void SetColour(TColor colour);
    // The drawing font, its colour with it.
    QFont Font() const { return FCanvas.Font(); }
    void SetFont(const QFont& font);
    TColor FontColour() const { return FCanvas.FontColour(); }
    void SetFontColour(TColor colour);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    // The list is shared: when its last owner lets go, Images becomes none. Not repainted here.
    TImageList* Images() const { return FImages.lock().get(); }
    void SetImages(const std::shared_ptr<TImageList>& images) { FImages = images; }
    TTitleBlockImageLayout Layout() const { return FLayout; }
    void SetLayout(TTitleBlockImageLayout layout);

    // Draws the banner into the canvas.
    virtual void Paint();
    const TCanvas& Canvas() const { return FCanvas; }

    // When set, it takes the place of the action on a left click; the action is then not run.
    std::function<void(QObject* sender)> OnClick;
    std::function<void(QObject* sender)> OnDblClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Realign();
    void ActionChanged();
    void PaintImage(TRect& r, int margin);
    void PaintCaption(const TRect& r);

    // A negative index means no image.
    int FImageIndex = -1;
    // Also sets the image's side margin, which is twice this width.
    int FBorderWidth = 2;
    TAlignment FAlignment = taLeftJustify;
    TTitleBlockImageLayout FLayout = ilLeft;
    TColor FBorderColour = clBtnFace;
    // Weak, so the block does not keep the list alive; PaintImage draws nothing once it is gone.
    std::weak_ptr<TImageList> FImages;
    // Top and bottom strips: 1 | 2 = 3.
    TTitleBlockBordersVisible FBordersVisible = BorderBit(bvTop) | BorderBit(bvBottom);
    QString FCaption;
    TColor FColour = clBtnShadow;
    // The constructor turns this into alTop.
    TAlign FAlign = alNone;
    // Becomes null when the action is deleted, after which a click without OnClick does nothing.
    QPointer<QAction> FAction;
    TCanvas FCanvas;
};
