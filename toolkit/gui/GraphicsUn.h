#pragma once
// Colours and fonts between the program's values and Qt's.
#include "toolkit/ColourUn.h"

#include <QColor>
#include <QFont>

// 0x00BBGGRR to QColor; a system colour takes the matching role of the running style's palette.
QColor ToQColor(TColor colour);
// WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// colour, or the same hue made lighter (on a dark background) or darker (on a light one) until
// its text reads at kReadableContrast against background. Contrast is judged to one decimal,
// as it is quoted: the default green on the default light window (4.47:1) stays as it is.
constexpr double kReadableContrast = 4.5;
QColor ReadableOn(const QColor& colour, const QColor& background);
// Where the old "MS Sans Serif" face is missing, a face of its widths (not the wider stand-in
// fontconfig would pick) keeps texts inside the boxes they were fitted to.
void AddSansSerifFallbacks(QFont& font);
// A font by family with a character height in pixels (what the layouts give).
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);
