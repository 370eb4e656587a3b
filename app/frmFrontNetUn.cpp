// The game window's network game: the Host and Join commands, and the board playing a game whose
// other player sits at the other end of the line. Each side makes only its own player's moves;
// the peer's come in through the game and are made on the board with the usual flash.
#include "app/frmFrontUn.h"

#include "app/frmNetGameUn.h"
#include "controls/GenLibUn.h"
#include "controls/WidgetKitUn.h"
#include "data/LudrimProgramDataUn.h"
#include "engine/LudrimFileUn.h"
#include "engine/LudrimUn.h"
#include "net/LudrimNetGameUn.h"
#include "net/LudrimRelayUn.h"
#include "prefs/SettingsUn.h"
#include "prefs/frmPrefUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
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
    if (!FNetGame && HostKeptNetGame())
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

std::unique_ptr<TLudrimNetGame> TfrmLudrimGame::ReadKeptNetGame(bool Hosted, TLudrimKeptNetGame& Kept)
{
    // Only a game this side played in that role, cut off unfinished, with every move played.
    TLudrimGameFileData file;
    try {
        Kept = FData.KeptNetGame();
        if (Kept.Hosted != Hosted || !LudrimNetIsCode(QString::fromStdString(Kept.Code)))
            return nullptr;
        file = ReadLudrimGameFile(FData.NetGamePath());
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!file.HasRecord)
        return nullptr;
    TLudrimPosition p = file.Record.Start;
    for (const TLudrimRecordedMove& m : file.Record.Moves) {
        if (p.IsOver() || !p.IsLegal(m.Index))
            return nullptr;
        p.Make(m.Index);
    }
    if (p.IsOver())
        return nullptr;
    auto game = std::make_unique<TLudrimNetGame>(TextOfBytes(UserPreferences().Player1Name()));
    game->SetKeptGame(file.Record.Start, Kept.HostSide, file.Record.Moves);
    return game;
}

bool TfrmLudrimGame::HostKeptNetGame()
{
    TLudrimKeptNetGame kept;
    std::unique_ptr<TLudrimNetGame> game = ReadKeptNetGame(true, kept);
    if (!game)
        return false;
    const QString peer = QString::fromStdString(kept.Peer);
    const QString code = QString::fromStdString(kept.Code);
    const QString question = tr("Your network game with %1 was cut off after %2 moves. Host it again, for %1 to "
                                "join with the code %3? (No: host a new game.)")
                                 .arg(peer)
                                 .arg(game->Record().size())
                                 .arg(code);
    if (!ConfirmAction(question.toStdString()))
        return false;
    const TLudrimNetSettings net = FData.NetSettings();
    if (!game->Host(static_cast<quint16>(net.Port), code, FNetListenAddress)) {
        SetStatusText(game->ErrorText());
        return true;
    }
    const quint16 port = game->Port();
    PlayNetGame(std::move(game));
    ShowPanelMessage(tr("Network Game"), tr("Your game with %1 is offered again: %1 may join with the code %2 (port %3)")
                                             .arg(peer, code)
                                             .arg(port));
    if (FEngine->IsPlaying())
        lblTurn->setText(tr("Waiting for %1 to join again").arg(peer));
    return true;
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
    TLudrimPosition keptStart;
    int keptMoves = -1;
    std::unique_ptr<TLudrimNetGame> kept;
    QString code;
    if (rejoin) {
        code = FNetGame->Code();
        kept = std::exchange(FNetGame, nullptr);
    } else if (!FNetGame) {
        // After a restart: the game kept in the file, when the player wishes to go on with it.
        TLudrimKeptNetGame facts;
        kept = ReadKeptNetGame(false, facts);
        if (kept && !ConfirmAction(tr("Your network game with %1 was cut off after %2 moves. Join it again, with the "
                                      "code %3? (No: join a new game.)")
                                       .arg(QString::fromStdString(facts.Peer))
                                       .arg(kept->Record().size())
                                       .arg(QString::fromStdString(facts.Code))
                                       .toStdString()))
            kept.reset();
        code = QString::fromStdString(facts.Code);
    }
    if (kept) {
        keptStart = kept->Start();
        keptMoves = static_cast<int>(kept->Record().size());
        dialog.edtCode->setText(code);
        dialog.KeepGame(std::move(kept));
    }
    const bool joined = dialog.exec() == QDialog::Accepted;
    if (joined) {
        net.Port = dialog.Port();
        net.Addresses = StdAddresses(dialog.Addresses());
        TApplication::Guard([this, &net] { FData.SaveNetSettings(net); });
        PlayNetGame(dialog.TakeGame());
        // A host that no longer has the game cut off offers a new one: the player is told.
        if (keptMoves >= 0 && FNetGame && !(FNetGame->Start() == keptStart))
            SetStatusText(tr("%1 hosts a new game: the game cut off after %2 moves was left unfinished")
                              .arg(FNetGame->PeerName())
                              .arg(keptMoves));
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
    // A game joined again (kept from a cut) was connected to the window before: once, not twice,
    // or each of the peer's moves would be made twice on this board.
    game->disconnect(this);
    // The window answers the game's news from the event loop, never inside the game's own handling
    // of a message: the board's events open modal windows (the score board, an offer's question),
    // and the game or its connection may be gone by the time they close. News from a game that is
    // no longer the board's is dropped.
    const QPointer<TLudrimNetGame> source(game);
    const auto live = [this, source] { return source && source == FNetGame.get(); };
    const auto queued = Qt::QueuedConnection;
    connect(game, &TLudrimNetGame::GameStarted, this, [this, live] { if (live()) NetGameStarted(); }, queued);
    connect(game, &TLudrimNetGame::PeerMoved, this, [this, live](int index) { if (live()) NetPeerMoved(index); }, queued);
    connect(game, &TLudrimNetGame::PeerResigned, this, [this, live] { if (live()) NetPeerResigned(); }, queued);
    connect(game, &TLudrimNetGame::Lost, this,
            [this, live](const QString& name, const QString&) { if (live()) NetLost(name); }, queued);
    connect(game, &TLudrimNetGame::Left, this, [this, live](const QString& name) { if (live()) NetLeft(name); }, queued);
    connect(game, &TLudrimNetGame::OfferReceived, this, [this, live](int size) { if (live()) NetOfferReceived(size); }, queued);
    connect(game, &TLudrimNetGame::Answered, this, [this, live](bool accepted) {
        if (!accepted && live())
            ShowPanelMessage(tr("Network Game"), tr("%1 declined the new game").arg(FNetGame->PeerName()));
    }, queued);
    connect(game, &TLudrimNetGame::Reported, this, [this, live](const QString& text) { if (live()) SetStatusText(text); }, queued);
    connect(game, &TLudrimNetGame::CodesPaused, this, [this, live] {
        if (!live())
            return;
        ShowPanelMessage(tr("Network Game"),
                         tr("Someone may be guessing the join code: no code is taken now. Host Game... offers this game again with a new code"));
        UpdateNetActions();
    }, queued);
    FEngine->SetPlayer1Type(ptHuman);
    FEngine->SetPlayer2Type(ptHuman);
    FEngine->OnPersonMove = [this](int index) { return NetPersonMove(index); };
    // The other side's cells are taken at the other end only: no click, key or frame for them.
    FEngine->PlaysHere = [this](int player) {
        return FNetGame && FNetGame->IsConnected() && player == FNetGame->LocalSide();
    };
    if (FNetGame->HasGame())
        NetGameStarted();
    UpdateNetActions();
}

void TfrmLudrimGame::ApplyNetNames()
{
    TLudrimGamePreferences& prefs = FEngine->Preferences();
    prefs.Assign(UserPreferences());
    prefs.SetSaveScoreBoard(UserPreferences().SaveScoreBoard()); // kept as the user's games are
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
    ShowNetPlayersMessage();
    if (FNetGame->IsConnected()) {
        TLudrimKeptNetGame kept;
        kept.Hosted = FNetGame->Role() == TLudrimNetGame::TRole::Host;
        kept.HostSide = kept.Hosted ? FNetGame->LocalSide() : 1 - FNetGame->LocalSide();
        kept.Peer = FNetGame->PeerName().toStdString();
        // A home network's code, to offer the game again after a restart. Over the internet the
        // game's code is drawn from the relay's key, which goes with the program: that game is
        // not offered again on the home network.
        if (!OverRelay())
            kept.Code = FNetGame->Code().toStdString();
        TApplication::Guard([this, &kept] { FData.SaveKeptNetGame(kept); });
    }
    KeepNetGame();
    UpdateNetActions();
}

void TfrmLudrimGame::ShowNetPlayersMessage()
{
    if (!FNetGame || !FNetGame->IsConnected())
        return;
    const QString local = FNetGame->LocalName();
    const QString peer = FNetGame->PeerName();
    ShowPanelMessage(tr("Network Game"), FNetGame->LocalSide() == 0
                                             ? tr("You play %1, horizontal. %2 plays vertical").arg(local, peer)
                                             : tr("You play %1, vertical. %2 plays horizontal").arg(local, peer));
}

QString TfrmLudrimGame::NetTurnText() const
{
    // Empty on the local player's turn: the board's usual text says it.
    if (!FNetGame || !FEngine->IsPlaying())
        return {};
    if (!FNetGame->IsConnected())
        return FNetGame->Role() == TLudrimNetGame::TRole::Host
                   ? tr("Waiting for %1 to join again").arg(FNetGame->PeerName())
                   : tr("Not connected");
    if (FEngine->CurrentPlayer() != FNetGame->LocalSide())
        return tr("Waiting for %1…").arg(FNetGame->PeerName());
    return {};
}

bool TfrmLudrimGame::ConfirmLeaveNetGame()
{
    // Cut off in the middle of a game: a game here leaves it, and the other side cannot be told.
    if (!FNetGame || FNetGame->IsConnected() || !FEngine->GameInProgress())
        return true;
    const QString peer = FNetGame->PeerName().isEmpty() ? tr("the other player") : FNetGame->PeerName();
    return ConfirmAction(tr("The connection to %1 is lost. A game here leaves this network game unfinished, and %1 "
                            "cannot join it again. Leave it?")
                             .arg(peer)
                             .toStdString());
}

void TfrmLudrimGame::KeepNetGame()
{
    // Every move is kept, so a program that goes down (or a machine) loses none of the game;
    // quietly: the player saved nothing.
    if (!FNetGame || !FEngine->IsPlaying())
        return;
    auto saved = std::exchange(FEngine->OnGameSaved, nullptr);
    TApplication::Guard([this] { FEngine->SaveGame(FData.NetGamePath()); });
    FEngine->OnGameSaved = std::move(saved);
}

bool TfrmLudrimGame::OverRelay() const
{
    // The relay's end is the network game's child (app/frmNetGameUn).
    return FNetGame && FNetGame->findChild<TLudrimRelayEnd*>() != nullptr;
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
    const bool host = FNetGame && FNetGame->Role() == TLudrimNetGame::TRole::Host;
    if (why.isEmpty() && OverRelay())
        ShowPanelMessage(tr("Network Game"), tr("The connection to %1 was lost. The game goes on by itself when both "
                                                "programs reach the broker again")
                                                 .arg(peer));
    else if (why.isEmpty() && host && FNetGame->IsListening())
        ShowPanelMessage(tr("Network Game"), tr("The connection to %1 was lost. %1 may join again with the code %2 (port %3)")
                                                 .arg(peer, FNetGame->Code())
                                                 .arg(FNetGame->Port()));
    else if (why.isEmpty() && FNetGame && !host)
        ShowPanelMessage(tr("Network Game"), tr("The connection to %1 was lost. Join Game... goes on with this game (code %2)")
                                                 .arg(peer, FNetGame->Code()));
    else if (why.isEmpty())
        ShowPanelMessage(tr("Network Game"), tr("The connection to %1 was lost").arg(peer));
    else if (FNetGame->OwnRefusal() != 0)
        ShowPanelMessage(tr("Network Game"), tr("What %1 sent was refused; your game is kept as it was").arg(peer));
    else
        ShowPanelMessage(tr("Network Game"), tr("%1 refused this game; your game is kept as it was").arg(peer));
    KeepNetGame();
    if (!why.isEmpty())
        SetStatusText(why);
    if (FEngine->IsPlaying())
        lblTurn->setText(NetTurnText());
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
    FEngine->PlaysHere = nullptr;
    FPeerMoves.clear();
    if (FNetGame) {
        FNetGame->disconnect(this);
        FNetGame->Leave();
        // It may be the sender of the signal being handled: it goes once that has returned.
        FNetGame.release()->deleteLater();
    }
    const QString title = lblTitleMessage->text();
    const QString text = lblMessage->text();
    const QString name1 = lblPlayerName1->text();
    const QString name2 = lblPlayerName2->text();
    // The score board keeps the network game's tally under its two players' names before the
    // board's preferences become the user's again.
    FGameBoard->ApplyPreferences(PreferencesWindow->Preferences());
    ApplyPreferences();
    // The board still shows the network game: its players' names stay until the next game.
    lblPlayerName1->setText(name1);
    lblPlayerName1->adjustSize();
    lblPlayerName2->setText(name2);
    lblPlayerName2->adjustSize();
    ShowPanelMessage(title, text);
    actPreferences->setEnabled(!FEngine->IsPlaying());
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
    // A loaded board would be a game here while the line stays; the preferences would give the
    // board local names and players. Both wait until the network game is left.
    Action(QStringLiteral("actLoadGame"))->setEnabled(!FNetGame);
    if (!FNetGame)
        return;
    actPreferences->setEnabled(false);
    // No copy of a game cut off: it may still change when the other side has moves this side lacks.
    if (!connected)
        actAnalyseGame->setEnabled(false);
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
