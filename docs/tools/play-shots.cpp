// Pictures of the play features for docs/: the preferences with a computer's level, a hint on the
// board and the analysis of a finished 8 x 8 game. scripts/play-shots.sh runs it under Xvfb.
//   play-shots <output folder>     the three pictures
//   play-shots --watch             a 12 x 12 game analysed while play goes on: prints the analysis'
//                                  progress every 2 s and the longest the event loop was held up since
#include "app/ApplicationWindowsUn.h"
#include "app/frmAnalysisUn.h"
#include "app/frmFrontUn.h"
#include "app/frmSplashUn.h"
#include "controls/WidgetKitUn.h"
#include "engine/LudrimUn.h"
#include "prefs/frmPrefUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "search/LudrimLevelUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QTest::qWait(20);
    return done();
}

// Closes the score board each time a finished game brings it up, and says Yes to the question
// a new board size asks while a game runs.
void AnswerBoxes(QObject* owner)
{
    auto timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto board = qobject_cast<TfrmGameBoard*>(modal))
            board->btnOK->click();
        else if (auto box = qobject_cast<QMessageBox*>(modal))
            box->defaultButton()->click();
    });
    timer->start(50);
}

void SetPlayers(TfrmLudrimGame* game, bool oneIsComputer, TLudrimLevel levelOne, TLudrimLevel levelTwo)
{
    TLudrimGamePreferences& prefs = game->UserPreferences();
    prefs.SetPlayer1Name("Ann");
    prefs.SetPlayer2Name("Bob");
    prefs.SetPlayer1IsComputer(oneIsComputer);
    prefs.SetPlayer2IsComputer(true);
    prefs.SetPlayer1Level(levelOne);
    prefs.SetPlayer2Level(levelTwo);
}

void ShootPreferences(TfrmLudrimGame* game, const QDir& out)
{
    SetPlayers(game, false, TLudrimLevel::Classic, TLudrimLevel::Expert);
    QTimer::singleShot(800, [&out] {
        QWidget* dialog = QApplication::activeModalWidget();
        dialog->grab().save(out.filePath(QStringLiteral("preferences-levels.png")));
        dialog->close();
    });
    ExecuteAction(game->PreferencesAction());
}

void ShootHint(TfrmLudrimGame* game, const QDir& out)
{
    game->StartGame(lgs8x8);
    TLudrim* engine = game->Engine();
    ExecuteAction(game->Action(QStringLiteral("actHint")));
    WaitUntil([engine] { return engine->HintCell().Col >= 0; }, 10000);
    QTest::qWait(300);
    game->grab().save(out.filePath(QStringLiteral("hint.png")));
}

void ShootAnalysis(TfrmLudrimGame* game, const QDir& out)
{
    SetPlayers(game, true, TLudrimLevel::Strong, TLudrimLevel::Classic);
    game->Engine()->SetFlashInterval(1);
    game->Engine()->SetComputerDelay(1);
    game->StartGame(lgs8x8);
    WaitUntil([game] { return !game->Engine()->IsPlaying(); }, 120000);
    ExecuteAction(game->Action(QStringLiteral("actAnalyseGame")));
    TfrmAnalysis* window = game->AnalysisWindow();
    WaitUntil([window] { return window->Analysis().Complete; }, 180000);
    QTest::qWait(500);
    window->grab().save(out.filePath(QStringLiteral("analysis.png")));
}

// The event loop's longest pause, measured by a 10 ms timer: while the computers play alone, then
// while the analysis runs beside them.
void Watch(TfrmLudrimGame* game)
{
    SetPlayers(game, true, TLudrimLevel::Classic, TLudrimLevel::Classic);
    game->Engine()->SetComputerDelay(400);
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(10);
    game->StartGame(lgs12x12);
    WaitUntil([game] { return game->Engine()->TotalMovesMade() >= 30; }, 60000);
    std::printf("30 moves without an analysis: longest event-loop pause %lld ms\n", static_cast<long long>(longest));
    longest = 0;
    ExecuteAction(game->Action(QStringLiteral("actAnalyseGame")));
    TfrmAnalysis* window = game->AnalysisWindow();
    const qint64 start = clock.elapsed();
    while (!window->Analysis().Complete && clock.elapsed() - start < 300000) {
        QTest::qWait(2000);
        std::printf("%5.1f s: %d of %d positions, %d moves played, longest event-loop pause since %lld ms\n",
                    (clock.elapsed() - start) / 1000.0, window->pbAnalysis->value(), window->pbAnalysis->maximum(),
                    game->Engine()->TotalMovesMade(), static_cast<long long>(longest));
        longest = 0;
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Dudeza Ludrim"));
    const QString arg = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QTemporaryDir data;
    TApplicationWindows windows(data.path().toStdString() + "/");
    windows.Show();
    QTest::qWait(500);
    TfrmLudrimGame* game = windows.GameWindow();
    AnswerBoxes(game);
    if (arg == QLatin1String("--watch")) {
        Watch(game);
        return 0;
    }
    const QDir out(arg);
    ShootPreferences(game, out);
    ShootHint(game, out);
    windows.FrontScreen()->hide();
    ShootAnalysis(game, out);
    return 0;
}
