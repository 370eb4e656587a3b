// ludrim-match over the network: its options, and two real processes playing over loopback.
#include "match/LudrimNetMatchUn.h"
#include "net_fixture.h"

#include <QProcess>
#include <QRegularExpression>

using namespace nettest;

namespace {
// Splits at single spaces and drops empty parts. There is no quoting, so an argument that itself
// holds a space cannot be written this way.
std::vector<std::string> Split(const char* line)
{
    std::vector<std::string> args;
    for (const QString& a : QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        args.push_back(a.toStdString());
    return args;
}
} // namespace

// Calls the parser directly, with no process started, so only the reading of options is under test
// here.
TEST(NetMatch, OptionsAreReadOrRefusedWithAReason)
{
    const TLudrimNetMatchOptions host =
        LudrimParseNetMatchOptions(Split("--host 47170 --code 012345 --level expert --size 9 --boards 4 --seed 8"));
    EXPECT_TRUE(host.Host);
    EXPECT_EQ(host.Port, 47170);
    // The code is kept as text: read as a number, 012345 would lose its leading zero and no longer
    // have six digits.
    EXPECT_EQ(host.Code, "012345");
    EXPECT_EQ(host.Level, TLudrimLevel::Expert);
    EXPECT_EQ(host.Side, 9);
    EXPECT_EQ(host.Boards, 4);
    EXPECT_EQ(host.Seed, 8u);
    const TLudrimNetMatchOptions join = LudrimParseNetMatchOptions(Split("--join [::1]:5000 --code 999999"));
    EXPECT_FALSE(join.Host);
    // The brackets are dropped and the port is taken from after them; cutting at the first colon
    // would split the address itself.
    EXPECT_EQ(join.HostName, "::1");
    EXPECT_EQ(join.Port, 5000);
    // The option is found although it is not the first one, and the missing code does not matter
    // yet: this question only picks the kind of match.
    EXPECT_TRUE(LudrimIsNetMatch(Split("--size 5 --join a:1")));
    EXPECT_FALSE(LudrimIsNetMatch(Split("--size 5 --boards 1")));

    // Each row pairs an argument line with a part of the expected error. Port 0 is refused for a
    // joiner, while the tests below start hosts with it. The number of boards belongs to the host,
    // so the joiner's parser does not know that option.
    const struct {
        const char* Args;
        const char* Error;
    } bad[] = {
        {"--host 47170", "--code is missing"},
        {"--host 47170 --code 12345", "not six digits"},
        {"--host 70000 --code 123456", "not a number from 0 to 65535"},
        {"--join localhost --code 123456", "not HOST:PORT"},
        {"--join localhost:0 --code 123456", "not a number from 1"},
        {"--join a:1 --code 123456 --boards 3", "unknown option '--boards'"},
        {"--host 1 --code 123456 --level clever", "not a level"},
    };
    for (const auto& c : bad) {
        // A line that is read without an exception reaches ADD_FAILURE, so a lost check cannot
        // pass unnoticed.
        try {
            LudrimParseNetMatchOptions(Split(c.Args));
            ADD_FAILURE() << c.Args << " was read";
        } catch (const EConvertError& e) {
            EXPECT_NE(e.Message().find(c.Error), std::string::npos) << c.Args << ": " << e.Message();
        }
    }
}

TEST(NetMatch, TwoProcessesPlayTheSameGamesOverLoopback)
{
    QProcess host, joiner;
    // Port 0 lets the system pick a free port, so the test does not depend on a fixed one; the
    // host prints the port it got.
    host.start(QStringLiteral(LUDRIM_MATCH_PATH), {"--host", "0", "--code", "424242", "--size", "5", "--boards", "3",
                                                   "--seed", "11", "--wait", "20"});
    ASSERT_TRUE(host.waitForStarted(5000));
    // Waits for a whole line, because reading earlier could cut the port number short.
    ASSERT_TRUE(WaitFor([&] { return host.canReadLine(); }, 10000));
    const QByteArray first = host.readLine();
    ASSERT_TRUE(first.startsWith("listening on port ")) << first.toStdString();
    // The prefix is 18 characters long, so "listening on port 50123" leaves "50123" once the line
    // end is trimmed.
    const QString port = QString::fromLatin1(first.mid(18).trimmed());
    joiner.start(QStringLiteral(LUDRIM_MATCH_PATH),
                 {"--join", "127.0.0.1:" + port, "--code", "424242", "--level", "strong", "--movetime", "5", "--wait", "20"});
    const bool done = WaitFor([&] { return host.state() == QProcess::NotRunning && joiner.state() == QProcess::NotRunning; }, 60000);
    // FAIL returns from the test at once, so both processes have to be ended before it.
    if (!done) {
        host.kill();
        joiner.kill();
        host.waitForFinished(2000);
        joiner.waitForFinished(2000);
        FAIL() << "the match did not end within a minute";
    }
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_EQ(joiner.exitCode(), 0) << joiner.readAllStandardError().toStdString();
    // The port line was already taken by readLine, so this is the rest of the output. Skipping
    // empty parts makes last() the final printed line, not the empty text after its line end.
    const QStringList h = QString::fromUtf8(host.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList j = QString::fromUtf8(joiner.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // These counts must hold before the loop below indexes the filtered lists.
    ASSERT_EQ(h.filter(QStringLiteral("game ")).size(), 3);
    ASSERT_EQ(j.filter(QStringLiteral("game ")).size(), 3);
    for (int k = 0; k < 3; ++k) // the same scores and moves; each side reads them for itself
        EXPECT_EQ(h.filter(QStringLiteral("game "))[k].section(QStringLiteral("  player"), 0, 0),
                  j.filter(QStringLiteral("game "))[k].section(QStringLiteral("  player"), 0, 0));
    const QRegularExpression last(QStringLiteral(R"(^wins=(\d+) draws=(\d+) losses=(\d+)$)"));
    const auto hl = last.match(h.last());
    const auto jl = last.match(j.last());
    ASSERT_TRUE(hl.hasMatch() && jl.hasMatch()) << h.last().toStdString() << " / " << j.last().toStdString();
    // One side's wins are the other's losses: "wins=2 draws=0 losses=1" here needs "wins=1 draws=0
    // losses=2" there.
    EXPECT_EQ(hl.captured(1), jl.captured(3));
    EXPECT_EQ(hl.captured(2), jl.captured(2));
    EXPECT_EQ(hl.captured(3), jl.captured(1));
}

namespace {
// A ludrim-match host on a free port of 127.0.0.1's machine; its port, or empty.
QString StartHost(QProcess& host, const QStringList& more = {})
{
    host.start(QStringLiteral(LUDRIM_MATCH_PATH), QStringList{"--host", "0", "--code", "424242", "--wait", "20"} + more);
    // Each failure ends in an empty string, which the callers assert on before they use the port.
    if (!host.waitForStarted(5000) || !WaitFor([&] { return host.canReadLine(); }, 10000))
        return {};
    const QByteArray first = host.readLine();
    return first.startsWith("listening on port ") ? QString::fromLatin1(first.mid(18).trimmed()) : QString();
}
// Leaves a process that has already ended alone, so its own exit code stays readable; a running
// one is killed and given up to two seconds to go.
void Stop(QProcess& p)
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(2000);
    }
}
} // namespace

// A refused joiner does not try again: a wrong code ends it at once, told why, and the host heard
// one guess.
TEST(NetMatch, JoinerWithAWrongCodeStopsAtOnce)
{
    QProcess host, joiner;
    const QString port = StartHost(host);
    ASSERT_FALSE(port.isEmpty());
    joiner.start(QStringLiteral(LUDRIM_MATCH_PATH), {"--join", "127.0.0.1:" + port, "--code", "111111", "--wait", "3"});
    const bool ended = WaitFor([&] { return joiner.state() == QProcess::NotRunning; }, 10000);
    // Both processes are stopped before the first ASSERT, which would otherwise leave the test
    // with them still running.
    Stop(joiner);
    Stop(host);
    ASSERT_TRUE(ended);
    EXPECT_EQ(joiner.exitCode(), 3);
    EXPECT_TRUE(joiner.readAllStandardError().contains("The join code is wrong"));
    // Exactly one: a joiner that tried again would make the host report a second wrong code.
    EXPECT_EQ(host.readAllStandardError().count("the join code was wrong"), 1);
}

// Nothing a peer sends reaches the host's terminal as a control character or a line of its own.
TEST(NetMatch, PeerTextNeverWritesToTheTerminal)
{
    QProcess host;
    const QString port = StartHost(host);
    ASSERT_FALSE(port.isEmpty());
    TRawPeer raw;
    ASSERT_TRUE(raw.Connect(QStringLiteral("127.0.0.1"), quint16(port.toUInt())));
    TLudrimNetMessage hello = MessageOf(TLudrimNetType::Hello);
    hello.Code = QStringLiteral("424242");
    // The name carries line breaks around a forged result line, then the escape sequence that
    // clears a terminal.
    hello.Name = QStringLiteral("x\ngame 1  score 99:0  moves 1  player 1  win\n\x1b[2J");
    raw.Send(hello);
    // A Start comes back only after the hello was accepted, so the odd name did get past the
    // handshake.
    ASSERT_TRUE(WaitFor([&] { return raw.HasReceived(TLudrimNetType::Start); }));
    raw.Send(MessageOf(TLudrimNetType::Ready));
    TLudrimNetMessage error = MessageOf(TLudrimNetType::Error);
    error.Version = 1; // version 1's text
    error.Text = hello.Name;
    raw.Send(error);
    ASSERT_TRUE(raw.WaitClosed());
    QByteArray all;
    // Each read empties the pipe, so the pieces are collected in one buffer and searched as a
    // whole.
    ASSERT_TRUE(WaitFor([&] { all += host.readAllStandardError(); return all.contains("connection lost"); }));
    // The condition is never true, so this is a plain pause of 200 ms for output that comes late.
    WaitFor([] { return false; }, 200);
    Stop(host);
    all += host.readAllStandardOutput() + host.readAllStandardError();
    EXPECT_FALSE(all.contains("score 99:0"));
    EXPECT_FALSE(all.contains('\x1b'));
}
