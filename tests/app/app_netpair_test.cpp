// Two game windows, each with its own program folder, playing one network game over 127.0.0.1
// as two players at two machines would: Ann hosts, Bob joins through his Join dialog.
#include "app/ApplicationWindowsUn.h"
#include "app/frmFrontUn.h"
#include "app/frmNetGameUn.h"
#include "controls/WidgetKitUn.h"
#include "data/LudrimProgramDataUn.h"
#include "engine/LudrimFileUn.h"
#include "engine/LudrimUn.h"
#include "net/LudrimNetGameUn.h"
#include "prefs/frmPrefUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "tests/app/app_fixture.h"
#include "tests/support/ModalHelper.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QImage>
#include <QPixmap>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace testsupport;
using apptest::PressFirstFreeCell;

namespace {

// One player's program: its folder, its windows, its game window.
struct TSide {
    explicit TSide(const char* name) : Name(name) { Open(); }
    // The program goes down and starts again on the same folder.
    void Restart()
    {
        Windows.reset();
        Open();
    }
    void Open()
    {
        Windows = std::make_unique<TApplicationWindows>(Folder.path().toStdString() + "/");
        Game = Windows->GameWindow();
        Engine = Game->Engine();
        Engine->SetFlashInterval(1);
        Engine->SetComputerDelay(1);
        TLudrimGamePreferences& prefs = Game->UserPreferences();
        prefs.SetPlayer1Name(Name);
        Game->SetNetListenAddress(QHostAddress::LocalHost);
        prefs.SetPlayer1IsComputer(false);
        prefs.SetPlayer2Name("Local Two");
        prefs.SetPlayer2IsComputer(false);
    }
    QAction* Act(const char* name) const { return Game->Action(QString::fromLatin1(name)); }
    QString Text(const char* name) const { return Game->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QString Status() const { return Game->StatusText(); }
    bool Idle() const { return !Engine->MoveRunning(); }

    std::string Name;
    QTemporaryDir Folder;
    std::unique_ptr<TApplicationWindows> Windows;
    TfrmLudrimGame* Game = nullptr;
    TLudrim* Engine = nullptr;
    bool HoldScoreBoard = false; // its score board stays open until the test closes it
    int ScoreBoards = 0;
};

class NetPairTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ann = std::make_unique<TSide>("Ann");
        Bob = std::make_unique<TSide>("Bob");
        QObject::connect(&ScoreBoardWatch, &QTimer::timeout, [this] {
            auto board = qobject_cast<TfrmGameBoard*>(QApplication::activeModalWidget());
            if (!board || !board->isVisible())
                return;
            for (TSide* side : {Ann.get(), Bob.get()})
                if (side && board == side->Windows->GameBoard() && !side->HoldScoreBoard) {
                    ++side->ScoreBoards;
                    board->btnOK->click();
                }
        });
        ScoreBoardWatch.start(5);
        Ann->Game->StartGame(lgs6x6);
        Bob->Game->StartGame(lgs6x6);
        Code = TLudrimNetGame::DrawCode();
    }

    void TearDown() override
    {
        ScoreBoardWatch.stop();
        Bob.reset();
        Ann.reset();
    }

    // Ann hosts (on the loopback address only) a new 6 x 6 board, playing horizontal.
    void AnnHosts(const TLudrimPosition& start = LudrimGenerateBoard(6, 5))
    {
        auto hosted = std::make_unique<TLudrimNetGame>(QStringLiteral("Ann"));
        hosted->SetGame(start, 0);
        ASSERT_TRUE(hosted->Host(static_cast<quint16>(Port), Code, QHostAddress::LocalHost))
            << hosted->ErrorText().toStdString();
        Port = hosted->Port();
        // The port is kept as the Host dialog keeps it.
        TLudrimNetSettings net = Ann->Windows->Data().NetSettings();
        net.Port = Port;
        Ann->Windows->Data().SaveNetSettings(net);
        Ann->Game->PlayNetGame(std::move(hosted));
    }

    // Bob joins through his menu and dialog; true once both boards show the game.
    bool BobJoins()
    {
        auto joined = WhenModal(
            [this](QWidget* w) {
                auto dialog = static_cast<TfrmJoinGame*>(w);
                dialog->cbxAddress->setCurrentText(QStringLiteral("127.0.0.1"));
                dialog->spnPort->setValue(Port);
                dialog->edtCode->setText(Code);
                dialog->btnJoin->click();
                // A join that fails leaves the dialog open with its reason: the test says it.
                QPointer<TfrmJoinGame> open(dialog);
                if (!WaitFor([open] { return !open || !open->isVisible(); }, 5000) && open) {
                    JoinRefusal = open->sbStatus->currentMessage();
                    open->btnCancel->click();
                }
            },
            10000, [](QWidget* w) { return qobject_cast<TfrmJoinGame*>(w) != nullptr; });
        Bob->Act("actJoinGame")->trigger();
        return *joined && WaitFor([this] {
                   return Ann->Game->NetGame() && Ann->Game->NetGame()->IsConnected() && Bob->Game->NetGame() &&
                          Bob->Game->NetGame()->IsConnected() && Ann->Idle() && Bob->Idle() &&
                          Ann->Engine->Position() == Bob->Engine->Position();
               });
    }

    // The side to move takes the first cell it may in its line by a click; true once both boards
    // show the move.
    bool Move(TSide& side)
    {
        TLudrim* engine = side.Engine;
        const int before = engine->TotalMovesMade();
        return PressFirstFreeCell(engine) && WaitFor([this, before] {
                   return Ann->Idle() && Bob->Idle() && Ann->Engine->TotalMovesMade() == before + 1 &&
                          Bob->Engine->TotalMovesMade() == before + 1;
               });
    }

    // The side whose player is to move on Ann's board.
    TSide& Mover() { return Ann->Engine->CurrentPlayer() == 0 ? *Ann : *Bob; }

    // Both boards the same, the same player to move, the same state of the game.
    void ExpectSameGame()
    {
        EXPECT_TRUE(Ann->Engine->Position() == Bob->Engine->Position());
        EXPECT_EQ(Ann->Engine->CurrentPlayer(), Bob->Engine->CurrentPlayer());
        EXPECT_EQ(Ann->Engine->TotalMovesMade(), Bob->Engine->TotalMovesMade());
        EXPECT_EQ(Ann->Engine->IsPlaying(), Bob->Engine->IsPlaying());
        EXPECT_EQ(Ann->Engine->GameResult(), Bob->Engine->GameResult());
    }

    QTimer ScoreBoardWatch;
    std::unique_ptr<TSide> Ann;
    std::unique_ptr<TSide> Bob;
    int Port = 0;
    QString Code;
    QString JoinRefusal; // what the Join dialog said when it could not join
};

} // namespace

// The game ends by the other player's resignation; while the score board that this brings is
// open, the other player closes the game window. OK on the score board then returns to a window
// whose network game has gone: nothing of it may be used. (The game ended by the other's last move
// is NetWindowTest.PeerLeavingWhileTheScoreBoardIsOpenDoesNotCrash: in one process the two
// windows' flashes would nest.)
TEST_F(NetPairTest, OtherSideClosingWhileTheScoreBoardIsOpenDoesNotCrash)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    ASSERT_TRUE(Move(*Ann));
    ASSERT_TRUE(Move(*Bob));
    ASSERT_TRUE(Move(*Ann));
    Ann->HoldScoreBoard = true;
    // Run from inside Ann's score board, as the two players would.
    bool cut = false;
    auto closed = WhenModal(
        [this, &cut](QWidget* board) {
            Bob->Game->close();
            cut = WaitFor([this] { return !Ann->Game->NetGame() || !Ann->Game->NetGame()->IsConnected(); });
            QTest::qWait(50);
            static_cast<TfrmGameBoard*>(board)->btnOK->click();
        },
        10000, [this](QWidget* w) { return w == Ann->Windows->GameBoard(); });
    auto yes = AnswerMessageBox(QStringLiteral("Yes"));
    Bob->Act("actResign")->trigger();
    ASSERT_TRUE(*yes);
    ASSERT_TRUE(WaitFor([&] { return *closed && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(cut);
    QTest::qWait(50);
    EXPECT_FALSE(Ann->Engine->IsPlaying());
    EXPECT_EQ(Ann->Engine->GameResult(), lgrPlayer2GivenUp);
    EXPECT_EQ(Bob->Engine->GameResult(), lgrPlayer2GivenUp);
    EXPECT_TRUE(Ann->Act("actNewGame")->isEnabled());
}

// The line is cut while both programs run on; Bob joins again with the same code. The game goes
// on where it stood, and from then on one move is one move on both boards, with one result.
TEST_F(NetPairTest, RejoinAfterACutKeepsOneGameOnBothBoards)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    ASSERT_TRUE(Move(*Ann));
    ASSERT_TRUE(Move(*Bob));
    Ann->Game->NetGame()->AbortConnection();
    ASSERT_TRUE(WaitFor([this] {
        return !Ann->Game->NetGame()->IsConnected() && !Bob->Game->NetGame()->IsConnected() &&
               Bob->Act("actJoinGame")->isEnabled();
    }));
    ASSERT_TRUE(BobJoins());
    ExpectSameGame();
    for (int k = 0; k < 36 && Ann->Engine->IsPlaying(); ++k) {
        ASSERT_TRUE(Move(Mover())) << k;
        QTest::qWait(5); // a second copy of the move would come now
        ExpectSameGame();
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_FALSE(Ann->Engine->IsPlaying());
    ExpectSameGame();
    EXPECT_EQ(Ann->ScoreBoards, 1);
    EXPECT_EQ(Bob->ScoreBoards, 1);
}

// While a window plays a network game, Load and the preferences (which would make the board a
// game here while the line stays) are off; Analyse Game is off while the line is cut. All come
// back once the network game is left.
TEST_F(NetPairTest, CommandsThatWouldLeaveTheGameAreOffDuringIt)
{
    EXPECT_TRUE(Bob->Act("actLoadGame")->isEnabled());
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    ASSERT_TRUE(Move(*Ann));
    for (TSide* side : {Ann.get(), Bob.get()}) {
        EXPECT_FALSE(side->Act("actLoadGame")->isEnabled());
        EXPECT_FALSE(side->Game->PreferencesAction()->isEnabled());
        EXPECT_TRUE(side->Act("actAnalyseGame")->isEnabled());
    }
    // Ctrl+L does nothing either.
    bool asked = false;
    auto spy = WhenModal([&asked](QWidget* w) { asked = true; w->close(); }, 300);
    Bob->Game->actLoadGameExecute(nullptr);
    QTest::qWait(350);
    EXPECT_FALSE(asked);

    Ann->Game->NetGame()->AbortConnection();
    ASSERT_TRUE(WaitFor([this] { return !Bob->Game->NetGame()->IsConnected() && !Ann->Game->NetGame()->IsConnected(); }));
    QTest::qWait(20);
    for (TSide* side : {Ann.get(), Bob.get()}) {
        EXPECT_FALSE(side->Act("actAnalyseGame")->isEnabled());
        EXPECT_FALSE(side->Act("actLoadGame")->isEnabled());
    }
    // New Game or a size while cut off asks first; No keeps the network game as it stood.
    for (const char* command : {"actNewGame", "actGameSize7x7"}) {
        QString asked;
        auto no = AnswerMessageBox(QStringLiteral("No"), &asked);
        ExecuteAction(Bob->Act(command));
        ASSERT_TRUE(*no) << command;
        EXPECT_EQ(asked, QStringLiteral("The connection to Ann is lost. A game here leaves this network game unfinished, "
                                        "and Ann cannot join it again. Leave it?"));
        ASSERT_TRUE(Bob->Game->NetGame()) << command;
        EXPECT_EQ(Bob->Engine->TotalMovesMade(), 1);
        EXPECT_EQ(Bob->Engine->BoardSide(), 6);
    }
    ASSERT_TRUE(BobJoins());
    EXPECT_TRUE(Bob->Act("actAnalyseGame")->isEnabled());
    EXPECT_TRUE(Ann->Act("actAnalyseGame")->isEnabled());

    // The game over, still connected: the preferences stay off (they would make the next game's
    // players local ones).
    ASSERT_TRUE(Move(*Bob));
    auto yes = AnswerMessageBox(QStringLiteral("Yes"));
    Ann->Act("actResign")->trigger();
    ASSERT_TRUE(*yes);
    ASSERT_TRUE(WaitFor([this] { return !Bob->Engine->IsPlaying() && !QApplication::activeModalWidget(); }));
    EXPECT_FALSE(Bob->Game->PreferencesAction()->isEnabled());
    EXPECT_FALSE(Ann->Game->PreferencesAction()->isEnabled());
    Bob->Game->close();
    ASSERT_TRUE(WaitFor([this] { return !Ann->Game->NetGame(); }));
    EXPECT_TRUE(Ann->Act("actLoadGame")->isEnabled());
    EXPECT_TRUE(Ann->Game->PreferencesAction()->isEnabled());
}

// Each side's kept network game holds every move played, not only those before the last cut.
TEST_F(NetPairTest, KeptGameFileHoldsEveryMovePlayed)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(Move(Mover()));
    for (TSide* side : {Ann.get(), Bob.get()}) {
        const TLudrimGameFileData kept = ReadLudrimGameFile(side->Windows->Data().NetGamePath());
        ASSERT_TRUE(kept.HasRecord);
        EXPECT_TRUE(kept.Record.Start == side->Engine->RecordStart());
        EXPECT_TRUE(kept.Record.Moves == side->Engine->MoveRecord());
        EXPECT_EQ(kept.Record.Moves.size(), 5U);
        EXPECT_NE(side->Status(), QStringLiteral("Game saved.")); // the player saved nothing
    }
}

// Each panel says which player its person plays and whose turn it is; only the person to move
// gets the keyboard's frame. After a cut each says the code and what to do, and Join offers the
// code again. An answer shown ("declined") goes with the next move.
TEST_F(NetPairTest, PanelsSayWhoPlaysWhomAndWhatToDoAfterACut)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    EXPECT_EQ(Ann->Text("lblMessage"), QStringLiteral("You play Ann, horizontal. Bob plays vertical"));
    EXPECT_EQ(Bob->Text("lblMessage"), QStringLiteral("You play Bob, vertical. Ann plays horizontal"));
    EXPECT_TRUE(Ann->Text("lblTurn").startsWith(QStringLiteral("Ann's turn - "))) << Ann->Text("lblTurn").toStdString();
    EXPECT_EQ(Bob->Text("lblTurn"), QStringLiteral("Waiting for Ann\u2026"));

    // The keyboard: Bob's keys on Ann's turn frame nothing and take nothing; Ann's frame a cell.
    for (TSide* side : {Bob.get(), Ann.get()}) {
        side->Game->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(side->Game));
        side->Engine->setFocus();
        QTest::keyClick(side->Engine, Qt::Key_Right);
        QTest::keyClick(side->Engine, Qt::Key_Right);
    }
    EXPECT_LT(Bob->Engine->FocusFrame().Col, 0);
    EXPECT_GE(Ann->Engine->FocusFrame().Col, 0);
    const TLudrimLine line = Bob->Engine->CurrentLine();
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(Bob->Engine->MayTakeCell(line.Col + i * line.DCol, line.Row + i * line.DRow));
    QTest::keyClick(Bob->Engine, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(Bob->Engine->TotalMovesMade(), 0);

    // Bob declines a new game; the next move takes the answer off Ann's panel.
    auto no = AnswerMessageBox(QStringLiteral("No"));
    ExecuteAction(Ann->Act("actNewGame"));
    ASSERT_TRUE(WaitFor([this] { return Ann->Text("lblMessage") == QStringLiteral("Bob declined the new game"); }));
    ASSERT_TRUE(*no);
    ASSERT_TRUE(Move(*Ann));
    EXPECT_EQ(Ann->Text("lblMessage"), QStringLiteral("You play Ann, horizontal. Bob plays vertical"));
    EXPECT_TRUE(Bob->Text("lblTurn").startsWith(QStringLiteral("Bob's turn - ")));
    EXPECT_EQ(Ann->Text("lblTurn"), QStringLiteral("Waiting for Bob\u2026"));

    Ann->Game->NetGame()->AbortConnection();
    ASSERT_TRUE(WaitFor([this] {
        return Ann->Text("lblMessage").startsWith(QStringLiteral("The connection to Bob was lost")) &&
               Bob->Text("lblMessage").startsWith(QStringLiteral("The connection to Ann was lost"));
    }));
    EXPECT_EQ(Ann->Text("lblMessage"), QStringLiteral("The connection to Bob was lost. Bob may join again with the code %1 (port %2)")
                                           .arg(Code)
                                           .arg(Port));
    EXPECT_EQ(Bob->Text("lblMessage"),
              QStringLiteral("The connection to Ann was lost. Join Game... goes on with this game (code %1)").arg(Code));
    EXPECT_EQ(Ann->Text("lblTurn"), QStringLiteral("Waiting for Bob to join again"));
    EXPECT_EQ(Bob->Text("lblTurn"), QStringLiteral("Not connected"));
    QString offered;
    auto join = WhenModal(
        [&offered](QWidget* w) {
            auto dialog = static_cast<TfrmJoinGame*>(w);
            offered = dialog->edtCode->text();
            dialog->btnCancel->click();
        },
        10000, [](QWidget* w) { return qobject_cast<TfrmJoinGame*>(w) != nullptr; });
    Bob->Act("actJoinGame")->trigger();
    ASSERT_TRUE(*join);
    EXPECT_EQ(offered, Code);
    ASSERT_TRUE(BobJoins());
    EXPECT_EQ(Bob->Text("lblMessage"), QStringLiteral("You play Bob, vertical. Ann plays horizontal"));
    EXPECT_TRUE(Bob->Text("lblTurn").startsWith(QStringLiteral("Bob's turn - ")));
}

// An accepted size change draws the whole new board: what the window shows is what a full
// repaint draws, and a click on a shown cell takes that cell.
TEST_F(NetPairTest, AcceptedSizeChangeRedrawsTheWholeBoard)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    ASSERT_TRUE(Move(*Ann));
    auto yes = AnswerMessageBox(QStringLiteral("Yes"));
    ExecuteAction(Ann->Act("actGameSize5x5"));
    ASSERT_TRUE(WaitFor([this] { return Ann->Engine->BoardSide() == 5 && Bob->Engine->BoardSide() == 5 && Bob->Idle(); }));
    ASSERT_TRUE(*yes);
    QTest::qWait(50);
    for (TSide* side : {Ann.get(), Bob.get()}) {
        QScreen* screen = side->Game->screen();
        const QPoint at = side->Engine->mapTo(side->Game, QPoint(0, 0));
        const QRect area(at, side->Engine->size());
        const QImage shown = screen->grabWindow(side->Game->winId()).toImage().copy(area);
        side->Engine->repaint();
        const QImage full = screen->grabWindow(side->Game->winId()).toImage().copy(area);
        EXPECT_TRUE(shown == full) << "stale cells on the board";
    }
    ASSERT_TRUE(Move(*Ann));
    ExpectSameGame();
}

// Closing on the other's turn says that it gives nothing up and leaves the game unfinished for
// both; closing on one's own turn resigns, and the resignation counts on both sides.
TEST_F(NetPairTest, ClosingSaysWhatItDoesAndAResignationCountsOnBothSides)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    ASSERT_TRUE(Move(*Ann));
    ASSERT_TRUE(Move(*Bob));
    QString asked;
    auto yes = AnswerMessageBox(QStringLiteral("Yes"), &asked);
    Bob->Game->close(); // on Ann's turn
    ASSERT_TRUE(*yes);
    EXPECT_EQ(asked, QStringLiteral("You can resign only on your turn. Closing now leaves this game with Ann unfinished: "
                                    "it counts for neither of you. Close the window?"));
    ASSERT_TRUE(WaitFor([this] { return !Ann->Game->NetGame(); }));
    EXPECT_EQ(Ann->Engine->GameResult(), lgrUserStoppedGame);
    EXPECT_EQ(Ann->Text("lblMessage"), QStringLiteral("Bob has left the game"));
    EXPECT_EQ(Ann->ScoreBoards, 0);
    EXPECT_FALSE(Bob->Windows->Data().KeptNetGame().Hosted || !Bob->Windows->Data().KeptNetGame().Code.empty())
        << "a game left on both sides is not offered again";

    // Again, Bob closing on his own turn.
    Bob = std::make_unique<TSide>("Bob");
    Bob->Game->StartGame(lgs6x6);
    Ann->Game->StartGame(lgs6x6);
    Port = 0;
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    ASSERT_TRUE(Move(*Ann));
    yes = AnswerMessageBox(QStringLiteral("Yes"), &asked);
    Bob->Game->close();
    ASSERT_TRUE(*yes);
    EXPECT_EQ(asked, QStringLiteral("Are you sure you wish to resign the game?"));
    ASSERT_TRUE(WaitFor([this] { return !Ann->Game->NetGame() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(Ann->Engine->GameResult(), lgrPlayer2GivenUp);
    EXPECT_EQ(Bob->Engine->GameResult(), lgrPlayer2GivenUp);
    EXPECT_EQ(Ann->ScoreBoards, 1);
    EXPECT_EQ(Bob->ScoreBoards, 1);
}

// A network game is counted on each side's score board under its two players' names, as any
// game is; the local pairing's tally is not touched. A goodbye while the score board is open is
// a goodbye, and the board keeps the network game's names until the next game.
TEST_F(NetPairTest, NetworkGamesCountOnTheScoreBoardUnderThePlayersNames)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    ASSERT_TRUE(Move(*Ann));
    ASSERT_TRUE(Move(*Bob));
    ASSERT_TRUE(Move(Mover()));
    Ann->HoldScoreBoard = true;
    auto closed = WhenModal(
        [this](QWidget* board) {
            Bob->Game->close();
            WaitFor([this] { return !Ann->Game->NetGame(); });
            QTest::qWait(20);
            static_cast<TfrmGameBoard*>(board)->btnOK->click();
        },
        10000, [this](QWidget* w) { return w == Ann->Windows->GameBoard(); });
    auto yes = AnswerMessageBox(QStringLiteral("Yes"));
    Bob->Act("actResign")->trigger(); // Bob's turn: Ann wins
    ASSERT_TRUE(*yes);
    ASSERT_TRUE(WaitFor([&] { return *closed && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(Ann->Text("lblMessage"), QStringLiteral("Bob has left the game"));
    EXPECT_EQ(Ann->Text("lblPlayerName1"), QStringLiteral("Ann"));
    EXPECT_EQ(Ann->Text("lblPlayerName2"), QStringLiteral("Bob"));
    ExecuteAction(Ann->Act("actNewGame"));
    ASSERT_TRUE(WaitFor([this] { return Ann->Engine->IsPlaying(); }));
    EXPECT_EQ(Ann->Text("lblPlayerName2"), QStringLiteral("Local Two"));

    const QString file = Ann->Folder.filePath(QStringLiteral("ScoreBrd.dat"));
    Ann->Windows->Data().Save();
    QFile scores(file);
    ASSERT_TRUE(scores.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(scores.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Ann v1 Bob=1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Local Two=1"))) << text.toStdString();
}

// Ann's program goes down and comes back hosting a new board with the same code: Bob, joining
// again, is told that the game cut off was left unfinished; the new game is one game on both.
TEST_F(NetPairTest, JoiningARestartedHostThatHasANewGameSaysWhatBecameOfTheKeptOne)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    ASSERT_TRUE(Move(*Ann));
    ASSERT_TRUE(Move(*Bob));
    ASSERT_TRUE(Move(*Ann));
    Ann->Game->NetGame()->AbortConnection();
    ASSERT_TRUE(WaitFor([this] { return Bob->Act("actJoinGame")->isEnabled(); }));
    Ann = std::make_unique<TSide>("Ann"); // restarted: the game in memory is gone
    Ann->Game->StartGame(lgs6x6);
    AnnHosts(LudrimGenerateBoard(6, 77));
    ASSERT_TRUE(BobJoins());
    EXPECT_EQ(Bob->Status(), QStringLiteral("Ann hosts a new game: the game cut off after 3 moves was left unfinished"));
    EXPECT_EQ(Bob->Engine->TotalMovesMade(), 0);
    ASSERT_TRUE(Move(*Ann));
    ASSERT_TRUE(Move(*Bob));
    ExpectSameGame();
}

// Ann's program goes down during the game and starts again: Host Game... offers her kept game
// again with the same code, Bob joins with his, and the game goes on from every move played.
TEST_F(NetPairTest, RestartedHostHostsItsKeptGameAgain)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    for (int k = 0; k < 6; ++k)
        ASSERT_TRUE(Move(Mover()));
    const TLudrimPosition played = Bob->Engine->Position();
    // Gone without a goodbye, as a program killed or a machine switched off.
    Ann->Game->NetGame()->AbortConnection();
    ASSERT_TRUE(WaitFor([this] { return Bob->Act("actJoinGame")->isEnabled(); }));
    Ann->Restart();
    Ann->Game->StartGame(lgs6x6);
    QString asked;
    auto yes = AnswerMessageBox(QStringLiteral("Yes"), &asked);
    ExecuteAction(Ann->Act("actHostGame"));
    ASSERT_TRUE(*yes);
    EXPECT_EQ(asked, QStringLiteral("Your network game with Bob was cut off after 6 moves. Host it again, for Bob to join "
                                    "with the code %1? (No: host a new game.)").arg(Code));
    ASSERT_TRUE(Ann->Game->NetGame() && Ann->Game->NetGame()->IsListening());
    EXPECT_TRUE(Ann->Engine->Position() == played);
    EXPECT_EQ(Ann->Text("lblMessage"), QStringLiteral("Your game with Bob is offered again: Bob may join with the code %1 (port %2)")
                                           .arg(Code)
                                           .arg(Port));
    ASSERT_TRUE(BobJoins()) << JoinRefusal.toStdString();
    ExpectSameGame();
    EXPECT_EQ(Bob->Engine->TotalMovesMade(), 6);
    EXPECT_EQ(Bob->Status(), QString()) << "the same game goes on: nothing was left";
    for (int k = 0; k < 36 && Ann->Engine->IsPlaying(); ++k)
        ASSERT_TRUE(Move(Mover()));
    ExpectSameGame();
    EXPECT_EQ(Ann->ScoreBoards, 1);
    EXPECT_EQ(Bob->ScoreBoards, 1);

    // Over: nothing is offered again; Host Game... opens its dialog.
    Bob->Game->close();
    ASSERT_TRUE(WaitFor([this] { return !Ann->Game->NetGame(); }));
    bool dialog = false;
    auto host = WhenModal([&dialog](QWidget* w) {
        dialog = qobject_cast<TfrmHostGame*>(w) != nullptr;
        w->close();
    });
    ExecuteAction(Ann->Act("actHostGame"));
    ASSERT_TRUE(*host);
    EXPECT_TRUE(dialog);
}

// Cut off, a size chosen and the question answered Yes: the network game is left, counted for
// nobody, and the new size is played here at once, without a second question.
TEST_F(NetPairTest, LeavingAGameCutOffAsksOnceAndCountsNothing)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    ASSERT_TRUE(Move(*Ann));
    ASSERT_TRUE(Move(*Bob));
    Ann->Game->NetGame()->AbortConnection();
    ASSERT_TRUE(WaitFor([this] { return Bob->Act("actJoinGame")->isEnabled(); }));
    int questions = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&questions] {
        auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Yes")) {
                ++questions;
                b->click();
                return;
            }
    });
    answer.start(5);
    ExecuteAction(Bob->Act("actGameSize7x7"));
    ASSERT_TRUE(WaitFor([this] { return Bob->Engine->BoardSide() == 7 && Bob->Engine->IsPlaying(); }));
    QTest::qWait(50);
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(Bob->Game->NetGame());
    EXPECT_EQ(Bob->ScoreBoards, 0);
    EXPECT_EQ(Bob->Engine->TotalMovesMade(), 0);
}

// Bob's program goes down during the game and starts again: Join Game... offers his kept game
// (with its code), and the game goes on from every move played, one game on both boards.
TEST_F(NetPairTest, RestartedJoinerJoinsItsKeptGameAgain)
{
    AnnHosts();
    ASSERT_TRUE(BobJoins());
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(Move(Mover()));
    Bob->Game->NetGame()->AbortConnection(); // gone without a goodbye
    ASSERT_TRUE(WaitFor([this] { return !Ann->Game->NetGame()->IsConnected(); }));
    // Bob closes his window, told that the game stays kept; then his program starts again.
    QString closing;
    auto close = AnswerMessageBox(QStringLiteral("Yes"), &closing);
    Bob->Game->close();
    ASSERT_TRUE(*close);
    EXPECT_EQ(closing, QStringLiteral("The connection to Ann is lost. This game stays kept: Host Game... or Join Game... "
                                      "goes on with it the next time. Close the window?"));
    Bob->Restart();
    Bob->Game->StartGame(lgs6x6);
    QString asked;
    auto yes = AnswerMessageBox(QStringLiteral("Yes"), &asked);
    ASSERT_TRUE(BobJoins()) << JoinRefusal.toStdString();
    ASSERT_TRUE(*yes);
    EXPECT_EQ(asked, QStringLiteral("Your network game with Ann was cut off after 5 moves. Join it again, with the code "
                                    "%1? (No: join a new game.)").arg(Code));
    ExpectSameGame();
    EXPECT_EQ(Bob->Engine->TotalMovesMade(), 5);
    EXPECT_EQ(Bob->Text("lblPlayerName1"), QStringLiteral("Ann"));
    EXPECT_EQ(Bob->Text("lblPlayerName2"), QStringLiteral("Bob"));
    for (int k = 0; k < 36 && Ann->Engine->IsPlaying(); ++k)
        ASSERT_TRUE(Move(Mover()));
    ExpectSameGame();
}
