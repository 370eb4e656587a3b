#pragma once
// A drawing surface over a back-buffer image. Pen, brush and font persist from one operation
// to the next. Pixel rules: Rectangle(l, t, r, b) covers l..r-1 x t..b-1 with its one-pixel
// outline inside; LineTo leaves out its end point. Shapes are drawn without antialiasing.
#include "toolkit/ColourUn.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;

// A rectangle as the drawing operations take it: Right and Bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    friend bool operator==(const TRect&, const TRect&) = default;
};

class TCanvas {
public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Holds one painter on the back buffer for every operation while it lives, so a whole
    // paint makes one painter instead of one per shape. Nests; SetSize must not run inside.
    class TPaintScope {
    public:
        explicit TPaintScope(TCanvas& canvas);
        ~TPaintScope();
        TPaintScope(const TPaintScope&) = delete;
        TPaintScope& operator=(const TPaintScope&) = delete;

    private:
        TCanvas& FCanvas;
    };

    // The back buffer; SetSize keeps the pixels that still fit.
    QImage& Image() { return FImage; }
    const QImage& Image() const { return FImage; }
    void SetSize(int width, int height);

    TColor PenColour() const { return FPenColour; }
    void SetPenColour(TColor colour) { FPenColour = colour; }
    int PenWidth() const { return FPenWidth; }
    void SetPenWidth(int width) { FPenWidth = width; }
    TColor BrushColour() const { return FBrushColour; }
    void SetBrushColour(TColor colour) { FBrushColour = colour; }

    // The drawing font: face and style, a point size or a pixel (character cell) height,
    // whichever was set last, and its colour.
    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& font);
    void SetFontSize(int points);
    void SetFontHeight(int pixels);
    int FontSize() const;
    TColor FontColour() const { return FFontColour; }
    void SetFontColour(TColor colour) { FFontColour = colour; }

    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    void MoveTo(int x, int y) { FPenPos = QPoint(x, y); }
    void LineTo(int x, int y);
    QPoint PenPos() const { return FPenPos; }

    QSize TextExtent(const QString& text) const;
    // Top-left corner at (x, y); the text's box is filled with the brush first.
    void TextOut(int x, int y, const QString& text);

    // Transparent: the colour of the bitmap's bottom-left pixel is left out.
    void Draw(int x, int y, const QPixmap& bitmap, bool transparent = false);
    void StretchDraw(const TRect& dest, const QPixmap& bitmap, bool transparent = false);

    // The bounding box of everything drawn since the last call; empty if nothing was.
    QRect TakeDrawnRect();

private:
    // A text's measures in one font: its advance box and the box its glyphs cover.
    struct TTextMeasures {
        QSize Extent;
        QRect Bounds; // relative to the base line's start
        int Ascent = 0;
    };
    struct TFontMeasures;

    void Touch(const QRect& area);
    const TTextMeasures& Measure(const QString& text) const;
    QPainter& Painter();
    void FontChanged() { FFontMeasures = nullptr; }

    QImage FImage;
    std::unique_ptr<QPainter> FPainter; // while a TPaintScope lives
    int FPaintScopes = 0;
    // Measures per font and text: cell texts and the fitting sample repeat endlessly.
    mutable QHash<QString, std::shared_ptr<TFontMeasures>> FMeasureCache;
    mutable TFontMeasures* FFontMeasures = nullptr; // the current font's entry
    QRect FDrawn;
    TColor FPenColour;
    int FPenWidth = 1;
    TColor FBrushColour;
    QFont FFont;
    TColor FFontColour;
    QPoint FPenPos;
};
