/*
 * Turns the program's colour values into QColor, adjusts text colours for contrast and sets up
 * fonts. ReadableOn rests on ContrastRatio, which compares the Luminance of two colours, itself a
 * weighted sum of linearised channels.
 */
#include "toolkit/gui/GraphicsUn.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {
QColor SystemColour(int index)
{
    // The palette is read on each call, so a changed palette shows the next time a colour is
    // converted.
    const QPalette pal = QApplication::palette();
    switch (index) {
    case 1: return pal.color(QPalette::Window);          // desktop background
    case 2: return pal.color(QPalette::Highlight);       // active caption
    case 3: return pal.color(QPalette::Mid);             // inactive caption
    case 4: return pal.color(QPalette::Window);          // menu
    case 5: return pal.color(QPalette::Base);            // window
    case 6: return pal.color(QPalette::Shadow);          // window frame
    case 7: return pal.color(QPalette::WindowText);      // menu text
    case 8: return pal.color(QPalette::Text);            // window text
    case 9: return pal.color(QPalette::HighlightedText); // caption text
    case 12: return pal.color(QPalette::Dark);           // application work space
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);         // button face
    case 16: return pal.color(QPalette::Dark);           // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Disabled, QPalette::WindowText);
    case 20: return pal.color(QPalette::Light);          // button highlight
    case 21: return pal.color(QPalette::Shadow);
    case 22: return pal.color(QPalette::Midlight);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}
} // namespace

QColor ToQColor(TColor colour)
{
    // For a system colour the low byte is the index into the palette roles, not a red value.
    if (IsSystemColour(colour))
        return SystemColour(colour & 0xFF);
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

namespace {
// Undoes the sRGB transfer curve, so that the weights in Luminance apply to linear light.
double Channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The larger value goes on top, so the order of arguments does not matter. The 0.05 keeps
    // black from dividing by zero; white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background)
{
    // 4.47 becomes 44.7, rounds to 45 and passes; 4.44 rounds to 44 and is adjusted. The loop
    // below compares without rounding.
    if (std::round(ContrastRatio(colour, background) * 10) >= kReadableContrast * 10)
        return colour;
    // Towards white on a dark background, towards black on a light one, keeping the hue.
    const bool darkBackground = Luminance(background) < 0.18;
    const float hue = colour.hslHueF();
    const float saturation = colour.hslSaturationF();
    float lightness = colour.lightnessF();
    QColor result = colour;
    // A hundred steps of 0.01 span the whole lightness range, so the loop ends even if the target
    // is not met.
    for (int step = 0; step < 100 && ContrastRatio(result, background) < kReadableContrast; ++step) {
        lightness = std::clamp(lightness + (darkBackground ? 0.01f : -0.01f), 0.0f, 1.0f);
        // Greys report a hue of -1; 0 can replace it because their saturation is zero.
        result = QColor::fromHslF(hue < 0 ? 0 : hue, saturation, lightness);
    }
    return result;
}

void AddSansSerifFallbacks(QFont& font)
{
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}

QFont PixelFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    // pixelHeight must be above zero, as QFont ignores other sizes.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
