// The engine's costs: the computer's choice with its aqua sweep, whole games between two
// computers, the processor time of one flash at its real interval, and the window thread's
// event loop during a game between two searching players.
#include "engine/LudrimUn.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sys/resource.h>
#include <vector>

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

// The computer's choice at every position of whole 12 x 12 games, each with its aqua sweep
// drawn and shown: the slowest choice is the longest the window stands still. The choice is
// played the way the computer's timer plays it (choice, then the move with its flash, cut to
// zero here). Only meaningful on a real display: run it on the X platform (see README).
void BM_ChoiceWholeGames12x12(benchmark::State& state)
{
    ShownEngine shown(lgs12x12);
    TLudrim* engine = shown.engine;
    engine->SetPlayer1Type(ptHuman);
    engine->SetPlayer2Type(ptHuman);
    engine->SetFlashInterval(0);
    std::vector<double> choices;
    for (auto _ : state) {
        engine->NewGame();
        while (engine->IsPlaying()) {
            const auto start = std::chrono::steady_clock::now();
            const int i = engine->ChooseComputerMove();
            choices.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (i < 0)
                break;
            if (engine->CurrentPlayer() == 0)
                engine->ChooseCell(i, engine->MarkerRow());
            else
                engine->ChooseCell(engine->MarkerCol(), i);
        }
    }
    std::sort(choices.begin(), choices.end());
    const auto at = [&](double q) { return choices.empty() ? 0.0 : choices[static_cast<size_t>(q * (choices.size() - 1))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p90_ms"] = at(0.9);
    state.counters["max_ms"] = at(1.0);
    state.counters["choices"] = static_cast<double>(choices.size());
}
BENCHMARK(BM_ChoiceWholeGames12x12)->Iterations(20)->Unit(benchmark::kMillisecond);

// One whole 12 x 12 game between two computers at the real flash and delay: each move costs
// 1.5 s of waiting, and excess_ms_per_move is what the program adds on top. Takes minutes.
void BM_ComputerGameRealTiming12x12(benchmark::State& state)
{
    ShownEngine shown(lgs12x12);
    TLudrim* engine = shown.engine;
    engine->SetPlayer1Type(ptComputer);
    engine->SetPlayer2Type(ptComputer);
    double excess = 0;
    int moves = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        engine->NewGame();
        while (engine->IsPlaying())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        excess += clock.nsecsElapsed() / 1e6 - engine->TotalMovesMade() * 1500.0;
        moves += engine->TotalMovesMade();
    }
    state.counters["moves"] = moves;
    state.counters["excess_ms_per_move"] = moves ? excess / moves : 0.0;
}
BENCHMARK(BM_ComputerGameRealTiming12x12)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// One whole 12 x 12 game between two Expert players at the real flash and delay, their searches on
// the worker thread, while a zero-interval timer measures the window thread's event loop:
// max_gap_ms is its longest stall (one frame is 16 ms). Takes minutes; meaningful under Xvfb.
void BM_ExpertGameEventLoopGap12x12(benchmark::State& state)
{
    ShownEngine shown(lgs12x12);
    TLudrim* engine = shown.engine;
    engine->SetPlayer1Type(ptComputer);
    engine->SetPlayer2Type(ptComputer);
    engine->Preferences().SetPlayer1Level(TLudrimLevel::Expert);
    engine->Preferences().SetPlayer2Level(TLudrimLevel::Expert);
    std::vector<double> gaps;
    QElapsedTimer clock;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        gaps.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
    });
    for (auto _ : state) {
        engine->NewGame();
        clock.start();
        probe.start();
        while (engine->IsPlaying())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        probe.stop();
    }
    std::sort(gaps.begin(), gaps.end());
    state.counters["moves"] = engine->TotalMovesMade();
    state.counters["max_gap_ms"] = gaps.empty() ? 0.0 : gaps.back();
    state.counters["p999_gap_ms"] = gaps.empty() ? 0.0 : gaps[gaps.size() * 999 / 1000];
    state.counters["gaps_over_16ms"] = static_cast<double>(
        gaps.end() - std::upper_bound(gaps.begin(), gaps.end(), 16.0));
}
BENCHMARK(BM_ExpertGameEventLoopGap12x12)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
