#include "app/BoardKeysUn.h"

#include "engine/LudrimAccessibleUn.h"
#include "engine/LudrimUn.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

TBoardKeys::TBoardKeys(TLudrim* engine) : QObject(engine), FEngine(engine)
{
    // Tab reaches the board; a click does not focus it, so a click that takes nothing shows nothing.
    engine->setFocusPolicy(Qt::TabFocus);
    engine->installEventFilter(this);
    HookEngine();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TBoardKeys::FocusWindowChanged);
}

void TBoardKeys::HookEngine()
{
    TLudrim::TFollower follower;
    follower.AfterTurn = [this](QObject*, int) { Refresh(true); };
    follower.BeforeGameOver = [this](QObject*) { Hide(); };
    follower.BeforeSizeChanged = [this](QObject*) { Hide(); };
    // A press on the board is seen in eventFilter, where its place is known.
    FEngine->Follow(this, std::move(follower));
}

TGridCoord TBoardKeys::Frame() const
{
    return FEngine ? FEngine->FocusFrame() : TGridCoord{};
}

bool TBoardKeys::PersonToMove() const
{
    if (!FEngine->IsPlaying())
        return false;
    const TPlayerType mover = FEngine->CurrentPlayer() == 0 ? FEngine->Player1Type() : FEngine->Player2Type();
    return mover == ptHuman && FEngine->PersonPlaysHere(FEngine->CurrentPlayer());
}

bool TBoardKeys::InLine(TGridCoord cell) const
{
    const TLudrimLine line = FEngine->CurrentLine();
    return line.DCol != 0 ? cell.Row == line.Row : cell.Col == line.Col;
}

bool TBoardKeys::PressTakes(int x, int y) const
{
    const TGridCoord cell = FEngine->CellAtPoint(x, y);
    return FEngine->MayTakeCell(cell.Col, cell.Row);
}

TGridCoord TBoardKeys::NextAvailable(TGridCoord from, int step) const
{
    const TLudrimLine line = FEngine->CurrentLine();
    const int side = FEngine->BoardSide();
    int at = line.DCol != 0 ? from.Col : from.Row;
    for (int i = 0; i < side; ++i) {
        at = (at + step + side) % side;
        const TGridCoord cell{line.Col + at * line.DCol, line.Row + at * line.DRow};
        if (FEngine->IsCellAvailable(cell.Col, cell.Row))
            return cell;
    }
    return TGridCoord{};
}

void TBoardKeys::Refresh(bool takeFocus)
{
    if (!FEngine)
        return;
    if (!PersonToMove()) {
        Hide();
        return;
    }
    if (takeFocus)
        FEngine->setFocus(Qt::OtherFocusReason);
    if (!FKeyboardInUse) {
        Hide();
        return;
    }
    TGridCoord cell = Frame();
    if (cell.Col < 0 || !InLine(cell) || !FEngine->IsCellAvailable(cell.Col, cell.Row))
        cell = NextAvailable({FEngine->MarkerCol(), FEngine->MarkerRow()}, 1);
    FEngine->SetFocusFrame(cell);
}

void TBoardKeys::Hide()
{
    if (FEngine)
        FEngine->SetFocusFrame(TGridCoord{});
}

void TBoardKeys::UseKeyboard()
{
    FKeyboardInUse = true;
    if (!FEngine->MoveRunning())
        Refresh(false);
}

// A question or a dialog has closed when the modal window that took the keyboard from the board
// is hidden. Without a window manager nothing gives the keyboard back to the board's window, and
// with one the window's focus may land on a button: the board takes it back either way.
void TBoardKeys::FocusWindowChanged(QWindow* now)
{
    const QPointer<QWindow> before = FFocusWindow;
    FFocusWindow = now;
    if (!FFocusAway)
        return;
    if (before && !before->isVisible() && before->modality() != Qt::NonModal && FEngine &&
        now == FEngine->window()->windowHandle())
        QTimer::singleShot(0, this, [this] { GiveFocusBack(); });
}

void TBoardKeys::ModalVisibleChanged(bool visible)
{
    if (!visible)
        QTimer::singleShot(0, this, [this] { GiveFocusBack(); });
}

void TBoardKeys::GiveFocusBack()
{
    if (!FEngine || !FFocusAway || QApplication::activeModalWidget())
        return;
    QWidget* window = FEngine->window();
    QWidget* active = QApplication::activeWindow();
    if (!window->isVisible() || (active && active != window && active->isVisible()))
        return; // another window of the program has the keyboard
    if (active != window)
        window->activateWindow();
    if (FEngine->isVisible() && FEngine->isEnabled())
        FEngine->setFocus(Qt::ActiveWindowFocusReason);
}

bool TBoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The engine is this object's parent; comparing with it needs no cast of a widget that may be
    // in the middle of its destruction (it still sends focus and hide events then).
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::KeyPress: return KeyPressed(static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress: {
            // A click that takes a cell starts the move's flash: the frame goes first. A click by
            // the mouse ends the keyboard's use; one that takes nothing leaves everything as it was.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (PressTakes(at.x(), at.y())) {
                Hide();
                if (!FTakingByKey)
                    FKeyboardInUse = false;
            }
            break;
        }
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            FFocusAway = false;
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                UseKeyboard();
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            FFocusAway = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            // A question or a dialog took the keyboard: the board takes it back once that is
            // hidden (it may be already, when it was answered at once).
            QWindow* taker = QGuiApplication::focusWindow();
            if (FFocusAway && taker && taker->modality() != Qt::NonModal) {
                connect(taker, &QWindow::visibleChanged, this, &TBoardKeys::ModalVisibleChanged,
                        Qt::UniqueConnection);
                if (!taker->isVisible())
                    ModalVisibleChanged(false);
            }
            break;
        }
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Every arrow, Enter and Space stays with the board, framed or not: none reaches another control.
// The first of them only shows the frame, where the next ones act.
bool TBoardKeys::KeyPressed(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    // R reads out what a glance shows: the scores, whose turn it is and the mover's line.
    if (event->key() == Qt::Key_R) {
        if (TLudrimAnnouncer* announcer = TLudrimAnnouncer::Of(FEngine))
            announcer->ReadAloud();
        return true;
    }
    const bool horizontal = FEngine->CurrentLine().DCol != 0;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left: step = horizontal ? -1 : 0; break;
    case Qt::Key_Right: step = horizontal ? 1 : 0; break;
    case Qt::Key_Up: step = horizontal ? 0 : -1; break;
    case Qt::Key_Down: step = horizontal ? 0 : 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: step = 2; break;
    default: return false;
    }
    const bool shown = Frame().Col >= 0;
    UseKeyboard();
    if (!shown)
        return true;
    if (step == 2)
        TakeFramedCell();
    else if (step != 0)
        FEngine->SetFocusFrame(NextAvailable(Frame(), step));
    return true;
}

// The framed cell is taken by a click on it, so that the move is the mouse's in every respect.
void TBoardKeys::TakeFramedCell()
{
    const TGridCoord cell = Frame();
    if (cell.Col < 0)
        return;
    const QPointF centre = FEngine->CellRect(cell.Col, cell.Row).ToQRect().center();
    const QPointF global = FEngine->mapToGlobal(centre);
    QPointer<TLudrim> engine = FEngine;
    QPointer<TBoardKeys> self = this;
    FTakingByKey = true;
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(engine, &press);
    if (!engine || !self)
        return;
    FTakingByKey = false;
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(engine, &release);
}
