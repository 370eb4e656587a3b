// Pictures of the program's real windows in one language, for docs/: the front screen, the game
// window during a game, the preferences, the score board after a game (a player of twelve letters
// resigned it), the Game menu and the help.
// language-shots <language: en, de, fr> <output folder>; run it under X (xvfb-run) or offscreen.
#include "app/ApplicationWindowsUn.h"
#include "app/LanguageUn.h"
#include "app/frmAboutUn.h"
#include "app/frmFrontUn.h"
#include "app/frmNetGameUn.h"
#include "app/frmSelectGameSizeUn.h"
#include "app/frmSplashUn.h"
#include "engine/LudrimUn.h"
#include "prefs/frmPrefUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {
bool WaitUntil(const std::function<bool()>& done)
{
    for (int k = 0; k < 3000 && !done(); ++k)
        QTest::qWait(20);
    return done();
}

void Save(QWidget* window, const QDir& out, const QString& name)
{
    QTest::qWait(400);
    window->grab().save(out.filePath(name));
}
} // namespace

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Dudeza Ludrim"));
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("de");
    const QDir out(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("."));
    const bool english = language == QLatin1String("en");
    if (InstallTranslators(QCoreApplication::applicationDirPath(), {language}) != (english ? QString() : language)) {
        std::fprintf(stderr, "no catalogue for %s\n", qPrintable(language));
        return 1;
    }
    const QString suffix = english ? QStringLiteral(".png") : QLatin1Char('-') + language + QStringLiteral(".png");
    QTemporaryDir data; // the default names of the language, as on a first start
    TApplicationWindows windows(data.path().toStdString() + "/");
    windows.Show();
    QTest::qWait(1000);
    Save(windows.FrontScreen(), out, QStringLiteral("front-screen") + suffix);

    // The size dialog and the About box, looked at only (extra pictures).
    {
        TfrmSelectGameSize sizes(windows.FrontScreen());
        sizes.show();
        Save(&sizes, out, QStringLiteral("size-dialog") + suffix);
        TfrmAbout about(windows.GameWindow(), windows.FrontScreen());
        about.show();
        Save(&about, out, QStringLiteral("about") + suffix);
    }

    TfrmLudrimGame* game = windows.GameWindow();
    TfrmPreferences* prefs = game->findChild<TfrmPreferences*>(QStringLiteral("PreferencesWindow"));
    // Shot while it is up as the player opens it, then closed with nothing changed.
    QTimer::singleShot(1000, prefs, [prefs, &out, &suffix] {
        prefs->cbxPlayer2IsComputer->setChecked(true);
        Save(prefs, out, QStringLiteral("preferences") + suffix);
        prefs->reject();
    });
    prefs->Execute();

    TLudrim* engine = game->Engine();
    engine->SetFlashInterval(1);
    engine->SetComputerDelay(1);
    game->StartGame(lgs8x8);
    windows.FrontScreen()->hide();
    WaitUntil([engine] { return engine->CanHint(); });
    for (int move = 0; move < 4 && engine->IsPlaying(); ++move) {
        engine->MakeMove(engine->Position().LegalMoves()[0]);
        WaitUntil([engine] { return !engine->MoveRunning() && (engine->CanHint() || !engine->IsPlaying()); });
    }
    Save(game, out, QStringLiteral("game-window") + suffix);
    QMenu* menu = game->findChild<QMenu*>(QStringLiteral("mnuGame"));
    menu->popup(game->mapToGlobal(QPoint(40, game->menuBar()->height())));
    Save(menu, out, QStringLiteral("game-menu") + suffix);
    menu->hide();

    // The network game's dialogs, as they open (nothing listens or connects).
    {
        TfrmHostGame host(QStringLiteral("Ann"), 47170, game);
        host.show();
        Save(&host, out, QStringLiteral("host-dialog") + suffix);
        TfrmJoinGame join(QStringLiteral("Bob"), 47170, {QStringLiteral("192.0.2.7")}, game);
        join.show();
        Save(&join, out, QStringLiteral("join-dialog") + suffix);
    }

    // The help, at its contents.
    game->findChild<QAction*>(QStringLiteral("actContents"))->trigger();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("HelpViewer") && window->isVisible()) {
            Save(window, out, QStringLiteral("help") + suffix);
            window->hide();
        }

    // The longest banner: a player of twelve letters resigned the last game.
    TLudrimGamePreferences& players = game->UserPreferences();
    players.SetPlayer1Name("Bartholom\xc3\xa4us");
    players.SetPlayer2Name("Maximilienne");
    players.SetPlayer2IsComputer(true);
    // The game above is still on: its question ("resign?") is answered No, the names still apply.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    answer.start(50);
    game->StartGame(lgs8x8);
    answer.stop();
    TfrmGameBoard* board = windows.GameBoard();
    board->RecordGameResult(lgs8x8, lgrPlayer1Won);
    board->RecordGameResult(lgs8x8, lgrPlayer1GivenUp);
    board->show();
    Save(board, out, QStringLiteral("score-board") + suffix);
    board->hide();
    return 0;
}
