#pragma once
// The INI text file of "Settings.dat" and "ScoreBrd.dat". Every call reads the file afresh and
// every write rewrites it whole, through a temporary file put in place only when complete;
// between BeginUpdate and EndUpdate the writes are collected and the file is rewritten once.
// Only a regular file is read: anything else reads as a missing file.
//
// How the text is read:
// - Lines end at LF; a CR before the LF belongs to the line ending. A UTF-8 byte-order mark
//   at the start is skipped. Lines are kept as they stand when the file is rewritten.
// - A line whose first non-blank character is "[" opens a section; its name is the text up to
//   the first "]" (or the line's end), without blanks around it; the rest of the line is
//   ignored. Such a line opens a section even when it holds an "=".
// - A line with "=" sets a key: the name is the text before the first "=", the value the text
//   after it; both without blanks around them. A value in double quotes loses the quotes, so
//   blanks at its ends survive. At most 2047 characters of a value are read.
// - Lines before the first section, and lines with no "=", belong to no key and are ignored.
// - Section and key names match without regard to letter case. Of duplicate sections, or of
//   duplicate keys in a section, the first one counts: it is read, and a write replaces it.
#include <memory>
#include <string>
#include <vector>

struct TIniText;

class TIniFile {
public:
    explicit TIniFile(std::string fileName);
    ~TIniFile();

    const std::string& FileName() const { return FFileName; }

    // Reads never fail: a missing file, section or key gives the default.
    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue) const;
    // Decimal, or hexadecimal after "$" or "0x"; other text gives the default.
    int ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const;
    // An integer that is not 0 is true.
    bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;
    bool SectionExists(const std::string& section) const;
    // Key names of the section, in file order, each once.
    std::vector<std::string> ReadSection(const std::string& section) const;

    // Writes replace the key where it stands, or add it at the end of its section; a missing
    // section goes at the end of the file and a missing file is created. A refused or short
    // write raises EIniFileException "Unable to write to %s" and leaves the file as it was.
    // A symbolic link is written through: the file it points to is replaced. A file whose
    // owner may not write it is read-only for everyone, the superuser too.
    // Names must be carryable: no "=", "]" or line break, and a key not starting with "[".
    // Line breaks in a value are written as blanks.
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, int value);
    void WriteBool(const std::string& section, const std::string& ident, bool value);
    // Removes every section of that name with its keys.
    void EraseSection(const std::string& section);

    // From BeginUpdate the file is read once and the writes change that text, which the reads
    // see; EndUpdate rewrites the file once when a write changed it, and raises as a single
    // write would (the file then stays as it was). An update not ended writes nothing.
    void BeginUpdate();
    void EndUpdate();

private:
    struct TPending;
    TIniText Text() const;
    void Store(TIniText text);

    std::string FFileName;
    std::unique_ptr<TPending> FPending;
};

// The value text as read: blanks around it removed, one pair of enclosing quotes removed,
// cut to 2047 characters.
std::string IniValueFromText(const std::string& text);
// The text that reads back as value: quoted when blanks at its ends or enclosing quotes
// would otherwise be lost; line breaks become blanks.
std::string IniTextFromValue(const std::string& value);
// Integer of an INI value: decimal, or hexadecimal after "$" or "0x"; false when not one.
bool IniTryStrToInt(const std::string& text, int& value);
