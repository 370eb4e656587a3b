// A new game: the state reset and a fresh board from the core, written into the cells.
#include "engine/LudrimUn.h"


void TLudrim::NewGame()
{
    if (MoveRunning())
        return;
    FComputerTimer->SetEnabled(false);
    if (!StopThinking() || !ResetGame() || !GenerateBoard())
        return;
    FSession.StartRecord();
    if (FireTurn() && FireHistory() && ComputerToMove())
        ScheduleComputerMove();
}

bool TLudrim::ResetGame()
{
    Pos().SetMarker(0, 0);
    Pos().SetScore(0, 0);
    Pos().SetScore(1, 0);
    Pos().SetMovesMade(0);
    if (!FireScore())
        return false;
    FSession.Begin();
    SetCurrentPlayer(0);
    return Notify(OnNewGame);
}

bool TLudrim::GenerateBoard()
{
    BeginUpdate();
    ClearBoard();
    FillBoard();
    EndUpdate();
    FFlashCol = MarkerCol();
    FFlashRow = MarkerRow();
    return ShowMarker();
}

void TLudrim::ClearBoard()
{
    Pos().ClearCells();
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r) {
            SetCell(c, r, "00", clGreen, clSilver);
        }
}

// The core places the value mix and the marker; every cell it filled gets its text here.
void TLudrim::FillBoard()
{
    FRandom.SeedFromClock();
    LudrimFillBoard(Pos(), FRandom);
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r) {
            const TLudrimCell cell = Pos().Cell(c, r);
            if (cell != 0) {
                const std::string text = LudrimCellText(cell);
                SetCell(c, r, text, ValueColour(text), cell == kCellMarker ? clRed : clSilver);
            }
        }
}
