// The engine in time: the flash of every move, and the game's clock on the board's computer timer.
#include "engine/LudrimUn.h"

#include <QCoreApplication>

// The game's clock: the computer's delay runs on the board's computer timer.
class TLudrim::TClock : public TLudrimGameClock {
public:
    explicit TClock(TLudrim* Board) : FTimer(std::make_unique<TTimer>())
    {
        FTimer->SetEnabled(false);
        FTimer->OnTimer = [this, Board](TTimer*) {
            if (Board->FMoveRunning)
                return; // the timer stays on: the move follows once this one is over
            FTimer->SetEnabled(false);
            const std::function<void()> due = FDue; // the call may start the clock again
            if (due)
                Board->RunHandler(due);
        };
    }
    void Start(int Ms, std::function<void()> Due) override
    {
        FDue = std::move(Due);
        if (FTimer->Interval() != Ms)
            FTimer->SetInterval(Ms);
        FTimer->SetEnabled(true);
    }
    void Stop() override { FTimer->SetEnabled(false); }
    bool Running() const override { return FTimer->Enabled(); }
    TTimer* Timer() const { return FTimer.get(); }

private:
    std::unique_ptr<TTimer> FTimer;
    std::function<void()> FDue;
};

std::unique_ptr<TLudrimGameClock> TLudrim::MakeClock()
{
    auto clock = std::make_unique<TClock>(this);
    FComputerTimer = clock->Timer();
    return clock;
}

void TLudrim::SetFlashInterval(int ms)
{
    FFlashTimer->SetInterval(ms);
}

void TLudrim::SetComputerDelay(int ms)
{
    FComputerTimer->SetInterval(ms);
    FGame->SetComputerDelay(ms);
}

bool TLudrim::RunFlash(int Col, int Row)
{
    FFlashCol = Col;
    FFlashRow = Row;
    FFlashCount = 5;
    FFlashTimer->SetEnabled(true);
    const TAlive alive(this);
    // Block in the event loop until the next event: the window keeps painting and taking
    // input while the move costs next to no processor time.
    while (alive && !FDestroying && FFlashCount > 0 && !QCoreApplication::closingDown())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!alive || FDestroying)
        return false;
    FFlashTimer->SetEnabled(false);
    return FFlashCount <= 0;
}

void TLudrim::FlashTick()
{
    FFlashTimer->SetEnabled(false);
    if (FFlashCount <= 0)
        return;
    SetCellColour(FFlashCol, FFlashRow, FFlashCount % 2 != 0 ? clRed : clYellow);
    --FFlashCount;
    FFlashTimer->SetEnabled(true);
}

void TLudrim::ScheduleComputerMove()
{
    if (IsPlaying())
        ShowMarker();
}
