#pragma once
// The program's pictures, shipped as Qt resources of the program.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// Makes the pictures (":/images/...") available; safe to call more than once.
void LoadPictures();

// The picture ":/images/<name>.svg" drawn to fill size on a screen of the given pixel ratio. At
// ratios 1, 2 and 3 it is read from the PNG drawn ahead of time (<name>@2x.png, ...), so that the
// front screen shows without loading the SVG renderer; at any other ratio it is drawn from the SVG.
QPixmap Picture(const QString& name, const QSize& size, qreal ratio);

// The same picture as an icon of the given size, sharp on every screen of this session.
QIcon PictureIcon(const QString& name, const QSize& size);

// The program's icon, for its windows' title bars and the task bar.
QIcon ProgramIcon();
