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
constexpr char kVersion[] = "11";
constexpr int kFileVersion = 11;
constexpr int kMinSide = 5;
constexpr int kMaxSide = 12;
constexpr int kMaxCellValue = 15;  // the highest value a generated board holds
constexpr int kMinCellValue = -9;  // and the lowest
constexpr char kRecordTag[] = "MOVES";
constexpr int kRecordVersion = 1;
const char* const kRecordUnreadable = QT_TRANSLATE_NOOP("TLudrimFile", "The move record is unreadable");

// message: an English text of context "TLudrimFile", marked with QT_TRANSLATE_NOOP where it stands.
[[noreturn]] void Refuse(const char* message)
{
    throw ELudrimFileException(TrText("TLudrimFile", message));
}

// ---- save

void WriteBody(TTypeStream& s, const TLudrimGameFileData& d)
{
    s.WriteString(kMagic);
    s.WriteString(kVersion);
    s.WriteDate(d.SavedAt);
    for (int value : {d.CurrentPlayer, d.LastCellValue, d.BoardSide, d.Score1, d.Score2,
                      d.MarkerCol, d.MarkerRow})
        s.WriteInteger(value);
    for (const TLudrimFileCell& cell : d.Cells) {
        s.WriteString(cell.Text);
        s.WriteInteger(cell.ImageIndex);
        s.WriteInteger(cell.FontColour);
        s.WriteInteger(cell.FillColour);
    }
    if (!d.HasRecord)
        return;
    const TLudrimFileRecord& r = d.Record;
    s.WriteString(kRecordTag);
    for (int value : {kRecordVersion, d.BoardSide, r.Mover, r.MarkerCol, r.MarkerRow, r.Score1, r.Score2,
                      r.LastValue, r.MovesMade})
        s.WriteInteger(value);
    for (int cell : r.Cells)
        s.WriteInteger(cell);
    s.WriteInteger(static_cast<int>(r.Moves.size()));
    for (const TLudrimFileMove& m : r.Moves)
        for (int value : {m.Mover, m.Index, m.Value})
            s.WriteInteger(value);
}

void SaveInPlace(const std::string& fileName, const TLudrimGameFileData& data)
{
    // A link is saved through: the file it points to is the one replaced.
    const std::string target = ResolveLinks(fileName);
    struct stat old;
    if (::stat(target.c_str(), &old) == 0 && S_ISDIR(old.st_mode))
        throw EFOpenError(Format(TrText("TStream", "Cannot open file %s"), fileName));
    TReplacementFile temp(target);
    if (temp.Handle() < 0)
        throw EFOpenError(Format(TrText("TStream", "Cannot open file %s"), fileName));
    THandleTypeStream stream(temp.Handle(), tsmWriteonly);
    WriteBody(stream, data);
    if (!temp.Flush())
        throw EWriteError(TrText("TStream", "Stream write error"));
    if (!temp.Commit())
        throw EFOpenError(Format(TrText("TStream", "Cannot open file %s"), fileName));
}

// ---- load

int ReadChecked(TTypeStream& s, int low, int high, const char* message)
{
    int value = s.ReadInteger();
    if (value < low || value > high)
        Refuse(message);
    return value;
}

void ReadHeader(TTypeStream& s, TLudrimGameFileData& d)
{
    if (s.ReadString() != kMagic)
        throw ELudrimFileException(Format(TrText("TLudrimFile", "Not a valid %s game file"), kMagic));
    int version = 0;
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
    TLudrimFileRecord r;
    ReadRecordValue(s, kRecordVersion, kRecordVersion);
    ReadRecordValue(s, side, side);
    r.Mover = ReadRecordValue(s, 0, 1);
    r.MarkerCol = ReadRecordValue(s, 0, side - 1);
    r.MarkerRow = ReadRecordValue(s, 0, side - 1);
    r.Score1 = s.ReadInteger();
    r.Score2 = s.ReadInteger();
    r.LastValue = s.ReadInteger();
    r.MovesMade = ReadRecordValue(s, 0, side * side);
    for (int i = 0; i < side * side; ++i)
        r.Cells.push_back(s.ReadInteger());
    const int count = ReadRecordValue(s, 0, side * side);
    for (int i = 0; i < count; ++i) {
        TLudrimFileMove m;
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
        if (s.Eof() || s.ReadString() != kRecordTag)
            return;
    } catch (const std::exception&) {
        return;
    }
    try {
        d.Record = ReadRecordBody(s, d.BoardSide);
        d.HasRecord = true;
    } catch (const std::exception&) {
        d.RecordProblem = kRecordUnreadable;
    }
}

// The texts a generated board holds, then the taken cell and the marker.
bool IsBoardText(const std::string& text)
{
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
        if (TryStrToInt(cell.Text, value))
            (value > 0 ? gains : losses) += value;
    }
    const int cells = d.BoardSide * d.BoardSide;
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
        throw;
    } catch (const std::exception& e) {
        throw ELudrimFileException(e.what());
    }
}
