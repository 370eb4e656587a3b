#include "app/HelpFileUn.h"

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

QStringList HelpCandidates(const QString& executableFolder)
{
    const QDir bin(executableFolder);
    QStringList candidates{bin.filePath(kHelpName),
                           QDir::cleanPath(bin.filePath(QStringLiteral(LUDRIM_DATA_FROM_BIN "/") + kHelpName))};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        candidates << QDir(data).filePath(QStringLiteral("ludrim/") + kHelpName);
    return candidates;
}

} // namespace

QString LocateHelpFile(const QString& executableFolder, const QString& resource)
{
    for (const QString& path : HelpCandidates(executableFolder))
        if (QFileInfo(path).isFile())
            return path;
    LoadPictures(); // the compiled-in copy lives with the pictures
    if (!resource.isEmpty() && QFileInfo(resource).isFile())
        return resource;
    return QString();
}
