// The network game: reading and writing messages, and a move's round trip between two games over
// 127.0.0.1 on the event loop (a host move and the joiner's reply per iteration).
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"
#include "net/LudrimNetGameUn.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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

void BM_MoveRoundTripLoopback(benchmark::State& state)
{
    TLudrimNetGame host(QStringLiteral("host")), joiner(QStringLiteral("joiner"));
    std::uint32_t seed = 1;
    host.SetBoardMaker([&seed](int side) { return LudrimGenerateBoard(side, ++seed); });
    QObject::connect(&joiner, &TLudrimNetGame::OfferReceived, [&joiner] { joiner.AnswerOffer(true); });
    host.SetGame(LudrimGenerateBoard(12, seed), 0);
    if (!host.Host(0, QStringLiteral("123456"), QHostAddress::LocalHost))
        return state.SkipWithError("cannot listen on 127.0.0.1");
    joiner.Join(QStringLiteral("127.0.0.1"), host.Port(), QStringLiteral("123456"));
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
BENCHMARK(BM_MoveRoundTripLoopback)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
