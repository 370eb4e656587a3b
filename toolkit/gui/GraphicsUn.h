#pragma once
// Colours and fonts between the program's values and Qt's.
#include "toolkit/ColourUn.h"

#include <QColor>
#include <QFont>

// 0x00BBGGRR to QColor; a system colour takes the matching role of the running style's palette.
QColor ToQColor(TColor colour);
// A font by family with a character height in pixels (what the layouts give).
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);
