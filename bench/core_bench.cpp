// The game core's costs without a window: a move made and taken back, the classic choice, and a
// whole game between two classic players, on the largest and the smallest board.
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"

#include <benchmark/benchmark.h>

namespace {

// A 12 x 12 board some moves into a game, so both lines hold taken cells.
TLudrimPosition MidGame12()
{
    TLudrimPosition p = LudrimGenerateBoard(12, 20261215u);
    for (int n = 0; n < 20 && !p.IsOver(); ++n)
        p.Make(LudrimClassicChoice(p));
    return p;
}

void BM_CoreMakeUnmake12x12(benchmark::State& state)
{
    TLudrimPosition p = MidGame12();
    const TLudrimMoveList moves = p.LegalMoves();
    int k = 0;
    for (auto _ : state) {
        const TLudrimUndo undo = p.Make(moves[k]);
        benchmark::DoNotOptimize(p);
        p.Unmake(undo);
        k = k + 1 < moves.Count ? k + 1 : 0;
    }
}
BENCHMARK(BM_CoreMakeUnmake12x12);

void BM_CoreLegalMoves12x12(benchmark::State& state)
{
    const TLudrimPosition p = MidGame12();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.LegalMoves());
}
BENCHMARK(BM_CoreLegalMoves12x12);

void BM_CoreClassicChoice12x12(benchmark::State& state)
{
    // The full board of a new game, as the on-screen choice benchmark uses.
    const TLudrimPosition p = LudrimGenerateBoard(12, 4242u);
    TLudrimGains gains{};
    for (auto _ : state)
        benchmark::DoNotOptimize(LudrimClassicChoice(p, gains));
}
BENCHMARK(BM_CoreClassicChoice12x12);

void BM_CoreClassicGame(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    std::uint32_t seed = 1;
    int moves = 0;
    for (auto _ : state) {
        TLudrimPosition p = LudrimGenerateBoard(side, seed++);
        while (!p.IsOver())
            p.Make(LudrimClassicChoice(p));
        moves += p.MovesMade();
        benchmark::DoNotOptimize(p);
    }
    state.counters["moves_per_game"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CoreClassicGame)->Arg(5)->Arg(12)->Unit(benchmark::kMicrosecond);

} // namespace
