#include "app/BoardKeysUn.h"

#include "engine/LudrimUn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

TBoardKeys::TBoardKeys(TLudrim* engine) : QObject(engine), FEngine(engine)
{
    engine->setFocusPolicy(Qt::StrongFocus);
    engine->installEventFilter(this);
    HookEngine();
}

void TBoardKeys::HookEngine()
{
    TLudrim::TFollower follower;
    follower.AfterTurn = [this](QObject*, int) { Refresh(true); };
    follower.BeforeGameOver = [this](QObject*) { Hide(); };
    follower.BeforeSizeChanged = [this](QObject*) { Hide(); };
    // A click starts a move's flash: the frame goes first, and comes back if nothing was taken.
    follower.BeforeMouseDown = [this](QObject*) { Hide(); };
    follower.AfterMouseDown = [this](QObject*) { Refresh(false); };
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
    return mover == ptHuman;
}

bool TBoardKeys::InLine(TGridCoord cell) const
{
    const TLudrimLine line = FEngine->CurrentLine();
    return line.DCol != 0 ? cell.Row == line.Row : cell.Col == line.Col;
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
    TGridCoord cell = Frame();
    if (cell.Col < 0 || !InLine(cell) || !FEngine->IsCellAvailable(cell.Col, cell.Row))
        cell = NextAvailable({FEngine->MarkerCol(), FEngine->MarkerRow()}, 1);
    FEngine->SetFocusFrame(cell);
    if (takeFocus && cell.Col >= 0)
        FEngine->setFocus(Qt::OtherFocusReason);
}

void TBoardKeys::Hide()
{
    if (FEngine)
        FEngine->SetFocusFrame(TGridCoord{});
}

bool TBoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The engine is this object's parent; comparing with it needs no cast of a widget that may be
    // in the middle of its destruction (it still sends focus and hide events then).
    if (event->type() == QEvent::KeyPress && watched == parent())
        return KeyPressed(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

// Every arrow, Enter and Space stays with the board, framed or not: none reaches another control.
bool TBoardKeys::KeyPressed(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    const bool horizontal = FEngine->CurrentLine().DCol != 0;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left: step = horizontal ? -1 : 0; break;
    case Qt::Key_Right: step = horizontal ? 1 : 0; break;
    case Qt::Key_Up: step = horizontal ? 0 : -1; break;
    case Qt::Key_Down: step = horizontal ? 0 : 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: TakeFramedCell(); return true;
    default: return false;
    }
    if (step != 0 && Frame().Col >= 0)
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
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(engine, &press);
    if (!engine)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(engine, &release);
}
