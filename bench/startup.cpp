// Start-up to the first visible window, for perf stat and hyperfine: "front" builds the
// program's windows as the program does and shows the front screen; "bare" shows an empty
// window, the floor any Qt program pays, and "text" the same with one label. Each ends once its
// window has painted for the first time. Settings and the score board are read from (and written to) a fresh folder.
// Started by bench_startup_rounds, it also writes how long the window took to be painted, from the
// launch time that bench_startup_rounds gives it in LUDRIM_BENCH_LAUNCHED_NS (steady clock).
#include "app/ApplicationWindowsUn.h"
#include "app/frmSplashUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// Ends the event loop right after the watched window's first paint has gone to the screen.
class TQuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FPainted) {
            FPainted = true;
            // Runs once the paint has gone to the screen.
            QTimer::singleShot(0, qApp, [] {
                ReportPaintTime();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void ReportPaintTime()
    {
        const char* launched = std::getenv("LUDRIM_BENCH_LAUNCHED_NS");
        if (!launched)
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
        std::printf("painted %.3f\n", static_cast<double>(ns - std::atoll(launched)) / 1e6);
        std::fflush(stdout);
    }

    bool FPainted = false;
};
} // namespace

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    if (bare || text) {
        QApplication application(argc, argv);
        QWidget window;
        // One line of text: the font database's first load, which any window with text pays.
        if (text)
            new QLabel(QStringLiteral("Dudeza Ludrim"), &window);
        TQuitAfterFirstPaint quit;
        window.installEventFilter(&quit);
        window.resize(400, 300);
        window.show();
        return application.exec();
    }
    TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Dudeza Ludrim"));
    application.setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    TApplicationWindows windows(folder.path().toStdString() + "/");
    TQuitAfterFirstPaint quit;
    windows.FrontScreen()->installEventFilter(&quit);
    windows.Show();
    return application.exec();
}
