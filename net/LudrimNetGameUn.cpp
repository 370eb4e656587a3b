// The network game's rules of conversation. The handshake: the joiner says hello with the code,
// the host sends its start and record, the joiner checks it against its own by the rejoin rule
// and answers with the game both go on from (or refuses); the host checks that by the same rule.
#include "net/LudrimNetGameUn.h"

#include "net/LudrimNetPeerUn.h"
#include "net/LudrimNetRejoinUn.h"

#include "core/LudrimGenerateUn.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace {

TLudrimNetMessage MessageOf(TLudrimNetType Type)
{
    TLudrimNetMessage m;
    m.Type = Type;
    return m;
}

// What this side says of a record it refused.
QString RejoinText(TLudrimNetReason Reason)
{
    switch (Reason) {
    case TLudrimNetReason::RecordBreaksRules:
        return QCoreApplication::translate("TLudrimNet", "The other side's record does not follow the rules; this game is kept as it was");
    case TLudrimNetReason::MovesForOther:
        return QCoreApplication::translate("TLudrimNet", "The other side's record holds moves of your player that you did not make; this game is kept as it was");
    case TLudrimNetReason::GivenUpForOther:
        return QCoreApplication::translate("TLudrimNet", "The other side's record says that your player gave up, which you did not; this game is kept as it was");
    default:
        return QCoreApplication::translate("TLudrimNet", "The two sides' records of this game differ; this game is kept as it was");
    }
}

// Seats that changed with this side's role: a turn begun for the old seats begins again.
void Reseated(bool Changed, bool HasGame, TLudrimGame& Game)
{
    if (!Changed || !HasGame || !Game.IsPlaying())
        return;
    const TLudrimPosition start = Game.Session().Start();
    Game.Show(start, Game.Session().Record());
}

} // namespace

TLudrimNetGame::TLudrimNetGame(const QString& LocalName, QObject* Parent)
    : QObject(Parent), FLocalName(LocalName.left(kLudrimNetMaxName)),
      FOwnGame(std::make_unique<TLudrimGame>()), FGame(FOwnGame.get()),
      FLocalPlayer(std::make_shared<TLudrimPerson>()), FPeerPlayer(std::make_shared<TLudrimNetPeer>())
{
    FFollowKey = FGame->FollowMoves([this](const TLudrimMoveOutcome& m) { MovePlayed(m); });
    Seat();
    FBoardMaker = [](int side) {
        TLudrimRandom random;
        random.SeedFromClock();
        return LudrimGenerateBoard(side, random.Seed());
    };
}

TLudrimNetGame::~TLudrimNetGame()
{
    // Links are children; they must not call back while this object goes.
    for (QObject* child : children())
        child->disconnect(this);
    FGame->UnfollowMoves(FFollowKey);
}

void TLudrimNetGame::PlayOn(TLudrimGame& Game, std::shared_ptr<TLudrimPlayer> Local)
{
    const TLudrimPosition start = Start();
    const TLudrimMoveRecord record = Record();
    const int givenUp = GivenUp();
    FGame->UnfollowMoves(FFollowKey);
    FGame = &Game;
    FFollowKey = FGame->FollowMoves([this](const TLudrimMoveOutcome& m) { MovePlayed(m); });
    FLocalPlayer = Local ? std::move(Local) : std::make_shared<TLudrimPerson>();
    Seat();
    if (!FHasGame)
        return;
    // The same game goes on here; the offers and the state of the line stay as they were.
    const int offerSent = FOfferSent, offerReceived = FOfferReceived;
    const bool expectStart = FExpectStart, connectedBefore = FConnectedBefore;
    Adopt(start, record);
    if (givenUp >= 0)
        FGame->Resign();
    FOfferSent = offerSent, FOfferReceived = offerReceived;
    FExpectStart = expectStart, FConnectedBefore = connectedBefore;
}

bool TLudrimNetGame::Seat()
{
    const int local = LocalSide();
    if (&FGame->Player(local) == FLocalPlayer.get() && &FGame->Player(1 - local) == FPeerPlayer.get())
        return false;
    FGame->SetPlayer(local, FLocalPlayer);
    FGame->SetPlayer(1 - local, FPeerPlayer);
    return true;
}

void TLudrimNetGame::MovePlayed(const TLudrimMoveOutcome& Move)
{
    // Played while cut off or during the handshake, the move goes with the record the next
    // handshake hands over (StartPlaying sends what the peer's lacks). A move of the old game
    // after a new one was agreed (the joiner waits for its start) is moot.
    if (!Move.Played || !FHasGame || Move.Move.Mover != LocalSide() || FState != TState::Playing || FExpectStart)
        return;
    SendMove(int(Record().size()) - 1, Move.Move);
}

void TLudrimNetGame::SendMove(int Number, const TLudrimRecordedMove& Move)
{
    TLudrimNetMessage m = MessageOf(TLudrimNetType::Move);
    m.Number = Number;
    m.Index = Move.Index;
    m.Value = Move.Value;
    Send(m);
}

QString TLudrimNetGame::DrawCode()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

TLudrimGameResult TLudrimNetGame::Result() const
{
    if (!FHasGame)
        return lgrNotPlayed;
    return Session().IsPlaying() ? lgrPlaying : Session().Result();
}

int TLudrimNetGame::GivenUp() const
{
    return Result() == lgrPlayer1GivenUp ? 0 : Result() == lgrPlayer2GivenUp ? 1 : -1;
}

void TLudrimNetGame::SetGame(const TLudrimPosition& Start, int HostSide)
{
    FHostSide = HostSide & 1;
    Adopt(Start, {});
    if (FRole == TRole::Host && FPeer && FState == TState::Playing)
        SendStart();
}

void TLudrimNetGame::SetKeptGame(const TLudrimPosition& Start, int HostSide, const TLudrimMoveRecord& Record)
{
    FHostSide = HostSide & 1;
    Adopt(Start, Record);
    FConnectedBefore = true; // the joiner's coming back resumes it
}

void TLudrimNetGame::Adopt(const TLudrimPosition& Start, const TLudrimMoveRecord& Record)
{
    const TLudrimPosition start = Start; // it may be the game's own, which the new game replaces
    const TLudrimMoveRecord record = Record;
    if (!(FHasGame && start == this->Start()))
        FConnectedBefore = false;
    FHasGame = true;
    Seat();
    if (record.empty())
        FGame->NewGame(start);
    else
        FGame->Show(start, record);
    FOfferSent = FOfferReceived = 0;
    FExpectStart = false;
}

bool TLudrimNetGame::Host(quint16 Port, const QString& Code, const QHostAddress& Address)
{
    StopListening();
    FRole = TRole::Host;
    Reseated(Seat(), FHasGame, *FGame);
    FCode = Code;
    FWrongCodes = 0;
    FCodeOpensMs = 0;
    FServer = new QTcpServer(this);
    connect(FServer, &QTcpServer::newConnection, this, &TLudrimNetGame::NewConnection);
    if (!FHasGame || !LudrimNetIsCode(Code) || !FServer->listen(Address, Port)) {
        FErrorText = !FHasGame ? QCoreApplication::translate("TLudrimNet", "There is no game to offer")
                     : !LudrimNetIsCode(Code) ? QCoreApplication::translate("TLudrimNet", "The join code is not six digits")
                                              : FServer->errorString();
        StopListening();
        return false;
    }
    return true;
}

bool TLudrimNetGame::RenewCode(const QString& Code)
{
    if (!IsListening() || !LudrimNetIsCode(Code))
        return false;
    if (CodesArePaused())
        FCodeOpensMs = FTimes.CodePauseMs; // counted from the pause's start
    FCode = Code;
    FWrongCodes = 0;
    return true;
}

quint16 TLudrimNetGame::Port() const { return FServer ? FServer->serverPort() : 0; }
bool TLudrimNetGame::IsListening() const { return (FServer && FServer->isListening()) || FDoor; }

void TLudrimNetGame::StopListening()
{
    CloseDoor();
    if (!FServer)
        return;
    FServer->close();
    FServer->deleteLater();
    FServer = nullptr;
    for (const QPointer<TLudrimNetLink>& link : FPending)
        if (link) {
            link->Close();
            link->deleteLater();
        }
    FPending.clear();
}

TLudrimNetLink* TLudrimNetGame::MakeLink(TLudrimNetPipe* Pipe)
{
    auto* link = new TLudrimNetLink(Pipe, FTimes, this);
    connect(link, &TLudrimNetLink::Received, this,
            [this, link](const TLudrimNetMessage& m) { OnReceived(link, m); });
    connect(link, &TLudrimNetLink::Broken, this,
            [this, link](const QString& why, bool bad) { OnBroken(link, why, bad); });
    QTimer::singleShot(FTimes.HandshakeMs, link, [this, link] { HandshakeExpired(link); });
    return link;
}

void TLudrimNetGame::NewConnection()
{
    while (FServer && FServer->hasPendingConnections())
        Admit(MakeLink(FServer->nextPendingConnection()));
}

// A connection let in: only its hello counts until the handshake, and while a game runs it is
// turned away.
void TLudrimNetGame::Admit(TLudrimNetLink* Link)
{
    Link->SetHelloOnly(true);
    if (FPeer) {
        Refuse(Link, TLudrimNetReason::Busy, QCoreApplication::translate("TLudrimNet", "Someone else tried to join and was turned away: your game already has its two players"));
        return;
    }
    // The oldest waiting connection makes way: the right peer's hello comes one round trip
    // after its connection, so strangers cannot keep it out by holding connections.
    FPending.erase(std::remove(FPending.begin(), FPending.end(), nullptr), FPending.end());
    if (FPending.size() >= kLudrimNetMaxWaiting) {
        TLudrimNetLink* oldest = FPending.front();
        FPending.erase(FPending.begin());
        oldest->Refuse(TLudrimNetReason::Crowded);
        oldest->deleteLater();
    }
    FPending.emplace_back(Link);
}

void TLudrimNetGame::Join(const QString& HostName, quint16 Port, const QString& Code)
{
    auto* socket = new QTcpSocket(this);
    JoinOver(MakeLink(socket), Code);
    socket->connectToHost(HostName, Port);
}

// The joiner's side of a new connection: the hello goes as soon as the line carries bytes.
void TLudrimNetGame::JoinOver(TLudrimNetLink* Link, const QString& Code)
{
    if (FPeer) {
        FPeer->Close();
        FPeer->deleteLater();
    }
    FRole = TRole::Joiner;
    Reseated(Seat(), FHasGame, *FGame);
    FCode = Code;
    FState = TState::Hello;
    FPeerRefusal = FOwnRefusal = 0;
    FRefusalText.clear();
    FPeer = Link;
    auto hello = [this, Link] {
        TLudrimNetMessage m = MessageOf(TLudrimNetType::Hello);
        m.Code = FCode;
        m.Name = FLocalName;
        Link->Send(m);
        FState = TState::AwaitStart;
    };
    if (Link->Carries())
        hello();
    else
        connect(Link, &TLudrimNetLink::Connected, this, hello);
}

void TLudrimNetGame::HandshakeExpired(TLudrimNetLink* Link)
{
    const bool pending = std::find(FPending.begin(), FPending.end(), Link) != FPending.end();
    if (Link->IsOpen() && !Link->Handshaken() && (pending || Link == FPeer))
        Refuse(Link, TLudrimNetReason::HandshakeTime,
               QCoreApplication::translate("TLudrimNet", "The other side did not finish the handshake within %1 s").arg(FTimes.HandshakeMs / 1000.0));
}

void TLudrimNetGame::OnBroken(TLudrimNetLink* Link, const QString& Why, bool Bad)
{
    if (Link == FPeer) {
        if (Bad)
            emit Reported(Why);
        DropPeer(Why);
        return;
    }
    if (Bad)
        emit Reported(QCoreApplication::translate("TLudrimNet", "A connection that did not speak the game's protocol was turned away: %1").arg(Why));
    Link->deleteLater();
}

void TLudrimNetGame::Refuse(TLudrimNetLink* Link, TLudrimNetReason Reason, const QString& Text)
{
    Link->Refuse(Reason);
    if (Link == FPeer) {
        FOwnRefusal = static_cast<int>(Reason);
        FRefusalText = Text;
    }
    emit Reported(Text);
    if (Link == FPeer)
        DropPeer(Text);
    else
        Link->deleteLater();
}

void TLudrimNetGame::DropPeer(const QString& Why)
{
    TLudrimNetLink* link = FPeer;
    if (!link)
        return;
    FPeer = nullptr;
    FState = TState::Idle;
    // An offer not seen through on both sides before the cut is dropped on both: the joiner that
    // said yes keeps its game, which the host resumes, and the host may offer again.
    FOfferSent = FOfferReceived = 0;
    FExpectStart = false;
    link->Close();
    link->deleteLater();
    emit Lost(FPeerName, Why);
}

void TLudrimNetGame::Send(const TLudrimNetMessage& Message)
{
    if (FPeer)
        FPeer->Send(Message);
}

void TLudrimNetGame::OnReceived(TLudrimNetLink* Link, const TLudrimNetMessage& Message)
{
    if (!Link->IsOpen())
        return;
    if (Link != FPeer) {
        if (Message.Type == TLudrimNetType::Hello)
            OnHello(Link, Message);
        else
            Refuse(Link, TLudrimNetReason::OutOfOrder, QCoreApplication::translate("TLudrimNet", "The other side did not begin with a hello"));
        return;
    }
    switch (Message.Type) {
    case TLudrimNetType::Error: {
        FPeerRefusal = std::max(Message.Reason, 1);
        const QString text = LudrimNetRefusalText(Message);
        FRefusalText = text;
        emit Reported(text);
        DropPeer(text);
        return;
    }
    case TLudrimNetType::Bye: {
        Link->Send(MessageOf(TLudrimNetType::Bye));
        Link->Close();
        Link->deleteLater();
        FPeer = nullptr;
        FState = TState::Idle;
        emit Left(FPeerName);
        return;
    }
    case TLudrimNetType::Start:
        return OnStart(Message);
    case TLudrimNetType::Ready:
        return OnReady(Message);
    default:
        return OnPlay(Message);
    }
}

void TLudrimNetGame::OnHello(TLudrimNetLink* Link, const TLudrimNetMessage& Message)
{
    if (FPeer)
        return Refuse(Link, TLudrimNetReason::Busy, QCoreApplication::translate("TLudrimNet", "Someone else tried to join and was turned away: your game already has its two players"));
    // A paused code is not checked at all: a guesser learns nothing from it.
    if (CodesArePaused() || (FCodeOpensMs > 0 && FPaused.elapsed() < FCodeOpensMs))
        return Refuse(Link, TLudrimNetReason::CodesPaused, QCoreApplication::translate("TLudrimNet", "A connection was turned away: no join code is taken now"));
    if (Message.Code != FCode) {
        ++FWrongCodes;
        Refuse(Link, TLudrimNetReason::WrongCode, QCoreApplication::translate("TLudrimNet", "A connection was turned away: the join code was wrong"));
        if (CodesArePaused()) {
            FPaused.start();
            FCodeOpensMs = 0;
            emit Reported(QCoreApplication::translate("TLudrimNet", "Someone may be guessing the join code: %1 wrong codes were tried. No code is taken until you offer the game again with a new code").arg(FWrongCodes));
            emit CodesPaused();
        }
        return;
    }
    FPending.erase(std::remove(FPending.begin(), FPending.end(), Link), FPending.end());
    Link->SetHelloOnly(false);
    FPeer = Link;
    FPeerName = LudrimNetPrintable(Message.Name);
    SendStart();
}

void TLudrimNetGame::SendStart()
{
    TLudrimNetMessage start = MessageOf(TLudrimNetType::Start);
    start.Name = FLocalName;
    start.Side = FHostSide;
    start.Position = Start();
    start.Record = Record();
    start.GivenUp = GivenUp();
    Send(start);
    FState = TState::AwaitReady;
}

void TLudrimNetGame::OnStart(const TLudrimNetMessage& Message)
{
    // A new game comes only after the handshake's hello or an offer both sides agreed to.
    const bool allowed = FRole == TRole::Joiner &&
                         (FState == TState::AwaitStart || (FState == TState::Playing && FExpectStart));
    if (!allowed)
        return Refuse(FPeer, TLudrimNetReason::OutOfOrder, QCoreApplication::translate("TLudrimNet", "A new game came without being asked for"));
    // The same game goes on only with the host on the same side: a host that changed sides would
    // pass this side's moves off as its own.
    const bool same = FHasGame && Start() == Message.Position && !FExpectStart;
    if (same && Message.Side != FHostSide)
        return Refuse(FPeer, TLudrimNetReason::RecordsDiffer, RejoinText(TLudrimNetReason::RecordsDiffer));
    const int savedHostSide = FHostSide;
    FHostSide = Message.Side;
    // A game this side does not have (a first join, an agreed new game) it has with no move made.
    const bool ok = same ? Rejoin(Message.Position, Record(), GivenUp(), Message.Record, Message.GivenUp)
                         : Rejoin(Message.Position, {}, -1, Message.Record, Message.GivenUp);
    if (!ok) {
        FHostSide = savedHostSide;
        return;
    }
    FPeerName = LudrimNetPrintable(Message.Name);
    TLudrimNetMessage ready = MessageOf(TLudrimNetType::Ready);
    ready.Record = Record();
    ready.GivenUp = GivenUp();
    Send(ready);
    StartPlaying(ready.Record.size());
}

void TLudrimNetGame::OnReady(const TLudrimNetMessage& Message)
{
    if (FRole != TRole::Host || FState != TState::AwaitReady)
        return Refuse(FPeer, TLudrimNetReason::OutOfOrder, QCoreApplication::translate("TLudrimNet", "A message came out of order"));
    if (!Rejoin(Start(), Record(), GivenUp(), Message.Record, Message.GivenUp))
        return;
    StartPlaying(std::min(Message.Record.size(), Record().size()));
}

// The handshake is over on this side: play begins, or goes on after a cut.
void TLudrimNetGame::StartPlaying(std::size_t PeerHas)
{
    FState = TState::Playing;
    FPeer->SetHandshaken();
    // This side's moves played since its record went out (a computer's during the handshake).
    const TLudrimMoveRecord record = Record();
    for (std::size_t k = PeerHas; k < record.size(); ++k)
        SendMove(int(k), record[k]);
    const bool resumed = FConnectedBefore;
    FResumes += resumed ? 1 : 0;
    FConnectedBefore = true;
    emit GameStarted(resumed);
}

bool TLudrimNetGame::Rejoin(const TLudrimPosition& Start, const TLudrimMoveRecord& Ours, int OursGivenUp,
                            const TLudrimMoveRecord& Theirs, int TheirsGivenUp)
{
    const TLudrimRejoinVerdict v = LudrimNetRejoin(Start, LocalSide(), Ours, OursGivenUp, Theirs, TheirsGivenUp);
    if (!v.Agreed()) {
        Refuse(FPeer, v.Refusal, RejoinText(v.Refusal));
        return false;
    }
    const bool giveUp = v.GivenUp >= 0 && GivenUp() != v.GivenUp;
    if (!(FHasGame && Start == this->Start()) || v.Record != Record() || giveUp)
        Adopt(Start, v.Record);
    if (giveUp)
        FGame->Resign(); // the player to move, as the rule checked
    FExpectStart = false;
    return true;
}

void TLudrimNetGame::OnPlay(const TLudrimNetMessage& Message)
{
    if (FState != TState::Playing)
        return Refuse(FPeer, TLudrimNetReason::OutOfOrder, QCoreApplication::translate("TLudrimNet", "A message came before the game began"));
    switch (Message.Type) {
    case TLudrimNetType::Move:
        return OnMove(Message);
    case TLudrimNetType::Resign:
        return OnResign();
    case TLudrimNetType::Offer:
        return OnOffer(Message);
    case TLudrimNetType::Answer:
        return OnAnswer(Message);
    default:
        return Refuse(FPeer, TLudrimNetReason::OutOfOrder, QCoreApplication::translate("TLudrimNet", "A message came out of order"));
    }
}

void TLudrimNetGame::OnMove(const TLudrimNetMessage& Message)
{
    const int peerSide = 1 - LocalSide();
    if (IsOver())
        return Refuse(FPeer, TLudrimNetReason::MoveRefused, QCoreApplication::translate("TLudrimNet", "A move came after the game had ended"));
    const TLudrimPosition& p = Position();
    if (p.Mover() != peerSide || Message.Number != int(Record().size()))
        return Refuse(FPeer, TLudrimNetReason::MoveRefused, QCoreApplication::translate("TLudrimNet", "A move came out of turn"));
    if (!p.IsLegal(Message.Index))
        return Refuse(FPeer, TLudrimNetReason::MoveRefused, QCoreApplication::translate("TLudrimNet", "The other side sent a move the rules do not allow"));
    if (p.Cell(p.LineCol(Message.Index), p.LineRow(Message.Index)) != Message.Value)
        return Refuse(FPeer, TLudrimNetReason::MoveRefused, QCoreApplication::translate("TLudrimNet", "The other side's board differs from this one"));
    // While a move is shown the peer has nothing to send: this side's is not yet sent, and after
    // its own the turn is this side's.
    if (!FGame->Make(Message.Index))
        return Refuse(FPeer, TLudrimNetReason::MoveRefused, QCoreApplication::translate("TLudrimNet", "A move came out of turn"));
    emit PeerMoved(Message.Index);
}

void TLudrimNetGame::OnResign()
{
    if (IsOver())
        return Refuse(FPeer, TLudrimNetReason::MoveRefused, QCoreApplication::translate("TLudrimNet", "A resignation came after the game had ended"));
    if (Position().Mover() != 1 - LocalSide() || FGame->MoveRunning()) // its move still being shown
        return Refuse(FPeer, TLudrimNetReason::MoveRefused, QCoreApplication::translate("TLudrimNet", "A resignation came out of turn"));
    FGame->Resign();
    emit PeerResigned();
}

void TLudrimNetGame::OnOffer(const TLudrimNetMessage& Message)
{
    FOfferReceived = Message.Size;
    emit OfferReceived(Message.Size);
}

void TLudrimNetGame::OnAnswer(const TLudrimNetMessage& Message)
{
    if (FOfferSent == 0)
        return Refuse(FPeer, TLudrimNetReason::OutOfOrder, QCoreApplication::translate("TLudrimNet", "An answer came to a question nobody asked"));
    const int size = FOfferSent;
    FOfferSent = 0;
    emit Answered(Message.Accept);
    if (Message.Accept && FRole == TRole::Host)
        SetGame(FBoardMaker(size), FHostSide);
    else if (Message.Accept)
        FExpectStart = true;
}

bool TLudrimNetGame::PlayMove(int Index)
{
    // The game sends it once played (MovePlayed), after its view has shown it.
    return IsLocalTurn() && !FExpectStart && FGame->Play(Index);
}

bool TLudrimNetGame::Resign()
{
    // A computer here does not give up: the game would stop it, which the peer cannot be told.
    if (!IsLocalTurn() || FGame->MoveRunning() || !FGame->PersonPlays(LocalSide()))
        return false;
    FGame->Resign();
    Send(MessageOf(TLudrimNetType::Resign));
    return true;
}

bool TLudrimNetGame::Offer(int Size)
{
    if (!IsConnected() || FOfferSent != 0 || Size < kLudrimMinSide || Size > kLudrimMaxSide)
        return false;
    TLudrimNetMessage offer = MessageOf(TLudrimNetType::Offer);
    offer.Size = Size;
    FOfferSent = Size;
    Send(offer);
    return true;
}

bool TLudrimNetGame::AnswerOffer(bool Accept)
{
    if (!IsConnected() || FOfferReceived == 0)
        return false;
    const int size = FOfferReceived;
    FOfferReceived = 0;
    TLudrimNetMessage answer = MessageOf(TLudrimNetType::Answer);
    answer.Accept = Accept;
    Send(answer);
    if (Accept && FRole == TRole::Host)
        SetGame(FBoardMaker(size), FHostSide);
    else if (Accept)
        FExpectStart = true;
    return true;
}

void TLudrimNetGame::Leave()
{
    StopListening();
    if (FPeer) {
        FPeer->Send(MessageOf(TLudrimNetType::Bye));
        FPeer->Close();
        FPeer->deleteLater();
        FPeer = nullptr;
    }
    FState = TState::Idle;
}

void TLudrimNetGame::SayGoodbye()
{
    Send(MessageOf(TLudrimNetType::Bye));
}

void TLudrimNetGame::AbortConnection()
{
    if (FPeer)
        FPeer->Abort();
}
