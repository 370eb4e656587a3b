// A peer that lies: records forged on a rejoin, in both directions; a stranger guessing join codes
// or holding connections; names that would write to a terminal. The rules hold on real sockets.
#include "net/LudrimNetRejoinUn.h"
#include "net_fixture.h"

#include <QTcpServer>

using namespace nettest;

namespace {

// A classic game's first Count moves from Start.
TLudrimMoveRecord ClassicRecord(const TLudrimPosition& start, int count)
{
    TLudrimMoveRecord record;
    TLudrimPosition p = start;
    for (int k = 0; k < count && !p.IsOver(); ++k) {
        const int i = LudrimClassicChoice(p);
        record.push_back({p.Mover(), i, p.Cell(p.LineCol(i), p.LineRow(i))});
        p.Make(i);
    }
    return record;
}

TLudrimMoveRecord Prefix(const TLudrimMoveRecord& r, std::size_t n) { return {r.begin(), r.begin() + std::ptrdiff_t(n)}; }

TLudrimNetMessage Hello(const QString& code, const QString& name = QStringLiteral("Mallory"))
{
    TLudrimNetMessage m = MessageOf(TLudrimNetType::Hello);
    m.Code = code;
    m.Name = name;
    return m;
}

// The reason of the first error a raw peer received, or -1.
int ErrorReason(const TRawPeer& raw)
{
    for (const TLudrimNetMessage& m : raw.Messages())
        if (m.Type == TLudrimNetType::Error)
            return m.Reason;
    return -1;
}

constexpr int R(TLudrimNetReason r) { return static_cast<int>(r); }

} // namespace

// The rule itself, for either side: a record is taken only when it is ahead by the sender's own
// moves, and a resignation only from the sender's player.
TEST(NetRejoinRule, ForgedRecordsAreRefusedFromEitherSide)
{
    const TLudrimPosition start = LudrimGenerateBoard(6, 5);
    const TLudrimMoveRecord game = ClassicRecord(start, 8);
    ASSERT_EQ(game.size(), 8u);
    for (std::size_t k = 0; k < game.size(); ++k)
        ASSERT_EQ(game[k].Mover, int(k % 2)); // the table below counts on turns that alternate
    TLudrimMoveRecord diverging = Prefix(game, 3);
    TLudrimPosition at3 = LudrimReplay(start, diverging).back();
    for (int i : at3.LegalMoves())
        if (i != game[3].Index) {
            diverging.push_back({at3.Mover(), i, at3.Cell(at3.LineCol(i), at3.LineRow(i))});
            break;
        }
    ASSERT_EQ(diverging.size(), 4u);
    TLudrimMoveRecord againstRules = Prefix(game, 2);
    againstRules.push_back({game[2].Mover, game[2].Index, game[2].Value + 1});

    using N = TLudrimNetReason;
    // Records by length of the common game: with the local side L, L's moves are those at indices
    // k with k % 2 == L; Ours is a length of the honest game.
    struct TCase {
        const char* Name;
        int Local;
        std::size_t Ours;
        int OursGivenUp;
        TLudrimMoveRecord Theirs;
        int TheirsGivenUp;
        N Expect;
        std::size_t Length; // of the agreed game
    };
    const std::vector<TCase> cases = {
        {"the same record", 0, 4, -1, Prefix(game, 4), -1, N::Unknown, 4},
        {"theirs ahead by their move", 0, 5, -1, Prefix(game, 6), -1, N::Unknown, 6},
        {"theirs ahead by their move (other side)", 1, 4, -1, Prefix(game, 5), -1, N::Unknown, 5},
        {"theirs ahead by a move of ours", 0, 4, -1, Prefix(game, 5), -1, N::MovesForOther, 0},
        {"theirs ahead by a move of ours (other side)", 1, 5, -1, Prefix(game, 6), -1, N::MovesForOther, 0},
        {"theirs ahead by four moves, both players'", 1, 4, -1, Prefix(game, 8), -1, N::MovesForOther, 0},
        {"ours ahead by our move", 0, 5, -1, Prefix(game, 4), -1, N::Unknown, 5},
        {"ours ahead by their move", 0, 6, -1, Prefix(game, 5), -1, N::RecordsDiffer, 0},
        {"records that part", 0, 5, -1, diverging, -1, N::RecordsDiffer, 0},
        {"theirs against the rules", 1, 2, -1, againstRules, -1, N::RecordBreaksRules, 0},
        {"they say we gave up", 0, 4, -1, Prefix(game, 4), 0, N::GivenUpForOther, 0},
        {"they say we gave up (other side)", 1, 5, -1, Prefix(game, 5), 1, N::GivenUpForOther, 0},
        {"they gave up on their turn", 1, 4, -1, Prefix(game, 4), 0, N::Unknown, 4},
        {"they gave up on our turn", 0, 3, -1, Prefix(game, 3), 1, N::Unknown, 3},
        {"they gave up on our turn, claimed", 0, 4, -1, Prefix(game, 4), 1, N::RecordsDiffer, 0},
        {"we gave up, they have not heard", 0, 4, 0, Prefix(game, 4), -1, N::Unknown, 4},
        {"both say the other gave up", 0, 4, 0, Prefix(game, 4), 1, N::RecordsDiffer, 0},
        {"they moved after we gave up", 0, 4, 0, Prefix(game, 5), -1, N::MovesForOther, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLudrimRejoinVerdict v =
            LudrimNetRejoin(start, c.Local, Prefix(game, c.Ours), c.OursGivenUp, c.Theirs, c.TheirsGivenUp);
        EXPECT_EQ(R(v.Refusal), R(c.Expect));
        if (v.Agreed()) {
            EXPECT_TRUE(v.Record == Prefix(game, c.Length));
            EXPECT_EQ(v.GivenUp, c.OursGivenUp >= 0 ? c.OursGivenUp : c.TheirsGivenUp);
        }
    }
    // Without a game of its own a joiner takes the host's moves alone: a first join is not a way in
    // for moves or a resignation in its name.
    EXPECT_TRUE(LudrimNetRejoin(start, 1, {}, -1, Prefix(game, 1), -1).Record == Prefix(game, 1));
    EXPECT_EQ(R(LudrimNetRejoin(start, 1, {}, -1, Prefix(game, 7), -1).Refusal), R(N::MovesForOther));
    EXPECT_EQ(R(LudrimNetRejoin(start, 1, {}, -1, {}, 1).Refusal), R(N::GivenUpForOther));
    // The two sides reach the same verdict on the same pair of records.
    for (std::size_t a = 0; a <= game.size(); ++a)
        for (std::size_t b = 0; b <= game.size(); ++b) {
            const auto host = LudrimNetRejoin(start, 0, Prefix(game, a), -1, Prefix(game, b), -1);
            const auto joiner = LudrimNetRejoin(start, 1, Prefix(game, b), -1, Prefix(game, a), -1);
            EXPECT_EQ(host.Agreed(), joiner.Agreed()) << a << " " << b;
            if (host.Agreed() && joiner.Agreed()) {
                EXPECT_TRUE(host.Record == joiner.Record) << a << " " << b;
            }
        }
}

namespace {

class NetTrust : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (!Pair.Listen(QString::fromLatin1(GetParam())))
            GTEST_SKIP() << "cannot listen on " << GetParam();
    }
    TPair Pair;
};

} // namespace

// A joiner with the code that forges its record on a rejoin: the host keeps its game and says why.
TEST_P(NetTrust, HostRefusesAForgedRecordAndKeepsItsGame)
{
    ASSERT_TRUE(Pair.Join());
    Pair.Play(4);
    ASSERT_TRUE(WaitFor([this] { return Pair.Host.Record().size() == 4 && Pair.SameGame(); }));
    const TLudrimMoveRecord honest = Pair.Host.Record();
    Pair.Joiner.Leave();
    ASSERT_TRUE(WaitFor([this] { return !Pair.Host.IsConnected(); }));
    const TLudrimMoveRecord ahead = ClassicRecord(Pair.Host.Start(), 8); // the host's moves among them
    ASSERT_TRUE(Prefix(ahead, 4) == honest);
    using N = TLudrimNetReason;
    const struct {
        const char* Name;
        TLudrimMoveRecord Record;
        int GivenUp;
        N Expect;
    } cases[] = {
        {"four moves more, the host's among them", ahead, -1, N::MovesForOther},
        {"the host gave up", honest, 0, N::GivenUpForOther},
        {"a record that parts", Prefix(ahead, 2), -1, N::RecordsDiffer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const qsizetype reports = Pair.HostEvents.Reports.size();
        TRawPeer raw;
        ASSERT_TRUE(raw.Connect(Pair.Address, Pair.Host.Port()));
        raw.Send(Hello(kCode));
        ASSERT_TRUE(WaitFor([&] { return raw.HasReceived(TLudrimNetType::Start); }));
        TLudrimNetMessage ready = MessageOf(TLudrimNetType::Ready);
        ready.Record = c.Record;
        ready.GivenUp = c.GivenUp;
        raw.Send(ready);
        ASSERT_TRUE(raw.WaitClosed());
        EXPECT_EQ(ErrorReason(raw), R(c.Expect));
        ASSERT_TRUE(WaitFor([&] { return Pair.HostEvents.Reports.size() > reports; }));
        EXPECT_TRUE(Pair.Host.Record() == honest);
        EXPECT_FALSE(Pair.Host.IsOver());
        EXPECT_TRUE(Pair.Host.IsListening());
    }
    // The honest joiner goes on from where both stood.
    ASSERT_TRUE(Pair.Join());
    EXPECT_TRUE(Pair.SameGame());
    EXPECT_EQ(Pair.Host.Record().size(), 4u);
}

// A host that forges the record on a rejoin: the joiner keeps its own game, refuses with a reason,
// and offers its own record (not the host's) the next time.
TEST_P(NetTrust, JoinerRefusesAForgedRecordAndKeepsItsGame)
{
    ASSERT_TRUE(Pair.Join());
    Pair.Play(4);
    ASSERT_TRUE(WaitFor([this] { return Pair.Joiner.Record().size() == 4 && Pair.SameGame(); }));
    const TLudrimMoveRecord honest = Pair.Joiner.Record();
    const TLudrimPosition start = Pair.Joiner.Start();
    Pair.Host.Leave();
    ASSERT_TRUE(WaitFor([this] { return !Pair.Joiner.IsConnected(); }));
    const TLudrimMoveRecord ahead = ClassicRecord(start, 8); // the joiner plays the odd moves
    using N = TLudrimNetReason;
    const struct {
        const char* Name;
        TLudrimMoveRecord Record;
        int Side;
        int GivenUp;
        N Expect;
    } cases[] = {
        {"the host's move and then the joiner's", Prefix(ahead, 6), 0, -1, N::MovesForOther},
        {"fifteen moves more", ClassicRecord(start, 19), 0, -1, N::MovesForOther},
        {"the joiner gave up", honest, 0, 1, N::GivenUpForOther},
        {"the host changed sides", Prefix(ahead, 5), 1, -1, N::RecordsDiffer},
        {"honest: the host's move made as the line was cut", Prefix(ahead, 5), 0, -1, N::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress(Pair.Address)));
        const qsizetype reports = Pair.JoinerEvents.Reports.size();
        Pair.Joiner.Join(Pair.Address, server.serverPort(), kCode);
        ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
        TRawPeer host;
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&] { host.Received += socket->readAll(); });
        ASSERT_TRUE(WaitFor([&] { return host.HasReceived(TLudrimNetType::Hello); }));
        TLudrimNetMessage m = MessageOf(TLudrimNetType::Start);
        m.Name = QStringLiteral("Trudy");
        m.Side = c.Side;
        m.Position = start;
        m.Record = c.Record;
        m.GivenUp = c.GivenUp;
        socket->write(LudrimNetEncode(m));
        if (c.Expect == N::Unknown) {
            ASSERT_TRUE(WaitFor([&] { return host.HasReceived(TLudrimNetType::Ready); }));
            EXPECT_TRUE(host.Messages().back().Record == c.Record);
            EXPECT_TRUE(Pair.Joiner.Record() == c.Record);
            continue;
        }
        ASSERT_TRUE(WaitFor([&] { return host.HasReceived(TLudrimNetType::Error); }));
        EXPECT_FALSE(host.HasReceived(TLudrimNetType::Ready));
        TLudrimNetMessage error;
        for (const TLudrimNetMessage& e : host.Messages())
            error = e;
        EXPECT_EQ(error.Reason, R(c.Expect));
        ASSERT_TRUE(WaitFor([&] { return Pair.JoinerEvents.Reports.size() > reports && !Pair.Joiner.IsConnected(); }));
        EXPECT_TRUE(Pair.Joiner.Record() == honest);
        EXPECT_FALSE(Pair.Joiner.IsOver());
        EXPECT_EQ(Pair.Joiner.OwnRefusal(), R(c.Expect));
    }
}

// A stranger guessing codes, however fast: three wrong codes are checked, then none until the
// host's player offers again, and that new code only after the pause.
TEST_P(NetTrust, GuessingStopsAfterThreeWrongCodesUntilTheHostOffersAgain)
{
    TLudrimNetTimes times = FastTimes();
    times.CodePauseMs = 600;
    Pair.Host.SetTimes(times);
    int paused = 0;
    QObject::connect(&Pair.Host, &TLudrimNetGame::CodesPaused, [&] { ++paused; });
    std::vector<int> answers;
    for (int guess = 0; guess < 12; ++guess) {
        TRawPeer raw;
        ASSERT_TRUE(raw.Connect(Pair.Address, Pair.Host.Port()));
        // The right code among the guesses once the pause has begun: it is not checked either.
        raw.Send(Hello(guess == 8 ? kCode : QStringLiteral("%1").arg(100000 + guess)));
        ASSERT_TRUE(raw.WaitClosed());
        answers.push_back(ErrorReason(raw));
    }
    const int wrong = R(TLudrimNetReason::WrongCode);
    const int stop = R(TLudrimNetReason::CodesPaused);
    EXPECT_EQ(answers, std::vector<int>({wrong, wrong, wrong, stop, stop, stop, stop, stop, stop, stop, stop, stop}));
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(Pair.Host.CodesArePaused());

    const QString fresh = QStringLiteral("654321");
    ASSERT_TRUE(Pair.Host.RenewCode(fresh));
    TRawPeer early; // the new code, before the pause is over
    ASSERT_TRUE(early.Connect(Pair.Address, Pair.Host.Port()));
    early.Send(Hello(fresh));
    ASSERT_TRUE(early.WaitClosed());
    EXPECT_EQ(ErrorReason(early), stop);
    WaitFor([] { return false; }, 700);
    Pair.Joiner.Join(Pair.Address, Pair.Host.Port(), fresh);
    EXPECT_TRUE(WaitFor([this] { return Pair.Host.IsConnected() && Pair.Joiner.IsConnected(); }));
}

TEST_P(NetTrust, PersonWhoMistypesOnceStillJoins)
{
    Pair.Joiner.Join(Pair.Address, Pair.Host.Port(), QStringLiteral("123465"));
    ASSERT_TRUE(WaitFor([this] { return Pair.Joiner.PeerRefusal() != 0; }));
    EXPECT_EQ(Pair.Joiner.PeerRefusal(), R(TLudrimNetReason::WrongCode));
    EXPECT_EQ(Pair.JoinerEvents.Reports.back(), QStringLiteral("The join code is wrong"));
    EXPECT_TRUE(Pair.Join());
}

// Strangers with silent, slow and chattering connections, each reopened as soon as the host drops
// it: the right peer still gets in within the handshake's time.
TEST_P(NetTrust, StrangersHoldingConnectionsDoNotKeepTheRightPeerOut)
{
    TLudrimNetTimes times = FastTimes();
    times.HandshakeMs = 2000;
    Pair.Host.SetTimes(times);
    std::vector<std::unique_ptr<TRawPeer>> strangers;
    int opened = 0;
    const std::function<void(int)> open = [&](int kind) {
        if (opened >= 400) // bounded
            return;
        ++opened;
        auto raw = std::make_unique<TRawPeer>();
        TRawPeer* p = raw.get();
        QObject::connect(&p->Socket, &QTcpSocket::disconnected, [&open, kind] { open(kind); });
        QObject::connect(&p->Socket, &QTcpSocket::connected, [p, kind] {
            if (kind == 1) // chattering: heartbeats before any hello
                for (int k = 0; k < 200; ++k)
                    p->Send(MessageOf(TLudrimNetType::Heartbeat));
            if (kind == 2) // slow: the first byte of a frame, and nothing more
                p->Send(QByteArray(1, '\0'));
        });
        p->Socket.connectToHost(Pair.Address, Pair.Host.Port());
        strangers.push_back(std::move(raw));
    };
    for (std::size_t k = 0; k < kLudrimNetMaxWaiting; ++k)
        open(k == 0 ? 1 : k == 1 ? 2 : 0);
    WaitFor([] { return false; }, 300); // the strangers settle in
    QElapsedTimer clock;
    clock.start();
    Pair.Joiner.Join(Pair.Address, Pair.Host.Port(), kCode);
    EXPECT_TRUE(WaitFor([this] { return Pair.Host.IsConnected() && Pair.Joiner.IsConnected(); }, times.HandshakeMs));
    EXPECT_LT(clock.elapsed(), times.HandshakeMs);
    for (auto& s : strangers)
        s->Socket.disconnect();
}

// Only a hello counts before the handshake: the first heartbeat is refused at once.
TEST_P(NetTrust, HeartbeatBeforeTheHelloIsRefusedAtOnce)
{
    TRawPeer raw;
    ASSERT_TRUE(raw.Connect(Pair.Address, Pair.Host.Port()));
    for (int k = 0; k < 1000; ++k)
        raw.Send(MessageOf(TLudrimNetType::Heartbeat));
    ASSERT_TRUE(WaitFor([&] { return raw.Socket.state() == QAbstractSocket::UnconnectedState; }, 1000));
    EXPECT_EQ(ErrorReason(raw), R(TLudrimNetReason::OutOfOrder));
}

// A peer's name never reaches the screen with its control characters.
TEST_P(NetTrust, ControlCharactersInANameAreNotPassedOn)
{
    TRawPeer raw;
    ASSERT_TRUE(raw.Connect(Pair.Address, Pair.Host.Port()));
    raw.Send(Hello(kCode, QStringLiteral("Mal\nlory\x1b[2J\u202e")));
    ASSERT_TRUE(WaitFor([&] { return raw.HasReceived(TLudrimNetType::Start); }));
    EXPECT_EQ(Pair.Host.PeerName(), QStringLiteral("Mal\uFFFDlory\uFFFD[2J\uFFFD"));
}

INSTANTIATE_TEST_SUITE_P(Loopback, NetTrust, ::testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) { return std::string(info.param[0] == ':' ? "IPv6" : "IPv4"); });
