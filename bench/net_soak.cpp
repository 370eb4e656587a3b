// The network soak: two ludrim-match processes play games over loopback through a relay that cuts
// the connection after random moves; the joiner joins again and the game goes on. Reports games
// finished, cuts, resumes, mismatches between the two sides' games and a move's round trip.
// Bounded: a number of games, a time limit, and everything on 127.0.0.1.
//
//   bench_net_soak [--games N] [--size S] [--cut-every K] [--seed X] [--timeout SEC] [--match PATH]
#include "bench/soak_side.h"

#include "net/LudrimNetMessageUn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// Plays a host process and a joiner process against each other with a relay between them, to check
// that games come through broken connections unchanged. main starts the host first, because its
// first output line ends in the port to relay to, and then gives the joiner the relay's own port,
// so the joiner's connections pass through here. One TRelay serves one connection until it is cut
// or an end disconnects; they share main's random generator and cut counter. Once both processes
// have ended, by themselves or killed at the time limit, their output is parsed and compared game
// by game.
struct TOptions {
    int Games = 200;
    int Size = 6;
    int CutEvery = 12; // a cut after one move in this many, on average
    quint32 Seed = 1;
    int TimeoutSeconds = 900;
    QString Match;
};

// One joiner connection relayed to the host, frame by frame in both directions.
class TRelay : public QObject {
public:
    TRelay(QTcpSocket* Joiner, quint16 HostPort, QRandomGenerator& Random, int CutEvery, int& Cuts, QObject* Parent)
        : QObject(Parent), FJoiner(Joiner), FRandom(Random), FCutEvery(CutEvery), FCuts(Cuts)
    {
        // The socket comes as a child of the server; taking it over makes it die with this relay,
        // as FHost does.
        FJoiner->setParent(this);
        FHost = new QTcpSocket(this);
        connect(FJoiner, &QTcpSocket::readyRead, this, [this] { Pass(FJoiner, FHost, FFromJoiner); });
        connect(FHost, &QTcpSocket::readyRead, this, [this] { Pass(FHost, FJoiner, FFromHost); });
        // The joiner may send before the host side is connected. Pass leaves such bytes unread in
        // the socket, so they are fetched here; a new readyRead for them may never come.
        connect(FHost, &QTcpSocket::connected, this, [this] { Pass(FJoiner, FHost, FFromJoiner); });
        for (QTcpSocket* s : {FJoiner, FHost})
            connect(s, &QTcpSocket::disconnected, this, [this] { Close(false); });
        FHost->connectToHost(QStringLiteral("127.0.0.1"), HostPort);
    }

private:
    void Pass(QTcpSocket* From, QTcpSocket* To, QByteArray& Buffer)
    {
        if (FClosed || To->state() != QAbstractSocket::ConnectedState)
            return;
        Buffer += From->readAll();
        for (;;) {
            const TLudrimNetRead r = LudrimNetRead(Buffer);
            if (r.Status == TLudrimNetReadStatus::NeedMore)
                return;
            // Only a whole message tells its length. Bytes that cannot be read as one go on as
            // they are, with the entire buffer, and leave the answer to the receiving side.
            const qsizetype used = r.Status == TLudrimNetReadStatus::Message ? r.Used : Buffer.size();
            To->write(Buffer.left(used));
            Buffer.remove(0, used);
            // The draw is made only for moves, and after the move was written. bounded(12) gives 0
            // to 11, so one move in twelve cuts the line on average; with CutEvery 1 every move
            // does.
            if (r.Status == TLudrimNetReadStatus::Message && r.Message.Type == TLudrimNetType::Move &&
                FRandom.bounded(FCutEvery) == 0)
                return Close(true);
        }
    }
    // A cut drops at once whatever has not been passed on, as a broken line does.
    void Close(bool Cut)
    {
        if (FClosed)
            return;
        // Set before the sockets close: abort() can emit disconnected, which enters Close again
        // and must find nothing left to do.
        FClosed = true;
        if (Cut) {
            ++FCuts;
            // write() only queues and abort() discards the queue, so the frames already passed on,
            // the move that caused the cut among them, are pushed out first.
            FJoiner->flush();
            FHost->flush();
            FJoiner->abort();
            FHost->abort();
        } else {
            FJoiner->disconnectFromHost();
            FHost->disconnectFromHost();
        }
        // Close runs inside a signal of one of the child sockets, so the deletion has to wait for
        // the event loop.
        deleteLater();
    }

    QTcpSocket* FJoiner;
    QTcpSocket* FHost = nullptr;
    QByteArray FFromJoiner, FFromHost;
    QRandomGenerator& FRandom;
    int FCutEvery;
    int& FCuts;
    bool FClosed = false;
};

TOptions ParseOptions(const QStringList& args)
{
    TOptions o;
    o.Match = QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/ludrim-match")).absoluteFilePath();
    // Arguments are taken in pairs of name and value, and a last name without a value is ignored.
    // Text that is not a number converts to 0, so "--games abc" is clamped to 1.
    for (int k = 1; k + 1 < args.size(); k += 2) {
        const QString& name = args[k];
        const QString& value = args[k + 1];
        if (name == QLatin1String("--games"))
            o.Games = std::clamp(value.toInt(), 1, 10000);
        else if (name == QLatin1String("--size"))
            o.Size = std::clamp(value.toInt(), kLudrimMinSide, kLudrimMaxSide);
        else if (name == QLatin1String("--cut-every"))
            o.CutEvery = std::clamp(value.toInt(), 1, 1000);
        else if (name == QLatin1String("--seed"))
            o.Seed = value.toUInt();
        else if (name == QLatin1String("--timeout"))
            o.TimeoutSeconds = std::clamp(value.toInt(), 1, 7200);
        else if (name == QLatin1String("--match"))
            o.Match = value;
    }
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const TOptions o = ParseOptions(app.arguments());
    QRandomGenerator random(o.Seed);
    const QString code = QStringLiteral("%1").arg(random.bounded(1000000), 6, 10, QLatin1Char('0'));
    QElapsedTimer clock;
    clock.start();

    QProcess host, joiner;
    host.start(o.Match, {QStringLiteral("--host"), QStringLiteral("0"), QStringLiteral("--code"), code,
                         QStringLiteral("--size"), QString::number(o.Size), QStringLiteral("--boards"),
                         QString::number(o.Games), QStringLiteral("--seed"), QString::number(o.Seed),
                         QStringLiteral("--wait"), QStringLiteral("30")});
    if (!host.waitForStarted(10000) || !host.waitForReadyRead(10000)) {
        std::fprintf(stderr, "bench_net_soak: %s did not start\n", qPrintable(o.Match));
        return 2;
    }
    // Reading takes this line out of the process's buffer, so it is kept and put back in front of
    // the rest for ReadSide. The port is the text after its last space.
    const QByteArray first = host.readLine();
    const quint16 hostPort = first.mid(first.lastIndexOf(' ') + 1).trimmed().toUShort();

    int cuts = 0;
    QTcpServer relay;
    relay.listen(QHostAddress::LocalHost);
    QObject::connect(&relay, &QTcpServer::newConnection, [&] {
        while (relay.hasPendingConnections())
            new TRelay(relay.nextPendingConnection(), hostPort, random, o.CutEvery, cuts, &relay);
    });
    joiner.start(o.Match, {QStringLiteral("--join"), QStringLiteral("127.0.0.1:%1").arg(relay.serverPort()),
                           QStringLiteral("--code"), code, QStringLiteral("--wait"), QStringLiteral("30")});

    int finished = 0;
    for (QProcess* p : {&host, &joiner})
        QObject::connect(p, &QProcess::finished, [&] {
            if (++finished == 2)
                app.quit();
        });
    bool timedOut = false;
    QTimer::singleShot(o.TimeoutSeconds * 1000, [&] {
        // Killing both processes makes them emit finished, so the event loop ends the usual way
        // and the results so far are still reported.
        timedOut = true;
        host.kill();
        joiner.kill();
    });
    if (finished < 2)
        app.exec();
    host.waitForFinished(5000);
    joiner.waitForFinished(5000);

    const TSide h = ReadSide(first + host.readAllStandardOutput());
    const TSide j = ReadSide(joiner.readAllStandardOutput());
    // Games that only one side has count as mismatches too: with 200 against 198 games and one
    // differing pair the sum is 2 + 1 = 3, and 198 count as played.
    int mismatches = int(std::abs(h.Games.size() - j.Games.size()));
    for (qsizetype k = 0; k < std::min(h.Games.size(), j.Games.size()); ++k)
        mismatches += h.Games[k] != j.Games[k] ? 1 : 0;
    const auto played = std::min(h.Games.size(), j.Games.size());
    std::printf("games finished: %d of %d (%d x %d boards)%s\n", int(played), o.Games, o.Size, o.Size,
                timedOut ? ", stopped by the time limit" : "");
    std::printf("cuts: %d  resumes: host %d, joiner %d\n", cuts, h.Resumes, j.Resumes);
    std::printf("mismatches: %d\n", mismatches);
    std::printf("move round trip through the relay: host %.3f ms, joiner %.3f ms\n", h.RoundTripMs, j.RoundTripMs);
    std::printf("host: %s\njoiner: %s\n", qPrintable(h.Last), qPrintable(j.Last));
    std::printf("time: %.1f s\n", clock.elapsed() / 1000.0);
    const QByteArray errors = host.readAllStandardError() + joiner.readAllStandardError();
    std::fprintf(stderr, "%s", errors.right(2000).constData());
    return played == o.Games && mismatches == 0 && !timedOut ? 0 : 1;
}
