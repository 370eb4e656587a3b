// Painting the board: a whole 12 x 12 board into the back buffer, and one cell drawn and
// flushed to the screen the way every move's cell writes do it.
#include "grid/GameGridUn.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A 12 x 12 board as a game leaves it: values, taken cells, the marker and a highlighted line.
std::unique_ptr<TCustomGameGrid> GameBoard(QWidget* owner)
{
    auto grid = std::make_unique<TCustomGameGrid>(owner);
    grid->SetHeight(241);
    grid->SetWidth(241);
    grid->SetColCount(12);
    grid->SetRowCount(12);
    grid->SetBorderStyle(bsNone);
    grid->InitCells("00", clSilver, clGray, -1, 0, false, true);
    static const char* const texts[] = {"-9", "-5", "00", "3", "7", "10", "15", "--", "-1", "9", "4", "-3"};
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r) {
            grid->SetCellText(c, r, texts[(c * 5 + r * 7) % 12]);
            grid->SetCellFontColour(c, r, (c + r) % 2 ? clBlue : clRed);
            if (r == 4)
                grid->SetCellColour(c, r, clAqua);
        }
    grid->SetCellText(6, 4, "<?>");
    grid->Paint(); // lays out the geometry and fits the font once
    return grid;
}

void BM_FullPaint12x12(benchmark::State& state)
{
    QWidget owner;
    auto grid = GameBoard(&owner);
    for (auto _ : state) {
        grid->Paint();
        benchmark::DoNotOptimize(grid->Canvas().Image().constBits());
    }
}
BENCHMARK(BM_FullPaint12x12);

void BM_RecalculateAndPaint12x12(benchmark::State& state)
{
    QWidget owner;
    auto grid = GameBoard(&owner);
    for (auto _ : state) {
        grid->SetWidth(241); // asks for the recompute with its font fitting
        grid->Paint();
    }
}
BENCHMARK(BM_RecalculateAndPaint12x12);

void BM_RepaintCellShown(benchmark::State& state)
{
    QWidget owner;
    owner.resize(241, 241);
    auto grid = GameBoard(&owner);
    owner.show();
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        grid->SetCellColour(6, 4, (++i % 2) ? clRed : clYellow); // one flash tick
    }
}
BENCHMARK(BM_RepaintCellShown);

} // namespace
