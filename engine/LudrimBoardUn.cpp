// A new game: a fresh board from the core, played by the game and written into the cells.
#include "engine/LudrimUn.h"


void TLudrim::NewGame()
{
    if (MoveRunning() || !HideHint())
        return;
    // The marker, the scores and the moves start again; the last value stays until the first move.
    TLudrimPosition start = Pos();
    start.SetMarker(0, 0);
    start.SetScore(0, 0);
    start.SetScore(1, 0);
    start.SetMovesMade(0);
    start.SetMover(0);
    FGame->NewGame(DrawBoard(start, BoardSide())); // shown by ShowNewBoard
}

void TLudrim::ShowNewBoard()
{
    if (!FireScore() || !Notify(OnNewGame) || !Tell(&TFollower::AfterNewGame))
        return;
    if (GenerateBoard())
        FireTurn() && FireHistory();
}

TLudrimPosition TLudrim::DrawBoard(TLudrimPosition Board, int Side)
{
    Board.SetSide(Side);
    FRandom.SeedFromClock();
    LudrimFillBoard(Board, FRandom);
    return Board;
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
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r) {
            SetCell(c, r, "00", clGreen, clSilver);
        }
}

// The core placed the value mix and the marker; every cell it filled gets its text here.
void TLudrim::FillBoard()
{
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r) {
            const TLudrimCell cell = Pos().Cell(c, r);
            if (cell != 0) {
                const std::string text = LudrimCellText(cell);
                SetCell(c, r, text, ValueColour(text), cell == kCellMarker ? clRed : clSilver);
            }
        }
}
