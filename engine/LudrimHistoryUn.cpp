// Undo and redo, and the record of the game's moves: every turn's position is kept with the board
// as it looked, so a step back shows exactly what was there.
#include "engine/LudrimUn.h"


namespace {
const char* const kRecordMismatch = QT_TRANSLATE_NOOP("TLudrimFile", "The move record is unreadable");
}

std::vector<TLudrimFileCell> TLudrim::CaptureCells() const
{
    std::vector<TLudrimFileCell> cells;
    cells.reserve(static_cast<std::size_t>(BoardSide() * BoardSide()));
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r)
            cells.push_back({GetCellText(c, r), GetCellImageIndex(c, r), GetCellFontColour(c, r), GetCellColour(c, r)});
    return cells;
}

// A board as a turn shows it, for positions of a loaded record that were never on screen here.
std::vector<TLudrimFileCell> TLudrim::PaintedCells(const TLudrimPosition& position) const
{
    const int side = position.Side();
    const int mover = position.Mover();
    const TColor marker = mover == 0 ? FPreferences->Player1Colour() : FPreferences->Player2Colour();
    std::vector<TLudrimFileCell> cells;
    for (int c = 0; c < side; ++c)
        for (int r = 0; r < side; ++r) {
            const TLudrimCell cell = position.Cell(c, r);
            const std::string text = LudrimCellText(cell);
            const bool inLine = mover == 0 ? r == position.MarkerRow() : c == position.MarkerCol();
            TColor fill = clSilver;
            if (cell == kCellMarker)
                fill = marker;
            else if (inLine)
                fill = cell == kCellTaken ? clGray : clYellow;
            cells.push_back({text, -1, LudrimValueColour(text), fill});
        }
    return cells;
}

void TLudrim::ClearHistory()
{
    FStates.clear();
    FRecord.clear();
    FCurrent = 0;
    FStart = FPosition;
}

void TLudrim::StartHistory()
{
    ClearHistory();
    FStates.push_back({FPosition, CaptureCells()});
}

// A new move drops the moves undone before it.
void TLudrim::PushHistory()
{
    if (FStates.empty())
        return;
    FStates.resize(static_cast<std::size_t>(FCurrent) + 1);
    FRecord.resize(static_cast<std::size_t>(FCurrent));
    FRecord.push_back(FPendingMove);
    FStates.push_back({FPosition, CaptureCells()});
    ++FCurrent;
}

void TLudrim::StartHistoryFromFile(const TLudrimGameFileData& data)
{
    StartHistory();
    FRecordProblem = data.RecordProblem;
    if (!data.HasRecord)
        return;
    const TLudrimFileRecord& r = data.Record;
    TLudrimPosition start(BoardSide());
    for (int c = 0; c < BoardSide(); ++c)
        for (int row = 0; row < BoardSide(); ++row)
            start.SetCell(c, row, r.Cells[static_cast<std::size_t>(c * BoardSide() + row)]);
    start.SetMarker(r.MarkerCol, r.MarkerRow);
    start.SetMover(r.Mover);
    start.SetScore(0, r.Score1);
    start.SetScore(1, r.Score2);
    start.SetLastValue(r.LastValue);
    start.SetMovesMade(r.MovesMade);
    TLudrimMoveRecord moves;
    for (const TLudrimFileMove& m : r.Moves)
        moves.push_back({m.Mover, m.Index, m.Value});
    std::vector<TLudrimPosition> positions;
    try {
        positions = LudrimReplay(start, moves);
    } catch (const std::exception&) {
        FRecordProblem = kRecordMismatch;
        return;
    }
    // A record that does not end where the board is belongs to another game.
    if (!(positions.back() == FPosition)) {
        FRecordProblem = kRecordMismatch;
        return;
    }
    std::vector<TShownState> states;
    for (std::size_t k = 0; k + 1 < positions.size(); ++k)
        states.push_back({positions[k], PaintedCells(positions[k])});
    states.push_back(FStates.back());
    FStates = std::move(states);
    FRecord = std::move(moves);
    FCurrent = static_cast<int>(FRecord.size());
    FStart = start;
}

TLudrimFileRecord TLudrim::FileRecord() const
{
    TLudrimFileRecord r;
    r.Mover = FStart.Mover();
    r.MarkerCol = FStart.MarkerCol();
    r.MarkerRow = FStart.MarkerRow();
    r.Score1 = FStart.Score(0);
    r.Score2 = FStart.Score(1);
    r.LastValue = FStart.LastValue();
    r.MovesMade = FStart.MovesMade();
    for (int c = 0; c < FStart.Side(); ++c)
        for (int row = 0; row < FStart.Side(); ++row)
            r.Cells.push_back(FStart.Cell(c, row));
    for (const TLudrimRecordedMove& m : MoveRecord())
        r.Moves.push_back({m.Mover, m.Index, m.Value});
    return r;
}

TLudrimMoveRecord TLudrim::MoveRecord() const
{
    return TLudrimMoveRecord(FRecord.begin(), FRecord.begin() + FCurrent);
}

bool TLudrim::HumanToMoveIn(int k) const
{
    return FPlayerTypes[FStates[static_cast<std::size_t>(k)].Position.Mover()] == ptHuman;
}

bool TLudrim::MayStepHistory() const
{
    return FIsPlaying && !FMoveRunning && !FStates.empty() && FPlayerTypes[CurrentPlayer()] == ptHuman;
}

int TLudrim::UndoTarget() const
{
    for (int k = FCurrent - 1; k >= 0; --k)
        if (HumanToMoveIn(k))
            return k;
    return -1;
}

// The next turn of a person, or the last position kept.
int TLudrim::RedoTarget() const
{
    const int last = static_cast<int>(FStates.size()) - 1;
    for (int k = FCurrent + 1; k < last; ++k)
        if (HumanToMoveIn(k))
            return k;
    return FCurrent < last ? last : -1;
}

bool TLudrim::CanUndo() const
{
    return MayStepHistory() && UndoTarget() >= 0;
}

bool TLudrim::CanRedo() const
{
    return MayStepHistory() && RedoTarget() >= 0;
}

void TLudrim::UndoMove()
{
    if (CanUndo())
        ShowState(UndoTarget());
}

void TLudrim::RedoMove()
{
    if (CanRedo())
        ShowState(RedoTarget());
}

// The board repaints only the cells that differ; then the same events as after a move.
void TLudrim::ShowState(int k)
{
    if (!HideHint())
        return;
    const TShownState& state = FStates[static_cast<std::size_t>(k)];
    FCurrent = k;
    FPosition = state.Position;
    FTurnPassing = false;
    std::size_t i = 0;
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r, ++i) {
            const TLudrimFileCell& cell = state.Cells[i];
            if (GetCellText(c, r) != cell.Text)
                SetCellText(c, r, cell.Text);
            if (GetCellImageIndex(c, r) != cell.ImageIndex)
                SetCellImageIndex(c, r, cell.ImageIndex);
            if (GetCellFontColour(c, r) != cell.FontColour)
                SetCellFontColour(c, r, cell.FontColour);
            if (GetCellColour(c, r) != cell.FillColour)
                SetCellColour(c, r, cell.FillColour);
        }
    FFlashCol = MarkerCol();
    FFlashRow = MarkerRow();
    FPossibleMoves = CountPossibleMoves();
    if (FireScore() && FireTurn() && FireHistory() && ComputerToMove())
        ScheduleComputerMove();
}

bool TLudrim::FireHistory()
{
    return Notify(OnHistoryChanged);
}
