// The file steps at the end of a run: "Settings.dat" and then "ScoreBrd.dat" rewritten, as the
// preferences window does when it closes. Every rewrite reaches the disk, so the folder lies on
// the disk of the working folder, not in memory.
#include "prefs/SettingsUn.h"
#include "scoreboard/GameBoardScoresUn.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

TLudrimGamePreferences StartPreferences(const std::string& folder)
{
    TLudrimGamePreferences prefs;
    LoadSettings(prefs, folder);
    return prefs;
}

void BM_ExitPathFileWrites(benchmark::State& state)
{
    QTemporaryDir dir(QDir::currentPath() + "/bench-files-XXXXXX");
    const std::string folder = dir.path().toStdString() + "/";
    TLudrimGamePreferences prefs = StartPreferences(folder);
    TGameBoardModel board;
    board.ApplyPreferences(&prefs);
    board.LoadFromFile(folder + "ScoreBrd.dat");
    board.RecordGameResult(lgs7x7, lgrPlayer1Won);
    for (auto _ : state) {
        SaveSettings(prefs, folder);
        board.SaveToFile(folder + "ScoreBrd.dat");
    }
}
BENCHMARK(BM_ExitPathFileWrites)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
