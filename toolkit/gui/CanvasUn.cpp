/*
 * Paints shapes, text and pixmaps into a QImage back buffer and keeps the bounding box of what was
 * painted. A drawing operation gives up when it has no buffer, opens a TPaintScope, draws through
 * Painter() and reports its area to Touch, which gathers it for TakeDrawnRect. Scopes count
 * themselves, so an outer one lets the inner ones share its painter. Text sizes come from Measure,
 * whose cache is keyed by font and by whether a buffer exists.
 */
#include "toolkit/gui/CanvasUn.h"

#include "toolkit/gui/GraphicsUn.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

namespace {
// Only pixels of exactly the key colour vanish. A null pixmap has no corner pixel to read, hence
// the early return; the mask is set on a copy, so the caller's pixmap keeps its own.
QPixmap WithAutoTransparency(const QPixmap& bitmap)
{
    if (bitmap.isNull())
        return bitmap;
    const QColor key = bitmap.toImage().pixelColor(0, bitmap.height() - 1);
    QPixmap result = bitmap;
    result.setMask(bitmap.createMaskFromColor(key, Qt::MaskInColor)); // the key colour is left out
    return result;
}
} // namespace

struct TCanvas::TFontMeasures {
    QFontMetrics Metrics;
    QHash<QString, TTextMeasures> Texts;
};

TCanvas::TCanvas()
    : FPenColour(clBlack), FBrushColour(clWhite), FFont(QStringLiteral("MS Sans Serif")),
      FFontColour(clWindowText)
{
    FFont.setPointSize(8);
    AddSansSerifFallbacks(FFont);
}

// Defined here, where QPainter is a complete type, because the unique_ptr member has to be able to
// delete it.
TCanvas::~TCanvas() = default;

TCanvas::TPaintScope::TPaintScope(TCanvas& canvas) : FCanvas(canvas)
{
    // The count rises even when no painter is made, so that the destructor's decrement always
    // matches.
    if (FCanvas.FPaintScopes++ > 0 || FCanvas.FImage.isNull())
        return;
    // Exact, unsmoothed shapes.
    FCanvas.FPainter = std::make_unique<QPainter>(&FCanvas.FImage);
    FCanvas.FPainter->setRenderHint(QPainter::Antialiasing, false);
    FCanvas.FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

TCanvas::TPaintScope::~TPaintScope()
{
    if (--FCanvas.FPaintScopes == 0)
        FCanvas.FPainter.reset();
}

// Valid only inside a TPaintScope opened on a non-null image; otherwise FPainter is empty. The
// drawing methods test FImage first for this reason.
QPainter& TCanvas::Painter()
{
    return *FPainter;
}

void TCanvas::SetSize(int width, int height)
{
    if (width == FImage.width() && height == FImage.height())
        return;
    // A live painter would still be working on the image that is replaced below.
    Q_ASSERT(FPaintScopes == 0);
    FontChanged(); // measuring against the buffer or the screen may change with it
    QImage next(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    // Area gained by growing starts white. A width or height of zero or less gives a null image,
    // on which the drawing methods paint nothing.
    next.fill(Qt::white);
    if (!FImage.isNull() && !next.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, FImage);
    }
    FImage = next;
}

QRect TCanvas::TakeDrawnRect()
{
    const QRect drawn = FDrawn;
    FDrawn = QRect();
    return drawn;
}

void TCanvas::Touch(const QRect& area)
{
    // Clipped to the buffer, so something drawn wholly outside it adds nothing.
    FDrawn = FDrawn.united(area.intersected(FImage.rect()));
}

// The result refers into the font's hash, so use it before the next call, which may insert another
// text and move the entries.
const TCanvas::TTextMeasures& TCanvas::Measure(const QString& text) const
{
    if (!FFontMeasures) {
        // Measure against the buffer when there is one, so measuring and drawing agree.
        const QString key = FFont.key() + (FImage.isNull() ? QStringLiteral("|screen") : QStringLiteral("|buffer"));
        auto found = FMeasureCache.find(key);
        if (found == FMeasureCache.end()) {
            // FFontMeasures is null on this path, so clearing the cache leaves no pointer to a
            // removed entry.
            if (FMeasureCache.size() >= 512) // fitting walks through many sizes; keep it bounded
                FMeasureCache.clear();
            const QFontMetrics metrics = FImage.isNull() ? QFontMetrics(FFont) : QFontMetrics(FFont, &FImage);
            found = FMeasureCache.insert(key, std::make_shared<TFontMeasures>(TFontMeasures{metrics, {}}));
        }
        // The plain pointer stays good while the cache grows, because the shared_ptr keeps the
        // entry at a fixed address.
        FFontMeasures = found.value().get();
    }
    auto known = FFontMeasures->Texts.constFind(text);
    if (known != FFontMeasures->Texts.cend())
        return *known;
    const QFontMetrics& metrics = FFontMeasures->Metrics;
    const TTextMeasures measures{QSize(metrics.horizontalAdvance(text), metrics.height()),
                                 metrics.boundingRect(text), metrics.ascent()};
    return *FFontMeasures->Texts.insert(text, measures);
}

void TCanvas::SetFont(const QFont& font)
{
    // FontChanged only drops the pointer to the current entry; the cached measures stay and serve
    // again if this font returns.
    FFont = font;
    FontChanged();
}

void TCanvas::SetFontSize(int points)
{
    FFont.setPointSize(std::max(points, 1));
    FontChanged();
}

void TCanvas::SetFontHeight(int pixels)
{
    FFont.setPixelSize(std::max(pixels, 1));
    FontChanged();
}

int TCanvas::FontSize() const
{
    // QFont reports a point size of -1 once a pixel size is set. The conversion takes 96 pixels to
    // the inch and cuts fractions: 16 pixels give 12 points, 13 give 9.
    if (FFont.pointSize() > 0)
        return FFont.pointSize();
    return FFont.pixelSize() * 72 / 96;
}

void TCanvas::FillRect(const TRect& r)
{
    if (FImage.isNull() || r.Width() <= 0 || r.Height() <= 0)
        return;
    TPaintScope scope(*this);
    Painter().fillRect(r.ToQRect(), ToQColor(FBrushColour));
    Touch(r.ToQRect());
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (FImage.isNull() || right <= left || bottom <= top)
        return;
    TPaintScope scope(*this);
    QPainter& p = Painter();
    const QRect box(left, top, right - left, bottom - top);
    p.fillRect(box, ToQColor(FBrushColour));
    QPen pen(ToQColor(FPenColour));
    pen.setWidth(FPenWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // QPainter's one-pixel outline reaches one past the given width and height, hence the -1.
    // Rectangle(0, 0, 10, 5) passes 9 x 4 and outlines columns 0 and 9, rows 0 and 4.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    Touch(box.adjusted(-FPenWidth, -FPenWidth, FPenWidth, FPenWidth));
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = FPenPos;
    // The pen moves even without a buffer, so a later LineTo starts from the right place.
    FPenPos = QPoint(x, y);
    if (FImage.isNull())
        return;
    TPaintScope scope(*this);
    QPainter& p = Painter();
    QPen pen(ToQColor(FPenColour));
    pen.setWidth(FPenWidth);
    p.setPen(pen);
    // Bresenham from the start up to, but not including, the end point.
    int cx = from.x(), cy = from.y();
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    // From (0, 0) to (3, 1), dx is 3, dy is -1 and err starts at 2; the loop draws (0, 0), (1, 0)
    // and (2, 1). When start and end are the same, nothing is drawn.
    int err = dx + dy;
    while (cx != x || cy != y) {
        p.drawPoint(cx, cy);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; cx += sx; }
        if (e2 <= dx) { err += dx; cy += sy; }
    }
    Touch(QRect(from, FPenPos).normalized().adjusted(-FPenWidth, -FPenWidth, FPenWidth, FPenWidth));
}

QSize TCanvas::TextExtent(const QString& text) const
{
    return Measure(text).Extent;
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (FImage.isNull() || text.isEmpty())
        return;
    TPaintScope scope(*this);
    QPainter& p = Painter();
    const TTextMeasures& measures = Measure(text);
    const QRect box(QPoint(x, y), measures.Extent);
    p.fillRect(box, ToQColor(FBrushColour));
    p.setFont(FFont);
    p.setPen(ToQColor(FFontColour));
    // drawText takes the base line, whereas y is the top of the box, so the ascent is added.
    p.drawText(x, y + measures.Ascent, text);
    // The pen ends at the top right of the text, ready for more on the same line.
    FPenPos = QPoint(x + measures.Extent.width(), y);
    // Glyphs may overhang their advance box a little.
    Touch(box.united(measures.Bounds.translated(x, y + measures.Ascent)));
}

void TCanvas::Draw(int x, int y, const QPixmap& bitmap, bool transparent)
{
    if (FImage.isNull() || bitmap.isNull())
        return;
    TPaintScope scope(*this);
    Painter().drawPixmap(x, y, transparent ? WithAutoTransparency(bitmap) : bitmap);
    Touch(QRect(QPoint(x, y), bitmap.size()));
}

void TCanvas::StretchDraw(const TRect& dest, const QPixmap& bitmap, bool transparent)
{
    if (FImage.isNull() || bitmap.isNull() || dest.Width() <= 0 || dest.Height() <= 0)
        return;
    TPaintScope scope(*this);
    // The key colour is masked on the source bitmap, before it is stretched.
    Painter().drawPixmap(dest.ToQRect(), transparent ? WithAutoTransparency(bitmap) : bitmap);
    Touch(dest.ToQRect());
}
