#pragma once
// A one-line edit whose background tells whether it has the focus or is read-only, and whose
// text turns bold once the user types into it.
#include "toolkit/ColourUn.h"

#include <QLineEdit>

#include <functional>

class TColourEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TColourEdit(QWidget* owner = nullptr);

    TColor ActiveColour() const { return FActiveColour; }
    void SetActiveColour(TColor colour);
    TColor InactiveColour() const { return FInactiveColour; }
    void SetInactiveColour(TColor colour);
    // Stored only: the shown colour follows at the next repaint.
    TColor ReadOnlyColour() const { return FReadOnlyColour; }
    void SetReadOnlyColour(TColor colour) { FReadOnlyColour = colour; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly);
    bool Modified() const { return isModified(); }
    void SetModified(bool modified);

    // The background colour shown now.
    TColor Color() const { return FColor; }
    void SetColor(TColor colour);
    bool HasFocus() const { return FHasFocus; }

    // Recolours by the state, then repaints at once.
    void Repaint();

    std::function<void(QObject* sender)> OnEnter;
    std::function<void(QObject* sender)> OnExit;
    // A typed character; setting key to 0 swallows it.
    std::function<void(QObject* sender, QChar& key)> OnKeyPress;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Recolour();
    void SetBold(bool bold);

    TColor FActiveColour;
    TColor FInactiveColour;
    TColor FReadOnlyColour;
    TColor FColor;
    bool FHasFocus = false;
};
