// The game window playing a network game against a game at the other end of a real connection
// on 127.0.0.1: the window joins through its menu and dialog, the peer is a TLudrimNetGame.
#include "app/frmNetGameUn.h"
#include "prefs/SettingsUn.h"
#include "tests/app/app_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>

using namespace apptest;

namespace {

int FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

int FirstLegal(const TLudrimPosition& position)
{
    for (int i = 0; i < position.Side(); ++i)
        if (position.IsLegal(i))
            return i;
    return -1;
}

// The window (Ann, horizontal) joins a 6 x 6 game that Zed hosts.
class NetWindowTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        StartHumanGame(lgs6x6);
        Port = FreePort();
        Peer = std::make_unique<TLudrimNetGame>(QStringLiteral("Zed"));
        TLudrimRandom random;
        random.SeedFromClock();
        Peer->SetGame(LudrimGenerateBoard(6, random.Seed()), 1);
        Code = TLudrimNetGame::DrawCode();
        ASSERT_TRUE(Peer->Host(static_cast<quint16>(Port), Code, QHostAddress::LocalHost)) << Peer->ErrorText().toStdString();
    }

    void JoinFromMenu()
    {
        auto joined = WhenModal([this](QWidget* w) {
            auto dialog = qobject_cast<TfrmJoinGame*>(w);
            if (!dialog)
                return;
            dialog->cbxAddress->setCurrentText(QStringLiteral("127.0.0.1"));
            dialog->spnPort->setValue(Port);
            dialog->edtCode->setText(Code);
            dialog->btnJoin->click();
        });
        ExecuteAction(Act("actJoinGame"));
        ASSERT_TRUE(*joined);
        ASSERT_TRUE(Game->NetGame() && Game->NetGame()->IsConnected());
        ASSERT_TRUE(WaitFor([this] { return Peer->IsConnected() && !Engine->MoveRunning(); }));
    }

    bool PeerMove()
    {
        const int before = Engine->TotalMovesMade();
        if (!WaitFor([this] { return Peer->IsLocalTurn(); }) || !Peer->PlayMove(FirstLegal(Peer->Position())))
            return false;
        return WaitFor([this, before] { return Engine->TotalMovesMade() > before && !Engine->MoveRunning(); });
    }

    int Port = 0;
    QString Code;
    std::unique_ptr<TLudrimNetGame> Peer;
};

} // namespace

TEST_F(NetWindowTest, JoinedGameIsPlayedToItsEndMoveForMoveOnBothSides)
{
    auto menu = Game->menuBar()->findChild<QMenu*>(QStringLiteral("mnuNetwork"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->actions(), (QList<QAction*>{Act("actHostGame"), Act("actJoinGame")}));
    EXPECT_TRUE(Act("actJoinGame")->isEnabled()); // between games: no move made yet
    ASSERT_TRUE(HumanMove());
    EXPECT_FALSE(Act("actJoinGame")->isEnabled());
    EXPECT_FALSE(Act("actHostGame")->isEnabled());
    ASSERT_TRUE(HumanMove());
    Engine->StopGame();

    JoinFromMenu();
    // The board shows the host's game, with the two players' names.
    EXPECT_TRUE(Engine->Position() == Peer->Position());
    EXPECT_EQ(Engine->BoardSide(), 6);
    EXPECT_EQ(Text("lblPlayerName1"), QStringLiteral("Ann"));
    EXPECT_EQ(Text("lblPlayerName2"), QStringLiteral("Zed"));
    for (const char* name : {"actUndoMove", "actRedoMove", "actHint", "actHostGame", "actJoinGame"})
        EXPECT_FALSE(Act(name)->isEnabled()) << name;

    // The window's player moves first; then a click on the peer's turn makes nothing.
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(WaitFor([this] { return Peer->Position() == Engine->Position(); }));
    EXPECT_FALSE(Act("actResign")->isEnabled());
    EXPECT_FALSE(Button("btnResign")->isEnabled());
    const TLudrimPosition waiting = Engine->Position();
    HumanMove();
    EXPECT_TRUE(Engine->Position() == waiting);
    EXPECT_EQ(Peer->Position().MovesMade(), 1);

    // Both play on, each its own moves, until the game ends; bounded by the board's cells.
    for (int k = 0; k < 36 && Engine->IsPlaying(); ++k) {
        if (Engine->CurrentPlayer() == 0)
            ASSERT_TRUE(HumanMove());
        else
            ASSERT_TRUE(PeerMove());
        ASSERT_TRUE(WaitFor([this] { return Peer->Position() == Engine->Position(); }));
    }
    ASSERT_FALSE(Engine->IsPlaying());
    ASSERT_TRUE(Peer->IsOver());
    ASSERT_EQ(Results.size(), 2U); // the stopped game here, then the network game
    EXPECT_EQ(Results.back(), Peer->Result());
    EXPECT_TRUE(WaitFor([this] { return ScoreBoardShown == 1; }));
    EXPECT_FALSE(Act("actUndoMove")->isEnabled());

    // The port and the address joined are kept for the next time, beside the players' keys.
    SaveSettings(Game->UserPreferences(), Folder.path().toStdString() + "/");
    QFile settings(Folder.filePath(QStringLiteral("Settings.dat")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(settings.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Port=%1").arg(Port))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("LastAddresses=127.0.0.1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Player1Name=Ann"))) << text.toStdString();
    EXPECT_EQ(LoadNetSettings(Folder.path().toStdString() + "/").Port, Port);
}

TEST_F(NetWindowTest, ResignOnOwnTurnEndsTheGameOnBothSides)
{
    JoinFromMenu();
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(PeerMove());
    ASSERT_TRUE(Act("actResign")->isEnabled());
    auto yes = AnswerMessageBox("Yes");
    ExecuteAction(Act("actResign"));
    ASSERT_TRUE(*yes);
    EXPECT_EQ(Engine->GameResult(), lgrPlayer1GivenUp);
    ASSERT_TRUE(WaitFor([this] { return Peer->IsOver(); }));
    EXPECT_EQ(Peer->Result(), lgrPlayer1GivenUp);
}

TEST_F(NetWindowTest, PeerResignsAndALostConnectionKeepsTheGameInAFile)
{
    JoinFromMenu();
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(WaitFor([this] { return Peer->IsLocalTurn(); }));
    Peer->AbortConnection();
    ASSERT_TRUE(WaitFor([this] { return Text("lblMessage").startsWith(QStringLiteral("The connection to Zed was lost")); }));
    EXPECT_TRUE(Engine->IsPlaying()) << "the game stops on its move, unfinished";
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("Network Game.lgf"))));
    const TLudrimPosition kept = Engine->Position();
    HumanMove(); // the peer's turn and no line: nothing happens
    EXPECT_TRUE(Engine->Position() == kept);

    // The host still listens; the same game goes on after the window joins again.
    JoinFromMenu();
    EXPECT_TRUE(Engine->Position() == kept);
    ASSERT_TRUE(Peer->Resign());
    ASSERT_TRUE(WaitFor([this] { return !Engine->IsPlaying(); }));
    EXPECT_EQ(Engine->GameResult(), lgrPlayer2GivenUp);
}

TEST_F(NetWindowTest, NewGameAndASizeChangeAskTheOtherSide)
{
    JoinFromMenu();
    ASSERT_TRUE(HumanMove());
    int asked = 0;
    bool accept = false;
    QObject::connect(Peer.get(), &TLudrimNetGame::OfferReceived, [&](int size) {
        asked = size;
        Peer->AnswerOffer(accept);
    });

    // Declined: the game goes on as it stood, and the panel says so.
    const TLudrimPosition before = Engine->Position();
    ExecuteAction(Act("actNewGame"));
    ASSERT_TRUE(WaitFor([&] { return Text("lblMessage") == QStringLiteral("Zed declined the new game"); }));
    EXPECT_EQ(asked, 6);
    EXPECT_TRUE(Engine->Position() == before);

    // Accepted: a new 5 x 5 board from the host on both sides.
    accept = true;
    ExecuteAction(Act("actGameSize5x5"));
    ASSERT_TRUE(WaitFor([&] { return Engine->BoardSide() == 5 && Peer->Start().Side() == 5; }));
    EXPECT_EQ(asked, 5);
    EXPECT_TRUE(Engine->Position() == Peer->Position());
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
    EXPECT_TRUE(Engine->IsPlaying());
    ASSERT_TRUE(HumanMove());
    EXPECT_TRUE(WaitFor([this] { return Peer->Position() == Engine->Position(); }));
}

// The peer's last move ends the game; while the score board is open the peer leaves (its window
// closed). OK on the score board returns to a window whose network game has gone.
TEST_F(NetWindowTest, PeerLeavingWhileTheScoreBoardIsOpenDoesNotCrash)
{
    // Both sides take cells by a fixed pattern: a board on which that leaves the last move to
    // the peer (it plays horizontal here).
    const auto choose = [](const TLudrimPosition& p) {
        const TLudrimMoveList legal = p.LegalMoves();
        return legal[(p.MovesMade() * 7 + 3) % legal.Count];
    };
    bool found = false;
    for (std::uint32_t seed = 1; seed < 200 && !found; ++seed) {
        TLudrimPosition p = LudrimGenerateBoard(6, seed);
        int last = -1;
        while (!p.IsOver()) {
            last = p.Mover();
            p.Make(choose(p));
        }
        if (last == 0) {
            Peer->SetGame(LudrimGenerateBoard(6, seed), 0);
            found = true;
        }
    }
    ASSERT_TRUE(found);
    JoinFromMenu();
    for (int k = 0; k < 36; ++k) {
        const TLudrimPosition& p = Engine->Position();
        TLudrimPosition next = p;
        next.Make(choose(p));
        if (next.IsOver() && p.Mover() == 0)
            break;
        if (p.Mover() == 1) {
            const int i = choose(p);
            QTest::mousePress(Engine, Qt::LeftButton, {}, Engine->CellRect(p.LineCol(i), p.LineRow(i)).ToQRect().center());
        } else {
            ASSERT_TRUE(Peer->PlayMove(choose(Peer->Position())));
        }
        ASSERT_TRUE(WaitFor([this] { return Peer->Position() == Engine->Position() && !Engine->MoveRunning(); }));
        ASSERT_TRUE(Engine->IsPlaying());
    }
    ASSERT_EQ(Engine->CurrentPlayer(), 0);
    ScoreBoardWatch.stop();
    bool cut = false;
    auto closed = WhenModal(
        [this, &cut](QWidget* board) {
            Peer->Leave();
            cut = WaitFor([this] { return !Game->NetGame() || !Game->NetGame()->IsConnected(); });
            QTest::qWait(50);
            static_cast<TfrmGameBoard*>(board)->btnOK->click();
        },
        10000, [](QWidget* w) { return qobject_cast<TfrmGameBoard*>(w) != nullptr; });
    ASSERT_TRUE(Peer->PlayMove(choose(Peer->Position())));
    ASSERT_TRUE(WaitFor([&] { return *closed && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(cut);
    QTest::qWait(50);
    EXPECT_FALSE(Engine->IsPlaying());
    EXPECT_EQ(Engine->GameResult(), Peer->Result());
}

// A host that forges the game on a rejoin (a move of the window's player it never made): the Join
// dialog says why, and the window keeps its game as it was.
TEST_F(NetWindowTest, ForgedRejoinIsRefusedAndTheWindowKeepsItsGame)
{
    JoinFromMenu();
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(PeerMove());
    const TLudrimPosition kept = Engine->Position();
    const TLudrimMoveRecord record = Game->NetGame()->Record();
    const TLudrimPosition start = Game->NetGame()->Start();
    Peer->AbortConnection();
    ASSERT_TRUE(WaitFor([this] { return Game->NetGame() && !Game->NetGame()->IsConnected() && Act("actJoinGame")->isEnabled(); }));

    TLudrimMoveRecord forged = record;
    const TLudrimPosition& p = Game->NetGame()->Position(); // the window's player to move
    const int i = FirstLegal(p);
    forged.push_back({p.Mover(), i, p.Cell(p.LineCol(i), p.LineRow(i))});
    QTcpServer dishonest;
    ASSERT_TRUE(dishonest.listen(QHostAddress::LocalHost));
    QObject::connect(&dishonest, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = dishonest.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, start, forged] {
            if (LudrimNetRead(socket->readAll()).Message.Type != TLudrimNetType::Hello)
                return;
            TLudrimNetMessage m;
            m.Type = TLudrimNetType::Start;
            m.Name = QStringLiteral("Zed");
            m.Side = 1;
            m.Position = start;
            m.Record = forged;
            socket->write(LudrimNetEncode(m));
        });
    });
    QString said;
    auto refused = WhenModal([&](QWidget* w) {
        auto dialog = qobject_cast<TfrmJoinGame*>(w);
        if (!dialog)
            return;
        dialog->cbxAddress->setCurrentText(QStringLiteral("127.0.0.1"));
        dialog->spnPort->setValue(dishonest.serverPort());
        dialog->edtCode->setText(Code);
        dialog->btnJoin->click();
        WaitFor([&] { return dialog->btnJoin->isEnabled(); });
        said = dialog->sbStatus->currentMessage();
        dialog->btnCancel->click();
    });
    ExecuteAction(Act("actJoinGame"));
    ASSERT_TRUE(*refused);
    EXPECT_TRUE(said.contains(QStringLiteral("moves of your player that you did not make"))) << said.toStdString();
    ASSERT_TRUE(Game->NetGame());
    EXPECT_TRUE(Game->NetGame()->Record() == record);
    EXPECT_TRUE(Engine->Position() == kept);
    EXPECT_TRUE(Act("actJoinGame")->isEnabled()); // and it may join its honest host again
}

// A joiner that forges its record against a hosting window: the panel says why, the board is kept.
TEST_F(NetWindowTest, ForgedRecordAgainstAHostingWindowIsRefusedAndSaidInThePanel)
{
    auto hosted = std::make_unique<TLudrimNetGame>(QStringLiteral("Ann"));
    hosted->SetGame(LudrimGenerateBoard(6, 11), 0);
    ASSERT_TRUE(hosted->Host(0, Code, QHostAddress::LocalHost));
    const quint16 port = hosted->Port();
    Game->PlayNetGame(std::move(hosted));
    ASSERT_TRUE(WaitFor([this] { return !Engine->MoveRunning(); }));
    const TLudrimPosition kept = Engine->Position();

    QTcpSocket joiner;
    QByteArray received;
    QObject::connect(&joiner, &QTcpSocket::readyRead, [&] { received += joiner.readAll(); });
    joiner.connectToHost(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(WaitFor([&] { return joiner.state() == QAbstractSocket::ConnectedState; }));
    TLudrimNetMessage hello;
    hello.Type = TLudrimNetType::Hello;
    hello.Code = Code;
    hello.Name = QStringLiteral("Mallory");
    joiner.write(LudrimNetEncode(hello));
    ASSERT_TRUE(WaitFor([&] { return LudrimNetRead(received).Message.Type == TLudrimNetType::Start; }));
    const TLudrimPosition start = LudrimNetRead(received).Message.Position;
    TLudrimNetMessage ready; // a move of the window's player, never made
    ready.Type = TLudrimNetType::Ready;
    const int i = FirstLegal(start);
    ready.Record = {{0, i, start.Cell(start.LineCol(i), start.LineRow(i))}};
    joiner.write(LudrimNetEncode(ready));
    ASSERT_TRUE(WaitFor([this] { return Text("lblMessage").startsWith(QStringLiteral("What Mallory sent was refused")); }))
        << Text("lblMessage").toStdString();
    auto status = Game->findChild<QStatusBar*>(QStringLiteral("sbInfo"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->currentMessage().contains(QStringLiteral("moves of your player that you did not make")))
        << status->currentMessage().toStdString();
    EXPECT_TRUE(Engine->Position() == kept);
    EXPECT_TRUE(Game->NetGame()->Record().empty());
    EXPECT_TRUE(Game->NetGame()->IsListening());
}
