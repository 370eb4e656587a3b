// Pictures of the program's real windows in a dark palette, for docs/ (the desktop of the build
// machine has no dark theme to start the program in). dark-shots <output folder>
#include "app/ApplicationWindowsUn.h"
#include "app/frmFrontUn.h"
#include "app/frmSplashUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QDir>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

namespace {
QPalette DarkPalette()
{
    QPalette dark(QColor(0x3c, 0x3c, 0x3c), QColor(0x2d, 0x2d, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return dark;
}
} // namespace

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Dudeza Ludrim"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(DarkPalette());
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTemporaryDir data;
    TApplicationWindows windows(data.path().toStdString() + "/");
    windows.Show();
    QTest::qWait(1000);
    windows.FrontScreen()->grab().save(out.filePath(QStringLiteral("front-screen-dark.png")));
    windows.GameWindow()->StartGame(lgs8x8);
    windows.FrontScreen()->hide();
    QTest::qWait(1500);
    windows.GameWindow()->grab().save(out.filePath(QStringLiteral("game-window-dark.png")));
    return 0;
}
