/*
 * Builds push buttons that fetch their style icon on the first show event and then let QPushButton
 * handle the event.
 */
#include "toolkit/gui/GlyphButtonUn.h"

#include <QRect>
#include <QString>

TGlyphButton::TGlyphButton(QStyle::StandardPixmap glyph, const QString& text, QWidget* parent)
    : QPushButton(text, parent), FGlyph(glyph)
{
}

void TGlyphButton::showEvent(QShowEvent* event)
{
    if (!FGlyphLoaded) {
        // Later shows skip the look-up, so an icon set in the meantime is kept.
        FGlyphLoaded = true;
        setIcon(style()->standardIcon(FGlyph, nullptr, this));
    }
    QPushButton::showEvent(event);
}

TGlyphButton* MakeGlyphButton(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                              QStyle::StandardPixmap glyph)
{
    auto button = new TGlyphButton(glyph, text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}
