// Dudeza Ludrim: the front screen first, or the game window with a game file given on the
// command line; the program ends when the front screen closes.
#include "app/ApplicationWindowsUn.h"
#include "app/CommandLineUn.h"
#include "app/frmSplashUn.h"
#include "toolkit/gui/ApplicationUn.h"

#ifndef LUDRIM_VERSION
#define LUDRIM_VERSION "1.10"
#endif
#ifndef LUDRIM_APP_ID
#define LUDRIM_APP_ID "ludrim"
#endif

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ludrim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUDRIM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(LUDRIM_APP_ID));
    const TCommandLine line = ParseCommandLine(QCoreApplication::arguments());
    if (line.Exit)
        return *line.Exit;
    application.SetTitle(QStringLiteral("Dudeza Ludrim"));
    application.SetHelpFile(QString());
    // Only the front screen's closing ends the program, not a moment with no window shown.
    application.setQuitOnLastWindowClosed(false);
    int result = 0;
    {
        TApplicationWindows windows;
        QObject::connect(windows.FrontScreen(), &TfrmSplash::closed, &application,
                         [] { QCoreApplication::exit(0); });
        if (line.GameFile.isEmpty())
            windows.Show();
        else
            windows.OpenGameFile(line.GameFile);
        result = application.exec();
    }
    return result;
}
