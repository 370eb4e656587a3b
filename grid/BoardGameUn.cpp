/*
 * Keeps the board's cells as records in one memory stream and turns a column and row into a byte
 * offset there. The getters and setters go through ReadCell and WriteCell, which place the stream
 * with SeekCell first, so they share and move a single stream position. A field setter reads the
 * whole record, changes one field and writes it back. Changing the counts moves no bytes, so
 * InitCells has to lay the cells out again afterwards.
 */
#include "grid/BoardGameUn.h"

#include <algorithm>
#include <cstring>

std::string TGameGridCell::Text() const
{
    const std::size_t length = std::min<std::size_t>(TextLength, TextCapacity);
    return std::string(TextChars, length);
}

void TGameGridCell::SetText(std::string_view text)
{
    const std::size_t length = std::min<std::size_t>(text.size(), TextCapacity);
    TextLength = static_cast<std::uint8_t>(length);
    // Bytes after the new text keep their old values: "7" written over "12345" sets the length to
    // 1 and leaves 2345 behind it, so records with equal text may still differ byte for byte.
    std::memcpy(TextChars, text.data(), length);
}

TBoardGame::TBoardGame()
    : FGridData(std::make_unique<TMemoryStream>())
{
    FInitialSize = static_cast<std::int64_t>(FColCount) * FRowCount * CellSize;
    FGridData->SetSize(FInitialSize);
}

TBoardGame::~TBoardGame() = default;

void TBoardGame::SeekCell(int Col, int Row) const
{
    // Nothing in the program addresses a cell off the board; refusing keeps every access
    // inside the records of the current layout.
    if (Col < 0 || Col >= FColCount || Row < 0 || Row >= FRowCount)
        throw EGameGrid(Format("Cell (%d, %d) lies outside the %d x %d board", Col, Row, FColCount, FRowCount));
    // With 7 columns, cell (2, 3) is record 3 * 7 + 2 = 23 and starts at byte 644.
    const std::int64_t offset = (static_cast<std::int64_t>(Row) * FColCount + Col) * CellSize;
    FGridData->SetPosition(offset);
}

TGameGridCell TBoardGame::ReadCell(int Col, int Row) const
{
    SeekCell(Col, Row);
    TGameGridCell cell;
    FGridData->ReadBuffer(&cell, CellSize);
    return cell;
}

void TBoardGame::WriteCell(int Col, int Row, const TGameGridCell& Cell)
{
    SeekCell(Col, Row);
    FGridData->WriteBuffer(&Cell, CellSize);
}

TColor TBoardGame::GetCellColour(int Col, int Row) const
{
    return ReadCell(Col, Row).FillColour;
}

TColor TBoardGame::GetCellFontColour(int Col, int Row) const
{
    return ReadCell(Col, Row).FontColour;
}

int TBoardGame::GetCellImageIndex(int Col, int Row) const
{
    return ReadCell(Col, Row).ImageIndex;
}

std::string TBoardGame::GetCellText(int Col, int Row) const
{
    return ReadCell(Col, Row).Text();
}

void TBoardGame::SetCellColour(int Col, int Row, TColor Colour)
{
    TGameGridCell cell = ReadCell(Col, Row);
    cell.FillColour = Colour;
    WriteCell(Col, Row, cell);
}

void TBoardGame::SetCellFontColour(int Col, int Row, TColor Colour)
{
    TGameGridCell cell = ReadCell(Col, Row);
    cell.FontColour = Colour;
    WriteCell(Col, Row, cell);
}

void TBoardGame::SetCellImageIndex(int Col, int Row, int Index)
{
    TGameGridCell cell = ReadCell(Col, Row);
    cell.ImageIndex = Index;
    WriteCell(Col, Row, cell);
}

void TBoardGame::SetCellText(int Col, int Row, std::string_view Text)
{
    TGameGridCell cell = ReadCell(Col, Row);
    cell.SetText(Text);
    WriteCell(Col, Row, cell);
}

void TBoardGame::InitCells(std::string_view Text, TColor FillColour, TColor FontColour, int ImageIndex,
                           int Data, bool Shaded, bool Filled)
{
    TGameGridCell cell;
    cell.FillColour = FillColour;
    cell.FontColour = FontColour;
    cell.SetText(Text);
    cell.ImageIndex = ImageIndex;
    cell.Shaded = Shaded ? 1 : 0;
    cell.Filled = Filled ? 1 : 0;
    cell.Data = Data;
    cell.Reserved = 0;

    // One rewind is enough, since each write continues where the last one ended. A 7 x 7 board
    // fills 49 * 28 = 1372 bytes; going down to 5 x 5 rewrites the first 700 of them.
    FGridData->SetPosition(0);
    if (FColCount <= 0 || FRowCount <= 0)
        return;
    const std::int64_t count = static_cast<std::int64_t>(FColCount) * FRowCount;
    // Writing past the end extends the stream; a smaller board leaves the tail in place.
    for (std::int64_t i = 0; i < count; ++i)
        FGridData->WriteBuffer(&cell, CellSize);
}

// Both stores need the same column count, or the copied records land on other cells: record 9 is
// cell (2, 1) with 7 columns and (4, 1) with 5.
void TBoardGame::Assign(const TPersistent& Source)
{
    const auto* source = dynamic_cast<const TBoardGame*>(&Source);
    if (!source)
        throw EGameGrid(Format("Cannot assign data from a %s class", Source.ClassName()));
    if (source == this)
        return;
    TMemoryStream& from = source->GridData();
    FGridData->SetSize(from.Size());
    // An empty source may have no memory block, and memcpy must not be given a null pointer even
    // for zero bytes.
    if (from.Size() > 0)
        std::memcpy(FGridData->Memory(), from.Memory(), static_cast<std::size_t>(from.Size()));
    FGridData->SetPosition(0);
}

void TBoardGame::AssignTo(TPersistent& Dest) const
{
    if (!dynamic_cast<TBoardGame*>(&Dest))
        throw EGameGrid(Format("Cannot assign data to a %s class", Dest.ClassName()));
    // Another store takes nothing from this side: the copy runs through its Assign.
}
