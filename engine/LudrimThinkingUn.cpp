// The searching computer players and the hint: the search runs on a worker thread while the
// computer's delay runs, so the window goes on; every way a game stops cancels it.
#include "engine/LudrimUn.h"

#include <QPainter>

namespace {

// A frame around one cell, drawn over the board and passing every mouse press through.
class THintFrame : public QWidget {
public:
    explicit THintFrame(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("HintFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    TGridCoord Cell{-1, -1};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::blue, 3));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

} // namespace

// The preferences say each player's level; the session holds it for the move about to be made.
TLudrimLevel TLudrim::LevelOf(int player)
{
    FSession.SetPlayerLevel(player, FPreferences->PlayerLevel(player));
    return FSession.PlayerLevel(player);
}

bool TLudrim::Thinking() const
{
    return FComputers[0]->Thinking() || FComputers[1]->Thinking() || (FHinter && !FHinter->Finished());
}

// Started with the computer's delay; the move is taken when the delay is over.
void TLudrim::StartThinking()
{
    const int player = CurrentPlayer();
    const TLudrimLevel level = LevelOf(player);
    if (level != TLudrimLevel::Classic)
        FComputers[player]->TurnBegins(Pos(), level);
}

// The search's budget is shorter than the delay, so this wait is normally over at once.
int TLudrim::TakeThoughtMove()
{
    const int player = CurrentPlayer();
    const int move = FComputers[player]->SearchDue(Pos(), FSession.PlayerLevel(player));
    return move >= 0 ? move : ChooseComputerMove();
}

bool TLudrim::StopThinking()
{
    for (const auto& computer : FComputers)
        computer->Cancel();
    return HideHint(); // cancels the hint's search too
}

void TLudrim::ShowHint()
{
    if (!IsPlaying() || FMoveRunning || FSession.PlayerType(CurrentPlayer()) != ptHuman)
        return;
    if (!FHinter)
        FHinter = std::make_unique<TLudrimJob>();
    // The engine waits for this work before it goes, and drops the posted answer once gone.
    FHinter->Start([this, position = Pos()](const std::atomic<bool>& cancel) {
        TLudrimComputer expert(TLudrimLevel::Expert);
        const int move = expert.Choose(position, &cancel);
        if (cancel || move < 0)
            return;
        QMetaObject::invokeMethod(this, [this, move, position] { HintFound(move, position); }, Qt::QueuedConnection);
    });
}

void TLudrim::HintFound(int move, TLudrimPosition position)
{
    // A hint for a position no longer shown is of no use.
    if (!(position == Pos()) || FMoveRunning || !IsPlaying())
        return;
    if (!FHintFrame)
        FHintFrame = new THintFrame(this);
    auto frame = static_cast<THintFrame*>(FHintFrame);
    frame->Cell = {Pos().LineCol(move), Pos().LineRow(move)};
    frame->setGeometry(CellRect(frame->Cell.Col, frame->Cell.Row).ToQRect());
    frame->show();
    frame->raise();
    if (Notify(OnHintChanged))
        Tell(&TFollower::AfterHintChanged);
}

TGridCoord TLudrim::HintCell() const
{
    if (!FHintFrame || FHintFrame->isHidden())
        return {-1, -1};
    return static_cast<THintFrame*>(FHintFrame)->Cell;
}

bool TLudrim::HideHint()
{
    if (FHinter)
        FHinter->Cancel();
    if (!FHintFrame || FHintFrame->isHidden())
        return true;
    FHintFrame->hide();
    return Notify(OnHintChanged) && Tell(&TFollower::AfterHintChanged);
}
