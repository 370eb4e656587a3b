// The network game: reading and writing messages, and a move's round trip between two games on
// the event loop (a host move and the joiner's reply per iteration), over 127.0.0.1 directly and
// through a local Mosquitto broker.
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"
#include "net/LudrimNetGameUn.h"
#include "net/LudrimRelayUn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

TLudrimNetMessage LongStart()
{
    TLudrimNetMessage m;
    m.Type = TLudrimNetType::Start;
    m.Name = QStringLiteral("Player One");
    m.Position = LudrimGenerateBoard(12, 5);
    TLudrimPosition p = m.Position;
    while (!p.IsOver()) {
        const int i = LudrimClassicChoice(p);
        m.Record.push_back({p.Mover(), i, p.Cell(p.LineCol(i), p.LineRow(i))});
        p.Make(i);
    }
    return m;
}

void BM_ReadStartWithWholeRecord12x12(benchmark::State& state)
{
    const QByteArray wire = LudrimNetEncode(LongStart());
    for (auto _ : state)
        benchmark::DoNotOptimize(LudrimNetRead(wire));
    state.counters["bytes"] = double(wire.size());
}
BENCHMARK(BM_ReadStartWithWholeRecord12x12);

void BM_WriteAndReadMove(benchmark::State& state)
{
    TLudrimNetMessage m;
    m.Type = TLudrimNetType::Move;
    m.Number = 40, m.Index = 7, m.Value = -3;
    for (auto _ : state)
        benchmark::DoNotOptimize(LudrimNetRead(LudrimNetEncode(m)));
}
BENCHMARK(BM_WriteAndReadMove);

bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// A host move and the joiner's reply per iteration, between two connected games; a finished game
// is followed by a new one (the host offers, the joiner accepts).
void RoundTrips(benchmark::State& state, TLudrimNetGame& host, TLudrimNetGame& joiner)
{
    if (!WaitFor([&] { return host.IsConnected() && joiner.IsConnected(); }))
        return state.SkipWithError("no connection");
    for (auto _ : state) {
        if (host.IsOver() || joiner.IsOver()) {
            state.PauseTiming();
            host.Offer(12); // the joiner accepts, the host makes the next board
            WaitFor([&] { return host.IsConnected() && joiner.IsConnected() && joiner.Record().empty(); });
            state.ResumeTiming();
        }
        const std::size_t before = host.Record().size();
        host.PlayMove(host.Position().LegalMoves()[0]);
        if (!WaitFor([&] { return joiner.IsLocalTurn() || joiner.IsOver(); }))
            return state.SkipWithError("the move did not arrive");
        if (!joiner.IsOver())
            joiner.PlayMove(joiner.Position().LegalMoves()[0]);
        if (!WaitFor([&] { return host.Record().size() == joiner.Record().size() && host.Record().size() > before; }))
            return state.SkipWithError("the reply did not arrive");
    }
    host.Leave();
    joiner.Leave();
}

struct TBenchPair {
    TLudrimNetGame Host{QStringLiteral("host")};
    TLudrimNetGame Joiner{QStringLiteral("joiner")};
    std::uint32_t Seed = 1;
    TBenchPair()
    {
        Host.SetBoardMaker([this](int side) { return LudrimGenerateBoard(side, ++Seed); });
        QObject::connect(&Joiner, &TLudrimNetGame::OfferReceived, [this] { Joiner.AnswerOffer(true); });
        Host.SetGame(LudrimGenerateBoard(12, Seed), 0);
    }
};

void BM_MoveRoundTripLoopback(benchmark::State& state)
{
    TBenchPair pair;
    if (!pair.Host.Host(0, QStringLiteral("123456"), QHostAddress::LocalHost))
        return state.SkipWithError("cannot listen on 127.0.0.1");
    pair.Joiner.Join(QStringLiteral("127.0.0.1"), pair.Host.Port(), QStringLiteral("123456"));
    RoundTrips(state, pair.Host, pair.Joiner);
}
BENCHMARK(BM_MoveRoundTripLoopback)->Unit(benchmark::kMicrosecond);

// The same through a Mosquitto broker started here on 127.0.0.1 (plain, no TLS), each game with
// its own end of the relay: the move goes host -> broker -> joiner, the reply back the same way.
void BM_MoveRoundTripThroughLocalBroker(benchmark::State& state)
{
    QTemporaryDir dir;
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    QFile conf(dir.filePath(QStringLiteral("mosquitto.conf")));
    if (!conf.open(QIODevice::WriteOnly))
        return state.SkipWithError("no temporary folder");
    conf.write("listener " + QByteArray::number(port) + " 127.0.0.1\nallow_anonymous true\npersistence false\nset_tcp_nodelay true\n");
    conf.close();
    QProcess broker;
    broker.start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), conf.fileName()});
    if (!broker.waitForStarted(5000))
        return state.SkipWithError("mosquitto does not start");
    QThread::msleep(300);
    {
        TLudrimRelaySettings settings;
        settings.Host = QStringLiteral("127.0.0.1");
        settings.Port = port;
        settings.Tls = false;
        TBenchPair pair;
        TLudrimRelayHost hostEnd(settings);
        QObject::connect(&hostEnd, &TLudrimRelayHost::Offered, [&](const QString& code) {
            auto* joinerEnd = new TLudrimRelayJoiner(settings, code, &hostEnd);
            QObject::connect(joinerEnd, &TLudrimRelayEnd::Paired,
                             [&, joinerEnd] { pair.Joiner.JoinThrough(joinerEnd->Dial(), joinerEnd->HelloCode()); });
            joinerEnd->Start();
        });
        QObject::connect(&hostEnd, &TLudrimRelayEnd::Paired,
                         [&] { pair.Host.HostThrough(hostEnd.Door(), hostEnd.HelloCode()); });
        if (!hostEnd.Start())
            return state.SkipWithError("the broker cannot be reached");
        RoundTrips(state, pair.Host, pair.Joiner);
    }
    broker.terminate(); // by its own process id
    broker.waitForFinished(3000);
}
BENCHMARK(BM_MoveRoundTripThroughLocalBroker)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
