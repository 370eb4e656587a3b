// The cell store: byte layout, field operations, the 5-character cut, growth and copying.
#include "grid/BoardGameUn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks the cell store of a board as raw bytes: each cell is a 28-byte record, and the record of
// column c and row r starts at (r * columns + c) * 28. Most tests lay a board out through one
// helper, change it through the store's methods, then read single bytes or a whole snapshot to see
// what was written. The store keeps the two counts apart from its byte stream, so the order of
// setting counts, laying out cells and accessing them matters, and several tests pin what happens
// when counts and bytes disagree.
std::int32_t Int32At(const TBoardGame& store, std::int64_t offset)
{
    // Copied with memcpy because some fields are not 4-byte aligned: the image index lies 14 bytes
    // into the record, where a cast pointer would be undefined behaviour.
    std::int32_t v;
    std::memcpy(&v, store.GridData().Memory() + offset, 4);
    return v;
}

std::uint8_t ByteAt(const TBoardGame& store, std::int64_t offset)
{
    return store.GridData().Memory()[offset];
}

std::vector<std::uint8_t> Bytes(const TBoardGame& store)
{
    // The bytes are copied out, so a snapshot keeps its content when the store is later written or
    // resized.
    auto& data = store.GridData();
    return {data.Memory(), data.Memory() + data.Size()};
}

// The counts must be set before InitCells, which takes the number of records to write from them.
// The last two arguments fill the shaded and filled bytes, so these cells start as 0 and 1.
void Layout(TBoardGame& store, int cols, int rows)
{
    store.SetColCount(cols);
    store.SetRowCount(rows);
    store.InitCells("00", clSilver, clGray, -1, 0, false, true);
}

// Stands for a foreign class. Its ClassName differs from its C++ name, which shows that the
// refusal messages take their text from ClassName().
class TOtherPersistent : public TPersistent {
public:
    std::string ClassName() const override { return "TStringList"; }
};

} // namespace

TEST(BoardGame, FreshStoreIsEmpty)
{
    TBoardGame store;
    EXPECT_EQ(store.ColCount(), 0);
    EXPECT_EQ(store.RowCount(), 0);
    EXPECT_EQ(store.GridData().Size(), 0);
    // Compares addresses: both accessors must hand out the same object, not two equal streams.
    EXPECT_EQ(&store.Stream(), &store.GridData());
}

TEST(BoardGame, RecordFieldsLieAtTheirOffsetsLittleEndianRowByRow)
{
    TBoardGame store;
    Layout(store, 10, 10);
    TGameGridCell cell;
    // Four different bytes, so a swapped byte order would show up in the comparison below.
    cell.FillColour = 0x11223344;
    cell.FontColour = -2;
    cell.SetText("ab");
    cell.ImageIndex = 0x0A0B0C0D;
    cell.Shaded = 1;
    cell.Filled = 0;
    cell.Data = 77;
    cell.Reserved = -5;
    store.WriteCell(3, 2, cell);

    // Record 23 of the 10-column board, so byte 644.
    const std::int64_t at = (2 * 10 + 3) * 28;
    const std::uint8_t fill[4] = {0x44, 0x33, 0x22, 0x11};
    EXPECT_EQ(std::memcmp(store.GridData().Memory() + at, fill, 4), 0);
    EXPECT_EQ(Int32At(store, at + 4), -2);
    EXPECT_EQ(ByteAt(store, at + 8), 2);
    EXPECT_EQ(ByteAt(store, at + 9), 'a');
    EXPECT_EQ(ByteAt(store, at + 10), 'b');
    const std::uint8_t image[4] = {0x0D, 0x0C, 0x0B, 0x0A}; // unaligned at 14
    EXPECT_EQ(std::memcmp(store.GridData().Memory() + at + 14, image, 4), 0);
    EXPECT_EQ(ByteAt(store, at + 18), 1);
    EXPECT_EQ(ByteAt(store, at + 19), 0);
    EXPECT_EQ(Int32At(store, at + 20), 77);
    EXPECT_EQ(Int32At(store, at + 24), -5);

    const TGameGridCell back = store.ReadCell(3, 2);
    // Compares all 28 bytes, including the text bytes past the length of "ab", so the whole record
    // must survive the round trip.
    EXPECT_EQ(std::memcmp(&back, &cell, 28), 0);
    // The neighbours on both sides keep the laid-out record.
    EXPECT_EQ(store.GetCellText(2, 2), "00");
    EXPECT_EQ(store.GetCellText(4, 2), "00");
}

TEST(BoardGame, InitCellsWritesOneRecordPerCellWithReservedZero)
{
    TBoardGame store;
    store.SetColCount(3);
    store.SetRowCount(2);
    // Neighbouring arguments get different values, so two fields written in swapped order would be
    // caught.
    store.InitCells("<?>", 0x0102, 0x0304, 7, 99, true, false);
    ASSERT_EQ(store.GridData().Size(), 3 * 2 * 28);
    for (int i = 0; i < 6; ++i) {
        const std::int64_t at = i * 28;
        EXPECT_EQ(Int32At(store, at), 0x0102);
        EXPECT_EQ(Int32At(store, at + 4), 0x0304);
        EXPECT_EQ(ByteAt(store, at + 8), 3);
        EXPECT_EQ(std::memcmp(store.GridData().Memory() + at + 9, "<?>", 3), 0);
        EXPECT_EQ(Int32At(store, at + 14), 7);
        EXPECT_EQ(ByteAt(store, at + 18), 1);
        EXPECT_EQ(ByteAt(store, at + 19), 0);
        EXPECT_EQ(Int32At(store, at + 20), 99);
        EXPECT_EQ(Int32At(store, at + 24), 0);
    }
}

TEST(BoardGame, StreamNeverShrinksAndUsesTheCurrentColumnCount)
{
    TBoardGame store;
    Layout(store, 10, 10);
    // 10 * 10 * 28 bytes. The 5 x 5 layout below needs only 700 of them, and the stream keeps its
    // length all the same.
    EXPECT_EQ(store.GridData().Size(), 2800);
    Layout(store, 5, 5);
    EXPECT_EQ(store.GridData().Size(), 2800);
    store.SetCellText(4, 4, "xy");
    // With 5 columns cell (4, 4) is record 24 and starts at 672. With the former 10 columns it
    // would be record 44 at 1232, so this fails if an old column count is used.
    EXPECT_EQ(ByteAt(store, 672 + 8), 2);
    EXPECT_EQ(ByteAt(store, 672 + 9), 'x');
}

TEST(BoardGame, InitCellsOnAnEmptyBoardWritesNothing)
{
    TBoardGame store;
    Layout(store, 3, 3);
    const auto before = Bytes(store);
    // Zero or negative counts must end in no write at all, even where only one of the two is at
    // fault.
    for (auto [cols, rows] : {std::pair{0, 0}, {0, 3}, {3, 0}, {-2, 3}}) {
        store.SetColCount(cols);
        store.SetRowCount(rows);
        store.InitCells("zz", clRed, clRed, 5, 5, true, true);
        EXPECT_EQ(Bytes(store), before) << cols << " x " << rows;
    }
}

TEST(BoardGame, TextIsCutToFiveCharacters)
{
    TBoardGame store;
    Layout(store, 2, 2);
    // The empty string follows a full one, so the length byte has to drop from 5 to 0 and not just
    // grow.
    const struct { const char* in; const char* stored; } cases[] = {
        {"123456", "12345"}, {"abcde", "abcde"}, {"", ""}, {"-9", "-9"}};
    for (const auto& c : cases) {
        store.SetCellText(1, 1, c.in);
        EXPECT_EQ(store.GetCellText(1, 1), c.stored) << c.in;
        // Cell (1, 1) of a 2 x 2 board is record 3, and its length byte lies 8 bytes in, at 92.
        EXPECT_EQ(ByteAt(store, 3 * 28 + 8), std::strlen(c.stored)) << c.in;
    }
    // The cut applies to the text given to InitCells too, not only to SetCellText.
    store.InitCells("toolong", 0, 0, -1, 0, false, false);
    EXPECT_EQ(store.GetCellText(0, 0), "toolo");
}

TEST(BoardGame, EachSetterChangesOnlyItsField)
{
    TBoardGame store;
    Layout(store, 2, 1);
    TGameGridCell start = store.ReadCell(1, 0);
    // InitCells leaves this field at zero, so only a value put in by WriteCell can reveal a setter
    // that clears it.
    start.Reserved = 1234; // other writes must leave it alone
    store.WriteCell(1, 0, start);

    store.SetCellColour(1, 0, clRed);
    store.SetCellFontColour(1, 0, clBlue);
    store.SetCellImageIndex(1, 0, 4);
    store.SetCellText(1, 0, "15");

    EXPECT_EQ(store.GetCellColour(1, 0), clRed);
    EXPECT_EQ(store.GetCellFontColour(1, 0), clBlue);
    EXPECT_EQ(store.GetCellImageIndex(1, 0), 4);
    EXPECT_EQ(store.GetCellText(1, 0), "15");
    const TGameGridCell after = store.ReadCell(1, 0);
    EXPECT_EQ(after.Shaded, start.Shaded);
    EXPECT_EQ(after.Filled, start.Filled);
    EXPECT_EQ(after.Data, start.Data);
    EXPECT_EQ(after.Reserved, 1234);
    // The other cell is untouched.
    EXPECT_EQ(store.GetCellColour(0, 0), clSilver);
    EXPECT_EQ(store.GetCellText(0, 0), "00");
}

TEST(BoardGame, CoordinatesOffTheBoardAreRefusedWithoutTouchingTheStore)
{
    TBoardGame store;
    Layout(store, 4, 3);
    const auto before = Bytes(store);
    // Column and row need a check each. For {4, 0} the computed record is 4, which exists as cell
    // (0, 1), so a check of the byte offset alone would let it through. {0, 3} gives record 12,
    // just past the last one.
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-1, -1}, {4, 2}}) {
        EXPECT_THROW(store.ReadCell(c, r), EGameGrid) << c << "," << r;
        EXPECT_THROW(store.SetCellText(c, r, "x"), EGameGrid) << c << "," << r;
        EXPECT_THROW(store.WriteCell(c, r, TGameGridCell{}), EGameGrid) << c << "," << r;
    }
    EXPECT_EQ(Bytes(store), before);
    EXPECT_EQ(store.GridData().Size(), 4 * 3 * 28);
}

TEST(BoardGame, CellsNotYetLaidOutReadAsAStreamErrorNotAsStrayMemory)
{
    TBoardGame store;
    Layout(store, 2, 2);
    store.SetColCount(5); // counts grown, InitCells not run yet
    store.SetRowCount(5);
    // Cell (4, 4) is within the counts, so the coordinate check passes, but its record would start
    // at 672 and the stream holds 112 bytes. The stream then reports the short read.
    EXPECT_THROW(store.ReadCell(4, 4), EReadError);
}

TEST(BoardGame, AssignCopiesTheBytesButNotTheCounts)
{
    TBoardGame source, dest;
    Layout(source, 3, 3);
    source.SetCellText(2, 1, "<?>");
    Layout(dest, 5, 5);
    dest.Assign(source);
    // The target's 700 bytes are replaced by the source's 252, so unlike a smaller layout, Assign
    // does shorten the stream. With the target's 5 columns, source cell (2, 1), record 5, is now
    // found at (0, 1).
    EXPECT_EQ(Bytes(dest), Bytes(source));
    EXPECT_EQ(dest.ColCount(), 5);
    EXPECT_EQ(dest.RowCount(), 5);
}

TEST(BoardGame, AssignAndAssignToRefuseOtherClassesAndChangeNothing)
{
    TBoardGame store;
    Layout(store, 2, 2);
    const auto before = Bytes(store);
    TOtherPersistent other;
    try {
        store.Assign(other);
        // Without this line a call that throws nothing would pass the test unnoticed.
        ADD_FAILURE() << "Assign took a TStringList";
    } catch (const EGameGrid& e) {
        EXPECT_EQ(e.Message(), "Cannot assign data from a TStringList class");
    }
    try {
        store.AssignTo(other);
        ADD_FAILURE() << "AssignTo took a TStringList";
    } catch (const EGameGrid& e) {
        EXPECT_EQ(e.Message(), "Cannot assign data to a TStringList class");
    }
    EXPECT_EQ(Bytes(store), before);

    TBoardGame another;
    Layout(another, 1, 1);
    const auto anotherBefore = Bytes(another);
    // Another board is accepted without an exception, but neither side's bytes change. Copying
    // between boards goes through Assign.
    EXPECT_NO_THROW(store.AssignTo(another));
    EXPECT_EQ(Bytes(another), anotherBefore);
    EXPECT_EQ(Bytes(store), before);
}
