// The analysis: a replay, one search per position, then the verdicts from neighbouring values.
#include "search/LudrimAnalysisUn.h"

#include <algorithm>

namespace {
int PlayerZeroView(int mover, int value) { return mover == 0 ? value : -value; }

// The value in after is the opponent's, so it is subtracted from the cell the played move took.
// With here.Value 6, a played cell of 7 and after.Value 3, PlayedValue is 4 and Lost is 2.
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
    // The played move can come out above the search's own, say 8 against 6; that counts as 0, not
    // -2.
    v.Lost = std::max(0, v.BestValue - v.PlayedValue);
    const int diffBefore = before.Score(0) - before.Score(1);
    // A lead of 2 for player 0 becomes -3 when player 1 takes a 5.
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
        // Strictly greater, so losses of 0, 3, 3 give Mistake 1, and all zeros leave it at -1.
        if (v.Lost > worst) {
            worst = v.Lost;
            a.Mistake = k;
        }
    }
}
} // namespace

TLudrimAnalysis LudrimAnalyseGame(const TLudrimPosition& Start, const TLudrimMoveRecord& Record,
                                  const TLudrimAnalysisOptions& Options, const TLudrimAnalysisProgress& Progress,
                                  const std::atomic<bool>* Cancel)
{
    const std::vector<TLudrimPosition> positions = LudrimReplay(Start, Record);
    const int total = static_cast<int>(positions.size());
    std::vector<TLudrimSearchResult> results(positions.size());
    // Made once outside the loop, so its table carries over between positions.
    TLudrimSearch search;
    for (int k = total - 1; k >= 0; --k) {
        results[k] = search.Search(positions[k], Options.Limits, Cancel);
        // Looked at after the search, since a cancelled one may return an unfinished result that
        // no verdict should use.
        if (Cancel && Cancel->load())
            return {};
        if (Progress)
            Progress(total - k, total);
    }
    TLudrimAnalysis a;
    // The last position has no move of its own and serves only as the final move's after.
    for (int k = 0; k + 1 < total; ++k)
        a.Moves.push_back(VerdictOf(positions[k], Record[k], results[k], results[k + 1]));
    Summarise(a);
    a.Complete = true;
    return a;
}
