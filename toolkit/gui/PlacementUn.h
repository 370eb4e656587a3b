#pragma once
// Where a window opens: centred on the desktop or on another window's place, and whole on the
// screen. A window's place is its frame (title bar and borders included) as the window manager
// draws it; without a window manager the frame is the window itself.
#include <QMargins>
#include <QMessageBox>
#include <QRect>
#include <QSize>

class QWidget;

// The rectangle of a frame of the given size centred on the rectangle around, moved just enough
// to lie inside area; a frame larger than the area starts at its top or left edge.
QRect CentredFrame(const QSize& frame, const QRect& around, const QRect& area);

// The frame around a window: its own once it has been shown with one, otherwise that of a
// shown window of the program, otherwise none.
QMargins FrameMarginsOf(const QWidget* window);

// A window's place: its frame rectangle on the screen (also while it is hidden).
QRect PlaceOf(const QWidget* window);

// Puts the window's frame in the middle of the desktop (the screen's free area).
void CentreOnDesktop(QWidget* window);

// Puts the window's frame in the middle of owner's place, kept on owner's screen; without
// an owner, in the middle of the desktop.
void CentreOnWindow(QWidget* window, const QWidget* owner);

// Makes a ready-made dialog (file or colour chooser) open centred on its owner every time.
void OpenCentredOnOwner(QWidget* dialog);

// A message box that opens in the middle of the desktop.
class TDesktopMessageBox : public QMessageBox {
    Q_OBJECT
public:
    TDesktopMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons = NoButton,
                       QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
