// The searching player's speed: nodes per second, exact 5 x 5 and 6 x 6 solves, Expert's games on
// 6 x 6, a 12 x 12 analysis.
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"
#include "search/LudrimAnalysisUn.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// A fixed depth from a new 12 x 12 board with an empty table each time: the same work every run.
void BM_SearchNodesPerSecond(benchmark::State& state)
{
    const TLudrimPosition board = LudrimGenerateBoard(12, 7);
    TLudrimSearch search;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        search.ClearTable();
        state.ResumeTiming();
        nodes += search.Search(board, {.MaxDepth = static_cast<int>(state.range(0)), .TimeMs = 0, .ExactCells = 0}).Nodes;
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
// Processor time, so the rate is that of one core even on a busy machine.
BENCHMARK(BM_SearchNodesPerSecond)->Arg(9)->Unit(benchmark::kMillisecond);

// A whole new board of the side solved to the end from the first move (seed from the argument),
// empty table, one thread.
void SolveNewBoard(benchmark::State& state, int side)
{
    const TLudrimPosition board = LudrimGenerateBoard(side, static_cast<std::uint32_t>(state.range(0)));
    TLudrimSearch search;
    TLudrimSearchResult r;
    for (auto _ : state) {
        state.PauseTiming();
        search.ClearTable();
        state.ResumeTiming();
        r = search.Search(board, {.MaxDepth = 200, .TimeMs = 0, .ExactCells = 0});
    }
    state.counters["exact"] = r.Exact;
    state.counters["nodes"] = static_cast<double>(r.Nodes);
}

void BM_Solve5x5(benchmark::State& state) { SolveNewBoard(state, 5); }
BENCHMARK(BM_Solve5x5)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The work Expert's first move on a 6 x 6 board does.
void BM_Solve6x6(benchmark::State& state) { SolveNewBoard(state, 6); }
BENCHMARK(BM_Solve6x6)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Expert, as it plays (its own time budget, its table kept from move to move), against Classic on
// the 6 x 6 boards of seeds 1 to N, each board from both sides: how many of Expert's moves were
// exact, and the longest time one move took.
void BM_Expert6x6Games(benchmark::State& state)
{
    double moves = 0, exact = 0, longestMs = 0;
    for (auto _ : state) {
        for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(state.range(0)); ++seed)
            for (int expertSide = 0; expertSide < 2; ++expertSide) {
                TLudrimComputer expert(TLudrimLevel::Expert);
                for (TLudrimPosition p = LudrimGenerateBoard(6, seed); !p.IsOver();) {
                    if (p.Mover() != expertSide) {
                        p.Make(LudrimClassicChoice(p));
                        continue;
                    }
                    const auto begun = std::chrono::steady_clock::now();
                    p.Make(expert.Choose(p));
                    longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(
                                                        std::chrono::steady_clock::now() - begun).count());
                    ++moves;
                    exact += expert.LastResult().Exact;
                }
            }
    }
    state.counters["expert_moves"] = moves;
    state.counters["exact_moves"] = exact;
    state.counters["longest_move_ms"] = longestMs;
}
BENCHMARK(BM_Expert6x6Games)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A whole 12 x 12 game of the classic player against itself, every position searched as the
// analysis does, on every core: wall time.
void BM_Analyse12x12Game(benchmark::State& state)
{
    const TLudrimPosition start = LudrimGenerateBoard(12, 11);
    TLudrimMoveRecord record;
    for (TLudrimPosition p = start; !p.IsOver();) {
        const int i = LudrimClassicChoice(p);
        record.push_back({p.Mover(), i, p.Cell(p.LineCol(i), p.LineRow(i))});
        p.Make(i);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LudrimAnalyseGame(start, record));
    state.counters["moves"] = static_cast<double>(record.size());
}
BENCHMARK(BM_Analyse12x12Game)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
