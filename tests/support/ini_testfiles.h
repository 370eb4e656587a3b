#pragma once
// Whole-file reads and writes for tests of the INI-based files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace initest {

inline std::string ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

inline void WriteAll(const std::string& path, const std::string& text)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file " + path);
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// A fresh folder; Path(name) is a file in it.
struct TempFolder {
    QTemporaryDir dir;
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    std::string Folder() const { return dir.path().toStdString() + "/"; }
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
};

} // namespace initest
