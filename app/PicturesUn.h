#pragma once
// The program's pictures, shipped as Qt resources of the program.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// Makes the pictures (":/images/...") available; safe to call more than once.
void LoadPictures();

// The picture ":/images/<name>.svg" drawn to fill size on a screen of the given pixel ratio. At
// ratios 1 and 2 it is the one drawn ahead of time (<name>@1x.rgba, <name>@2x.rgba), so that the
// front screen shows without decoding a picture or loading the SVG renderer; at any other ratio,
// or at another size, it is drawn from the SVG. A picture with words on it is taken in the
// program's language where there is a version for it (":/images/<name>_de.svg").
QPixmap Picture(const QString& name, const QSize& size, qreal ratio);

// The same picture as an icon of the given size, sharp on every screen of this session.
QIcon PictureIcon(const QString& name, const QSize& size);

// The program's icon, for its windows' title bars and the task bar.
QIcon ProgramIcon();
