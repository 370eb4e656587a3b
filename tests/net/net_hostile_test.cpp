// A hostile or broken peer: each bad input is reported on the side that gets it, answered with an
// error, the connection closed, the game kept as it was, and the host goes on waiting.
#include "net_fixture.h"

#include <QCborMap>
#include <QTcpServer>

using namespace nettest;

namespace {

// Sends hand-made bytes and messages to a real game and checks that it reports them, answers with
// an error, closes the line and keeps its own game. Most tests use a raw peer against a listening
// host; one turns this round and lets a bare server mislead a joiner. A case either breaks off
// before the handshake is done or completes it first and then misbehaves. That decides whether the
// host also signals a lost opponent. Many tests end by letting the real joiner play on with the
// same host, which proves that it still works.
QByteArray HelloWith(const QString& code)
{
    TLudrimNetMessage hello = MessageOf(TLudrimNetType::Hello);
    hello.Code = code;
    hello.Name = QStringLiteral("Mallory");
    return LudrimNetEncode(hello);
}

// Takes a valid hello apart, replaces the version in its CBOR map and frames it again. The first
// four bytes of a frame hold the body's length, high byte first. Only the last of them is filled
// here, so the body must stay below 256 bytes.
QByteArray OtherVersionHello(int version)
{
    QCborMap map = QCborValue::fromCbor(HelloWith(kCode).mid(kLudrimNetHeader)).toMap();
    map.insert(QLatin1String("version"), version);
    const QByteArray cbor = QCborValue(map).toCbor();
    QByteArray f(4, '\0');
    f[3] = char(cbor.size());
    return f + cbor;
}

// Number counts from 0, so it equals the number of moves made before this one. Value is what the
// sender believes the chosen cell holds, which lets the receiver notice that the boards differ.
TLudrimNetMessage Move(int number, int index, int value)
{
    TLudrimNetMessage m = MessageOf(TLudrimNetType::Move);
    m.Number = number, m.Index = index, m.Value = value;
    return m;
}

// The host's own move and its value, for a raw peer that pretends to be the host's opponent.
struct TMoveOf {
    int Index;
    int Value;
};
// Needs a position with at least one legal move, since the first entry is read without a check.
// The value is read from the cell that this move would take.
TMoveOf FirstLegal(const TLudrimPosition& p)
{
    const int i = p.LegalMoves()[0];
    return {i, p.Cell(p.LineCol(i), p.LineRow(i))};
}
int FirstIllegal(const TLudrimPosition& p)
{
    for (int i = 0; i < p.Side(); ++i)
        if (!p.IsLegal(i))
            return i;
    return 0;
}

class NetHostile : public ::testing::Test {
protected:
    // An assertion, not a skip: the IPv4 loopback address is required for these tests.
    void SetUp() override { ASSERT_TRUE(Pair.Listen(QStringLiteral("127.0.0.1"))); }

    // The raw peer's bytes are refused: an error comes back, the connection closes, the host
    // reports it once and its game is as before.
    void ExpectRefused(TRawPeer& raw, const char* reason, qsizetype reports)
    {
        SCOPED_TRACE(reason);
        // The caller has only queued its bytes, and the event loop has not run since. This is
        // therefore the record from before the host sees them.
        const TLudrimMoveRecord record = Pair.Host.Record();
        ASSERT_TRUE(raw.WaitClosed());
        EXPECT_TRUE(raw.HasReceived(TLudrimNetType::Error));
        // Callers pass the count from before their case, so reports left from earlier cases do not
        // satisfy the wait.
        ASSERT_TRUE(WaitFor([&] { return Pair.HostEvents.Reports.size() > reports; }));
        EXPECT_TRUE(Pair.Host.Record() == record);
        EXPECT_TRUE(Pair.Host.IsListening());
    }
    // A raw peer past the handshake, with no game of its own.
    void Handshake(TRawPeer& raw)
    {
        // The order is fixed: hello with the right code, then the host's start, then ready. Only
        // after ready does the host count as connected.
        ASSERT_TRUE(raw.Connect(Pair.Address, Pair.Host.Port()));
        raw.Send(HelloWith(kCode));
        ASSERT_TRUE(WaitFor([&] { return raw.HasReceived(TLudrimNetType::Start); }));
        raw.Send(MessageOf(TLudrimNetType::Ready));
        ASSERT_TRUE(WaitFor([this] { return Pair.Host.IsConnected(); }));
    }
    // The real joiner can still join and play after all that.
    void ExpectGameGoesOn()
    {
        // The host may already have moves when the joiner comes in, so the two new ones are
        // counted from here.
        const std::size_t before = Pair.Host.Record().size();
        ASSERT_TRUE(Pair.Join());
        Pair.Play(2);
        EXPECT_TRUE(WaitFor([&] { return Pair.Host.Record().size() == before + 2 && Pair.SameGame(); }));
    }
    TPair Pair;
};

} // namespace

TEST_F(NetHostile, StrangersAreTurnedAwayAndTheHostKeepsWaiting)
{
    TLudrimNetTimes times = FastTimes();
    // Short, because the silent case ends only when this time runs out.
    times.HandshakeMs = 300;
    Pair.Host.SetTimes(times);
    // The length is given because the bytes contain zeros, at which a plain string literal would
    // end. They announce 0x00010001 = 65537 bytes, one more than 64 KiB.
    QByteArray overCap("\x00\x01\x00\x01", 4);
    struct TCase {
        const char* Name;
        QByteArray Bytes;
    };
    // The frame longer than a hello announces 0x0800 = 2048 bytes and really carries them. It
    // stays far below the general limit, so it has to be refused by a tighter one that holds for
    // the first frame. The last case sends nothing and relies on the time limit.
    const std::vector<TCase> cases = {
        {"bytes that are not the protocol", QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n")},
        {"a frame over 64 KiB", overCap + QByteArray(100, 'x')},
        {"a wrong join code", HelloWith(QStringLiteral("654321"))},
        {"another protocol version", OtherVersionHello(kLudrimNetVersion + 1)},
        {"a move before the hello", LudrimNetEncode(Move(0, 0, 0))},
        {"a heartbeat before the hello", LudrimNetEncode(MessageOf(TLudrimNetType::Heartbeat))},
        {"a hello of version 1", OtherVersionHello(1)},
        {"a first frame longer than a hello", QByteArray("\x00\x00\x08\x00", 4) + QByteArray(2048, '\xa0')},
        {"silence past the handshake's time", QByteArray()},
    };
    for (const TCase& c : cases) {
        const qsizetype reports = Pair.HostEvents.Reports.size();
        TRawPeer raw;
        ASSERT_TRUE(raw.Connect(Pair.Address, Pair.Host.Port()));
        raw.Send(c.Bytes);
        ExpectRefused(raw, c.Name, reports);
    }
    // Exactly one report per case; the check inside the loop would also accept two.
    EXPECT_EQ(Pair.HostEvents.Reports.size(), qsizetype(cases.size()));
    // None of these peers got through the handshake, so there was no opponent to lose.
    EXPECT_TRUE(Pair.HostEvents.Lost.isEmpty());
    ExpectGameGoesOn();
}

TEST_F(NetHostile, BadPlayIsRefusedAndTheGameKept)
{
    Pair.Play(0);
    const TLudrimPosition start = Pair.Host.Position();
    // The opening move is tried on a copy to find a legal reply to it, while the host's own game
    // stays untouched.
    TLudrimPosition afterHost = start;
    const TMoveOf hostMove = FirstLegal(start);
    afterHost.Make(hostMove.Index);
    const TMoveOf ours = FirstLegal(afterHost);
    struct TCase {
        const char* Name;
        bool HostMovesFirst;
        std::vector<TLudrimNetMessage> Messages;
    };
    TLudrimNetMessage answer = MessageOf(TLudrimNetType::Answer);
    TLudrimNetMessage start2 = MessageOf(TLudrimNetType::Start);
    start2.Position = start;
    // Each entry is meant to break one rule. After the host's opening the expected number is 1, so
    // 0 is stale, and a legal index with its value raised by 1 betrays a different board. In the
    // case of the ended game the resignation itself is valid, as it is the peer's turn; the move
    // after it is what gets refused.
    const std::vector<TCase> cases = {
        {"a move out of turn", false, {Move(0, hostMove.Index, hostMove.Value)}},
        {"a move with a stale number", true, {Move(0, ours.Index, ours.Value)}},
        {"a move the rules do not allow", true, {Move(1, FirstIllegal(afterHost), 0)}},
        {"a move of another board", true, {Move(1, ours.Index, ours.Value + 1)}},
        {"a move after the game ended", true, {MessageOf(TLudrimNetType::Resign), Move(1, ours.Index, ours.Value)}},
        {"a resignation out of turn", false, {MessageOf(TLudrimNetType::Resign)}},
        {"an answer nobody asked for", false, {answer}},
        {"a start from the joiner", false, {start2}},
        {"a second hello", false, {MessageOf(TLudrimNetType::Hello)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case begins from the host's game with no moves or with its one first move.
        Pair.Host.SetGame(start, 0);
        TRawPeer raw;
        Handshake(raw);
        // The host can move only while connected, so its opening has to follow the handshake.
        if (c.HostMovesFirst) {
            ASSERT_TRUE(Pair.Host.PlayMove(hostMove.Index));
        }
        const TLudrimPosition before = Pair.Host.Position();
        const qsizetype reports = Pair.HostEvents.Reports.size();
        for (const TLudrimNetMessage& m : c.Messages)
            raw.Send(m);
        ExpectRefused(raw, c.Name, reports);
        // Unlike the strangers above, this peer had become the opponent, so its loss is signalled.
        // The list is cleared afterwards, or the next case would find this entry and not wait for
        // its own.
        ASSERT_TRUE(WaitFor([this] { return !Pair.HostEvents.Lost.isEmpty(); }));
        Pair.HostEvents.Lost.clear();
        // Skips only the case in which a valid resignation ended the game. A resignation out of
        // turn has HostMovesFirst false, so it is still checked for leaving the game running.
        if (!c.HostMovesFirst || c.Messages.front().Type != TLudrimNetType::Resign) {
            EXPECT_TRUE(Pair.Host.Position() == before);
            EXPECT_FALSE(Pair.Host.IsOver());
        }
    }
    Pair.Host.SetGame(start, 0);
    ExpectGameGoesOn();
}

TEST_F(NetHostile, SecondPeerWhileAGameRunsIsTurnedAway)
{
    ASSERT_TRUE(Pair.Join());
    Pair.Play(1);
    TRawPeer raw;
    ASSERT_TRUE(raw.Connect(Pair.Address, Pair.Host.Port()));
    raw.Send(HelloWith(kCode));
    // The second peer knows the right code and is refused only because the place is taken. The
    // host must go on listening and keep its first connection.
    ExpectRefused(raw, "second peer", 0);
    EXPECT_TRUE(Pair.Host.IsConnected());
    Pair.Play(2);
    EXPECT_TRUE(WaitFor([this] { return Pair.Host.Record().size() == 3 && Pair.SameGame(); }));
}

TEST_F(NetHostile, SilentPeerIsLostAfterTheSilenceTime)
{
    TLudrimNetTimes times = FastTimes();
    // The raw peer sends nothing after ready, not even heartbeats, so 400 ms later the host should
    // give it up. The wait below allows 3 seconds for that.
    times.SilenceMs = 400;
    Pair.Host.SetTimes(times);
    TRawPeer raw;
    Handshake(raw);
    EXPECT_TRUE(WaitFor([this] { return !Pair.HostEvents.Lost.isEmpty(); }, 3000));
    // The name is the one the peer gave in its hello.
    EXPECT_EQ(Pair.HostEvents.Lost.front(), QStringLiteral("Mallory"));
    EXPECT_TRUE(raw.WaitClosed());
    ExpectGameGoesOn();
}

// The joiner's side of bad input: a host that breaks the rules.
TEST(NetHostileHost, JoinerRefusesABadHostAndKeepsItsGame)
{
    const TLudrimPosition start = LudrimGenerateBoard(6, 3);
    TLudrimNetMessage good = MessageOf(TLudrimNetType::Start);
    good.Name = QStringLiteral("Trudy");
    good.Side = 1; // the joiner moves first
    good.Position = start;
    TLudrimNetMessage badRecord = good;
    // Only the record differs from the good start, so the refusal has to come from checking its
    // moves against the position.
    badRecord.Record = {{0, FirstIllegal(start), 0}};
    struct TCase {
        const char* Name;
        std::vector<TLudrimNetMessage> Messages;
    };
    // The joiner is to move after a good start, so a move from the host is out of turn. The last
    // case sends a second start without any offer before it.
    const std::vector<TCase> cases = {
        {"a record that breaks the rules", {badRecord}},
        {"a move out of turn", {good, Move(0, 0, 0)}},
        {"a new game nobody asked for", {good, good}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        TLudrimNetGame joiner(QStringLiteral("Alice"));
        joiner.SetTimes(FastTimes());
        TEvents events;
        events.Watch(joiner);
        joiner.Join(QStringLiteral("127.0.0.1"), server.serverPort(), kCode);
        ASSERT_TRUE(server.waitForNewConnection(3000));
        // Serves only as a buffer: its own socket is never connected. The bytes read from the
        // server's socket are added to Received so that its message parsing can be used.
        TRawPeer host;
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&] { host.Received += socket->readAll(); });
        // The replies wait for the joiner's hello, as a real host's would, so that a refusal is
        // due to their content and not to their timing.
        ASSERT_TRUE(WaitFor([&] { return host.HasReceived(TLudrimNetType::Hello); }));
        for (const TLudrimNetMessage& m : c.Messages)
            socket->write(LudrimNetEncode(m));
        ASSERT_TRUE(WaitFor([&] { return !events.Reports.isEmpty() && !events.Lost.isEmpty(); }));
        EXPECT_TRUE(WaitFor([&] { return host.HasReceived(TLudrimNetType::Error); }));
        // Holds for the bad record too: the joiner must not take over a part of what it refuses.
        EXPECT_TRUE(joiner.Record().empty());
        EXPECT_FALSE(joiner.IsConnected());
    }
}

// Guards the handshake's time limit: it holds for the first start on a connection only, not for the
// next game's, which the other side may take its time to answer.
TEST_F(NetHostile, NextGameIsNotHeldToTheHandshakeTime)
{
    TLudrimNetTimes times = FastTimes();
    times.HandshakeMs = 300;
    Pair.Host.SetTimes(times);
    TRawPeer raw;
    Handshake(raw);
    // A new game on a live connection sends the peer another start, which the raw peer leaves
    // unanswered for now.
    Pair.Host.SetGame(LudrimGenerateBoard(5, 9), 0);
    // Waits the full 700 ms when all is well. That is more than twice the handshake time but well
    // under the 3 seconds of silence allowed, so only a wrongly applied handshake limit could cut
    // the line.
    EXPECT_FALSE(WaitFor([this] { return !Pair.HostEvents.Lost.isEmpty(); }, 700));
    raw.Send(MessageOf(TLudrimNetType::Ready));
    EXPECT_TRUE(WaitFor([this] { return Pair.Host.IsConnected(); }));
    EXPECT_TRUE(Pair.HostEvents.Reports.isEmpty());
}
