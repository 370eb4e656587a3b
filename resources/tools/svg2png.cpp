// Renders an SVG file to a PNG:  svg2png in.svg out.png WIDTH HEIGHT
//                            or  svg2png in.svg out.png xN   (N times the picture's own size)
// With LUDRIM_PNG_STORED=1 the PNG is written without compression: larger, but read much faster.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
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
    QImageWriter writer(QString::fromLocal8Bit(argv[2]), "png");
    if (qEnvironmentVariableIntValue("LUDRIM_PNG_STORED") == 1)
        writer.setQuality(100); // zlib level 0
    return writer.write(image) ? 0 : 1;
}
