// The analysis: a replay, one search per position, then the verdicts from neighbouring values.
#include "search/LudrimAnalysisUn.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// 2^22 entries, 64 MiB: room for what the searches of a whole 12 x 12 game learn.
constexpr int kAnalysisTableBits = 22;

int PlayerZeroView(int mover, int value) { return mover == 0 ? value : -value; }

TLudrimMoveVerdict VerdictOf(const TLudrimPosition& before, const TLudrimRecordedMove& played,
                             const TLudrimSearchResult& here, const TLudrimSearchResult& after)
{
    TLudrimMoveVerdict v;
    v.Played = played;
    v.BestIndex = here.BestMove;
    v.BestCellValue = before.Cell(before.LineCol(here.BestMove), before.LineRow(here.BestMove));
    v.BestValue = here.Value;
    // Searches of neighbouring positions under a time budget need not agree: the search's own
    // move is worth what the search said, and so gives nothing away.
    v.PlayedValue = played.Index == here.BestMove ? here.Value : played.Value - after.Value;
    v.Lost = std::max(0, v.BestValue - v.PlayedValue);
    const int diffBefore = before.Score(0) - before.Score(1);
    v.DiffAfter = diffBefore + PlayerZeroView(played.Mover, played.Value);
    v.BestFinalDiff = diffBefore + PlayerZeroView(played.Mover, here.Value);
    v.Exact = here.Exact && after.Exact;
    return v;
}

void Summarise(TLudrimAnalysis& a)
{
    int worst = 0;
    for (int k = 0; k < static_cast<int>(a.Moves.size()); ++k) {
        const TLudrimMoveVerdict& v = a.Moves[k];
        a.Lost[v.Played.Mover] += v.Lost;
        if (v.Lost > worst) {
            worst = v.Lost;
            a.Mistake = k;
        }
    }
}
} // namespace

TLudrimSearchLimits LudrimAnalysisLimits()
{
    TLudrimSearchLimits limits = LudrimLevelLimits(TLudrimLevel::Expert);
    limits.TimeMs = 0;
    limits.Nodes = 800000;
    return limits;
}

TLudrimAnalysis LudrimAnalyseGame(const TLudrimPosition& Start, const TLudrimMoveRecord& Record,
                                  const TLudrimAnalysisOptions& Options, const TLudrimAnalysisProgress& Progress,
                                  const std::atomic<bool>* Cancel)
{
    const std::vector<TLudrimPosition> positions = LudrimReplay(Start, Record);
    const int total = static_cast<int>(positions.size());
    std::vector<TLudrimSearchResult> results(positions.size());
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int threads = std::clamp(Options.Threads > 0 ? Options.Threads : cores, 1, total);
    const auto cancelled = [Cancel] { return Cancel && Cancel->load(); };

    // Workers take positions from the end of the game backwards; their searches share one table,
    // so a later position's values (exact near the end) serve the earlier positions leading to it.
    const auto table = std::make_shared<TLudrimTable>(kAnalysisTableBits);
    std::atomic<int> next{total - 1};
    std::mutex lock;
    std::condition_variable changed;
    int done = 0;
    const auto work = [&] {
        TLudrimSearch search(table);
        for (int k = next--; k >= 0 && !cancelled(); k = next--) {
            results[static_cast<std::size_t>(k)] = search.Search(positions[static_cast<std::size_t>(k)], Options.Limits, Cancel);
            {
                const std::lock_guard<std::mutex> hold(lock);
                ++done;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(work);

    // Progress is told here, one position at a time; the cancel flag is read at least every 20 ms.
    bool stopped = false;
    for (int told = 0; told < total && !stopped;) {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait_for(hold, std::chrono::milliseconds(20), [&] { return done > told || cancelled(); });
        const int now = done;
        hold.unlock();
        stopped = cancelled();
        while (told < now && !stopped) {
            ++told;
            if (Progress)
                Progress(told, total);
            stopped = cancelled();
        }
    }
    for (std::thread& w : workers)
        w.join();
    if (stopped)
        return {};

    TLudrimAnalysis a;
    for (int k = 0; k + 1 < total; ++k)
        a.Moves.push_back(VerdictOf(positions[k], Record[k], results[k], results[k + 1]));
    Summarise(a);
    a.Complete = true;
    return a;
}
