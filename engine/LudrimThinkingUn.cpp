// The hint: the Expert search runs on a worker thread, so the window goes on; every move and every
// way a game stops cancels it.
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

bool TLudrim::Thinking() const
{
    for (int side = 0; side < 2; ++side) {
        const auto* computer = dynamic_cast<const TLudrimComputerPlayer*>(&FGame->Player(side));
        if (computer && computer->Thinking())
            return true;
    }
    return FHinter && !FHinter->Finished();
}

void TLudrim::ShowHint()
{
    if (!IsPlaying() || FMoveRunning || Session().PlayerType(CurrentPlayer()) != ptHuman)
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
