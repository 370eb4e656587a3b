// The relay soak: two ludrim-match processes play games through a Mosquitto broker started here on
// 127.0.0.1, each reaching it through a line that this program cuts after random messages (an
// MQTT PUBLISH passed on ends the line in one case of --cut-every), and the broker is restarted
// once the host has finished half the games. Reports games finished on both sides, games that
// differ, cuts, restarts, resumes and the time. Bounded: a number of games, a time limit,
// everything on 127.0.0.1; the broker is stopped by its process id.
//
//   bench_relay_soak [--games N] [--size S] [--cut-every K] [--seed X] [--timeout SEC] [--match PATH]
#include "bench/soak_side.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Checks that games through an MQTT broker survive both cut lines and a broker restart. main finds
// a free port for TBroker, then listens on a second port that both processes take for the broker;
// each connection there gets a TLine, which carries it to the real one. The host has to print its
// code before the joiner can start. The lines, the restart and the time limit all run on main's
// event loop, so a blocking wait there also stops the traffic. At the end the two outputs are
// compared game by game.
struct TOptions {
    int Games = 100;
    int Size = 5;
    int CutEvery = 40;
    quint32 Seed = 1;
    int TimeoutSeconds = 600;
    QString Match;
};

// One client's line to the broker, cut after a random PUBLISH from the client.
class TLine : public QObject {
public:
    TLine(QTcpSocket* Client, quint16 BrokerPort, QRandomGenerator& Random, int CutEvery, int& Cuts, QObject* Parent)
        : QObject(Parent), FClient(Client), FRandom(Random), FCutEvery(CutEvery), FCuts(Cuts)
    {
        FClient->setParent(this);
        FBroker = new QTcpSocket(this);
        FBroker->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        FClient->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(FClient, &QTcpSocket::readyRead, this, &TLine::FromClient);
        connect(FBroker, &QTcpSocket::connected, this, &TLine::FromClient);
        // Cuts are decided by what the client sends, so this direction needs no packet boundaries
        // and the bytes go back as they come.
        connect(FBroker, &QTcpSocket::readyRead, this, [this] {
            if (!FClosed)
                FClient->write(FBroker->readAll());
        });
        // data() gives the plain pointer: a braced list in a range-for needs elements of one type,
        // and FBroker is a QPointer.
        for (QTcpSocket* s : {FClient, FBroker.data()})
            connect(s, &QTcpSocket::disconnected, this, [this] { Close(false); });
        // A refused connection emits no disconnected. While the broker is down this drops the
        // client's line at once, so the client notices and can connect again.
        connect(FBroker, &QTcpSocket::errorOccurred, this, [this] { Close(false); });
        FBroker->connectToHost(QHostAddress::LocalHost, BrokerPort);
    }

private:
    // Passes whole MQTT packets on; a packet's first byte is its type (3: PUBLISH), then its
    // remaining length in up to four bytes of seven bits.
    void FromClient()
    {
        // Until the broker side is connected the client's bytes stay unread in its socket; the
        // connected signal calls this again to fetch them.
        if (FClosed || FBroker->state() != QAbstractSocket::ConnectedState)
            return;
        FBuffer += FClient->readAll();
        for (;;) {
            // The length comes with its lowest seven bits first, and the top bit says that another
            // byte follows. For 0x30 0xC1 0x02 it is 65 + (2 << 7) = 321 with at ending at 3, so
            // the whole packet has 324 bytes.
            qsizetype at = 1, length = 0;
            int shift = 0;
            bool complete = false;
            while (at < FBuffer.size() && at <= 4) {
                const auto byte = static_cast<unsigned char>(FBuffer[at++]);
                length += qsizetype(byte & 0x7f) << shift;
                shift += 7;
                if (!(byte & 0x80)) {
                    complete = true;
                    break;
                }
            }
            // Either the length field or the body is still on its way. The buffer stays untouched,
            // and the next call parses the packet again from its first byte.
            if (!complete || FBuffer.size() < at + length)
                return;
            // The lower four bits of the first byte are flags, so 0x30 and 0x32 both count as
            // PUBLISH.
            const bool publish = (static_cast<unsigned char>(FBuffer[0]) >> 4) == 3;
            FBroker->write(FBuffer.left(at + length));
            FBuffer.remove(0, at + length);
            if (publish && FRandom.bounded(FCutEvery) == 0)
                return Close(true);
        }
    }
    void Close(bool Cut)
    {
        if (FClosed)
            return;
        // One broken line can bring several signals, an error and then disconnected, and abort()
        // may add its own; only the first call counts.
        FClosed = true;
        if (Cut) {
            ++FCuts;
            // Pushes out the PUBLISH that led to the cut, which abort() would otherwise discard
            // from the write queue.
            FBroker->flush();
        }
        FClient->abort();
        FBroker->abort();
        deleteLater();
    }

    QTcpSocket* FClient;
    QPointer<QTcpSocket> FBroker;
    QByteArray FBuffer;
    QRandomGenerator& FRandom;
    int FCutEvery;
    int& FCuts;
    bool FClosed = false;
};

TOptions ParseOptions(const QStringList& Args)
{
    TOptions o;
    o.Match = QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/ludrim-match")).absoluteFilePath();
    // Steps through pairs of name and value; an unknown name is skipped along with its value. A
    // value that is no number becomes 0 before clamping, so "--size abc" gives 5.
    for (int k = 1; k + 1 < Args.size(); k += 2) {
        const QString& name = Args[k];
        const QString& value = Args[k + 1];
        if (name == QLatin1String("--games"))
            o.Games = std::clamp(value.toInt(), 1, 10000);
        else if (name == QLatin1String("--size"))
            o.Size = std::clamp(value.toInt(), 5, 12);
        else if (name == QLatin1String("--cut-every"))
            o.CutEvery = std::clamp(value.toInt(), 1, 100000);
        else if (name == QLatin1String("--seed"))
            o.Seed = value.toUInt();
        else if (name == QLatin1String("--timeout"))
            o.TimeoutSeconds = std::clamp(value.toInt(), 1, 7200);
        else if (name == QLatin1String("--match"))
            o.Match = value;
    }
    return o;
}

// Runs one mosquitto process at a time; FProcess is null while none is held. Start can follow Stop
// on the same port, which the restart relies on, and the configuration is written anew in the same
// folder.
class TBroker {
public:
    bool Start(quint16 Port)
    {
        QFile conf(FDir.filePath(QStringLiteral("mosquitto.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        // Without persistence a restarted broker has lost its sessions and retained messages, so
        // the restart tests more than a cut line does.
        conf.write("listener " + QByteArray::number(Port) + " 127.0.0.1\nallow_anonymous true\npersistence false\n"
                   "set_tcp_nodelay true\n");
        conf.close();
        FProcess = std::make_unique<QProcess>();
        FProcess->start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), conf.fileName()});
        if (!FProcess->waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        // A started process need not be listening yet. Connections are tried for up to 5 s, and
        // the first one accepted shows that clients can come.
        while (clock.elapsed() < 5000) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, Port);
            if (s.waitForConnected(100))
                return true;
        }
        return false;
    }
    void Stop()
    {
        if (!FProcess)
            return;
        // Asks first and kills only if the broker is still there after 3 s. The reset makes a
        // further Stop, such as the destructor's, do nothing.
        FProcess->terminate();
        if (!FProcess->waitForFinished(3000)) {
            FProcess->kill();
            FProcess->waitForFinished(2000);
        }
        FProcess.reset();
    }
    ~TBroker() { Stop(); }

private:
    QTemporaryDir FDir;
    std::unique_ptr<QProcess> FProcess;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const TOptions o = ParseOptions(app.arguments());
    QRandomGenerator random(o.Seed);
    QElapsedTimer clock;
    clock.start();

    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // The system picks the free port, and the probe must let go of it before the broker can listen
    // there. The number stays fixed for the run, since new lines use it after the restart as well.
    const quint16 brokerPort = probe.serverPort();
    probe.close();
    TBroker broker;
    if (!broker.Start(brokerPort)) {
        std::fprintf(stderr, "bench_relay_soak: mosquitto does not start\n");
        return 2;
    }
    int cuts = 0, restarts = 0;
    QTcpServer lines;
    lines.listen(QHostAddress::LocalHost);
    QObject::connect(&lines, &QTcpServer::newConnection, [&] {
        while (lines.hasPendingConnections())
            new TLine(lines.nextPendingConnection(), brokerPort, random, o.CutEvery, cuts, &lines);
    });
    const QStringList relay = {QStringLiteral("--broker"), QStringLiteral("127.0.0.1:%1").arg(lines.serverPort())};

    QProcess host, joiner;
    host.start(o.Match, relay + QStringList{QStringLiteral("--host"), QStringLiteral("--size"), QString::number(o.Size),
                                            QStringLiteral("--boards"), QString::number(o.Games), QStringLiteral("--seed"),
                                            QString::number(o.Seed), QStringLiteral("--wait"), QStringLiteral("30")});
    QByteArray hostOut;
    QString code;
    QElapsedTimer wait;
    wait.start();
    // Waiting on the process itself would stall the lines that carry the host's traffic. The
    // output is gathered because the code may come in a later piece, and ReadSide needs all of it
    // at the end.
    while (code.isEmpty() && wait.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50); // the lines run on this loop
        hostOut += host.readAllStandardOutput();
        const auto m = QRegularExpression(QStringLiteral("code: (\\S+)")).match(QString::fromUtf8(hostOut));
        if (m.hasMatch())
            code = m.captured(1);
    }
    if (code.isEmpty()) {
        std::fprintf(stderr, "bench_relay_soak: the host offered no code\n%s", host.readAllStandardError().constData());
        host.kill();
        return 2;
    }
    joiner.start(o.Match, relay + QStringList{QStringLiteral("--join"), code, QStringLiteral("--wait"), QStringLiteral("30")});

    // The broker goes down once the host has finished half the games, and comes back 0.5 s later.
    QObject::connect(&host, &QProcess::readyReadStandardOutput, [&] {
        hostOut += host.readAllStandardOutput();
        // The newline in the pattern counts only lines that begin with "game ". The half is
        // rounded down: 5 games give 2, and a single game gives 0, so the next output already
        // triggers the restart.
        if (restarts == 0 && hostOut.count("\ngame ") >= o.Games / 2) {
            ++restarts;
            broker.Stop();
            // A timer rather than a sleep, so the lines keep running during the pause and the
            // clients meet a broker that is really gone.
            QTimer::singleShot(500, [&] {
                if (!broker.Start(brokerPort))
                    std::fprintf(stderr, "bench_relay_soak: mosquitto does not start again\n");
            });
        }
    });
    int finished = 0;
    for (QProcess* p : {&host, &joiner})
        QObject::connect(p, &QProcess::finished, [&] {
            if (++finished == 2)
                app.quit();
        });
    bool timedOut = false;
    QTimer::singleShot(o.TimeoutSeconds * 1000, [&] {
        timedOut = true;
        host.kill();
        joiner.kill();
    });
    if (finished < 2)
        app.exec();
    host.waitForFinished(5000);
    joiner.waitForFinished(5000);
    broker.Stop();

    // The handler above has already taken most of the host's output, so what is left in the
    // process is added to it; the joiner's was never read before.
    const TSide h = ReadSide(hostOut + host.readAllStandardOutput());
    const TSide j = ReadSide(joiner.readAllStandardOutput());
    int mismatches = int(std::abs(h.Games.size() - j.Games.size()));
    for (qsizetype k = 0; k < std::min(h.Games.size(), j.Games.size()); ++k)
        mismatches += h.Games[k] != j.Games[k] ? 1 : 0;
    const auto played = std::min(h.Games.size(), j.Games.size());
    std::printf("games finished: %d of %d (%d x %d boards)%s\n", int(played), o.Games, o.Size, o.Size,
                timedOut ? ", stopped by the time limit" : "");
    std::printf("line cuts: %d  broker restarts: %d  resumes: host %d, joiner %d\n", cuts, restarts, h.Resumes, j.Resumes);
    std::printf("games that differ between the two sides: %d\n", mismatches);
    std::printf("move round trip through the broker (cuts included): host %.3f ms, joiner %.3f ms\n", h.RoundTripMs,
                j.RoundTripMs);
    std::printf("host: %s\njoiner: %s\n", qPrintable(h.Last), qPrintable(j.Last));
    std::printf("time: %.1f s\n", clock.elapsed() / 1000.0);
    const QByteArray errors = host.readAllStandardError() + joiner.readAllStandardError();
    // If the text was shortened, its first line is probably broken and is dropped. With no newline
    // in it indexOf gives -1, so mid(0) keeps everything.
    QByteArray tail = errors.right(1500);
    if (tail.size() < errors.size())
        tail = tail.mid(tail.indexOf('\n') + 1); // from a whole line
    std::fprintf(stderr, "%s", tail.constData());
    // A run without the broker restart fails even if all games agree, because it has not tested
    // what it is for. Both processes must also have ended with code 0.
    return played == o.Games && mismatches == 0 && restarts == 1 && !timedOut && host.exitCode() == 0 &&
                   joiner.exitCode() == 0
               ? 0
               : 1;
}
