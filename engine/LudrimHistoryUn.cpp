// Undo and redo on screen: the session steps its cursor; the board is painted again from the
// position it shows, then the same events follow as after a move.
#include "engine/LudrimUn.h"

bool TLudrim::MayStepHistory() const
{
    return !FMoveRunning && FSession.Recording() && IsPlaying() &&
           FSession.PlayerType(CurrentPlayer()) == ptHuman;
}

bool TLudrim::CanUndo() const
{
    return !FMoveRunning && FSession.CanUndo();
}

bool TLudrim::CanRedo() const
{
    return !FMoveRunning && FSession.CanRedo();
}

void TLudrim::UndoMove()
{
    if (!CanUndo() || !HideHint())
        return;
    FSession.Undo();
    ShowSteppedPosition();
}

void TLudrim::RedoMove()
{
    if (!CanRedo() || !HideHint())
        return;
    FSession.Redo();
    ShowSteppedPosition();
}

void TLudrim::ShowSteppedPosition()
{
    PaintPosition();
    if (FireScore() && FireTurn() && FireHistory() && ComputerToMove())
        ScheduleComputerMove();
}

void TLudrim::PaintPosition()
{
    FTurnPassing = false;
    const TColor markerColour = CurrentPlayer() == 0 ? FPreferences->Player1Colour() : FPreferences->Player2Colour();
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r) {
            const std::string text = LudrimCellText(Pos().Cell(c, r));
            const TColor font = LudrimValueColour(text);
            const TColor fill = LudrimCellFill(Pos(), c, r, markerColour);
            if (GetCellText(c, r) != text)
                SetCellText(c, r, text);
            if (GetCellImageIndex(c, r) != -1)
                SetCellImageIndex(c, r, -1);
            if (GetCellFontColour(c, r) != font)
                SetCellFontColour(c, r, font);
            if (GetCellColour(c, r) != fill)
                SetCellColour(c, r, fill);
        }
    FFlashCol = MarkerCol();
    FFlashRow = MarkerRow();
    FPossibleMoves = CountPossibleMoves();
}

void TLudrim::ShowGame(const TLudrimPosition& Start, const TLudrimMoveRecord& Record)
{
    if (FMoveRunning)
        return;
    FComputerTimer->SetEnabled(false);
    if (!StopThinking() || !HideHint())
        return;
    const bool resized = Start.Side() != BoardSide() || BoardSideOf(FGameSize) != Start.Side();
    if (resized)
        ResizeBoard(Start.Side());
    FSession.NewGame(Start);
    for (const TLudrimRecordedMove& move : Record)
        FSession.Play(move.Index, false);
    if (resized) {
        // Cells of another size: the whole board is drawn again, not only the cells that changed.
        BeginUpdate();
        PaintPosition();
        EndUpdate();
    } else {
        PaintPosition();
    }
    if (!Notify(OnNewGame) || !FireScore() || !FireTurn() || !FireHistory())
        return;
    CheckGameOver();
}

void TLudrim::StopGame()
{
    if (FMoveRunning || !IsPlaying())
        return;
    FSession.Stop();
    EndGame();
}

bool TLudrim::FireHistory()
{
    return Notify(OnHistoryChanged) && Tell(&TFollower::AfterHistoryChanged);
}
