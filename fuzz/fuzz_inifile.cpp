// Arbitrary bytes as an INI file: every read must come back without crashing, and a value
// written back must read back as written.
#include "toolkit/IniFileUn.h"
#include "toolkit/SysUtilsUn.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const std::string& FilePath()
{
    static QTemporaryDir dir;
    static const std::string path = dir.filePath("fuzz.ini").toStdString();
    return path;
}

void Store(const std::uint8_t* data, std::size_t size)
{
    QFile file(QString::fromStdString(FilePath()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

// The name inside the first "[...]" of the input, so inputs can name their own section.
std::string FirstSectionName(const std::string& text)
{
    std::size_t open = text.find('[');
    std::size_t close = text.find(']', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos || close - open > 64)
        return "Details";
    std::string name = text.substr(open + 1, close - open - 1);
    return name.find_first_of("\r\n") == std::string::npos ? name : "Details"; // not carryable
}

std::string Written(std::string value)
{
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    return value;
}

void CheckWriteBack(TIniFile& ini, const std::string& section, const std::string& key)
{
    const std::string value = ini.ReadString(section, key, "");
    ini.WriteString(section, key, value);
    if (ini.ReadString(section, key, "<none>") != Written(value))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Store(data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    TIniFile ini(FilePath());
    int number = 0;
    IniTryStrToInt(text, number);
    const std::string section = FirstSectionName(text);
    std::vector<std::string> keys = ini.ReadSection(section);
    if (!keys.empty() && !ini.SectionExists(section))
        std::abort();
    for (std::size_t i = 0; i < keys.size() && i < 16; ++i) {
        ini.ReadInteger(section, keys[i], 0);
        ini.ReadBool(section, keys[i], true);
    }
    try {
        CheckWriteBack(ini, section, keys.empty() ? std::string("Fuzz") : keys.front());
        if (size > 0 && data[0] % 8 == 0) {
            ini.EraseSection(section);
            if (ini.SectionExists(section))
                std::abort();
        }
    } catch (const EIniFileException&) {
        // the temporary folder refused: nothing to check
    }
    return 0;
}
