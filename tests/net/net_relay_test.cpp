// The game through a real Mosquitto broker on 127.0.0.1: whole games between two ludrim-match
// processes (plain and TLS), a wrong code, a stranger who knows the topics (forged, replayed,
// reordered messages, a flood, a guess at the code), and a game that goes on after the line to the
// broker is cut on either side and after the broker restarts.
#include "match/LudrimRelayMatchUn.h"
#include "net/LudrimNetBoxUn.h"
#include "net/LudrimRelayUn.h"
#include "relay_fixture.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

using namespace nettest;
using namespace relaytest;

namespace {

// Breaks on single spaces and drops empty parts, so double spaces do no harm, but an argument
// can't itself hold a space. "--broker a:1 --host" becomes three strings: "--broker", "a:1" and
// "--host".
std::vector<std::string> Split(const char* line)
{
    std::vector<std::string> args;
    for (const QString& a : QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        args.push_back(a.toStdString());
    return args;
}

// Both processes end within Ms; false (both killed) when they do not.
bool BothEnd(QProcess& a, QProcess& b, int Ms)
{
    // The wait covers both processes together, so one that ends early can't hide one that hangs.
    // On a timeout both are killed and each gets up to two seconds to go, so no running child is
    // left for the QProcess destructor in the caller.
    if (WaitFor([&] { return a.state() == QProcess::NotRunning && b.state() == QProcess::NotRunning; }, Ms))
        return true;
    for (QProcess* p : {&a, &b}) {
        p->kill();
        p->waitForFinished(2000);
    }
    return false;
}

// The host's next "code: ..." line, read as it comes.
QString NextCode(QProcess& Host, QByteArray& Seen, int Ms = 10000)
{
    // Stays empty when no code arrives in time; the callers detect a timeout by that, through
    // isEmpty() or because LudrimRelayReadCode refuses an empty string.
    QString code;
    WaitFor([&] {
        Seen += Host.readAllStandardOutput();
        // The last part of the split is a line still being written, or empty after a final
        // newline, so the loop stops one short of it. With "code: 7-orange-harb" read so far there
        // is one part and nothing is taken; once "our\n" follows there are two and the first is
        // whole.
        const QList<QByteArray> lines = Seen.split('\n');
        for (qsizetype k = 0; k + 1 < lines.size(); ++k)
            if (lines[k].startsWith("code: ")) {
                code = QString::fromLatin1(lines[k].mid(6));
                // Drops everything up to and including the code line and keeps the rest, so the
                // next call with the same buffer finds a later code and not this one again. The
                // rest may already hold game lines, which is why callers put Seen in front of what
                // they read afterwards.
                Seen = lines.mid(k + 1).join('\n');
                return true;
            }
        return false;
    }, Ms);
    return code;
}

// The two tallies mirror each other and every game line agrees on scores and moves.
void ExpectSameGames(const QString& HostOut, const QString& JoinerOut, int Games)
{
    // Keeps just the "game ..." lines and the closing "wins=" tally, so whatever else the
    // processes print doesn't matter. Three games must leave four lines on each side.
    const QStringList h = HostOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^game |^wins=")));
    const QStringList j = JoinerOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^game |^wins=")));
    // The sizes have to be fatal checks: the loop and last() below index into these lists and
    // would run past the end of a shorter one.
    ASSERT_EQ(h.size(), Games + 1) << HostOut.toStdString();
    ASSERT_EQ(j.size(), Games + 1) << JoinerOut.toStdString();
    // Each line is compared up to its "  player" part; what follows that is left out of the
    // comparison.
    for (int k = 0; k < Games; ++k)
        EXPECT_EQ(h[k].section(QStringLiteral("  player"), 0, 0), j[k].section(QStringLiteral("  player"), 0, 0));
    // The groups are wins, draws and losses in that order, so the host's group 1 is held against
    // the joiner's group 3. A host line "wins=2 draws=0 losses=1" needs "draws=0 losses=2" from
    // the joiner.
    const QRegularExpression last(QStringLiteral(R"(^wins=(\d+) draws=(\d+) losses=(\d+)$)"));
    const auto hl = last.match(h.last()), jl = last.match(j.last());
    ASSERT_TRUE(hl.hasMatch() && jl.hasMatch());
    EXPECT_EQ(hl.captured(1), jl.captured(3));
    EXPECT_EQ(hl.captured(2), jl.captured(2));
}

QStringList Strings(std::initializer_list<const char*> Items)
{
    QStringList out;
    for (const char* i : Items)
        out << QString::fromLatin1(i);
    return out;
}

} // namespace

TEST(RelayCode, IsReadInOneSpellingAndCompleted)
{
    // A drawn code must come back from the reader unchanged, since the joiner types what the host
    // printed. The draw is random, so fifty are tried.
    for (int k = 0; k < 50; ++k) {
        const QString code = LudrimRelayDrawCode();
        EXPECT_EQ(LudrimRelayReadCode(code), code) << code.toStdString();
    }
    // The rows pin the reading rules: case is folded, blanks stand for dashes, leading zeros go,
    // and a word may be cut short as long as one word of the list fits. "007-ora-harb" therefore
    // reads as "7-orange-harbour", while "har" fits two words and is refused. On the number, 999
    // is read and 0 and 1000 are not.
    const struct {
        const char* Typed;
        const char* Read; // nullptr: not a code
    } cases[] = {
        {"7-orange-harbour", "7-orange-harbour"},
        {"  7 Orange HARBOUR ", "7-orange-harbour"},
        {"007-ora-harb", "7-orange-harbour"},
        {"999-zinc-acorn", "999-zinc-acorn"},
        {"7-orange-har", nullptr},   // harbour or harvest
        {"7-orange-harbor", nullptr}, // not a word of the list
        {"0-orange-harbour", nullptr},
        {"1000-orange-harbour", nullptr},
        {"7-orange", nullptr},
        {"7-orange-harbour-x", nullptr},
        {"x-orange-harbour", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        // An empty result means the text is no code. In the refusing branch below, the message
        // dereferences the result, which is sound because gtest evaluates the streamed text only
        // when the check fails, that is, when there is a value.
        const std::optional<QString> read = LudrimRelayReadCode(QString::fromLatin1(c.Typed));
        if (c.Read)
            EXPECT_EQ(read, QString::fromLatin1(c.Read)) << c.Typed;
        else
            EXPECT_FALSE(read) << c.Typed << " read as " << read->toStdString();
    }
    EXPECT_EQ(LudrimRelayCompletions(QStringLiteral("7-orange-har")), Strings({"7-orange-harbour", "7-orange-harvest"}));
    // The filter leaves only "7-orange" of the three, since the other two don't begin with
    // "7-ora". Completion stops at the word being typed and adds no third part.
    EXPECT_EQ(LudrimRelayCompletions(QStringLiteral("7 ORA")), Strings({"7-orange", "7-orbit", "7-orchid"}).filter(QStringLiteral("7-ora")));
    // A shortened middle word is completed too: "oran" can only be orange, and "ti" then gives one
    // completion for each word that fits.
    EXPECT_EQ(LudrimRelayCompletions(QStringLiteral("7-oran-ti")), Strings({"7-orange-tiger", "7-orange-timber"}));
    EXPECT_TRUE(LudrimRelayCompletions(QStringLiteral("7-xyz-a")).isEmpty());
    EXPECT_EQ(LudrimRelayWords().size(), 256);
}

TEST(RelayMatch, OptionsAreReadOrRefusedWithAReason)
{
    QTemporaryDir folder;
    QFile secret(folder.filePath(QStringLiteral("secret")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    // The second line is there to show that just the first line of the file becomes the password,
    // without its newline: "p".
    secret.write("p\nsecond line\n");
    secret.close();
    // Split copies its text into strings of its own, so the temporary behind c_str(), which lives
    // to the end of this full expression, lasts long enough.
    const TLudrimNetMatchOptions host = LudrimParseNetMatchOptions(
        Split(("--broker 127.0.0.1:1883 --host --level strong --size 6 --boards 3 --seed 9 --tls --cafile /c --user u --password-file " +
               secret.fileName().toStdString()).c_str()));
    EXPECT_TRUE(host.Host);
    EXPECT_EQ(host.BrokerHost, "127.0.0.1");
    EXPECT_EQ(host.BrokerPort, 1883);
    EXPECT_TRUE(host.Tls);
    EXPECT_EQ(host.CaFile, "/c");
    EXPECT_EQ(host.User, "u");
    EXPECT_EQ(host.Password, "p");
    EXPECT_EQ(host.Level, TLudrimLevel::Strong);
    EXPECT_EQ(host.Side, 6);
    EXPECT_EQ(host.Boards, 3);
    EXPECT_EQ(host.Seed, 9u);
    // Covers what the host line above doesn't: an IPv6 address loses its brackets, the port after
    // them is still found, and the code is stored in its completed spelling. TLS stays off unless
    // asked for.
    const TLudrimNetMatchOptions join = LudrimParseNetMatchOptions(Split("--join 7-Ora-harbour --broker [::1]:8883"));
    EXPECT_FALSE(join.Host);
    EXPECT_FALSE(join.Tls);
    EXPECT_EQ(join.BrokerHost, "::1");
    EXPECT_EQ(join.Code, "7-orange-harbour");
    EXPECT_EQ(join.Password, "");
    // Without a file the password comes from the environment, never from an argument.
    qputenv("LUDRIM_BROKER_PASSWORD", "from the environment");
    EXPECT_EQ(LudrimParseNetMatchOptions(Split("--join 7-orange-harbour --broker a:1")).Password, "from the environment");
    // The environment belongs to the whole process and is inherited by the programs started from
    // it, so the variable is removed before anything else runs.
    qunsetenv("LUDRIM_BROKER_PASSWORD");
    EXPECT_TRUE(LudrimIsNetMatch(Split("--broker a:1 --host")));
    // Runs the real program, so that the two network forms are known to stand in its usage text
    // and not just to be accepted by the parser.
    QProcess help;
    help.start(QStringLiteral(LUDRIM_MATCH_PATH), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(10000));
    const QByteArray usage = help.readAllStandardOutput();
    EXPECT_NE(usage.indexOf("--broker HOST:PORT --host"), -1) << usage.toStdString();
    EXPECT_NE(usage.indexOf("--broker HOST:PORT --join CODE"), -1);

    // Each Error is a fragment looked for inside the exception's message, so the wording around it
    // may change. Note that --size, which is read with --host above, is an unknown option with
    // --join.
    const struct {
        const char* Args;
        const char* Error;
    } bad[] = {
        {"--broker a:1", "either --host or --join"},
        {"--broker a:1 --host --join 7-orange-harbour", "either --host or --join"},
        {"--broker a --host", "not HOST:PORT"},
        {"--broker a:0 --host", "not a number from 1"},
        {"--broker a:1 --join 7-orange", "not a code"},
        {"--broker a:1 --join 7-orange-harbour --size 6", "unknown option '--size'"},
        {"--broker a:1 --host --level clever", "not a level"},
        {"--broker a:1 --host --user", "needs a value"},
        {"--broker a:1 --host --user u --password p", "not on the command line"},
        {"--broker a:1 --host --password-file /nonexistent/secret", "cannot be read"},
    };
    for (const auto& c : bad) {
        // ADD_FAILURE is reached only when parsing doesn't throw. An exception that is not an
        // EConvertError isn't caught here and fails the test through gtest itself.
        try {
            LudrimParseNetMatchOptions(Split(c.Args));
            ADD_FAILURE() << c.Args << " was read";
        } catch (const EConvertError& e) {
            EXPECT_NE(e.Message().find(c.Error), std::string::npos) << c.Args << ": " << e.Message();
        }
    }
}

TEST(RelayMatch, TwoProcessesPlayWholeGamesThroughTheBrokerPlainAndTls)
{
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "TLS" : "plain");
        TBroker broker(tls);
        ASSERT_TRUE(broker.Start()) << broker.Log().toStdString();
        QProcess host, joiner;
        // Three boards on the plain line and one under TLS; both rounds go through the same
        // checks, with the number of expected game lines taken from this value.
        const int boards = tls ? 1 : 3;
        host.start(QStringLiteral(LUDRIM_MATCH_PATH), broker.MatchOptions() + QStringList{"--host", "--size", "5", "--boards", QString::number(boards), "--seed", "5", "--wait", "20"});
        QByteArray seen;
        // The host has to run first, because the joiner's command line needs the code it prints.
        // Reading it takes output away from the process, so the comparison at the end joins the
        // leftover in seen with what remains to be read.
        const QString code = NextCode(host, seen);
        ASSERT_TRUE(LudrimRelayReadCode(code)) << code.toStdString() << host.readAllStandardError().toStdString();
        joiner.start(QStringLiteral(LUDRIM_MATCH_PATH), broker.MatchOptions() + QStringList{"--join", code, "--level", "strong", "--movetime", "5", "--wait", "20"});
        ASSERT_TRUE(BothEnd(host, joiner, 60000)) << "the match did not end within a minute";
        EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
        EXPECT_EQ(joiner.exitCode(), 0) << joiner.readAllStandardError().toStdString();
        ExpectSameGames(QString::fromUtf8(seen + host.readAllStandardOutput()), QString::fromUtf8(joiner.readAllStandardOutput()), boards);
    }
}

TEST(RelayMqtt, ABrokerThatAsksForAUserLetsInOnlyItsOwn)
{
    TBroker broker;
    broker.RequireUser(QStringLiteral("ann"), QStringLiteral("s3cret"));
    ASSERT_TRUE(broker.Start()) << broker.Log().toStdString();
    // One settings object serves both clients, with the password changed between the two
    // constructions, so that the password is the only difference between the refused client and
    // the admitted one.
    TLudrimRelaySettings settings = broker.Settings();
    settings.User = QStringLiteral("ann");
    settings.Password = QStringLiteral("wrong");
    TLudrimMqtt refused(settings);
    settings.Password = QStringLiteral("s3cret");
    TLudrimMqtt admitted(settings);
    // Start is expected to succeed for both, even with the wrong password: the broker's answer
    // comes later and shows in IsConnected or in ErrorText, which is why both are waited for.
    ASSERT_TRUE(refused.Start());
    ASSERT_TRUE(admitted.Start());
    EXPECT_TRUE(WaitFor([&] { return admitted.IsConnected(); }));
    EXPECT_TRUE(WaitFor([&] { return refused.ErrorText().contains(QStringLiteral("refused")); }))
        << refused.ErrorText().toStdString();
    EXPECT_FALSE(refused.IsConnected());
}

TEST(RelayMatch, AWrongCodeFailsOnceAndTheHostOffersANewOne)
{
    TBroker broker;
    ASSERT_TRUE(broker.Start()) << broker.Log().toStdString();
    QProcess host, wrong, joiner;
    host.start(QStringLiteral(LUDRIM_MATCH_PATH), broker.MatchOptions() + QStringList{"--host", "--size", "5", "--wait", "20"});
    QByteArray seen;
    const QString code = NextCode(host, seen);
    ASSERT_FALSE(code.isEmpty());
    // The right number, the wrong words: the exchange runs and fails on both sides.
    const QString guess = code.section(QLatin1Char('-'), 0, 0) + QStringLiteral("-") +
                          (code.section(QLatin1Char('-'), 1, 1) == QStringLiteral("zinc") ? "acorn" : "zinc") + "-zebra";
    wrong.start(QStringLiteral(LUDRIM_MATCH_PATH), broker.MatchOptions() + QStringList{"--join", guess, "--wait", "10"});
    ASSERT_TRUE(wrong.waitForFinished(15000));
    EXPECT_EQ(wrong.exitCode(), 5) << wrong.readAllStandardError().toStdString();
    EXPECT_NE(wrong.readAllStandardError().indexOf("the code was wrong"), -1);
    // The same host process must offer the second code by itself. Passing the same buffer matters,
    // since the new line may already have been read into it.
    const QString second = NextCode(host, seen);
    ASSERT_TRUE(LudrimRelayReadCode(second)) << second.toStdString();
    EXPECT_NE(second, code);
    joiner.start(QStringLiteral(LUDRIM_MATCH_PATH), broker.MatchOptions() + QStringList{"--join", second, "--wait", "20"});
    ASSERT_TRUE(BothEnd(host, joiner, 30000));
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_EQ(joiner.exitCode(), 0) << joiner.readAllStandardError().toStdString();
    ExpectSameGames(QString::fromUtf8(seen + host.readAllStandardOutput()), QString::fromUtf8(joiner.readAllStandardOutput()), 1);
}

namespace {

// A host and a joiner game in this process, each through its own end of the relay.
struct TRelayPair {
    explicit TRelayPair(const TLudrimRelaySettings& Settings) : FSettings(Settings) {}

    // Both games are declared before the relay ends and so are destroyed after them; an end never
    // outlives the game its signal handlers call.
    TLudrimNetGame Host{QStringLiteral("Hostess")};
    TLudrimNetGame Joiner{QStringLiteral("Guest")};
    TEvents HostEvents, JoinerEvents;
    std::unique_ptr<TLudrimRelayHost> HostEnd;
    std::unique_ptr<TLudrimRelayJoiner> JoinerEnd;
    QStringList Codes;
    int HostWrong = 0, JoinerWrong = 0;

    bool Offer(int Side = 7)
    {
        Host.SetTimes(FastTimes());
        Joiner.SetTimes(FastTimes());
        HostEvents.Watch(Host);
        JoinerEvents.Watch(Joiner);
        Host.SetGame(LudrimGenerateBoard(Side, 17), 0);
        // The signals are connected before Start, so that no code or pairing can be missed. The
        // handlers capture this, so a pair must stay where it was built; the fixture holds it by
        // unique_ptr.
        HostEnd = std::make_unique<TLudrimRelayHost>(FSettings);
        QObject::connect(HostEnd.get(), &TLudrimRelayHost::Offered, [this](const QString& c) { Codes << c; });
        QObject::connect(HostEnd.get(), &TLudrimRelayEnd::WrongCode, [this] { ++HostWrong; });
        QObject::connect(HostEnd.get(), &TLudrimRelayEnd::Paired,
                         [this] { Host.HostThrough(HostEnd->Door(), HostEnd->HelloCode()); });
        // True once the first code is in Codes, so callers may use Codes.back() without checking
        // for an empty list.
        return HostEnd->Start() && WaitFor([this] { return !Codes.isEmpty(); });
    }
    // The joiner joins again after every loss, as ludrim-match does.
    bool Join(const QString& Code)
    {
        JoinerEnd = std::make_unique<TLudrimRelayJoiner>(FSettings, Code);
        QObject::connect(JoinerEnd.get(), &TLudrimRelayEnd::WrongCode, [this] { ++JoinerWrong; });
        QObject::connect(JoinerEnd.get(), &TLudrimRelayEnd::Paired, [this] { Rejoin(); });
        // The relay end is the context of both the connection and the timer, so a rejoin still
        // pending is dropped when the end goes. The short pause keeps repeated losses from turning
        // into a tight loop of dials.
        QObject::connect(&Joiner, &TLudrimNetGame::Lost, JoinerEnd.get(), [this] {
            QTimer::singleShot(100, JoinerEnd.get(), [this] { Rejoin(); });
        });
        return JoinerEnd->Start() && Connected();
    }
    void Rejoin() { Joiner.JoinThrough(JoinerEnd->Dial(), JoinerEnd->HelloCode()); }
    // With 0 for Ms this serves as a check of the present state, which lets it stand inside the
    // condition of another wait.
    bool Connected(int Ms = 10000) { return WaitFor([this] { return Host.IsConnected() && Joiner.IsConnected(); }, Ms); }
    // Plays the classic choice for whoever is to move, Moves moves (fewer when the game ends).
    void Play(int Moves)
    {
        // A fatal check here ends only this method, so callers look at HasFatalFailure afterwards.
        for (int k = 0; k < Moves && !Host.IsOver(); ++k) {
            const std::size_t before = Host.Record().size();
            // Equal records are required before a mover is chosen, because one side may still lack
            // the last move. While a line is down neither side may be able to move, and this wait
            // also carries the game over that time.
            ASSERT_TRUE(WaitFor([this] { return (Host.IsLocalTurn() || Joiner.IsLocalTurn()) && Host.Record() == Joiner.Record(); }, 15000))
                << "no one can move; host record " << Host.Record().size() << ", joiner " << Joiner.Record().size();
            TLudrimNetGame& mover = Host.IsLocalTurn() ? Host : Joiner;
            ASSERT_TRUE(mover.PlayMove(LudrimClassicChoice(mover.Position())));
            // A move counts as done only when it stands in both records. Comparing with the
            // earlier length rules out the moment when both are still equal without the new move.
            ASSERT_TRUE(WaitFor([&] { return Host.Record().size() > before && Joiner.Record() == Host.Record(); }, 15000));
        }
    }
    void PlayToTheEnd()
    {
        // One move at a time, so a failure is seen after each. Without that test the loop would
        // never end once moves stop going through, since the host's game would never be over.
        while (!Host.IsOver() && !::testing::Test::HasFatalFailure())
            Play(1);
    }
    bool SameGame() const
    {
        return Host.Start() == Joiner.Start() && Host.Record() == Joiner.Record() && Host.Result() == Joiner.Result();
    }

private:
    TLudrimRelaySettings FSettings;
};

// A stranger who knows the topics: it hears every message on the broker and says what it likes.
struct TStranger {
    explicit TStranger(const TLudrimRelaySettings& Settings) : Mqtt(Settings)
    {
        // The handler is in place and the subscription is asked for before Start, so nothing is
        // missed once the line is up. "ludrim/#" is the MQTT wildcard for every topic below
        // ludrim, so the stranger's own messages can come back into Heard as well.
        QObject::connect(&Mqtt, &TLudrimMqtt::Message, [this](const QByteArray& t, const QByteArray& p) { Heard.push_back({t, p}); });
        Mqtt.Subscribe("ludrim/#");
    }
    bool Start() { return Mqtt.Start() && WaitFor([this] { return Mqtt.IsConnected(); }); }
    std::vector<std::pair<QByteArray, QByteArray>> SessionBoxes(char Side) const
    {
        // Returns a copy, in the order heard. Heard goes on growing while a test publishes, so a
        // caller can replay and reverse this list without it changing underneath.
        std::vector<std::pair<QByteArray, QByteArray>> out;
        for (const auto& m : Heard)
            if (m.first.startsWith("ludrim/1/g/") && m.first.endsWith(QByteArray("/") + Side))
                out.push_back(m);
        return out;
    }
    TLudrimMqtt Mqtt;
    std::vector<std::pair<QByteArray, QByteArray>> Heard;
};

class RelayGame : public ::testing::Test {
protected:
    // The broker must be up before the pair takes its settings. If it fails to start, the fatal
    // failure makes gtest skip the test body, so tests may rely on Pair being set.
    void SetUp() override
    {
        ASSERT_TRUE(Broker.Start()) << Broker.Log().toStdString();
        Pair = std::make_unique<TRelayPair>(Broker.Settings());
    }
    void Pairs()
    {
        ASSERT_TRUE(Pair->Offer());
        ASSERT_TRUE(Pair->Join(Pair->Codes.back()));
    }
    // Declared before Pair, so the relay ends are torn down while the broker object still exists.
    TBroker Broker;
    std::unique_ptr<TRelayPair> Pair;
};

} // namespace

TEST_F(RelayGame, AStrangerWhoKnowsTheTopicsCannotForgeReplayOrReorderMessages)
{
    TStranger stranger(Broker.Settings());
    // The stranger listens before the two players pair, so it hears the exchange of the code as
    // well as the sealed game.
    ASSERT_TRUE(stranger.Start());
    Pairs();
    Pair->Play(6);
    ASSERT_FALSE(HasFatalFailure());
    // The players' records can be ahead of what the broker has delivered to the stranger, so the
    // test waits for enough boxes in each direction. This also makes front() valid further down.
    ASSERT_TRUE(WaitFor([&] { return stranger.SessionBoxes('h').size() >= 4 && stranger.SessionBoxes('j').size() >= 4; }));
    // What the broker passed on holds neither the code's words nor the game's names.
    const QString code = Pair->Codes.back();
    QByteArrayList secrets = {code.toUtf8(), QByteArray("Hostess"), QByteArray("Guest")};
    for (int part : {1, 2}) // a word of three letters could stand in sealed bytes by chance
        if (code.section(QLatin1Char('-'), part, part).size() > 3)
            secrets << code.section(QLatin1Char('-'), part, part).toUtf8();
    for (const auto& m : stranger.Heard)
        for (const QByteArray& secret : secrets)
            EXPECT_FALSE(m.first.contains(secret) || m.second.contains(secret)) << m.first.toStdString();
    const TLudrimMoveRecord record = Pair->Host.Record();
    // Refusals are measured as a difference from here, as some may have been counted during
    // pairing.
    const int refusedBefore = Pair->HostEnd->Refused() + Pair->JoinerEnd->Refused();
    int sent = 0;
    // For each direction with n boxes heard, 2n replays, 20 forged boxes and one altered box go
    // out. With four boxes that is 29, and sent rises in the same statement as each publish to
    // keep the count exact.
    for (const char side : {'h', 'j'}) {
        auto boxes = stranger.SessionBoxes(side);
        // Replayed in order, then in reverse order.
        for (const auto& b : boxes)
            stranger.Mqtt.Publish(b.first, b.second), ++sent;
        std::reverse(boxes.begin(), boxes.end());
        for (const auto& b : boxes)
            stranger.Mqtt.Publish(b.first, b.second), ++sent;
        // Forged: a box of the connection's epoch under a key of the stranger's own, and an altered box.
        const std::uint32_t epoch = *LudrimNetBoxEpoch(boxes.front().second);
        TLudrimNetBox forger(QByteArray(32, 'm'), side == 'h', epoch);
        for (int k = 0; k < 20; ++k)
            stranger.Mqtt.Publish(boxes.front().first, forger.Seal(LudrimNetEncode(MessageOf(TLudrimNetType::Resign)))), ++sent;
        QByteArray altered = boxes.front().second;
        altered[altered.size() - 2] = char(altered[altered.size() - 2] ^ 0x40);
        stranger.Mqtt.Publish(boxes.front().first, altered), ++sent;
    }
    // Waiting until the refusals cover everything sent proves that the ends have dealt with these
    // messages; without it the unchanged records below could just mean that nothing had arrived
    // yet.
    ASSERT_TRUE(WaitFor([&] { return Pair->HostEnd->Refused() + Pair->JoinerEnd->Refused() >= refusedBefore + sent; }));
    EXPECT_TRUE(Pair->Host.Record() == record);
    EXPECT_TRUE(Pair->Joiner.Record() == record);
    EXPECT_TRUE(Pair->Host.IsConnected() && Pair->Joiner.IsConnected());
    EXPECT_TRUE(Pair->HostEvents.Lost.isEmpty());
    EXPECT_TRUE(Pair->JoinerEvents.Lost.isEmpty());
    Pair->PlayToTheEnd();
    EXPECT_TRUE(Pair->SameGame());
    EXPECT_FALSE(Pair->Host.Session().IsPlaying());
}

TEST_F(RelayGame, AFloodOnEveryTopicDoesNotStopTheGame)
{
    TStranger stranger(Broker.Settings());
    ASSERT_TRUE(stranger.Start());
    Pairs();
    Pair->Play(2);
    ASSERT_FALSE(HasFatalFailure());
    QByteArrayList topics;
    for (const auto& m : stranger.Heard)
        if (!topics.contains(m.first))
            topics << m.first;
    ASSERT_GE(topics.size(), 4); // the rendezvous' and the session's
    // The fixed seed gives the same junk in every run.
    QRandomGenerator random(3);
    const int before = Pair->HostEnd->Refused() + Pair->JoinerEnd->Refused();
    int sent = 0, toTheEnds = 0; // the ends hear the session's topics, no more the rendezvous'
    const auto heard = [](const QByteArray& topic) { return topic.startsWith("ludrim/1/g/"); };
    // Declared after the variables its handler captures by reference, so it is destroyed first,
    // even when a fatal check leaves the test early.
    QTimer flood;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        // At most 50 messages a tick and 4000 in all, so at least 80 ticks are needed. Taking k
        // modulo the number of topics goes round all of them in every tick.
        for (int k = 0; k < 50 && sent < 4000; ++k, ++sent) {
            QByteArray junk(int(random.bounded(1, 200)), '\0');
            for (char& c : junk)
                c = char(random.bounded(256));
            if (k % 2 == 0 && junk.size() >= 4) // half of them look like boxes of the first epochs
                junk[0] = junk[1] = junk[2] = 0, junk[3] = char(random.bounded(1, 4));
            const QByteArray& topic = topics[k % topics.size()];
            stranger.Mqtt.Publish(topic, junk);
            toTheEnds += heard(topic) ? 1 : 0;
        }
    });
    flood.start(5);
    // The flood runs during this call, as its timer fires while the moves are being waited for.
    // The wait after it lets the rest go out if the game ends first.
    Pair->PlayToTheEnd();
    ASSERT_TRUE(WaitFor([&] { return sent >= 4000; }, 30000));
    flood.stop();
    EXPECT_TRUE(Pair->SameGame());
    EXPECT_FALSE(Pair->Host.Session().IsPlaying());
    // Makes sure the count below means something: with two session topics among four, about half
    // of the 4000 messages should reach the ends.
    EXPECT_GT(toTheEnds, 1000);
    EXPECT_TRUE(WaitFor([&] { return Pair->HostEnd->Refused() + Pair->JoinerEnd->Refused() >= before + toTheEnds; }))
        << Pair->HostEnd->Refused() + Pair->JoinerEnd->Refused() - before << " of " << toTheEnds << " turned away";
}

TEST_F(RelayGame, AStrangersGuessAtTheCodeFailsOnceAndTheHostOffersANewCode)
{
    ASSERT_TRUE(Pair->Offer());
    const QString code = Pair->Codes.back();
    // The stranger knows the number (it names the topic) but not the words.
    TLudrimRelayJoiner guess(Broker.Settings(), code.section(QLatin1Char('-'), 0, 0) + QStringLiteral("-apple-apple"));
    int guessWrong = 0;
    QObject::connect(&guess, &TLudrimRelayEnd::WrongCode, [&] { ++guessWrong; });
    ASSERT_TRUE(guess.Start());
    // All three results are awaited together, since the failure on each side and the host's new
    // code arrive separately.
    ASSERT_TRUE(WaitFor([&] { return guessWrong == 1 && Pair->HostWrong == 1 && Pair->Codes.size() == 2; }));
    EXPECT_FALSE(guess.IsPaired());
    EXPECT_NE(Pair->Codes[1], code);
    // The old code is spent: the friend who still has it is not paired.
    TLudrimRelayJoiner late(Broker.Settings(), code);
    // Start succeeding says nothing about pairing. That is why late is checked both after the real
    // joiner has paired and again after four moves, which gives the spent code time to have had an
    // effect.
    ASSERT_TRUE(late.Start());
    ASSERT_TRUE(Pair->Join(Pair->Codes[1]));
    EXPECT_FALSE(late.IsPaired());
    Pair->Play(4);
    EXPECT_TRUE(Pair->SameGame());
    EXPECT_FALSE(late.IsPaired());
}

TEST_F(RelayGame, TheGameGoesOnFromTheSameMoveAfterCutsAndABrokerRestart)
{
    Pairs();
    Pair->Play(3);
    ASSERT_FALSE(HasFatalFailure());
    struct TCut {
        const char* Name;
        std::function<void()> Do;
    };
    // The cuts run one after another on the same game, so each begins from a game that has already
    // resumed. The fatal check in the restart entry leaves only its lambda; the wait in the loop
    // is what stops the test.
    const std::vector<TCut> cuts = {
        {"the joiner's line", [&] { Pair->JoinerEnd->Mqtt().Cut(); }},
        {"the host's line", [&] { Pair->HostEnd->Mqtt().Cut(); }},
        {"both lines", [&] { Pair->HostEnd->Mqtt().Cut(), Pair->JoinerEnd->Mqtt().Cut(); }},
        {"the broker restarted", [&] { ASSERT_TRUE(Broker.Restart()); }},
    };
    for (const TCut& cut : cuts) {
        SCOPED_TRACE(cut.Name);
        // Taken before the cut, because both sides may still report being connected just after it.
        // Requiring a higher count makes the wait hold out for a real resume and not pass on the
        // old connection.
        const int resumes = Pair->Host.Resumes();
        cut.Do();
        ASSERT_TRUE(WaitFor([&] { return Pair->Host.Resumes() > resumes && Pair->Connected(0); }, 20000));
        EXPECT_TRUE(Pair->SameGame());
        // Two moves after each resume show that play continues from the kept record and that the
        // relay still carries messages, not just that the two sides have reconnected.
        Pair->Play(2);
        ASSERT_FALSE(HasFatalFailure());
    }
    Pair->PlayToTheEnd();
    EXPECT_TRUE(Pair->SameGame());
    EXPECT_FALSE(Pair->Host.Session().IsPlaying());
}
