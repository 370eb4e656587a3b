#include "toolkit/IniFileUn.h"
#include "toolkit/FileUtilsUn.h"

#include "toolkit/SysUtilsUn.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct TIniLine {
    std::string Text;
    bool CrLf = false;
};

// The file as lines; rewritten as read, apart from the lines a write touches.
struct TIniText {
    std::string Bom;
    std::vector<TIniLine> Lines;

    // New lines end the way the file's first line does.
    bool UsesCrLf() const { return !Lines.empty() && Lines.front().CrLf; }
    TIniLine NewLine(std::string text) const { return {std::move(text), UsesCrLf()}; }
};

namespace {

constexpr std::size_t kMaxValueLength = 2047;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class TLineKind { Other, Section, Key };

struct TParsedLine {
    TLineKind Kind = TLineKind::Other;
    std::string Name;
    std::size_t Equals = 0; // position of the first "=" of a key line
};

struct TSectionRange {
    std::size_t Header;
    std::size_t End; // the next section's header, or the end of the file
};

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Trim(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsUtf8(std::string_view text)
{
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
}

// Names that are not UTF-8 match byte for byte apart from ASCII letter case: decoded, their
// odd bytes would all read as one replacement character.
bool SameName(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    if ((!IsAscii(a) || !IsAscii(b)) && IsUtf8(a) && IsUtf8(b)) {
        QString qa = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
        QString qb = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
        return qa.compare(qb, Qt::CaseInsensitive) == 0;
    }
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

TParsedLine ParseLine(const std::string& text)
{
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first]))
        ++first;
    if (first < text.size() && text[first] == '[') {
        std::size_t close = text.find(']', first + 1);
        std::size_t end = close == std::string::npos ? text.size() : close;
        return {TLineKind::Section, Trim(std::string_view(text).substr(first + 1, end - first - 1)), 0};
    }
    std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return {};
    return {TLineKind::Key, Trim(std::string_view(text).substr(0, equals)), equals};
}

TIniText SplitText(std::string_view data)
{
    TIniText result;
    if (data.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        result.Bom = kByteOrderMark;
        data.remove_prefix(kByteOrderMark.size());
    }
    while (!data.empty()) {
        std::size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
        bool crLf = end != std::string_view::npos && !line.empty() && line.back() == '\r';
        if (crLf)
            line.remove_suffix(1);
        result.Lines.push_back({std::string(line), crLf});
    }
    return result;
}

// A file that is missing or cannot be read has no lines; nor has anything but a regular file
// (a named pipe would block the read).
TIniText LoadText(const std::string& fileName)
{
    const int fd = OpenRegularFile(fileName, O_RDONLY);
    if (fd < 0)
        return {};
    std::string data;
    char buffer[16384];
    for (std::int64_t n; (n = ReadAll(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return SplitText(data);
}

std::string JoinText(const TIniText& text)
{
    std::string data = text.Bom;
    for (const TIniLine& line : text.Lines)
        data += line.Text + (line.CrLf ? "\r\n" : "\n");
    return data;
}

[[noreturn]] void RefuseWrite(const std::string& fileName)
{
    QString full = QFileInfo(QString::fromStdString(fileName)).absoluteFilePath();
    throw EIniFileException(Format(TrText("TIniFile", "Unable to write to %s"), full.toStdString()));
}

// The new text goes to a temporary file beside the old one and replaces it only when every
// byte reached the disk, so a refused or short write leaves the old file whole. (Qt's save
// file was seen to put a file cut short by a size limit in place and report success.)
void SaveText(const std::string& fileName, const TIniText& text)
{
    // A read-only file refuses, though the rename alone would replace it. Its owner's write bit
    // decides even for the superuser, who may write any file: the file is marked read-only.
    struct stat st {};
    if (::stat(fileName.c_str(), &st) == 0 && ((st.st_mode & S_IWUSR) == 0 || ::access(fileName.c_str(), W_OK) != 0))
        RefuseWrite(fileName);
    TReplacementFile temp(fileName);
    const std::string data = JoinText(text);
    const auto size = static_cast<std::int64_t>(data.size());
    if (temp.Handle() < 0 || WriteAll(temp.Handle(), data.data(), size) != size || !temp.Flush() ||
        !temp.Commit())
        RefuseWrite(fileName);
}

// The first section of that name counts.
std::optional<TSectionRange> FindSection(const TIniText& text, const std::string& section)
{
    const std::string name = Trim(section);
    std::optional<TSectionRange> found;
    for (std::size_t i = 0; i < text.Lines.size(); ++i) {
        TParsedLine line = ParseLine(text.Lines[i].Text);
        if (line.Kind != TLineKind::Section)
            continue;
        if (found)
            return TSectionRange{found->Header, i};
        if (SameName(line.Name, name))
            found = TSectionRange{i, text.Lines.size()};
    }
    return found;
}

// The first key of that name in the section counts.
std::optional<std::size_t> FindKey(const TIniText& text, TSectionRange range, const std::string& ident)
{
    const std::string name = Trim(ident);
    for (std::size_t i = range.Header + 1; i < range.End; ++i) {
        TParsedLine line = ParseLine(text.Lines[i].Text);
        if (line.Kind == TLineKind::Key && SameName(line.Name, name))
            return i;
    }
    return std::nullopt;
}

// New keys go after the section's last non-blank line, so blank spacing before the next
// section stays where it is.
std::size_t EndOfContent(const TIniText& text, TSectionRange range)
{
    std::size_t end = range.End;
    while (end > range.Header + 1 && Trim(text.Lines[end - 1].Text).empty())
        --end;
    return end;
}

// Cuts before the (limit + 1)th UTF-8 character, never inside one.
std::string CutToCharacters(std::string text, std::size_t limit)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (count++ == limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

bool TryDigits(std::string_view digits, int base, std::uint64_t limit, std::uint64_t& value)
{
    if (digits.empty())
        return false;
    value = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return false;
    }
    return true;
}

} // namespace

struct TIniFile::TPending {
    TIniText Text;
    bool Changed = false;
};

TIniFile::TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}

TIniFile::~TIniFile() = default;

void TIniFile::BeginUpdate()
{
    FPending = std::make_unique<TPending>(TPending{LoadText(FFileName), false});
}

void TIniFile::EndUpdate()
{
    std::unique_ptr<TPending> pending = std::move(FPending);
    if (pending && pending->Changed)
        SaveText(FFileName, pending->Text);
}

TIniText TIniFile::Text() const
{
    return FPending ? FPending->Text : LoadText(FFileName);
}

void TIniFile::Store(TIniText text)
{
    if (!FPending)
        return SaveText(FFileName, text);
    FPending->Text = std::move(text);
    FPending->Changed = true;
}

std::string IniValueFromText(const std::string& text)
{
    std::string value = Trim(text);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return CutToCharacters(std::move(value), kMaxValueLength);
}

std::string IniTextFromValue(const std::string& value)
{
    std::string text = value;
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    if (text.empty())
        return text;
    bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    if (quoted || IsBlank(text.front()) || IsBlank(text.back()))
        return '"' + text + '"';
    return text;
}

// The digits of a hexadecimal form ("$ff", "0xff"; "0x" alone is not one), or nullopt.
static std::optional<std::string_view> HexDigits(std::string_view text)
{
    if (!text.empty() && text.front() == '$')
        return text.substr(1);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return text.substr(2);
    return std::nullopt;
}

// Hexadecimal takes up to 32 bits, so "$FFFFFFFF" is -1, as colours are stored.
bool IniTryStrToInt(const std::string& text, int& value)
{
    std::string_view rest(text);
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
        rest.remove_prefix(1);
    std::uint64_t magnitude = 0;
    auto hex = HexDigits(rest);
    bool ok = hex ? TryDigits(*hex, 16, 0xFFFFFFFFu, magnitude)
                  : TryDigits(rest, 10, negative ? 0x80000000u : 0x7FFFFFFFu, magnitude);
    if (!ok)
        return false;
    auto bits = static_cast<std::uint32_t>(magnitude);
    value = static_cast<int>(negative ? 0u - bits : bits);
    return true;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const
{
    const TIniText text = Text();
    auto range = FindSection(text, section);
    if (!range)
        return defaultValue;
    auto key = FindKey(text, *range, ident);
    if (!key)
        return defaultValue;
    const std::string& line = text.Lines[*key].Text;
    return IniValueFromText(line.substr(ParseLine(line).Equals + 1));
}

int TIniFile::ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const
{
    int value = 0;
    return IniTryStrToInt(ReadString(section, ident, std::string()), value) ? value : defaultValue;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const std::string& section) const
{
    return FindSection(Text(), section).has_value();
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const
{
    const TIniText text = Text();
    std::vector<std::string> keys;
    auto range = FindSection(text, section);
    if (!range)
        return keys;
    for (std::size_t i = range->Header + 1; i < range->End; ++i) {
        TParsedLine line = ParseLine(text.Lines[i].Text);
        if (line.Kind == TLineKind::Key && FindKey(text, *range, line.Name) == i)
            keys.push_back(line.Name);
    }
    return keys;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    TIniText text = Text();
    const std::string entry = IniTextFromValue(value);
    auto range = FindSection(text, section);
    if (!range) {
        text.Lines.push_back(text.NewLine('[' + Trim(section) + ']'));
        text.Lines.push_back(text.NewLine(Trim(ident) + '=' + entry));
    } else if (auto key = FindKey(text, *range, ident)) {
        std::string& line = text.Lines[*key].Text;
        line = line.substr(0, ParseLine(line).Equals + 1) + entry;
    } else {
        auto at = text.Lines.begin() + static_cast<std::ptrdiff_t>(EndOfContent(text, *range));
        text.Lines.insert(at, text.NewLine(Trim(ident) + '=' + entry));
    }
    Store(std::move(text));
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

void TIniFile::EraseSection(const std::string& section)
{
    TIniText text = Text();
    bool erased = false;
    while (auto range = FindSection(text, section)) {
        text.Lines.erase(text.Lines.begin() + static_cast<std::ptrdiff_t>(range->Header),
                         text.Lines.begin() + static_cast<std::ptrdiff_t>(range->End));
        erased = true;
    }
    if (erased)
        Store(std::move(text));
}
