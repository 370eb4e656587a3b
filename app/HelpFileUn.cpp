/*
 * Finds the help file by testing paths in a fixed order. LocateHelpFile searches first for the
 * name with the language in it, then for the English name. Each search goes through the folders on
 * disk before it turns to the resource, and the first regular file wins.
 */
#include "app/HelpFileUn.h"

#include "app/LanguageUn.h"
#include "app/PicturesUn.h"
#include "controls/WidgetKitUn.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef LUDRIM_DATA_FROM_BIN
#define LUDRIM_DATA_FROM_BIN "../share/ludrim"
#endif

const QString kHelpResource = QStringLiteral(":/help/Help.hlp");

namespace {

const QString kHelpName = QStringLiteral("Help.hlp");

QStringList HelpFolders(const QString& executableFolder)
{
    const QDir bin(executableFolder);
    // The order is the order of preference. With the default macro, a program in /opt/game/bin
    // also looks in /opt/game/share/ludrim, once HelpCandidates has cleaned the "..".
    QStringList folders{bin.path(), bin.filePath(QStringLiteral(LUDRIM_DATA_FROM_BIN))};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("ludrim"));
    return folders;
}

QStringList HelpCandidates(const QString& executableFolder, const QString& name)
{
    QStringList candidates;
    for (const QString& folder : HelpFolders(executableFolder))
        candidates << QDir::cleanPath(folder + QLatin1Char('/') + name);
    return candidates;
}

QString FirstHelpFile(const QString& executableFolder, const QString& resource, const QString& name)
{
    for (const QString& path : HelpCandidates(executableFolder, name))
        if (QFileInfo(path).isFile())
            return path;
    LoadPictures(); // the compiled-in copies live with the pictures
    if (resource.isEmpty())
        return QString();
    // Only the folder of resource is used, and name replaces its file name: ":/help/Help.hlp" with
    // "Help_de.hlp" gives ":/help/Help_de.hlp".
    const QString compiled = QFileInfo(resource).path() + QLatin1Char('/') + name;
    return QFileInfo(compiled).isFile() ? compiled : QString();
}

} // namespace

QString LocateHelpFile(const QString& executableFolder, const QString& resource, const QString& language)
{
    // The help in the language wherever it is, its own compiled-in copy included; then English.
    if (!language.isEmpty()) {
        const QString translated =
            FirstHelpFile(executableFolder, resource, QStringLiteral("Help_") + language + QStringLiteral(".hlp"));
        if (!translated.isEmpty())
            return translated;
    }
    return FirstHelpFile(executableFolder, resource, kHelpName);
}
