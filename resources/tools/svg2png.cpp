// Renders an SVG file to a PNG:  svg2png in.svg out.png WIDTH HEIGHT
//                            or  svg2png in.svg out.png xN   (N times the picture's own size)
// An output named *.rgba gets the bare pixels instead of a PNG: premultiplied red, green, blue and
// alpha bytes, row after row, with no header (the program knows each picture's size). The program
// reads them without decoding anything.
#include <QGuiApplication>
#include <QImage>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4 && argc != 5)
        return 2;
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        return 1;
    QSize size;
    if (argc == 4 && argv[3][0] == 'x')
        size = renderer.defaultSize() * std::atoi(argv[3] + 1);
    else if (argc == 5)
        size = QSize(std::atoi(argv[3]), std::atoi(argv[4]));
    if (size.isEmpty())
        return 2;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!out.endsWith(QLatin1String(".rgba")))
        return image.save(out) ? 0 : 1;
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    for (int row = 0; row < pixels.height(); ++row)
        if (file.write(reinterpret_cast<const char*>(pixels.constScanLine(row)), pixels.width() * 4) !=
            pixels.width() * 4)
            return 1;
    return file.flush() ? 0 : 1;
}
