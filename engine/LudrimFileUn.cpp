/*
 * Turns a running game into a byte stream and back. For a save, a session is flattened into
 * TLudrimGameFileData, which WriteBody streams into a replacement file that then takes the
 * target's place. For a load, LoadChecked reads header, cells and record in stream order into the
 * same struct, and LudrimLoadSession rebuilds the session from it. The stream carries no field
 * names, so the writing and reading functions must keep exactly the same order and types. Errors
 * in the header or cells stop the load, while errors in the record only cost the record.
 */
#include "engine/LudrimFileUn.h"

#include "stream/TypeStreamUn.h"
#include "toolkit/FileUtilsUn.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = "LUDRIM";
// Written as text, while the load compares the parsed number with kFileVersion, so the two
// constants must change together.
constexpr char kVersion[] = "11";
constexpr int kFileVersion = 11;
constexpr int kMinSide = 5;
constexpr int kMaxSide = 12;
// These two bound the scores as well: a 5 x 5 board allows 25 * -9 = -225 up to 25 * 15 = 375.
constexpr int kMaxCellValue = 15;  // the highest value a generated board holds
constexpr int kMinCellValue = -9;  // and the lowest
constexpr char kRecordTag[] = "MOVES";
constexpr int kRecordVersion = 1;
const char* const kRecordUnreadable = QT_TRANSLATE_NOOP("TLudrimFile", "The move record is unreadable");

// message: an English text of context "TLudrimFile", marked with QT_TRANSLATE_NOOP where it stands.
[[noreturn]] void Refuse(const char* message)
{
    // Translation happens here, so callers pass the untranslated English text; a text already
    // translated would be looked up a second time.
    throw ELudrimFileException(TrText("TLudrimFile", message));
}

// ---- save

void WriteBody(TTypeStream& s, const TLudrimGameFileData& d)
{
    s.WriteString(kMagic);
    s.WriteString(kVersion);
    s.WriteDate(d.SavedAt);
    // ReadHeader takes these seven back by position. BoardSide has to come before the scores and
    // the marker, whose limits are worked out from it.
    for (int value : {d.CurrentPlayer, d.LastCellValue, d.BoardSide, d.Score1, d.Score2,
                      d.MarkerCol, d.MarkerRow})
        s.WriteInteger(value);
    for (const TLudrimFileCell& cell : d.Cells) {
        s.WriteString(cell.Text);
        s.WriteInteger(cell.ImageIndex);
        s.WriteInteger(cell.FontColour);
        s.WriteInteger(cell.FillColour);
    }
    // Without a record the stream ends at the last cell, which ReadRecord accepts as a game that
    // has none.
    if (!d.HasRecord)
        return;
    const TLudrimPosition& r = d.Record.Start;
    s.WriteString(kRecordTag);
    // The side written here is the header's, but the cell loops below run over the start
    // position's own side. Both must be equal, or the reader would take cells for the move count.
    for (int value : {kRecordVersion, d.BoardSide, r.Mover(), r.MarkerCol(), r.MarkerRow(), r.Score(0), r.Score(1),
                      r.LastValue(), r.MovesMade()})
        s.WriteInteger(value);
    for (int c = 0; c < r.Side(); ++c)
        for (int row = 0; row < r.Side(); ++row)
            s.WriteInteger(r.Cell(c, row));
    // The count goes first because the moves have no end mark; the reader loops exactly this
    // often.
    s.WriteInteger(static_cast<int>(d.Record.Moves.size()));
    for (const TLudrimRecordedMove& m : d.Record.Moves)
        for (int value : {m.Mover, m.Index, m.Value})
            s.WriteInteger(value);
}

void SaveInPlace(const std::string& fileName, const TLudrimGameFileData& data)
{
    // A link is saved through: the file it points to is the one replaced.
    const std::string target = ResolveLinks(fileName);
    struct stat old;
    // Only an existing directory is refused here. When stat fails, as it does for a file not there
    // yet, the save goes on and creates it.
    if (::stat(target.c_str(), &old) == 0 && S_ISDIR(old.st_mode))
        throw EFOpenError(Format(TrText("TStream", "Cannot open file %s"), fileName));
    TReplacementFile temp(target);
    if (temp.Handle() < 0)
        throw EFOpenError(Format(TrText("TStream", "Cannot open file %s"), fileName));
    THandleTypeStream stream(temp.Handle(), tsmWriteonly);
    WriteBody(stream, data);
    // Flush has to succeed before Commit, since after Commit the old file is gone. An exception
    // thrown by WriteBody leaves before either is reached.
    if (!temp.Flush())
        throw EWriteError(TrText("TStream", "Stream write error"));
    if (!temp.Commit())
        throw EFOpenError(Format(TrText("TStream", "Cannot open file %s"), fileName));
}

// ---- load

int ReadChecked(TTypeStream& s, int low, int high, const char* message)
{
    int value = s.ReadInteger();
    // Both limits are allowed values, so passing the same number twice demands exactly that
    // number.
    if (value < low || value > high)
        Refuse(message);
    return value;
}

void ReadHeader(TTypeStream& s, TLudrimGameFileData& d)
{
    if (s.ReadString() != kMagic)
        throw ELudrimFileException(Format(TrText("TLudrimFile", "Not a valid %s game file"), kMagic));
    int version = 0;
    // TryStrToInt runs first, so text that is no number is refused with the same message as a
    // wrong version.
    if (!TryStrToInt(s.ReadString(), version) || version != kFileVersion)
        Refuse(QT_TRANSLATE_NOOP("TLudrimFile", "Invalid game file or game player too old"));
    d.SavedAt = s.ReadDate();
    if (!IsDateTimeValue(d.SavedAt))
        Refuse(QT_TRANSLATE_NOOP("TLudrimFile", "Invalid date value"));
    d.CurrentPlayer = ReadChecked(s, 0, 1, QT_TRANSLATE_NOOP("TLudrimFile", "Invalid player value"));
    d.LastCellValue = s.ReadInteger();
    d.BoardSide = ReadChecked(s, kMinSide, kMaxSide, QT_TRANSLATE_NOOP("TLudrimFile", "Invalid game type"));
    const int cells = d.BoardSide * d.BoardSide;
    d.Score1 = ReadChecked(s, cells * kMinCellValue, cells * kMaxCellValue, QT_TRANSLATE_NOOP("TLudrimFile", "Invalid score value"));
    d.Score2 = ReadChecked(s, cells * kMinCellValue, cells * kMaxCellValue, QT_TRANSLATE_NOOP("TLudrimFile", "Invalid score value"));
    d.MarkerCol = ReadChecked(s, 0, d.BoardSide - 1, QT_TRANSLATE_NOOP("TLudrimFile", "Invalid current position value"));
    d.MarkerRow = ReadChecked(s, 0, d.BoardSide - 1, QT_TRANSLATE_NOOP("TLudrimFile", "Invalid current position value"));
}

void ReadCells(TTypeStream& s, TLudrimGameFileData& d)
{
    // ReadHeader has already limited the side to 12, so a damaged file can't ask for more than 144
    // cells here.
    int count = d.BoardSide * d.BoardSide;
    d.Cells.reserve(static_cast<std::size_t>(count));
    try {
        for (int i = 0; i < count; ++i) {
            TLudrimFileCell cell;
            cell.Text = s.ReadString();
            cell.ImageIndex = s.ReadInteger();
            cell.FontColour = s.ReadInteger();
            cell.FillColour = s.ReadInteger();
            d.Cells.push_back(std::move(cell));
        }
    } catch (const std::exception&) {
        // Any failed read, including a file that ends too early, is reported as bad cell details
        // instead of a stream error.
        Refuse(QT_TRANSLATE_NOOP("TLudrimFile", "Invalid cell details found in game file"));
    }
    // Other bytes after the last cell are ignored: older saves over a longer file left a tail there.
}

// The record's own checks; whether its moves fit the board is for the game to find out.
int ReadRecordValue(TTypeStream& s, int low, int high)
{
    return ReadChecked(s, low, high, kRecordUnreadable);
}

TLudrimFileRecord ReadRecordBody(TTypeStream& s, int side)
{
    // Filled locally and returned only when complete, so a throw halfway leaves the caller's
    // record untouched.
    TLudrimFileRecord r;
    TLudrimPosition& p = r.Start;
    ReadRecordValue(s, kRecordVersion, kRecordVersion);
    ReadRecordValue(s, side, side);
    p.SetSide(side);
    p.SetMover(ReadRecordValue(s, 0, 1));
    // Read in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated; two reads inside one call could swap column and row.
    const int markerCol = ReadRecordValue(s, 0, side - 1);
    p.SetMarker(markerCol, ReadRecordValue(s, 0, side - 1));
    p.SetScore(0, s.ReadInteger());
    p.SetScore(1, s.ReadInteger());
    p.SetLastValue(s.ReadInteger());
    p.SetMovesMade(ReadRecordValue(s, 0, side * side));
    for (int c = 0; c < side; ++c)
        for (int row = 0; row < side; ++row)
            p.SetCell(c, row, s.ReadInteger());
    // The limit also keeps a damaged count from driving a long loop: on a side of 5, at most 25
    // moves are read.
    const int count = ReadRecordValue(s, 0, side * side);
    for (int i = 0; i < count; ++i) {
        TLudrimRecordedMove m;
        m.Mover = ReadRecordValue(s, 0, 1);
        m.Index = ReadRecordValue(s, 0, side - 1);
        m.Value = s.ReadInteger();
        r.Moves.push_back(m);
    }
    return r;
}

// After the cells: nothing (an older file), a tail that is no record (ignored as always), or the
// record. A damaged record does not stop the load; the game is told it is unreadable.
void ReadRecord(TTypeStream& s, TLudrimGameFileData& d)
{
    try {
        // Until the tag has been recognised, a failure only means a foreign tail, so it leaves
        // RecordProblem empty. After the tag, a failure counts as damage.
        if (s.Eof() || s.ReadString() != kRecordTag)
            return;
    } catch (const std::exception&) {
        return;
    }
    try {
        d.Record = ReadRecordBody(s, d.BoardSide);
        d.HasRecord = true;
    } catch (const std::exception&) {
        // The English text is kept here; the translated one in the caught exception is dropped.
        d.RecordProblem = kRecordUnreadable;
    }
}

// The texts a generated board holds, then the taken cell and the marker.
bool IsBoardText(const std::string& text)
{
    // Built once, on the first call: 23 texts, with "01" to "09" and "-01" to "-09" from the loop.
    // Values such as "12" are not among them.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all = {"00", "10", "15", "--", "<?>"};
        for (char digit = '1'; digit <= '9'; ++digit) {
            all.push_back(std::string("0") + digit);
            all.push_back(std::string("-0") + digit);
        }
        return all;
    }();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// No score may leave its bounds in any game that goes on from here: with every value still on
// the board taken by the same player, each score stays inside what the board's size allows.
void CheckBoard(const TLudrimGameFileData& d)
{
    int gains = 0;
    int losses = 0;
    for (const TLudrimFileCell& cell : d.Cells) {
        if (!IsBoardText(cell.Text))
            Refuse(QT_TRANSLATE_NOOP("TLudrimFile", "Invalid cell details found in game file"));
        int value = 0;
        // "--" and "<?>" are no numbers and add nothing; "00" lands in losses as zero.
        if (TryStrToInt(cell.Text, value))
            (value > 0 ? gains : losses) += value;
    }
    const int cells = d.BoardSide * d.BoardSide;
    // Gains and losses are tested apart, as the worst case in each direction. On a side of 5, a
    // score of 370 with a single "10" left gives 380, above 375, and is refused although 370 alone
    // passed ReadHeader.
    for (int score : {d.Score1, d.Score2})
        if (score + gains > cells * kMaxCellValue || score + losses < cells * kMinCellValue)
            Refuse(QT_TRANSLATE_NOOP("TLudrimFile", "Invalid score value"));
}

TLudrimGameFileData LoadChecked(const std::string& fileName)
{
    TFileTypeStream stream(fileName, tsmReadonly);
    TLudrimGameFileData data;
    ReadHeader(stream, data);
    ReadCells(stream, data);
    // The board is checked before the record is read, so a bad board always raises its own
    // message. ReadRecord needs the stream to stand right after the last cell.
    CheckBoard(data);
    ReadRecord(stream, data);
    return data;
}

} // namespace

void WriteLudrimGameFile(const std::string& FileName, const TLudrimGameFileData& Data)
{
    try {
        SaveInPlace(FileName, Data);
    } catch (const std::exception& e) {
        throw ELudrimFileException(Format(TrText("TLudrimFile", "Cannot save game. %s"), std::string(e.what())));
    }
}

TLudrimGameFileData ReadLudrimGameFile(const std::string& FileName)
{
    try {
        return LoadChecked(FileName);
    } catch (const ELudrimFileException&) {
        // Refusals already carry their final message and pass unchanged; the handler below
        // converts the rest, such as a failed open or a header cut short.
        throw;
    } catch (const std::exception& e) {
        throw ELudrimFileException(e.what());
    }
}

TLudrimGameFileData LudrimGameFileDataOf(const TLudrimSession& Session, std::vector<TLudrimFileCell> Cells,
                                         TDateTime SavedAt)
{
    const TLudrimPosition& p = Session.Position();
    TLudrimGameFileData data;
    data.SavedAt = SavedAt;
    data.CurrentPlayer = p.Mover();
    data.LastCellValue = p.LastValue();
    data.BoardSide = p.Side();
    data.Score1 = p.Score(0);
    data.Score2 = p.Score(1);
    data.MarkerCol = p.MarkerCol();
    data.MarkerRow = p.MarkerRow();
    // The cells are taken over as given, without a check of their number or order; WriteBody
    // writes no cell count, so the caller must supply exactly side * side of them.
    data.Cells = std::move(Cells);
    data.HasRecord = Session.Recording();
    if (data.HasRecord)
        data.Record = {Session.Start(), Session.Record()};
    return data;
}

std::vector<TLudrimFileCell> LudrimPaintedFileCells(const TLudrimPosition& Position, TColor Player1Colour,
                                                    TColor Player2Colour)
{
    // The marker's fill follows the player to move, so the same position gives different cells
    // once the turn changes.
    const TColor marker = Position.Mover() == 0 ? Player1Colour : Player2Colour;
    std::vector<TLudrimFileCell> cells;
    for (int c = 0; c < Position.Side(); ++c)
        for (int r = 0; r < Position.Side(); ++r) {
            std::string text = LudrimCellText(Position.Cell(c, r));
            // The colour must be worked out before the next line moves the text away.
            const TColor font = LudrimValueColour(text);
            cells.push_back({std::move(text), -1, font, LudrimCellFill(Position, c, r, marker)});
        }
    return cells;
}

TLudrimPosition LudrimFilePosition(const TLudrimGameFileData& Data)
{
    // Data.Cells must hold BoardSide * BoardSide entries, as it does after a load, because the
    // index is not checked. It runs down each column: on a side of 5, column 2, row 3 is entry 13.
    TLudrimPosition p(Data.BoardSide);
    int taken = 0;
    std::size_t i = 0;
    for (int c = 0; c < Data.BoardSide; ++c)
        for (int r = 0; r < Data.BoardSide; ++r, ++i) {
            TLudrimCell cell = 0;
            LudrimTryCellOfText(Data.Cells[i].Text, cell); // the load let only board texts through
            p.SetCell(c, r, cell);
            taken += cell == kCellTaken;
        }
    p.SetMover(Data.CurrentPlayer);
    p.SetLastValue(Data.LastCellValue);
    p.SetScore(0, Data.Score1);
    p.SetScore(1, Data.Score2);
    p.SetMarker(Data.MarkerCol, Data.MarkerRow);
    // Set after the loop so that the header's marker position wins over whatever text that cell
    // had.
    p.SetCell(Data.MarkerCol, Data.MarkerRow, kCellMarker);
    // Each move leaves one taken cell.
    p.SetMovesMade(taken);
    return p;
}

void LudrimTakeFileRecord(TLudrimSession& Session, const TLudrimGameFileData& Data)
{
    // A fresh record is started in every case, so a file without a usable one still leaves the
    // session recording from the loaded position.
    Session.StartRecord();
    Session.SetRecordProblem(Data.RecordProblem);
    if (Data.HasRecord)
        Session.TakeRecord(Data.Record.Start, Data.Record.Moves);
}

void LudrimLoadSession(TLudrimSession& Session, const TLudrimGameFileData& Data)
{
    // The position has to be in place first, because the file's record is judged against it.
    Session.GoOnFrom(LudrimFilePosition(Data));
    Session.EndIfOver();
    LudrimTakeFileRecord(Session, Data);
}
