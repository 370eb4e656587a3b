#pragma once
// The board's cell store: every cell is a 28-byte record in one memory stream, row by row.
#include "toolkit/ClassesUn.h"
#include "toolkit/ColourUn.h"
#include "toolkit/SysUtilsUn.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

LUDRIM_EXCEPTION(EGameGrid, Exception);

static_assert(std::endian::native == std::endian::little,
              "cell records are stored little-endian byte for byte");

// One cell as it lies in the store: packed, 28 bytes, ImageIndex deliberately unaligned.
#pragma pack(push, 1)
struct TGameGridCell {
    static constexpr int TextCapacity = 5;

    TColor FillColour = 0;          // offset 0
    TColor FontColour = 0;          // offset 4
    std::uint8_t TextLength = 0;    // offset 8: short string length 0..5
    char TextChars[TextCapacity] = {}; // offset 9..13; bytes past TextLength mean nothing
    std::int32_t ImageIndex = -1;   // offset 14; negative: no image
    std::uint8_t Shaded = 0;        // offset 18 (0/1)
    std::uint8_t Filled = 0;        // offset 19 (0/1)
    std::int32_t Data = 0;          // offset 20
    std::int32_t Reserved = 0;      // offset 24

    // The text as a string of 0..5 characters (a damaged length byte is read as at most 5).
    std::string Text() const;
    // Keeps the first 5 characters of text.
    void SetText(std::string_view text);
};
#pragma pack(pop)

static_assert(sizeof(TGameGridCell) == 28);
static_assert(offsetof(TGameGridCell, FontColour) == 4);
static_assert(offsetof(TGameGridCell, TextLength) == 8);
static_assert(offsetof(TGameGridCell, ImageIndex) == 14);
static_assert(offsetof(TGameGridCell, Shaded) == 18);
static_assert(offsetof(TGameGridCell, Filled) == 19);
static_assert(offsetof(TGameGridCell, Data) == 20);
static_assert(offsetof(TGameGridCell, Reserved) == 24);

// Owns the stream of cell records. Cell (c, r) starts at byte (r * ColCount + c) * 28.
// Coordinates outside 0..ColCount-1 / 0..RowCount-1 raise EGameGrid; the stream only ever grows.
class TBoardGame : public TPersistent {
public:
    static constexpr int CellSize = static_cast<int>(sizeof(TGameGridCell));

    TBoardGame();
    ~TBoardGame() override;
    TBoardGame(const TBoardGame&) = delete;
    TBoardGame& operator=(const TBoardGame&) = delete;

    int ColCount() const { return FColCount; }
    void SetColCount(int value) { FColCount = value; }
    int RowCount() const { return FRowCount; }
    void SetRowCount(int value) { FRowCount = value; }

    // The cell records; Stream() is the same object seen as a plain stream.
    TMemoryStream& GridData() const { return *FGridData; }
    TStream& Stream() const { return *FGridData; }

    TGameGridCell ReadCell(int Col, int Row) const;
    void WriteCell(int Col, int Row, const TGameGridCell& Cell);

    TColor GetCellColour(int Col, int Row) const;
    TColor GetCellFontColour(int Col, int Row) const;
    int GetCellImageIndex(int Col, int Row) const;
    std::string GetCellText(int Col, int Row) const;

    void SetCellColour(int Col, int Row, TColor Colour);
    void SetCellFontColour(int Col, int Row, TColor Colour);
    void SetCellImageIndex(int Col, int Row, int Index);
    void SetCellText(int Col, int Row, std::string_view Text);

    // Writes the same record into every cell of the current ColCount x RowCount board.
    void InitCells(std::string_view Text, TColor FillColour, TColor FontColour, int ImageIndex,
                   int Data, bool Shaded, bool Filled);

    // Byte copy of another store's records (not its counts); anything else raises EGameGrid.
    void Assign(const TPersistent& Source) override;
    // Only another TBoardGame is accepted, and nothing changes; anything else raises EGameGrid.
    void AssignTo(TPersistent& Dest) const override;
    std::string ClassName() const override { return "TBoardGame"; }

private:
    void SeekCell(int Col, int Row) const;

    std::unique_ptr<TMemoryStream> FGridData;
    std::int64_t FInitialSize = 0;
    int FColCount = 0;
    int FRowCount = 0;
};
