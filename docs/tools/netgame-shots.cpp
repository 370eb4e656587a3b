// One side of a network game in the real game window, for the README's picture
// (docs/net-game.png, taken under Xvfb by scripts/netgame-shots.sh with two of these programs):
//   ludrim_netgame_shots host PORT X MS [CUT]   or   ludrim_netgame_shots join PORT X MS
// Uses 127.0.0.1 only; each side makes its first free cell on its turn for a few moves, then
// waits; the program ends by itself after MS milliseconds. With CUT the host cuts the line after
// CUT milliseconds, as a broken cable would (docs/netgame-panel-cut.png).
#include "app/ApplicationWindowsUn.h"
#include "app/frmFrontUn.h"
#include "core/LudrimGenerateUn.h"
#include "engine/LudrimUn.h"
#include "net/LudrimNetGameUn.h"
#include "prefs/frmPrefUn.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const bool host = QString::fromLatin1(argv[1]) == QLatin1String("host");
    const auto port = static_cast<quint16>(QString::fromLatin1(argv[2]).toInt());
    const int x = QString::fromLatin1(argv[3]).toInt();
    const int ms = QString::fromLatin1(argv[4]).toInt();
    QTemporaryDir folder;
    TApplicationWindows windows(folder.path().toStdString() + "/");
    TfrmLudrimGame* window = windows.GameWindow();
    window->UserPreferences().SetPlayer1Name(host ? "Ann" : "Bob");
    window->StartGame(lgs8x8);
    window->move(x, 40);
    TLudrim* engine = window->Engine();

    auto game = std::make_unique<TLudrimNetGame>(QString::fromStdString(window->UserPreferences().Player1Name()));
    TLudrimNetGame* net = game.get();
    const QString code = QStringLiteral("314159");
    if (host) {
        net->SetGame(LudrimGenerateBoard(8, 7), 0);
        if (!net->Host(port, code, QHostAddress::LocalHost))
            return 1;
        window->PlayNetGame(std::move(game));
    } else {
        QObject::connect(net, &TLudrimNetGame::GameStarted, window, [&game, window] {
            if (game)
                window->PlayNetGame(std::move(game));
        });
        net->Join(QStringLiteral("127.0.0.1"), port, code);
    }
    // A few moves each, made as a click makes them.
    QTimer mover;
    QObject::connect(&mover, &QTimer::timeout, [engine, net] {
        if (!net->IsLocalTurn() || engine->MoveRunning() || net->Position().MovesMade() >= 7)
            return;
        for (int i = 0; i < engine->BoardSide(); ++i)
            if (net->Position().IsLegal(i)) {
                const TLudrimPosition& p = net->Position();
                engine->ChooseCell(p.LineCol(i), p.LineRow(i));
                return;
            }
    });
    mover.start(250);
    if (host && argc > 5)
        QTimer::singleShot(QString::fromLatin1(argv[5]).toInt(), net, [net] { net->AbortConnection(); });
    // Stopped first: closing on a running game would ask whether to resign.
    QTimer::singleShot(ms, &app, [engine] {
        engine->StopGame();
        QApplication::quit();
    });
    return app.exec();
}
