#include "toolkit/gui/PlacementUn.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int kMaxFrameSide = 100;

int CentredStart(int length, int aroundStart, int aroundLength, int areaStart, int areaLength)
{
    const int start = aroundStart + (aroundLength - length) / 2;
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// The window's frame as the window system reports it; none while it reports no sensible one
// (a window being framed or unframed passes through odd sizes).
QMargins OwnFrame(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    for (const int side : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        if (side < 0 || side > kMaxFrameSide)
            return {};
    return margins;
}

QRect Desktop(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Where a window is to stand: the rectangle to centre it on and the area to keep it in.
using TPlaceRule = std::function<std::pair<QRect, QRect>()>;

// Sets the window's own rectangle inside the frame: until a window manager has framed the
// window once, the toolkit takes a position as the window's own, not its frame's.
void MoveFrame(QWidget* window, const TPlaceRule& rule)
{
    const QMargins margins = FrameMarginsOf(window);
    const auto [around, area] = rule();
    const QRect frame = CentredFrame(window->size().grownBy(margins), around, area);
    window->setGeometry(frame.marginsRemoved(margins));
}

const char* const kPlaceProperty = "ludrimPlace";
constexpr int kSettleMs = 250;

// Notes the window's frame as its place once a window manager has framed it, so that the
// place is known after the window is hidden (the frame goes with the window).
void KeepPlace(QWidget* window)
{
    const QMargins frame = OwnFrame(window);
    if (window->isVisible() && !frame.isNull())
        window->setProperty(kPlaceProperty, window->geometry().marginsAdded(frame));
}

// Keeps the place of a window the player moves.
class TPlaceKeeper : public QObject {
public:
    explicit TPlaceKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    static void Watch(QWidget* window)
    {
        for (QObject* child : window->children())
            if (dynamic_cast<TPlaceKeeper*>(child))
                return;
        new TPlaceKeeper(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            KeepPlace(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

// A window opening before its frame is known is placed with a guessed frame (that of another
// window, or none for the first window of all); once a window manager has framed it, it is
// placed again when the frame differs.
void PlaceFrame(QWidget* window, const TPlaceRule& rule, bool settle)
{
    TPlaceKeeper::Watch(window);
    const bool framed = !OwnFrame(window).isNull();
    const QMargins guessed = FrameMarginsOf(window);
    MoveFrame(window, rule);
    if (!settle || framed)
        return;
    QPointer<QWidget> guard(window);
    QTimer::singleShot(kSettleMs, window, [guard, rule, guessed] {
        if (!guard || !guard->isVisible() || OwnFrame(guard).isNull())
            return;
        if (OwnFrame(guard) != guessed)
            MoveFrame(guard, rule);
        KeepPlace(guard);
    });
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
    if (window->isVisible())
        return window->geometry().marginsAdded(FrameMarginsOf(window));
    // Hidden: where it stood when last shown; never shown yet: where it has been put, frame
    // and all (it is placed as a frame).
    const QVariant kept = window->property(kPlaceProperty);
    if (kept.isValid())
        return kept.toRect();
    if (!window->testAttribute(Qt::WA_WState_Created))
        return window->geometry();
    return window->geometry().marginsAdded(FrameMarginsOf(window));
}

void CentreOnDesktop(QWidget* window)
{
    PlaceFrame(window, [window] {
        const QRect desktop = Desktop(window);
        return std::pair(desktop, desktop);
    }, window->isVisible());
}

void CentreOnWindow(QWidget* window, const QWidget* owner)
{
    if (!owner) {
        CentreOnDesktop(window);
        return;
    }
    QPointer<const QWidget> guard(owner);
    PlaceFrame(window, [window, guard] {
        return guard ? std::pair(PlaceOf(guard), Desktop(guard)) : std::pair(Desktop(window), Desktop(window));
    }, window->isVisible());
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
