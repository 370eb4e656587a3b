// A whole position on screen: a step of undo or redo, a game shown or loaded; the board is painted
// again from the game's position, then the events follow.
#include "engine/LudrimUn.h"

bool TLudrim::MayStepHistory() const
{
    return !FMoveRunning && Session().Recording() && IsPlaying() && Session().PlayerType(CurrentPlayer()) == ptHuman;
}

bool TLudrim::CanUndo() const
{
    return !FMoveRunning && FGame->CanUndo();
}

bool TLudrim::CanRedo() const
{
    return !FMoveRunning && FGame->CanRedo();
}

void TLudrim::UndoMove()
{
    if (!CanUndo() || !HideHint())
        return;
    FGame->Undo(); // shown by ShowPosition
}

void TLudrim::RedoMove()
{
    if (!CanRedo() || !HideHint())
        return;
    FGame->Redo();
}

void TLudrim::ShowPosition(TLudrimShown Why)
{
    FTurnPassing = false;
    switch (Why) {
    case TLudrimShown::NewGame:
        ShowNewBoard();
        return;
    case TLudrimShown::Loaded:
        ResumeLoadedGame();
        return;
    case TLudrimShown::Shown:
        if (FShowResized) {
            // Cells of another size: the whole board is drawn again, not only the cells that changed.
            BeginUpdate();
            PaintPosition();
            EndUpdate();
        } else {
            PaintPosition();
        }
        if (Notify(OnNewGame) && FireScore() && FireTurn() && FireHistory())
            CheckGameOver();
        return;
    case TLudrimShown::Stepped:
        // A step of undo or redo: the same events follow as after a move.
        PaintPosition();
        FireScore() && FireTurn() && FireHistory();
        return;
    }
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
    if (FMoveRunning || !HideHint())
        return;
    FShowResized = Start.Side() != BoardSide() || BoardSideOf(FGameSize) != Start.Side();
    if (FShowResized)
        ResizeGrid(Start.Side());
    const TAlive alive(this);
    FGame->Show(Start, Record); // shown by ShowPosition
    if (alive)
        FShowResized = false;
}

void TLudrim::StopGame()
{
    if (FMoveRunning || !IsPlaying())
        return;
    FGame->Stop(); // reported through EndGame
}

bool TLudrim::FireHistory()
{
    return Notify(OnHistoryChanged) && Tell(&TFollower::AfterHistoryChanged);
}
