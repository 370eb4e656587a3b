// Pictures of the program's real windows (front screen, game, analysis) in a dark palette, for docs/ (the desktop of the build
// machine has no dark theme to start the program in). dark-shots <output folder>
#include "app/ApplicationWindowsUn.h"
#include "app/frmAnalysisUn.h"
#include "app/frmFrontUn.h"
#include "app/frmSplashUn.h"
#include "controls/WidgetKitUn.h"
#include "engine/LudrimUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QDir>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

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
bool WaitUntil(const std::function<bool()>& done)
{
    for (int k = 0; k < 3000 && !done(); ++k)
        QTest::qWait(20);
    return done();
}

// A few moves of the person (the first cell of the line), then the analysis of them.
void ShootAnalysis(TfrmLudrimGame* game, const QDir& out)
{
    TLudrim* engine = game->Engine();
    engine->SetFlashInterval(1);
    engine->SetComputerDelay(1);
    while (engine->TotalMovesMade() < 12 && engine->IsPlaying()) {
        if (engine->CanHint())
            engine->MakeMove(engine->Position().LegalMoves()[0]);
        WaitUntil([engine] { return !engine->MoveRunning() && (engine->CanHint() || !engine->IsPlaying()); });
    }
    ExecuteAction(game->Action(QStringLiteral("actAnalyseGame")));
    TfrmAnalysis* window = game->AnalysisWindow();
    WaitUntil([window] { return window->Analysis().Complete; });
    QTest::qWait(500);
    window->grab().save(out.filePath(QStringLiteral("analysis-dark.png")));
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
    ShootAnalysis(windows.GameWindow(), out);
    return 0;
}
