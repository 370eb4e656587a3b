#include "app/PicturesUn.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QtGlobal>

#include <cmath>
#include <set>

namespace {

// The ratios with PNGs drawn ahead of time; 0 for any other.
int DrawnScale(qreal ratio)
{
    const int scale = static_cast<int>(std::lround(ratio));
    return scale >= 1 && scale <= 3 && std::abs(ratio - scale) < 1e-6 ? scale : 0;
}

// A PNG read as such: Qt's image reader would otherwise load every image format plugin to ask
// whether it reads the file (even when told the format), and those plugins load the SVG renderer.
QPixmap ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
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

QPixmap Picture(const QString& name, const QSize& size, qreal ratio)
{
    LoadPictures();
    if (const int scale = DrawnScale(ratio)) {
        QPixmap drawn = ReadPng(QStringLiteral(":/images/%1@%2x.png").arg(name).arg(scale));
        if (!drawn.isNull() && drawn.size() == size * scale) {
            drawn.setDevicePixelRatio(scale);
            return drawn;
        }
    }
    return QIcon(QStringLiteral(":/images/%1.svg").arg(name)).pixmap(size, ratio);
}

QIcon PictureIcon(const QString& name, const QSize& size)
{
    LoadPictures();
    // Only the ratios of the screens there are: each picture read costs time at start.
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
        icon.addPixmap(ReadPng(QStringLiteral(":/icons/ludrim-%1.png").arg(side)));
    return icon;
}
