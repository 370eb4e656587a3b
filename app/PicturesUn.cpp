#include "app/PicturesUn.h"

#include "app/LanguageUn.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QScreen>
#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <set>

namespace {

// The pixel ratios with pictures drawn ahead of time; 0 for any other.
int DrawnScale(qreal ratio)
{
    const int scale = static_cast<int>(std::lround(ratio));
    return scale >= 1 && scale <= 2 && std::abs(ratio - scale) < 1e-6 ? scale : 0;
}

// A picture drawn ahead of time: its bare pixels (premultiplied RGBA, row after row), stored
// uncompressed in the resources, so nothing is decoded. Null if missing or not of that size.
QPixmap DrawnPixels(const QString& path, const QSize& pixels)
{
    const QResource resource(path);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != rowBytes * pixels.height() || pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_RGBA8888_Premultiplied);
    const uchar* from = resource.data();
    for (int row = 0; row < pixels.height(); ++row, from += rowBytes)
        std::memcpy(image.scanLine(row), from, static_cast<std::size_t>(rowBytes));
    return QPixmap::fromImage(std::move(image));
}

// A picture with words on it has a version per language (logo_de.svg beside logo.svg).
QString InLanguage(const QString& name)
{
    const QString language = ProgramLanguage();
    if (language.isEmpty())
        return name;
    const QString translated = name + QLatin1Char('_') + language;
    return QFile::exists(QStringLiteral(":/images/%1.svg").arg(translated)) ? translated : name;
}

} // namespace

void LoadPictures()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(ludrim);
        return true;
    }();
    (void)loaded;
}

QPixmap Picture(const QString& picture, const QSize& size, qreal ratio)
{
    LoadPictures();
    const QString name = InLanguage(picture);
    if (const int scale = DrawnScale(ratio)) {
        QPixmap drawn = DrawnPixels(QStringLiteral(":/images/%1@%2x.rgba").arg(name).arg(scale), size * scale);
        if (!drawn.isNull()) {
            drawn.setDevicePixelRatio(scale);
            return drawn;
        }
    }
    return QIcon(QStringLiteral(":/images/%1.svg").arg(name)).pixmap(size, ratio);
}

QIcon PictureIcon(const QString& name, const QSize& size)
{
    LoadPictures();
    // Only the ratios of the screens there are: every picture costs time at start.
    std::set<int> scales;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const int scale = DrawnScale(screen->devicePixelRatio());
        if (scale == 0)
            return QIcon(QStringLiteral(":/images/%1.svg").arg(name));
        scales.insert(scale);
    }
    if (scales.empty())
        scales.insert(1);
    QIcon icon;
    for (const int scale : scales)
        icon.addPixmap(Picture(name, size, scale));
    return icon;
}

QIcon ProgramIcon()
{
    LoadPictures();
    QIcon icon;
    for (const int side : {16, 32, 64, 128})
        icon.addPixmap(DrawnPixels(QStringLiteral(":/icons/ludrim-%1.rgba").arg(side), QSize(side, side)));
    return icon;
}
