// The position's rules: cell texts, legal moves, a move made and taken back, the result.
#include "core/LudrimPositionUn.h"

#include "toolkit/SysUtilsUn.h"

namespace {
// Applies the rules of a position to its grid of cells and gives the texts and colours the cells
// show. The mover and the marker together choose the line that counts, and a cell in it can be
// taken while it holds a value. Make overwrites a few fields and hands back their old contents;
// Unmake needs exactly that to restore the position.
const char* const kMarkerText = "<?>";
const char* const kTakenText = "--";
}

std::string LudrimCellText(TLudrimCell cell)
{
    if (cell == kCellMarker)
        return kMarkerText;
    if (cell == kCellTaken)
        return kTakenText;
    // One digit: "-0" + digit for the negatives, "0" + digit for the rest.
    if (cell < 0 && cell > -10)
        return "-0" + std::to_string(-cell);
    if (cell >= 0 && cell < 10)
        return "0" + std::to_string(cell);
    return std::to_string(cell);
}

bool LudrimTryCellOfText(std::string_view text, TLudrimCell& cell)
{
    if (text == kMarkerText) {
        cell = kCellMarker;
        return true;
    }
    if (text == kTakenText) {
        cell = kCellTaken;
        return true;
    }
    int value = 0;
    // The two lowest integers stand for a taken cell and the marker, so a number equal to either
    // is refused. On failure cell is not written.
    if (!TryStrToInt(text, value) || !LudrimIsValue(value))
        return false;
    cell = value;
    return true;
}

TColor LudrimValueColour(std::string_view text)
{
    if (text == kTakenText)
        return clGray;
    int value = 0;
    if (!TryStrToInt(text, value))
        return clBlack;
    if (value < 0)
        return clTeal;
    if (value == 10)
        return clMaroon;
    if (value == 15)
        return clFuchsia;
    if (value == 0)
        return clGreen;
    return clBlue;
}

void TLudrimPosition::SetSide(int side)
{
    FSide = static_cast<std::int8_t>(side);
    ClearCells();
}

void TLudrimPosition::ClearCells()
{
    // Clears the whole 12 by 12 store, also the part outside the side, because operator== compares
    // all of it.
    FCells.fill(0);
}

void TLudrimPosition::SetMarker(int col, int row)
{
    FMarkerCol = static_cast<std::int8_t>(col);
    FMarkerRow = static_cast<std::int8_t>(row);
}

TLudrimMoveList TLudrimPosition::LegalMoves() const
{
    TLudrimMoveList list;
    for (int i = 0; i < FSide; ++i)
        if (IsAvailable(LineCol(i), LineRow(i)))
            list.Items[list.Count++] = static_cast<std::int8_t>(i);
    return list;
}

int TLudrimPosition::LegalMoveCount() const
{
    return FMover == 0 ? AvailableInRow(FMarkerRow) : AvailableInColumn(FMarkerCol);
}

int TLudrimPosition::AvailableInColumn(int col) const
{
    int count = 0;
    for (int r = 0; r < FSide; ++r)
        count += IsAvailable(col, r);
    return count;
}

int TLudrimPosition::AvailableInRow(int row) const
{
    int count = 0;
    for (int c = 0; c < FSide; ++c)
        count += IsAvailable(c, row);
    return count;
}

// The old contents are saved before any cell is written. With player 0 to move and the marker at
// (2, 3), move 5 takes the value at (5, 3), marks (2, 3) as taken and leaves player 1 to move
// along column 5. Legality is not checked here.
TLudrimUndo TLudrimPosition::Make(int i)
{
    const int col = LineCol(i);
    const int row = LineRow(i);
    TLudrimUndo undo;
    undo.OldMarkerCol = FMarkerCol;
    undo.OldMarkerRow = FMarkerRow;
    undo.OldMarkerCell = Cell(FMarkerCol, FMarkerRow);
    undo.TakenCell = Cell(col, row);
    undo.OldLastValue = FLastValue;
    SetCell(FMarkerCol, FMarkerRow, kCellTaken);
    SetCell(col, row, kCellMarker);
    SetMarker(col, row);
    FLastValue = undo.TakenCell;
    FScores[FMover] += undo.TakenCell;
    ++FMovesMade;
    FMover ^= 1;
    return undo;
}

// The mover flips back first, so the score is taken from the player who moved. The value returns
// to its cell while the marker still names it; only then does the marker go back.
void TLudrimPosition::Unmake(const TLudrimUndo& undo)
{
    FMover ^= 1;
    --FMovesMade;
    FScores[FMover] -= undo.TakenCell;
    FLastValue = undo.OldLastValue;
    SetCell(FMarkerCol, FMarkerRow, undo.TakenCell);
    SetMarker(undo.OldMarkerCol, undo.OldMarkerRow);
    SetCell(FMarkerCol, FMarkerRow, undo.OldMarkerCell);
}

TLudrimGameResult TLudrimPosition::Result() const
{
    // Compares the scores as they stand, without asking whether the game is over.
    if (FScores[0] > FScores[1])
        return lgrPlayer1Won;
    if (FScores[1] > FScores[0])
        return lgrPlayer2Won;
    return lgrDraw;
}

TColor LudrimCellFill(const TLudrimPosition& position, int col, int row, TColor markerColour)
{
    const TLudrimCell cell = position.Cell(col, row);
    if (cell == kCellMarker)
        return markerColour;
    if (cell == kCellTaken)
        return clGray;
    const bool inLine = position.Mover() == 0 ? row == position.MarkerRow() : col == position.MarkerCol();
    return inLine ? clYellow : clSilver;
}
