// The engine in time: the flash of every move and the computer's delay.
#include "engine/LudrimUn.h"

#include <QCoreApplication>

void TLudrim::SetFlashInterval(int ms)
{
    FFlashTimer->SetInterval(ms);
}

void TLudrim::SetComputerDelay(int ms)
{
    FComputerTimer->SetInterval(ms);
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
    if (!IsPlaying())
        return;
    if (!ShowMarker())
        return;
    FComputerTimer->SetEnabled(true);
    StartThinking();
}

void TLudrim::ComputerMoveDue()
{
    if (MoveRunning())
        return; // the timer stays on: the move follows once this one is over
    FComputerTimer->SetEnabled(false);
    // A game stopped, restarted or handed to a person during the delay gets no move.
    if (!ComputerToMove())
        return;
    const int i = LevelOf(CurrentPlayer()) == TLudrimLevel::Classic ? ChooseComputerMove() : TakeThoughtMove();
    if (i < 0)
        CheckGameOver();
    else
        MakeMove(i);
}
