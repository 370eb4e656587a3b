// The engine's costs: the computer's choice with its aqua sweep, whole games between two
// computers, and the processor time of one flash at its real interval.
#include "engine/LudrimUn.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <sys/resource.h>

namespace {

// A shown engine on the offscreen platform, so every cell write really draws.
struct ShownEngine {
    explicit ShownEngine(TLudrimGameSize size)
    {
        window = std::make_unique<QWidget>();
        window->resize(260, 260);
        engine = new TLudrim(window.get());
        engine->Preferences().SetPlayer1Colour(clLime);
        engine->Preferences().SetPlayer2Colour(clFuchsia);
        window->show();
        engine->SetGameSize(size);
        QCoreApplication::processEvents();
    }
    std::unique_ptr<QWidget> window;
    TLudrim* engine = nullptr;
};

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_ComputerChoice12x12(benchmark::State& state)
{
    ShownEngine shown(lgs12x12);
    shown.engine->SetPlayer1Type(ptHuman);
    shown.engine->SetPlayer2Type(ptHuman);
    shown.engine->NewGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(shown.engine->ChooseComputerMove());
}
BENCHMARK(BM_ComputerChoice12x12)->Unit(benchmark::kMicrosecond);

void BM_ComputerGame(benchmark::State& state)
{
    ShownEngine shown(static_cast<TLudrimGameSize>(state.range(0) - 5));
    TLudrim* engine = shown.engine;
    engine->SetPlayer1Type(ptComputer);
    engine->SetPlayer2Type(ptComputer);
    engine->SetFlashInterval(0);
    engine->SetComputerDelay(0);
    int moves = 0;
    for (auto _ : state) {
        engine->NewGame();
        while (engine->IsPlaying())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        moves += engine->TotalMovesMade();
    }
    state.counters["moves_per_game"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ComputerGame)->Arg(5)->Arg(12)->Unit(benchmark::kMillisecond);

// One human move at the real 100 ms flash: wall time about half a second, processor time small.
void BM_FlashCpuAtRealInterval(benchmark::State& state)
{
    ShownEngine shown(lgs8x8);
    TLudrim* engine = shown.engine;
    engine->SetPlayer1Type(ptHuman);
    engine->SetPlayer2Type(ptHuman);
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine->NewGame();
        const int col = (engine->MarkerCol() + 1) % engine->BoardSide();
        state.ResumeTiming();
        const double before = ProcessCpuSeconds();
        engine->ChooseCell(col, engine->MarkerRow());
        cpu += ProcessCpuSeconds() - before;
    }
    state.counters["cpu_ms_per_move"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FlashCpuAtRealInterval)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
