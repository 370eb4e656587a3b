/*
 * Keeps the background and weight of a line edit in step with its state. The setters and the focus
 * handlers change a field or Qt's read-only flag and then call Repaint, which picks the colour
 * through Recolour and draws at once. paintEvent picks it again, so a colour given straight to
 * SetColor gives way to the state's colour at the next paint.
 */
#include "controls/ColourEditUn.h"

#include "toolkit/gui/GraphicsUn.h"

#include <QKeyEvent>

TColourEdit::TColourEdit(QWidget* owner)
    : QLineEdit(owner), FActiveColour(clWindow), FInactiveColour(clInactiveCaptionText),
      FReadOnlyColour(clInfoBk), FColor(clWindow)
{
    SetColor(FInactiveColour);
}

void TColourEdit::SetActiveColour(TColor colour)
{
    FActiveColour = colour;
    Repaint();
}

void TColourEdit::SetInactiveColour(TColor colour)
{
    FInactiveColour = colour;
    Repaint();
}

void TColourEdit::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    Repaint();
}

void TColourEdit::SetModified(bool modified)
{
    setModified(modified);
    // The weight of a read-only edit stays as it is; only Qt's modified flag changes.
    if (!isReadOnly())
        SetBold(modified);
}

void TColourEdit::SetColor(TColor colour)
{
    FColor = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ToQColor(colour));
    setPalette(pal);
}

void TColourEdit::Recolour()
{
    // Read-only wins over focus, so a focused read-only edit shows FReadOnlyColour.
    if (isReadOnly())
        SetColor(FReadOnlyColour);
    else if (FHasFocus)
        SetColor(FActiveColour);
    else
        SetColor(FInactiveColour);
}

void TColourEdit::Repaint()
{
    Recolour();
    repaint();
}

void TColourEdit::SetBold(bool bold)
{
    QFont style = font();
    style.setBold(bold);
    style.setItalic(false);
    style.setUnderline(false);
    style.setStrikeOut(false);
    setFont(style);
}

void TColourEdit::focusInEvent(QFocusEvent* event)
{
    // Set before OnEnter runs, so the handler already finds HasFocus() true; the repaint comes
    // last to show what the handler changed.
    FHasFocus = true;
    QLineEdit::focusInEvent(event);
    if (OnEnter)
        OnEnter(this);
    Repaint();
}

void TColourEdit::focusOutEvent(QFocusEvent* event)
{
    // A read-only edit keeps its focus flag, so it shows the active colour once writable again.
    if (!isReadOnly())
        FHasFocus = false;
    QLineEdit::focusOutEvent(event);
    if (OnExit)
        OnExit(this);
    Repaint();
}

void TColourEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys without text, such as the arrows, bypass OnKeyPress and leave the weight alone.
    if (event->text().isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = event->text().at(0);
    if (OnKeyPress)
        OnKeyPress(this, key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key == event->text().at(0)) {
        QLineEdit::keyPressEvent(event);
    } else {
        // The handler replaced the character: with "a" typed and key set to "A", QLineEdit gets
        // the same key code and modifiers but the text "A".
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(key));
        QLineEdit::keyPressEvent(&changed);
    }
    if (!isReadOnly())
        SetBold(true);
}

void TColourEdit::paintEvent(QPaintEvent* event)
{
    // Every repaint, also the edit's own, shows the colour of the state.
    Recolour();
    QLineEdit::paintEvent(event);
}
