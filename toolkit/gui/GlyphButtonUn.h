#pragma once
// A push button with one of the style's standard pictures. The picture is looked up when the
// button is first shown: windows built at start and kept hidden pay no icon-theme look-up.
#include <QPushButton>
#include <QStyle>

class QRect;
class QString;

class TGlyphButton : public QPushButton {
public:
    TGlyphButton(QStyle::StandardPixmap glyph, const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStyle::StandardPixmap FGlyph;
    bool FGlyphLoaded = false;
};

// A named glyph button at a fixed pixel place.
TGlyphButton* MakeGlyphButton(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                              QStyle::StandardPixmap glyph);
