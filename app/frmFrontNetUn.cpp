// The game window's network game: the Host and Join commands, and the board playing a game whose
// other player sits at the other end of the line. Each side makes only its own player's moves;
// the peer's come in through the game and are made on the board with the usual flash.
#include "app/frmFrontUn.h"

#include "app/frmNetGameUn.h"
#include "controls/GenLibUn.h"
#include "controls/WidgetKitUn.h"
#include "data/LudrimProgramDataUn.h"
#include "engine/LudrimUn.h"
#include "net/LudrimNetGameUn.h"
#include "prefs/SettingsUn.h"
#include "prefs/frmPrefUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

QStringList QAddresses(const std::vector<std::string>& addresses)
{
    QStringList all;
    for (const std::string& a : addresses)
        all << QString::fromStdString(a);
    return all;
}

std::vector<std::string> StdAddresses(const QStringList& addresses)
{
    std::vector<std::string> all;
    for (const QString& a : addresses)
        all.push_back(a.toStdString());
    return all;
}

} // namespace

void TfrmLudrimGame::BuildNetActions()
{
    actHostGame = new QAction(tr("&Host Game..."), this);
    actHostGame->setObjectName(QStringLiteral("actHostGame"));
    actHostGame->setStatusTip(tr("host a game for a player on another machine"));
    connect(actHostGame, &QAction::triggered, this, [this] { actHostGameExecute(); });
    actJoinGame = new QAction(tr("&Join Game..."), this);
    actJoinGame->setObjectName(QStringLiteral("actJoinGame"));
    actJoinGame->setStatusTip(tr("join a game hosted on another machine"));
    connect(actJoinGame, &QAction::triggered, this, [this] { actJoinGameExecute(); });
    FActions[actHostGame->objectName()] = actHostGame;
    FActions[actJoinGame->objectName()] = actJoinGame;
}

bool TfrmLudrimGame::NetGameRunning() const
{
    return FNetGame != nullptr;
}

QString TfrmLudrimGame::PanelTitle() const
{
    return lblTitleMessage->text();
}

QString TfrmLudrimGame::PanelText() const
{
    return lblMessage->text();
}

void TfrmLudrimGame::actHostGameExecute()
{
    // Codes paused after wrong guesses: the same game is offered again with a new code.
    if (FNetGame && FNetGame->Role() == TLudrimNetGame::TRole::Host && FNetGame->CodesArePaused()) {
        if (FNetGame->RenewCode(TLudrimNetGame::DrawCode()))
            ShowPanelMessage(tr("Network Game"), tr("The game is offered again. The new join code is %1").arg(FNetGame->Code()));
        UpdateNetActions();
        return;
    }
    if (FEngine->GameInProgress() || FEngine->MoveRunning())
        return;
    TLudrimNetSettings net = FData.NetSettings();
    TfrmHostGame dialog(TextOfBytes(UserPreferences().Player1Name()), net.Port, this);
    dialog.SetBoardSide(FEngine->BoardSide());
    dialog.SetRelay(LudrimRelaySettingsIn(FData.ProgramFolder()), FData.ProgramFolder());
    if (dialog.exec() != QDialog::Accepted)
        return;
    net.Port = dialog.Port();
    TApplication::Guard([this, &net] { FData.SaveNetSettings(net); });
    PlayNetGame(dialog.TakeGame());
}

void TfrmLudrimGame::actJoinGameExecute()
{
    if (FEngine->MoveRunning())
        return;
    const bool rejoin = FNetGame && !FNetGame->IsConnected() && FNetGame->Role() == TLudrimNetGame::TRole::Joiner;
    if (FEngine->GameInProgress() && !rejoin)
        return;
    TLudrimNetSettings net = FData.NetSettings();
    TfrmJoinGame dialog(TextOfBytes(UserPreferences().Player1Name()), net.Port, QAddresses(net.Addresses), this);
    dialog.SetRelay(LudrimRelaySettingsIn(FData.ProgramFolder()), FData.ProgramFolder());
    // A game cut off goes on from where it stood when its host has it too.
    if (rejoin)
        dialog.KeepGame(std::exchange(FNetGame, nullptr));
    const bool joined = dialog.exec() == QDialog::Accepted;
    if (joined) {
        net.Port = dialog.Port();
        net.Addresses = StdAddresses(dialog.Addresses());
        TApplication::Guard([this, &net] { FData.SaveNetSettings(net); });
        PlayNetGame(dialog.TakeGame());
    } else if (rejoin) {
        FNetGame = dialog.TakeKeptGame();
        UpdateNetActions();
    }
}

void TfrmLudrimGame::PlayNetGame(std::unique_ptr<TLudrimNetGame> Game)
{
    if (!Game)
        return;
    if (FNetGame && FNetGame != Game) {
        FNetGame->disconnect(this);
        FNetGame->Leave();
    }
    FNetGame = std::move(Game);
    FPeerMoves.clear();
    TLudrimNetGame* game = FNetGame.get();
    connect(game, &TLudrimNetGame::GameStarted, this, [this] { NetGameStarted(); });
    connect(game, &TLudrimNetGame::PeerMoved, this, [this](int index) { NetPeerMoved(index); });
    connect(game, &TLudrimNetGame::PeerResigned, this, [this] { NetPeerResigned(); });
    connect(game, &TLudrimNetGame::Lost, this, [this](const QString& name, const QString&) { NetLost(name); });
    connect(game, &TLudrimNetGame::Left, this, [this](const QString& name) { NetLeft(name); });
    connect(game, &TLudrimNetGame::OfferReceived, this, [this](int size) { NetOfferReceived(size); });
    connect(game, &TLudrimNetGame::Answered, this, [this](bool accepted) {
        if (!accepted && FNetGame)
            ShowPanelMessage(tr("Network Game"), tr("%1 declined the new game").arg(FNetGame->PeerName()));
    });
    connect(game, &TLudrimNetGame::Reported, this, [this](const QString& text) { SetStatusText(text); });
    connect(game, &TLudrimNetGame::CodesPaused, this, [this] {
        ShowPanelMessage(tr("Network Game"),
                         tr("Someone may be guessing the join code: no code is taken now. Host Game... offers this game again with a new code"));
        UpdateNetActions();
    });
    FEngine->SetPlayer1Type(ptHuman);
    FEngine->SetPlayer2Type(ptHuman);
    FEngine->OnPersonMove = [this](int index) { return NetPersonMove(index); };
    if (FNetGame->HasGame())
        NetGameStarted();
    UpdateNetActions();
}

void TfrmLudrimGame::ApplyNetNames()
{
    TLudrimGamePreferences& prefs = FEngine->Preferences();
    prefs.Assign(UserPreferences());
    const std::string local = FNetGame->LocalName().toStdString();
    const std::string peer = FNetGame->PeerName().toStdString();
    const bool horizontal = FNetGame->LocalSide() == 0;
    prefs.SetPlayer1Name(horizontal ? local : peer);
    prefs.SetPlayer2Name(horizontal ? peer : local);
    lblPlayerName1->setText(TextOfBytes(prefs.Player1Name()));
    lblPlayerName1->adjustSize();
    lblPlayerName2->setText(TextOfBytes(prefs.Player2Name()));
    lblPlayerName2->adjustSize();
    // The score board counts the game under the two players' names.
    FGameBoard->ApplyPreferences(&prefs);
}

void TfrmLudrimGame::NetGameStarted()
{
    if (DeferDuringMove([this] { NetGameStarted(); }) || !FNetGame)
        return;
    FPeerMoves.clear();
    ApplyNetNames();
    FEngine->ShowGame(FNetGame->Start(), FNetGame->Record());
    if (FEngine->IsPlaying())
        setWindowTitle(tr("Ludrim [%1 x %1] - network game with %2")
                           .arg(FEngine->BoardSide())
                           .arg(FNetGame->PeerName()));
    UpdateNetActions();
}

bool TfrmLudrimGame::NetPersonMove(int Index)
{
    // The peer hears of the move before the board shows it; a move it cannot hear of is not made.
    return FNetGame && FNetGame->PlayMove(Index);
}

void TfrmLudrimGame::NetPeerMoved(int Index)
{
    if (FEngine->MoveRunning()) {
        FPeerMoves.push_back(Index);
        return;
    }
    FEngine->MakeMove(Index);
}

void TfrmLudrimGame::NetPeerResigned()
{
    if (DeferDuringMove([this] { NetPeerResigned(); }))
        return;
    if (FEngine->IsPlaying())
        FEngine->Resign(); // the peer is to move: its player gives up
}

void TfrmLudrimGame::NetLost(const QString& PeerName)
{
    if (DeferDuringMove([this, PeerName] { NetLost(PeerName); }))
        return;
    const QString peer = PeerName.isEmpty() ? tr("the other player") : PeerName;
    // A refused rejoin says so in the panel, and why on the status line; the game stays as it was.
    const QString why = FNetGame ? FNetGame->RefusalText() : QString();
    if (why.isEmpty())
        ShowPanelMessage(tr("Network Game"), tr("The connection to %1 was lost").arg(peer));
    else if (FNetGame->OwnRefusal() != 0)
        ShowPanelMessage(tr("Network Game"), tr("What %1 sent was refused; your game is kept as it was").arg(peer));
    else
        ShowPanelMessage(tr("Network Game"), tr("%1 refused this game; your game is kept as it was").arg(peer));
    if (FEngine->IsPlaying())
        FEngine->SaveGame(FData.NetGamePath());
    if (!why.isEmpty())
        SetStatusText(why);
    UpdateNetActions();
}

void TfrmLudrimGame::NetLeft(const QString& PeerName)
{
    if (DeferDuringMove([this, PeerName] { NetLeft(PeerName); }))
        return;
    FEngine->StopGame();
    EndNetGame();
    ShowPanelMessage(tr("Network Game"), tr("%1 has left the game").arg(PeerName));
}

void TfrmLudrimGame::NetOfferReceived(int Size)
{
    if (!FNetGame)
        return;
    const QString question =
        tr("%1 asks for a new %2 x %2 game. Do you wish to play it?").arg(FNetGame->PeerName()).arg(Size);
    const bool accept = ConfirmAction(question.toStdString());
    if (FNetGame)
        FNetGame->AnswerOffer(accept);
}

void TfrmLudrimGame::EndNetGame()
{
    FEngine->OnPersonMove = nullptr;
    FPeerMoves.clear();
    if (FNetGame) {
        FNetGame->disconnect(this);
        FNetGame->Leave();
        // It may be the sender of the signal being handled: it goes once that has returned.
        FNetGame.release()->deleteLater();
    }
    const QString title = lblTitleMessage->text();
    const QString text = lblMessage->text();
    ApplyPreferences();
    ShowPanelMessage(title, text);
    UpdateNetActions();
}

void TfrmLudrimGame::UpdateNetActions()
{
    const bool connected = FNetGame && FNetGame->IsConnected();
    const bool between = !FEngine->GameInProgress() && !FEngine->MoveRunning();
    const bool paused = FNetGame && FNetGame->Role() == TLudrimNetGame::TRole::Host && FNetGame->CodesArePaused();
    actHostGame->setEnabled((between && !connected) || paused);
    const bool rejoin = FNetGame && !connected && FNetGame->Role() == TLudrimNetGame::TRole::Joiner;
    actJoinGame->setEnabled((between && !connected) || rejoin);
    if (!FNetGame)
        return;
    // Each side steps only through its own moves; the game is the same on both.
    actUndoMove->setEnabled(false);
    actRedoMove->setEnabled(false);
    actHint->setEnabled(false);
    // A player gives up on its own turn.
    if (FEngine->IsPlaying()) {
        actResign->setEnabled(FNetGame->IsLocalTurn());
        if (!FNetGame->IsLocalTurn())
            btnResign->setEnabled(false);
    }
}
