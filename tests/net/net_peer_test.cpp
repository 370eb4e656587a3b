// The network game played on the game that runs its turns: whole games between two programs'
// games over 127.0.0.1 for pairings of a person and computers, with the computer's delay and a
// view that shows each move; a peer's move that breaks the rules never reaches the game; a
// computer's move made during the handshake or a person's made while cut off reaches the peer;
// a rejoin goes on in the same game.
#include "net_fixture.h"

#include "net/LudrimNetPeerUn.h"
#include "search/LudrimComputerPlayerUn.h"

#include <QTimer>

using namespace nettest;

namespace {

constexpr int kDelay = 30;
constexpr int kFlash = 5;

// How the person stand-in plays: the game's one question and play, or the network game's PlayMove.
enum class TWay : std::uint8_t { Game, Net };

// One program: its game with a view stand-in that shows each move for kFlash ms (or until the test
// says, while Hold is set), the network game on it, and what the game reported.
struct TProgram {
    TLudrimGame Game{5};
    TLudrimNetGame Net;
    TEvents Events;
    TWay Way = TWay::Game;
    bool Hold = false;
    int Shown = 0;
    std::vector<TLudrimMoveOutcome> Played;
    std::vector<qint64> PlayedAt;   // ms since the game came here
    std::vector<TLudrimGameResult> Ends;
    bool RefusedWhileShown = true;  // nothing could be played during a show
    bool PeerRefusedHere = true;    // on the peer's turn no cell passed the person's question
    QElapsedTimer Clock;

    TProgram(const QString& Name, TPlayerType Kind, TLudrimLevel Level, TWay How = TWay::Game)
        : Net(Name), Way(How)
    {
        Net.SetTimes(FastTimes());
        Events.Watch(Net);
        QObject::connect(&Net, &TLudrimNetGame::GameStarted, [this] {
            if (!Clock.isValid())
                Clock.start();
        });
        Game.SetComputerDelay(kDelay);
        Game.LevelOf = [Level](int) { return Level; };
        Game.OnShowMove = [this](int, int) {
            ++Shown;
            for (int i = 0; i < Game.Position().Side(); ++i)
                RefusedWhileShown = RefusedWhileShown && !Game.MayPlay(i) && !Net.PlayMove(i);
            if (!Hold)
                QTimer::singleShot(kFlash, &Net, [this] { Game.MoveShown(); }); // not after the program goes
        };
        Game.OnMovePlayed = [this](const TLudrimMoveOutcome& m) {
            Played.push_back(m);
            PlayedAt.push_back(Clock.elapsed());
        };
        Game.OnGameOver = [this](TLudrimGameResult r) { Ends.push_back(r); };
        std::shared_ptr<TLudrimPlayer> local;
        if (Kind == ptHuman)
            local = std::make_shared<TLudrimPerson>();
        else
            local = std::make_shared<TLudrimComputerPlayer>();
        Net.PlayOn(Game, local);
    }

    // The person stand-in's turn: Classic's choice, the way this program's person plays.
    void Step()
    {
        const TLudrimSession& s = Game.Session();
        if (!Net.HasGame() || !s.IsPlaying() || Game.MoveRunning())
            return;
        if (s.Mover() != Net.LocalSide()) {
            for (int i = 0; i < Game.Position().Side(); ++i)
                PeerRefusedHere = PeerRefusedHere && !Game.MayPlay(i) && !Net.PlayMove(i);
            return;
        }
        if (!Game.PersonPlays(Net.LocalSide()) || !Net.IsConnected())
            return;
        const int i = LudrimClassicChoice(Game.Position());
        if (Way == TWay::Net) {
            EXPECT_TRUE(Net.PlayMove(i));
        } else {
            EXPECT_TRUE(Game.MayPlay(i));
            EXPECT_TRUE(Game.Play(i));
        }
    }
};

// Two programs on 127.0.0.1: Host listens with a 5 x 5 game, Joiner joins it.
struct TTwo {
    TProgram& Host;
    TProgram& Joiner;

    bool Start(std::uint32_t Seed, int HostSide)
    {
        Host.Clock.start();
        Host.Net.SetGame(LudrimGenerateBoard(5, Seed), HostSide);
        if (!Host.Net.Host(0, kCode, QHostAddress(QStringLiteral("127.0.0.1"))))
            return false;
        return Join();
    }
    bool Join()
    {
        Joiner.Net.Join(QStringLiteral("127.0.0.1"), Host.Net.Port(), kCode);
        return WaitFor([this] { return Host.Net.IsConnected() && Joiner.Net.IsConnected(); });
    }
    // The people play until both games are over; Until stops earlier.
    bool Play(const std::function<bool()>& Until = nullptr, int Ms = 30000)
    {
        return WaitFor([&] {
            if ((Until && Until()) || (!Host.Ends.empty() && !Joiner.Ends.empty()))
                return true;
            Host.Step();
            Joiner.Step();
            return false;
        }, Ms);
    }
    bool SameGame() const
    {
        const TLudrimSession& h = Host.Game.Session();
        const TLudrimSession& j = Joiner.Game.Session();
        return h.Start() == j.Start() && h.Record() == j.Record() && h.Result() == j.Result() &&
               h.Position() == j.Position();
    }
};

// What a program's game went through: every move it played came through its turn, shown first,
// the tail of its record; a computer here moved no sooner than its delay; the end came once.
void ExpectPlayedThroughTheGame(const TProgram& P, bool Computer, const char* Which)
{
    SCOPED_TRACE(Which);
    const TLudrimSession& s = P.Game.Session();
    EXPECT_EQ(P.Ends, std::vector<TLudrimGameResult>{s.Result()});
    EXPECT_EQ(P.Shown, static_cast<int>(P.Played.size()));
    EXPECT_TRUE(P.RefusedWhileShown);
    EXPECT_TRUE(P.PeerRefusedHere);
    const TLudrimMoveRecord record = s.Record();
    ASSERT_LE(P.Played.size(), record.size());
    ASSERT_FALSE(P.Played.empty());
    const std::size_t first = record.size() - P.Played.size();
    bool local = false, peer = false;
    for (std::size_t k = 0; k < P.Played.size(); ++k) {
        EXPECT_TRUE(P.Played[k].Move == record[first + k]) << "move " << first + k;
        const bool mine = P.Played[k].Move.Mover == P.Net.LocalSide();
        (mine ? local : peer) = true;
        if (mine && Computer) {
            const qint64 began = k == 0 ? 0 : P.PlayedAt[k - 1];
            EXPECT_GE(P.PlayedAt[k] - began, kDelay) << "move " << first + k;
        }
    }
    // Both sides' moves went through this game: this side's and the peer's.
    EXPECT_TRUE(local && peer);
    EXPECT_TRUE(P.Events.Reports.isEmpty()) << P.Events.Reports.join(QLatin1Char('\n')).toStdString();
}

TEST(NetPeer, WholeGamesThroughTheGameForPairingsOfPlayersHereAndThere)
{
    struct TSeat {
        TPlayerType Kind;
        TLudrimLevel Level;
        TWay Way;
    };
    struct TPairing {
        TSeat Host, Joiner;
        int HostSide;
    };
    const TSeat person{ptHuman, TLudrimLevel::Classic, TWay::Game};
    const TSeat personNet{ptHuman, TLudrimLevel::Classic, TWay::Net};
    const TSeat classic{ptComputer, TLudrimLevel::Classic, TWay::Game};
    const TSeat strong{ptComputer, TLudrimLevel::Strong, TWay::Game};
    const TSeat expert{ptComputer, TLudrimLevel::Expert, TWay::Game};
    const TPairing pairings[] = {
        {person, personNet, 0},
        {classic, person, 0},
        {personNet, classic, 1},
        {strong, person, 1},
        {person, expert, 0},
        {strong, classic, 0},
        {classic, expert, 1},
    };
    std::uint32_t seed = 31;
    for (const TPairing& p : pairings) {
        SCOPED_TRACE(testing::Message() << "host " << p.Host.Kind << " " << LudrimLevelName(p.Host.Level)
                                        << " on side " << p.HostSide << ", joiner " << p.Joiner.Kind << " "
                                        << LudrimLevelName(p.Joiner.Level));
        TProgram host(QStringLiteral("Hostess"), p.Host.Kind, p.Host.Level, p.Host.Way);
        TProgram joiner(QStringLiteral("Guest"), p.Joiner.Kind, p.Joiner.Level, p.Joiner.Way);
        TTwo two{host, joiner};
        ASSERT_TRUE(two.Start(seed++, p.HostSide));
        ASSERT_TRUE(two.Play());
        ASSERT_TRUE(WaitFor([&] { return two.SameGame(); }));

        const TLudrimSession& s = host.Game.Session();
        EXPECT_TRUE(s.Position().IsOver());
        EXPECT_EQ(s.Result(), s.Position().Result());
        EXPECT_TRUE(LudrimReplay(s.Start(), s.Record()).back() == s.Position());
        // The network game reads the game it plays on.
        EXPECT_EQ(host.Net.Result(), s.Result());
        EXPECT_TRUE(host.Net.Record() == s.Record());
        EXPECT_TRUE(joiner.Net.Position() == joiner.Game.Position());
        ExpectPlayedThroughTheGame(host, p.Host.Kind == ptComputer, "host");
        ExpectPlayedThroughTheGame(joiner, p.Joiner.Kind == ptComputer, "joiner");
        host.Net.Leave();
        joiner.Net.Leave();
    }
}

// A raw peer past the handshake of a host whose game has a view; Hold keeps a shown move shown.
class NetPeerHostile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Start = LudrimGenerateBoard(5, 17);
        ASSERT_TRUE(Start.Mover() == 0);
        Host.Net.SetGame(Start, 0);
        ASSERT_TRUE(Host.Net.Host(0, kCode, QHostAddress(QStringLiteral("127.0.0.1"))));
    }
    void Handshake(TRawPeer& Raw, const TLudrimMoveRecord& Record = {})
    {
        ASSERT_TRUE(Raw.Connect(QStringLiteral("127.0.0.1"), Host.Net.Port()));
        TLudrimNetMessage hello = MessageOf(TLudrimNetType::Hello);
        hello.Code = kCode;
        hello.Name = QStringLiteral("Mallory");
        Raw.Send(hello);
        ASSERT_TRUE(WaitFor([&] { return Raw.HasReceived(TLudrimNetType::Start); }));
        TLudrimNetMessage ready = MessageOf(TLudrimNetType::Ready);
        ready.Record = Record;
        Raw.Send(ready);
        ASSERT_TRUE(WaitFor([this] { return Host.Net.IsConnected(); }));
    }
    static TLudrimNetMessage Move(int Number, int Index, int Value)
    {
        TLudrimNetMessage m = MessageOf(TLudrimNetType::Move);
        m.Number = Number, m.Index = Index, m.Value = Value;
        return m;
    }
    static int ValueOf(const TLudrimPosition& P, int I) { return P.Cell(P.LineCol(I), P.LineRow(I)); }

    TLudrimPosition Start;
    TProgram Host{QStringLiteral("Hostess"), ptHuman, TLudrimLevel::Classic};
};

TEST_F(NetPeerHostile, APeersMoveThatBreaksTheRulesNeverReachesTheGame)
{
    const int hostMove = LudrimClassicChoice(Start);
    TLudrimPosition afterHost = Start;
    afterHost.Make(hostMove);
    const TLudrimMoveList legal = afterHost.LegalMoves();
    ASSERT_GE(legal.Count, 2);
    int illegal = 0;
    while (afterHost.IsLegal(illegal))
        ++illegal;
    const TLudrimNetMessage ours = Move(1, legal[0], ValueOf(afterHost, legal[0]));
    struct TCase {
        const char* Name;
        bool HostMovesFirst;
        // Sent, and (when set) shown and held before the second is sent.
        std::vector<TLudrimNetMessage> Messages;
        bool HoldFirst;
    };
    const TCase cases[] = {
        {"a move out of turn", false, {Move(0, legal[0], ValueOf(Start, legal[0]))}, false},
        {"a move with a stale number", true, {Move(0, legal[0], ValueOf(afterHost, legal[0]))}, false},
        {"a move the rules do not allow", true, {Move(1, illegal, 0)}, false},
        {"a move of another board", true, {Move(1, legal[0], ValueOf(afterHost, legal[0]) + 1)}, false},
        {"a second move while its first is shown", true, {ours, Move(1, legal[1], ValueOf(afterHost, legal[1]))}, true},
        {"a resignation while its move is shown", true, {ours, MessageOf(TLudrimNetType::Resign)}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Host.Net.SetGame(Start, 0);
        TRawPeer raw;
        Handshake(raw);
        if (c.HostMovesFirst) {
            ASSERT_TRUE(Host.Game.Play(hostMove));
            ASSERT_TRUE(WaitFor([&] { return raw.HasReceived(TLudrimNetType::Move); }));
        }
        const TLudrimMoveRecord before = Host.Game.Session().Record();
        const int shown = Host.Shown;
        const std::size_t played = Host.Played.size();
        const qsizetype reports = Host.Events.Reports.size();
        Host.Hold = c.HoldFirst;
        raw.Send(c.Messages[0]);
        if (c.HoldFirst) {
            // The good first move is being shown: the game has not played it yet.
            ASSERT_TRUE(WaitFor([&] { return Host.Shown == shown + 1; }));
            ASSERT_TRUE(Host.Game.MoveRunning());
            raw.Send(c.Messages[1]);
        }
        ASSERT_TRUE(raw.WaitClosed());
        EXPECT_TRUE(raw.HasReceived(TLudrimNetType::Error));
        ASSERT_TRUE(WaitFor([&] { return Host.Events.Reports.size() > reports && !Host.Net.IsConnected(); }));
        // The bad message reached neither the view nor the session.
        EXPECT_EQ(Host.Shown, shown + (c.HoldFirst ? 1 : 0));
        EXPECT_EQ(Host.Played.size(), played);
        EXPECT_TRUE(Host.Game.Session().Record() == before);
        EXPECT_TRUE(Host.Game.IsPlaying());
        if (c.HoldFirst) {
            // The good move shown before goes on to be played, and only it.
            Host.Hold = false;
            Host.Game.MoveShown();
            TLudrimMoveRecord after = before;
            after.push_back({1, ours.Index, ours.Value});
            EXPECT_TRUE(Host.Game.Session().Record() == after);
            EXPECT_TRUE(Host.Game.IsPlaying());
        }
        EXPECT_TRUE(Host.Net.IsListening());
        Host.Events.Lost.clear();
    }
}

TEST_F(NetPeerHostile, AComputersMoveMadeDuringTheHandshakeReachesThePeer)
{
    // The host's computer moves first, after a delay that ends while the peer is being let in.
    auto computer = std::make_shared<TLudrimComputerPlayer>();
    Host.Net.PlayOn(Host.Game, computer);
    Host.Game.SetComputerDelay(300);
    Host.Net.SetGame(Start, 0);
    TRawPeer raw;
    ASSERT_TRUE(raw.Connect(QStringLiteral("127.0.0.1"), Host.Net.Port()));
    TLudrimNetMessage hello = MessageOf(TLudrimNetType::Hello);
    hello.Code = kCode;
    hello.Name = QStringLiteral("Mallory");
    raw.Send(hello);
    ASSERT_TRUE(WaitFor([&] { return raw.HasReceived(TLudrimNetType::Start); }));
    for (const TLudrimNetMessage& m : raw.Messages()) {
        if (m.Type == TLudrimNetType::Start) {
            EXPECT_TRUE(m.Record.empty()); // the start went before the move
        }
    }
    ASSERT_TRUE(WaitFor([&] { return Host.Played.size() == 1; }));
    EXPECT_FALSE(raw.HasReceived(TLudrimNetType::Move)); // not before the peer is ready
    raw.Send(MessageOf(TLudrimNetType::Ready));
    ASSERT_TRUE(WaitFor([&] { return raw.HasReceived(TLudrimNetType::Move); }));
    TLudrimNetMessage move;
    for (const TLudrimNetMessage& m : raw.Messages())
        if (m.Type == TLudrimNetType::Move)
            move = m;
    const TLudrimRecordedMove& played = Host.Played.front().Move;
    EXPECT_EQ(move.Number, 0);
    EXPECT_EQ(move.Index, played.Index);
    EXPECT_EQ(move.Value, played.Value);
    // The peer's answer to it is taken.
    TLudrimPosition p = Start;
    p.Make(played.Index);
    const int answer = LudrimClassicChoice(p);
    raw.Send(Move(1, answer, ValueOf(p, answer)));
    ASSERT_TRUE(WaitFor([&] { return Host.Played.size() == 2; }));
    EXPECT_EQ(Host.Played.back().Move.Index, answer);
    EXPECT_TRUE(Host.Net.IsConnected());
    EXPECT_TRUE(Host.Events.Reports.isEmpty());
}

TEST(NetPeer, ARejoinAfterACutGoesOnInTheSameGame)
{
    TProgram host(QStringLiteral("Hostess"), ptComputer, TLudrimLevel::Classic);
    TProgram joiner(QStringLiteral("Guest"), ptHuman, TLudrimLevel::Classic);
    TTwo two{host, joiner};
    ASSERT_TRUE(two.Start(41, 0));
    TLudrimGame* const hostGame = &host.Net.Game();
    ASSERT_EQ(hostGame, &host.Game);
    // Up to the joiner's third turn; then the line is cut.
    ASSERT_TRUE(two.Play([&] {
        return joiner.Game.Session().Record().size() == 5 && !joiner.Game.MoveRunning() && two.SameGame();
    }));
    ASSERT_TRUE(joiner.Game.IsPlaying());
    joiner.Net.AbortConnection();
    ASSERT_TRUE(WaitFor([&] { return host.Events.Lost.size() == 1 && joiner.Events.Lost.size() == 1; }));
    // The person here plays on while cut off; the host's computer waits for that move.
    const int cutMove = LudrimClassicChoice(joiner.Game.Position());
    ASSERT_TRUE(joiner.Game.Play(cutMove));
    ASSERT_TRUE(WaitFor([&] { return joiner.Game.Session().Record().size() == 6; }));
    EXPECT_EQ(host.Game.Session().Record().size(), 5u);

    ASSERT_TRUE(two.Join());
    EXPECT_EQ(host.Events.Resumed, 1);
    EXPECT_EQ(joiner.Events.Resumed, 1);
    // The move made while cut off came with the rejoin, and the game goes on in the same game.
    EXPECT_EQ(host.Game.Session().Record().size(), 6u);
    EXPECT_TRUE(two.SameGame());
    EXPECT_EQ(&host.Net.Game(), hostGame);
    const std::size_t playedBefore = host.Played.size();
    ASSERT_TRUE(two.Play());
    ASSERT_TRUE(WaitFor([&] { return two.SameGame(); }));
    EXPECT_GT(host.Played.size(), playedBefore);
    EXPECT_EQ(host.Ends.size(), 1u);
    EXPECT_EQ(joiner.Ends.size(), 1u);
    EXPECT_TRUE(host.Game.Position().IsOver());
    EXPECT_TRUE(host.Events.Reports.isEmpty());
    EXPECT_TRUE(joiner.Events.Reports.isEmpty());
}

} // namespace
