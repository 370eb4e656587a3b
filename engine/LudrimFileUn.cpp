#include "engine/LudrimFileUn.h"

#include "stream/TypeStreamUn.h"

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

// The folder part of a path with its closing '/', or "" for a bare name.
std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The half-written copy beside the target; removed unless it was put in place.
class TTempFile {
public:
    TTempFile(const std::string& target, const std::string& userName);
    ~TTempFile();
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    int Handle() const { return FHandle; }
    void CloseChecked();
    void RenameTo(const std::string& target, const std::string& userName);

private:
    std::string FPath;
    int FHandle = -1;
};

TTempFile::TTempFile(const std::string& target, const std::string& userName)
{
    std::string dir = FolderOf(target);
    std::string base = target.substr(dir.size()).substr(0, 100);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && FHandle < 0; ++attempt) {
        FPath = Format("%s.%s.%d-%d.tmp", dir, base, static_cast<int>(::getpid()), counter++);
        FHandle = ::open(FPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (FHandle < 0 && errno != EEXIST)
            break;
    }
    if (FHandle < 0) {
        FPath.clear();
        throw EFOpenError(Format("Cannot open file %s", userName));
    }
}

TTempFile::~TTempFile()
{
    if (FHandle >= 0)
        ::close(FHandle);
    if (!FPath.empty())
        ::unlink(FPath.c_str());
}

void TTempFile::CloseChecked()
{
    bool ok = ::fsync(FHandle) == 0;
    ok = ::close(FHandle) == 0 && ok;
    FHandle = -1;
    if (!ok)
        throw EWriteError("Stream write error");
}

void TTempFile::RenameTo(const std::string& target, const std::string& userName)
{
    if (::rename(FPath.c_str(), target.c_str()) != 0)
        throw EFOpenError(Format("Cannot open file %s", userName));
    FPath.clear();
    // The new name lasts a power cut only once the folder itself is on disk; best effort.
    std::string folder = FolderOf(target);
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void SaveInPlace(const std::string& fileName, const TLudrimGameFileData& data)
{
    std::string target = ResolveTarget(fileName);
    struct stat old;
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw EFOpenError(Format("Cannot open file %s", fileName));
    TTempFile temp(target, fileName);
    if (exists)
        ::fchmod(temp.Handle(), old.st_mode & 07777);
    THandleTypeStream stream(temp.Handle(), tsmWriteonly);
    WriteBody(stream, data);
    temp.CloseChecked();
    temp.RenameTo(target, fileName);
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
