#pragma once
// One game over the network, without a window: the host listens with a join code and sends the
// start position, the joiner connects with that code; each side makes its own player's moves and
// checks the other's against the rules. A lost connection keeps the game where it stood; the
// host goes on listening, the joiner may join again, and both go on from the longer of their two
// records when one is the start of the other.
//
// Use (host):   game.SetGame(start, 0); game.Host(47170, code);  ... game.PlayMove(i) on its turns
// Use (joiner): game.Join("127.0.0.1", 47170, code);              ... game.PlayMove(i) on its turns
// The game is played on a TLudrimGame: its own, with a person here, or the one PlayOn gives, with
// any player here (a person, a computer of any level). The peer sits on the other side as a
// TLudrimNetPeer: its checked moves are played through that game (shown by its view, then played),
// and every move of this side played on it, whoever chose it, goes to the peer (moves played while
// cut off go in the record the rejoin hands over).
// Everything a peer sends that is not the protocol, or not this game's rules, is reported through
// Reported, answered with an error's reason code and ends that connection; the local game stays as
// it was. On a rejoin each side takes from the other only what LudrimNetRejoin allows.
// The host checks at most kLudrimNetMaxWrongCodes wrong join codes for one code: then it takes no
// code (CodesPaused) until its player offers again with a new one (RenewCode), and that new code
// is taken no sooner than TLudrimNetTimes::CodePauseMs after the pause began. Before its hello a
// connection may send nothing else; of kLudrimNetMaxWaiting such connections the oldest makes way
// for a new one.
#include "core/LudrimGameUn.h"
#include "net/LudrimNetLinkUn.h"

#include <QElapsedTimer>

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class TLudrimNetDoor;
class TLudrimNetPipe;

constexpr int kLudrimNetMaxWrongCodes = 3;  // wrong join codes checked for one code
constexpr std::size_t kLudrimNetMaxWaiting = 16; // connections not yet past their hello

class TLudrimNetGame : public QObject {
    Q_OBJECT
public:
    enum class TRole : std::uint8_t { None, Host, Joiner };

    explicit TLudrimNetGame(const QString& LocalName, QObject* Parent = nullptr);
    ~TLudrimNetGame() override;

    void SetTimes(const TLudrimNetTimes& Times) { FTimes = Times; }

    // The game played: the network game's own (a person here) until PlayOn gives another.
    TLudrimGame& Game() const { return *FGame; }
    // From now on the game is played on Game, which must outlive this object (or see another
    // PlayOn first): Local plays this side (a person when null), the peer the other. A game held
    // already goes on there from its start and record.
    void PlayOn(TLudrimGame& Game, std::shared_ptr<TLudrimPlayer> Local = nullptr);
    // A new join code: six digits drawn at random.
    static QString DrawCode();

    // Host: the game to offer, the host playing HostSide (0 horizontal, 1 vertical). With a peer
    // connected the new start goes to it at once; the joiner takes it only after an accepted offer.
    void SetGame(const TLudrimPosition& Start, int HostSide);
    // Host: a game kept from before, offered again with the moves Record made from Start (a
    // record that follows the rules: the program's own kept game).
    void SetKeptGame(const TLudrimPosition& Start, int HostSide, const TLudrimMoveRecord& Record);
    // Host: listens on Port (0: any free port) of Address. False, with ErrorText, when it cannot.
    bool Host(quint16 Port, const QString& Code, const QHostAddress& Address = QHostAddress::Any);
    quint16 Port() const;
    void StopListening();
    // Host: the offer goes on with a new code after a pause (the game kept); false while not hosting.
    bool RenewCode(const QString& Code);
    bool CodesArePaused() const { return FWrongCodes >= kLudrimNetMaxWrongCodes; }
    const QString& Code() const { return FCode; }
    bool IsListening() const;
    // Host: makes the board of a new game once an offer is accepted.
    void SetBoardMaker(std::function<TLudrimPosition(int Side)> Maker) { FBoardMaker = std::move(Maker); }

    // Joiner: connects to HostName:Port with Code; the game it keeps (if any) is resumed when the
    // host's game has the same start.
    void Join(const QString& HostName, quint16 Port, const QString& Code);

    // The same over another transport (LudrimNetGameDoorUn): the host takes the pipes Door lets in
    // (the game does not own the door); the joiner plays over Pipe, which it takes over.
    bool HostThrough(TLudrimNetDoor* Door, const QString& Code);
    void JoinThrough(TLudrimNetPipe* Pipe, const QString& Code);

    // Plays move Index of the mover's line for the local person through the game (which sends it
    // once played); false (nothing changes) unless the game runs, is connected and it is the local
    // person's turn with a legal move and no move being shown.
    bool PlayMove(int Index);
    // The local person gives up, on its own turn.
    bool Resign();
    // Asks the other side for a new game of side Size; Answered tells the reply.
    bool Offer(int Size);
    // Answers the other side's offer; the host then starts the new game.
    bool AnswerOffer(bool Accept);
    // Leaves the game: a goodbye to the peer, every connection closed, no more listening.
    void Leave();
    // A goodbye that waits for the peer's own: the connection stays until the peer answers, so
    // a peer that was cut off before it saw the last move can still join again and see it.
    void SayGoodbye();
    // Cuts the peer's connection as a broken cable would (tests and the soak).
    void AbortConnection();

    TRole Role() const { return FRole; }
    bool HasGame() const { return FHasGame; }
    bool IsConnected() const { return FState == TState::Playing && FPeer; }
    // The game both sides play: the game's session, this side's player at one end of the line and
    // the peer (a person, as the session counts it) at the other.
    const TLudrimSession& Session() const { return FGame->Session(); }
    const TLudrimPosition& Start() const { return Session().Start(); }
    const TLudrimPosition& Position() const { return Session().Position(); }
    TLudrimMoveRecord Record() const { return Session().Record(); }
    int LocalSide() const { return FRole == TRole::Joiner ? 1 - FHostSide : FHostSide; }
    bool IsLocalTurn() const { return IsConnected() && !IsOver() && Position().Mover() == LocalSide(); }
    bool IsOver() const { return Result() != lgrPlaying; }
    // lgrPlaying, the scores' result, or who gave up.
    TLudrimGameResult Result() const;
    const QString& PeerName() const { return FPeerName; }
    const QString& LocalName() const { return FLocalName; }
    const QString& ErrorText() const { return FErrorText; }
    // The reason the peer gave when it last refused this side (0: none since the last Join).
    int PeerRefusal() const { return FPeerRefusal; }
    // The reason this side last refused its peer for (0: none since the last Join).
    int OwnRefusal() const { return FOwnRefusal; }
    // What the last refusal either way said, worded on this side (empty: none since the last Join).
    const QString& RefusalText() const { return FRefusalText; }
    int Resumes() const { return FResumes; }

signals:
    // A game begins (Resumed false) or goes on after a new connection (Resumed true) from the
    // position shown by Position().
    void GameStarted(bool Resumed);
    void PeerMoved(int Index);
    void PeerResigned();
    void OfferReceived(int Size);
    void Answered(bool Accepted);
    // Something went wrong that the user should read (a stranger turned away, a bad message).
    void Reported(const QString& Text);
    // Host: too many wrong join codes; none is taken until RenewCode.
    void CodesPaused();
    // The connection to the peer is over; the game stays as it is.
    void Lost(const QString& PeerName, const QString& Why);
    // The peer said goodbye (and was answered); the connection is closed.
    void Left(const QString& PeerName);

private:
    enum class TState : std::uint8_t { Idle, Hello, AwaitStart, AwaitReady, Playing };

    void NewConnection();
    void Admit(TLudrimNetLink* Link);
    void JoinOver(TLudrimNetLink* Link, const QString& Code);
    TLudrimNetLink* MakeLink(QTcpSocket* Socket);
    TLudrimNetLink* MakeLink(TLudrimNetPipe* Pipe);
    void DoorArrived();
    void CloseDoor();
    void OnReceived(TLudrimNetLink* Link, const TLudrimNetMessage& Message);
    void OnBroken(TLudrimNetLink* Link, const QString& Why, bool Bad);
    void OnHello(TLudrimNetLink* Link, const TLudrimNetMessage& Message);
    void OnStart(const TLudrimNetMessage& Message);
    void OnReady(const TLudrimNetMessage& Message);
    void OnPlay(const TLudrimNetMessage& Message);
    void OnMove(const TLudrimNetMessage& Message);
    void OnResign();
    void OnOffer(const TLudrimNetMessage& Message);
    void OnAnswer(const TLudrimNetMessage& Message);
    void SendStart();
    // PeerHas: the moves of the record the peer holds; this side's moves after them are sent.
    void StartPlaying(std::size_t PeerHas);
    // The local player's and the peer's seats on the game, for this side; whether they changed.
    bool Seat();
    // A move played on the game: this side's goes to the peer.
    void MovePlayed(const TLudrimMoveOutcome& Move);
    void SendMove(int Number, const TLudrimRecordedMove& Move);
    // Goes on from the game the rejoin rule agreed, or refuses the peer and keeps the game.
    bool Rejoin(const TLudrimPosition& Start, const TLudrimMoveRecord& Ours, int OursGivenUp,
                const TLudrimMoveRecord& Theirs, int TheirsGivenUp);
    // The game goes on from Start with Record played (a record that fits: checked before).
    void Adopt(const TLudrimPosition& Start, const TLudrimMoveRecord& Record);
    // The player who resigned this game, or -1.
    int GivenUp() const;
    // The peer broke the protocol or the rules: tell both, close, keep the game.
    void Refuse(TLudrimNetLink* Link, TLudrimNetReason Reason, const QString& Text);
    void DropPeer(const QString& Why);
    void Send(const TLudrimNetMessage& Message);
    void HandshakeExpired(TLudrimNetLink* Link);

    QString FLocalName;
    QString FPeerName;
    QString FCode;
    QString FErrorText;
    TLudrimNetTimes FTimes;
    TRole FRole = TRole::None;
    TState FState = TState::Idle;
    QTcpServer* FServer = nullptr;
    QPointer<TLudrimNetDoor> FDoor;
    QPointer<TLudrimNetLink> FPeer;
    std::vector<QPointer<TLudrimNetLink>> FPending; // host: connections not yet past the hello
    std::function<TLudrimPosition(int)> FBoardMaker;

    bool FHasGame = false;
    std::unique_ptr<TLudrimGame> FOwnGame;
    TLudrimGame* FGame = nullptr;
    int FFollowKey = 0;
    std::shared_ptr<TLudrimPlayer> FLocalPlayer;
    std::shared_ptr<TLudrimPlayer> FPeerPlayer;
    int FHostSide = 0;
    int FOfferSent = 0;      // the size we asked for, or 0
    int FOfferReceived = 0;  // the size we were asked for, or 0
    int FResumes = 0;
    int FWrongCodes = 0;       // host: wrong codes checked for this code
    int FPeerRefusal = 0;
    int FOwnRefusal = 0;
    QString FRefusalText;
    QElapsedTimer FPaused;     // host: since the last pause of the codes
    int FCodeOpensMs = 0;      // host: FPaused's time from which a renewed code is checked
    bool FConnectedBefore = false; // this game has been played over a connection already
    bool FExpectStart = false;     // joiner: a new game was agreed, the host's start may come
};
