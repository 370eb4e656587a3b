// Renders an SVG file to a PNG of the given size: svg2png in.svg out.png width height
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // svgr in.svg out.png width height
  QSvgRenderer r(QString::fromLocal8Bit(argv[1]));
  QImage img(atoi(argv[3]), atoi(argv[4]), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img); p.setRenderHint(QPainter::Antialiasing); r.render(&p); p.end();
  return img.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
