// The network game's rules of conversation. The handshake: the joiner says hello with the code,
// the host sends its start and record, the joiner answers with its own record of that game (or
// none); both then go on from the longer record when one begins the other.
#include "net/LudrimNetGameUn.h"

#include "core/LudrimGenerateUn.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace {

constexpr std::size_t kMaxPending = 8; // connections past accept but not yet past hello


TLudrimNetMessage MessageOf(TLudrimNetType Type)
{
    TLudrimNetMessage m;
    m.Type = Type;
    return m;
}

bool BeginsWith(const TLudrimMoveRecord& Longer, const TLudrimMoveRecord& Shorter)
{
    return Shorter.size() <= Longer.size() && std::equal(Shorter.begin(), Shorter.end(), Longer.begin());
}

bool Fits(const TLudrimPosition& Start, const TLudrimMoveRecord& Record)
{
    try {
        LudrimReplay(Start, Record);
        return true;
    } catch (const ELudrimRecordError&) {
        return false;
    }
}

} // namespace

TLudrimNetGame::TLudrimNetGame(const QString& LocalName, QObject* Parent)
    : QObject(Parent), FLocalName(LocalName.left(kLudrimNetMaxName))
{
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
}

QString TLudrimNetGame::DrawCode()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

TLudrimGameResult TLudrimNetGame::Result() const
{
    if (!FHasGame)
        return lgrNotPlayed;
    return FSession.IsPlaying() ? lgrPlaying : FSession.Result();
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

void TLudrimNetGame::Adopt(const TLudrimPosition& Start, const TLudrimMoveRecord& Record)
{
    if (!(FHasGame && Start == FSession.Start()))
        FConnectedBefore = false;
    FHasGame = true;
    FSession.SetPlayerType(0, ptHuman);
    FSession.SetPlayerType(1, ptHuman);
    FSession.NewGame(Start);
    for (const TLudrimRecordedMove& m : Record)
        FSession.Play(m.Index);
    FSession.EndIfOver();
    FOfferSent = FOfferReceived = 0;
    FExpectStart = false;
}

bool TLudrimNetGame::Host(quint16 Port, const QString& Code, const QHostAddress& Address)
{
    StopListening();
    FRole = TRole::Host;
    FCode = Code;
    FServer = new QTcpServer(this);
    FServer->setMaxPendingConnections(int(kMaxPending));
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
    FPending.erase(std::remove(FPending.begin(), FPending.end(), nullptr), FPending.end());
    while (FServer && FServer->hasPendingConnections()) {
        TLudrimNetLink* link = MakeLink(FServer->nextPendingConnection());
        FPending.emplace_back(link);
        if (FPeer)
            Refuse(link, QCoreApplication::translate("TLudrimNet", "A game is already running with another player"));
        else if (std::count_if(FPending.begin(), FPending.end(), [](const auto& p) { return !p.isNull(); }) >
                 int(kMaxPending))
            Refuse(link, QCoreApplication::translate("TLudrimNet", "Too many connections are waiting"));
    }
}

void TLudrimNetGame::Join(const QString& HostName, quint16 Port, const QString& Code)
{
    if (FPeer) {
        FPeer->Close();
        FPeer->deleteLater();
    }
    FRole = TRole::Joiner;
    FCode = Code;
    FState = TState::Hello;
    auto* socket = new QTcpSocket(this);
    TLudrimNetLink* link = MakeLink(socket);
    FPeer = link;
    connect(link, &TLudrimNetLink::Connected, this, [this, link] {
        TLudrimNetMessage hello = MessageOf(TLudrimNetType::Hello);
        hello.Code = FCode;
        hello.Name = FLocalName;
        link->Send(hello);
        FState = TState::AwaitStart;
    });
    socket->connectToHost(HostName, Port);
}

void TLudrimNetGame::HandshakeExpired(TLudrimNetLink* Link)
{
    const bool pending = std::find(FPending.begin(), FPending.end(), Link) != FPending.end();
    if (Link->IsOpen() && !Link->Handshaken() && (pending || Link == FPeer))
        Refuse(Link, QCoreApplication::translate("TLudrimNet", "The other side did not finish the handshake within %1 s").arg(FTimes.HandshakeMs / 1000.0));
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

void TLudrimNetGame::Refuse(TLudrimNetLink* Link, const QString& Text)
{
    Link->Refuse(Text);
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
    FOfferSent = FOfferReceived = 0;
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
            Refuse(Link, QCoreApplication::translate("TLudrimNet", "The other side did not begin with a hello"));
        return;
    }
    switch (Message.Type) {
    case TLudrimNetType::Error:
        emit Reported(QCoreApplication::translate("TLudrimNet", "%1 ended the connection: %2").arg(FPeerName, Message.Text));
        DropPeer(Message.Text);
        return;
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
    if (Message.Code != FCode)
        return Refuse(Link, QCoreApplication::translate("TLudrimNet", "The join code is wrong"));
    if (FPeer)
        return Refuse(Link, QCoreApplication::translate("TLudrimNet", "A game is already running with another player"));
    FPending.erase(std::remove(FPending.begin(), FPending.end(), Link), FPending.end());
    FPeer = Link;
    FPeerName = Message.Name;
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
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "A new game came without being asked for"));
    if (!Fits(Message.Position, Message.Record))
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "The host's game does not follow the rules"));
    const bool same = FHasGame && Start() == Message.Position;
    const TLudrimMoveRecord ours = same ? Record() : TLudrimMoveRecord{};
    const int oursGivenUp = same ? GivenUp() : -1;
    TLudrimNetMessage ready = MessageOf(TLudrimNetType::Ready);
    ready.Record = ours;
    ready.GivenUp = oursGivenUp;
    Send(ready);
    FHostSide = Message.Side;
    FPeerName = Message.Name;
    Adopt(Message.Position, Message.Record);
    if (!Merge(ours, Message.GivenUp, oursGivenUp))
        return;
    StartPlaying();
}

void TLudrimNetGame::OnReady(const TLudrimNetMessage& Message)
{
    if (FRole != TRole::Host || FState != TState::AwaitReady)
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "A message came out of order"));
    if (!Merge(Message.Record, GivenUp(), Message.GivenUp))
        return;
    StartPlaying();
}

// The handshake is over on this side: play begins, or goes on after a cut.
void TLudrimNetGame::StartPlaying()
{
    FState = TState::Playing;
    FPeer->SetHandshaken();
    const bool resumed = FConnectedBefore;
    FResumes += resumed ? 1 : 0;
    FConnectedBefore = true;
    emit GameStarted(resumed);
}

// Both sides come to the same game: the longer record, and the host's resignation before the joiner's
// (a resignation that crossed a cut is kept).
bool TLudrimNetGame::Merge(const TLudrimMoveRecord& Theirs, int HostGivenUp, int JoinerGivenUp)
{
    if (!MergeRecord(Theirs))
        return false;
    const int givenUp = HostGivenUp >= 0 ? HostGivenUp : JoinerGivenUp;
    if (givenUp < 0 || givenUp == GivenUp())
        return true;
    // Only the player to move can have given up, and only while the game ran.
    if (!FSession.IsPlaying() || Position().Mover() != givenUp) {
        Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "The two sides' records of this game differ"));
        return false;
    }
    FSession.Resign();
    return true;
}

bool TLudrimNetGame::MergeRecord(const TLudrimMoveRecord& Theirs)
{
    const TLudrimMoveRecord ours = Record();
    if (BeginsWith(ours, Theirs))
        return true;
    if (!BeginsWith(Theirs, ours)) {
        Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "The two sides' records of this game differ"));
        return false;
    }
    if (!Fits(Start(), Theirs)) {
        Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "The other side's record does not follow the rules"));
        return false;
    }
    Adopt(Start(), Theirs);
    return true;
}

void TLudrimNetGame::OnPlay(const TLudrimNetMessage& Message)
{
    if (FState != TState::Playing)
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "A message came before the game began"));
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
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "A message came out of order"));
    }
}

void TLudrimNetGame::OnMove(const TLudrimNetMessage& Message)
{
    const int peerSide = 1 - LocalSide();
    if (IsOver())
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "A move came after the game had ended"));
    const TLudrimPosition& p = Position();
    if (p.Mover() != peerSide || Message.Number != int(Record().size()))
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "A move came out of turn"));
    if (!p.IsLegal(Message.Index))
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "The other side sent a move the rules do not allow"));
    if (p.Cell(p.LineCol(Message.Index), p.LineRow(Message.Index)) != Message.Value)
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "The other side's board differs from this one"));
    FSession.Play(Message.Index);
    emit PeerMoved(Message.Index);
}

void TLudrimNetGame::OnResign()
{
    if (IsOver())
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "A resignation came after the game had ended"));
    if (Position().Mover() != 1 - LocalSide())
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "A resignation came out of turn"));
    FSession.Resign();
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
        return Refuse(FPeer, QCoreApplication::translate("TLudrimNet", "An answer came to a question nobody asked"));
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
    if (!IsLocalTurn())
        return false;
    const int number = int(Record().size());
    const TLudrimMoveOutcome o = FSession.Play(Index);
    if (!o.Played)
        return false;
    TLudrimNetMessage move = MessageOf(TLudrimNetType::Move);
    move.Number = number;
    move.Index = Index;
    move.Value = o.Move.Value;
    Send(move);
    return true;
}

bool TLudrimNetGame::Resign()
{
    if (!IsLocalTurn())
        return false;
    FSession.Resign();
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
