#include "engine/LudrimFileUn.h"

#include "stream/TypeStreamUn.h"
#include "toolkit/FileUtilsUn.h"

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
constexpr int kMaxCellValue = 15;    // the highest value a cell can hold
constexpr std::size_t kMaxCellText = 5; // what the cell store keeps of a text

[[noreturn]] void Refuse(const std::string& message)
{
    throw ELudrimFileException(message);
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
}

// A link is saved through: the file it points to is the one replaced.
std::string ResolveTarget(const std::string& fileName)
{
    struct stat st;
    if (::lstat(fileName.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return fileName;
    char* real = ::realpath(fileName.c_str(), nullptr);
    if (real == nullptr)
        return fileName;
    std::string result(real);
    std::free(real);
    return result;
}

void SaveInPlace(const std::string& fileName, const TLudrimGameFileData& data)
{
    std::string target = ResolveTarget(fileName);
    struct stat old;
    if (::stat(target.c_str(), &old) == 0 && S_ISDIR(old.st_mode))
        throw EFOpenError(Format("Cannot open file %s", fileName));
    TReplacementFile temp(target);
    if (temp.Handle() < 0)
        throw EFOpenError(Format("Cannot open file %s", fileName));
    THandleTypeStream stream(temp.Handle(), tsmWriteonly);
    WriteBody(stream, data);
    if (!temp.Flush())
        throw EWriteError("Stream write error");
    if (!temp.Commit())
        throw EFOpenError(Format("Cannot open file %s", fileName));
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
        Refuse(Format("Not a valid %s game file", kMagic));
    int version = 0;
    if (!TryStrToInt(s.ReadString(), version) || version != kFileVersion)
        Refuse("Invalid game file or game player too old");
    d.SavedAt = s.ReadDate();
    d.CurrentPlayer = ReadChecked(s, 0, 1, "Invalid player value");
    d.LastCellValue = s.ReadInteger();
    d.BoardSide = ReadChecked(s, kMinSide, kMaxSide, "Invalid game type");
    // Play can take a score below 0; no game can pass every cell of the board at the top value.
    int scoreLimit = d.BoardSide * d.BoardSide * kMaxCellValue;
    d.Score1 = ReadChecked(s, -scoreLimit, scoreLimit, "Invalid score value");
    d.Score2 = ReadChecked(s, -scoreLimit, scoreLimit, "Invalid score value");
    d.MarkerCol = ReadChecked(s, 0, d.BoardSide - 1, "Invalid current position value");
    d.MarkerRow = ReadChecked(s, 0, d.BoardSide - 1, "Invalid current position value");
}

void ReadCells(TTypeStream& s, TLudrimGameFileData& d)
{
    int count = d.BoardSide * d.BoardSide;
    d.Cells.reserve(static_cast<std::size_t>(count));
    try {
        for (int i = 0; i < count; ++i) {
            TLudrimFileCell cell;
            cell.Text = s.ReadString().substr(0, kMaxCellText);
            cell.ImageIndex = s.ReadInteger();
            cell.FontColour = s.ReadInteger();
            cell.FillColour = s.ReadInteger();
            d.Cells.push_back(std::move(cell));
        }
    } catch (const std::exception&) {
        Refuse("Invalid cell details found in game file");
    }
    // Bytes after the last cell are ignored: older saves over a longer file left a tail there.
}

TLudrimGameFileData LoadChecked(const std::string& fileName)
{
    TFileTypeStream stream(fileName, tsmReadonly);
    TLudrimGameFileData data;
    ReadHeader(stream, data);
    ReadCells(stream, data);
    return data;
}

} // namespace

void WriteLudrimGameFile(const std::string& FileName, const TLudrimGameFileData& Data)
{
    try {
        SaveInPlace(FileName, Data);
    } catch (const std::exception& e) {
        throw ELudrimFileException(Format("Cannot save game. %s", std::string(e.what())));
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
