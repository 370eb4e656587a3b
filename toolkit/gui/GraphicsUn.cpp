#include "toolkit/gui/GraphicsUn.h"

#include <QApplication>
#include <QPalette>

namespace {
QColor SystemColour(int index)
{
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
    if (IsSystemColour(colour))
        return SystemColour(colour & 0xFF);
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QFont PixelFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
