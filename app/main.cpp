// Dudeza Ludrim: the front screen first, or the game window with a game file given on the
// command line; the program ends when the front screen closes.
#include "app/ApplicationWindowsUn.h"
#include "app/CommandLineUn.h"
#include "app/LanguageUn.h"
#include "app/frmSplashUn.h"
#include "toolkit/gui/ApplicationUn.h"

#ifndef LUDRIM_VERSION
#define LUDRIM_VERSION "1.10"
#endif
#ifndef LUDRIM_APP_ID
#define LUDRIM_APP_ID "ludrim"
#endif

namespace {
void SetIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("ludrim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUDRIM_VERSION));
}
} // namespace

int main(int argc, char** argv)
{
    // --help and --version answer without a display. Qt's own window options (-style, ...) are
    // known only to the window application, which takes them out; mistakes are told there.
    {
        QCoreApplication console(argc, argv);
        SetIdentity();
        InstallTranslators(QCoreApplication::applicationDirPath());
        const TCommandLine early = ParseCommandLine(QCoreApplication::arguments(), false);
        if (early.Exit)
            return *early.Exit;
    }
    TApplication application(argc, argv);
    SetIdentity();
    InstallTranslators(QCoreApplication::applicationDirPath());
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
