// Dudeza Ludrim: the front screen first; the program ends when it closes.
#include "app/ApplicationWindowsUn.h"
#include "app/frmSplashUn.h"
#include "toolkit/gui/ApplicationUn.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Dudeza Ludrim"));
    application.SetHelpFile(QString());
    // Only the front screen's closing ends the program, not a moment with no window shown.
    application.setQuitOnLastWindowClosed(false);
    int result = 0;
    {
        TApplicationWindows windows;
        QObject::connect(windows.FrontScreen(), &TfrmSplash::closed, &application,
                         [] { QCoreApplication::exit(0); });
        windows.Show();
        result = application.exec();
    }
    return result;
}
