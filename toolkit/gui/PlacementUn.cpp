#include "toolkit/gui/PlacementUn.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include <algorithm>

namespace {

int CentredStart(int length, int aroundStart, int aroundLength, int areaStart, int areaLength)
{
    const int start = aroundStart + (aroundLength - length) / 2;
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

QMargins OwnFrame(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect Desktop(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void MoveFrame(QWidget* window, const QRect& around, const QRect& area)
{
    const QMargins margins = FrameMarginsOf(window);
    const QSize frame = window->size().grownBy(margins);
    // A window's position is that of its frame's top-left corner.
    window->move(CentredFrame(frame, around, area).topLeft());
}

// Centres its window on the window's owner as the window opens.
class TOwnerCentring : public QObject {
public:
    explicit TOwnerCentring(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto window = static_cast<QWidget*>(watched);
            CentreOnWindow(window, window->parentWidget());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QRect CentredFrame(const QSize& frame, const QRect& around, const QRect& area)
{
    return {CentredStart(frame.width(), around.left(), around.width(), area.left(), area.width()),
            CentredStart(frame.height(), around.top(), around.height(), area.top(), area.height()), frame.width(),
            frame.height()};
}

QMargins FrameMarginsOf(const QWidget* window)
{
    const QMargins own = OwnFrame(window);
    if (!own.isNull())
        return own;
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown != window && shown->isVisible() && !(shown->windowFlags() & Qt::FramelessWindowHint)) {
            const QMargins theirs = OwnFrame(shown);
            if (!theirs.isNull())
                return theirs;
        }
    }
    return {};
}

QRect PlaceOf(const QWidget* window)
{
    return QRect(window->geometry()).marginsAdded(FrameMarginsOf(window));
}

void CentreOnDesktop(QWidget* window)
{
    const QRect desktop = Desktop(window);
    MoveFrame(window, desktop, desktop);
}

void CentreOnWindow(QWidget* window, const QWidget* owner)
{
    if (!owner) {
        CentreOnDesktop(window);
        return;
    }
    MoveFrame(window, PlaceOf(owner), Desktop(owner));
}

void OpenCentredOnOwner(QWidget* dialog)
{
    new TOwnerCentring(dialog);
}

TDesktopMessageBox::TDesktopMessageBox(Icon icon, const QString& title, const QString& text,
                                       StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent)
{
}

void TDesktopMessageBox::showEvent(QShowEvent* event)
{
    // The box settles its size as it shows; it is placed after that, before it appears.
    QMessageBox::showEvent(event);
    CentreOnDesktop(this);
}
