// The analysis of a short game: its figures agree with minimax and with each other.
#include "search/LudrimAnalysisUn.h"
#include "tests/search/search_fixture.h"

#include <gtest/gtest.h>

using namespace searchtest;

namespace {

// Replaying record from start leads to end. The start is already a few moves into a game, so the
// scores there need not be zero.
struct Game {
    TLudrimPosition start;
    TLudrimMoveRecord record;
    TLudrimPosition end;
};

// Classic plays the rest of a 5 x 5 board from a few moves in: a game with mistakes in it.
Game ClassicGame(std::uint32_t seed)
{
    Game g{AfterClassicMoves(5, seed, 4), {}, TLudrimPosition(5)};
    g.end = g.start;
    while (!g.end.IsOver()) {
        const int i = LudrimClassicChoice(g.end);
        // Recorded before Make, which takes the cell and passes the turn. A move is an index along
        // the mover's line; LineCol and LineRow turn it into the cell whose value is stored.
        g.record.push_back({g.end.Mover(), i, g.end.Cell(g.end.LineCol(i), g.end.LineRow(i))});
        g.end.Make(i);
    }
    return g;
}

// The depth limit of 200 is beyond any 5 x 5 game, which has at most 25 cells to take, so the
// searches reach the end.
TLudrimAnalysisOptions Exact() { return {.Limits = Unlimited()}; }

TEST(Analysis, EveryMoveIsMeasuredAgainstMinimax)
{
    // Pairs different seeds with one, two and three threads: the verdicts must match minimax
    // whatever the number of threads.
    for (const auto& [seed, threads] : {std::pair{1u, 1}, {5u, 2}, {12u, 3}}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << threads << " threads");
        const Game g = ClassicGame(seed);
        TLudrimAnalysisOptions options = Exact();
        options.Threads = threads;
        const TLudrimAnalysis a = LudrimAnalyseGame(g.start, g.record, options);
        ASSERT_TRUE(a.Complete);
        ASSERT_EQ(a.Moves.size(), g.record.size());
        // Follows the game alongside the verdicts. BestValue belongs to the position before move
        // k, so it is compared before Make, and DiffAfter after it.
        TLudrimPosition p = g.start;
        for (std::size_t k = 0; k < a.Moves.size(); ++k) {
            const TLudrimMoveVerdict& v = a.Moves[k];
            EXPECT_EQ(v.BestValue, BruteValue(p)) << "move " << k;
            EXPECT_EQ(v.Lost, v.BestValue - v.PlayedValue) << "move " << k;
            EXPECT_GE(v.Lost, 0);
            EXPECT_TRUE(v.Exact);
            p.Make(v.Played.Index);
            // Always player 0 less player 1, unlike BestValue, which is seen from the mover's
            // side.
            EXPECT_EQ(v.DiffAfter, p.Score(0) - p.Score(1));
        }
    }
}

TEST(Analysis, TotalsAndTheBiggestMistakeAddUp)
{
    const Game g = ClassicGame(5);
    const TLudrimAnalysis a = LudrimAnalyseGame(g.start, g.record, Exact());
    ASSERT_TRUE(a.Complete);
    int lost[2] = {0, 0};
    int worst = 0;
    for (const TLudrimMoveVerdict& v : a.Moves) {
        lost[v.Played.Mover] += v.Lost;
        worst = std::max(worst, v.Lost);
    }
    EXPECT_EQ(a.Lost[0], lost[0]);
    EXPECT_EQ(a.Lost[1], lost[1]);
    // With no mistake in the game the checks on Mistake would prove nothing.
    ASSERT_GT(worst, 0) << "the game needs a mistake to show one";
    ASSERT_GE(a.Mistake, 0);
    EXPECT_EQ(a.Moves[a.Mistake].Lost, worst);
    // Best play from the start, less what each side gave away, is the final difference.
    const int start = a.Moves.front().BestFinalDiff;
    // Player 0's losses lower the difference and player 1's raise it: a start of 6 with 5 and 2
    // given away ends at 6 - 5 + 2 = 3.
    EXPECT_EQ(start - a.Lost[0] + a.Lost[1], g.end.Score(0) - g.end.Score(1));
}

TEST(Analysis, ReportsProgressAndStopsWhenCancelled)
{
    const Game g = ClassicGame(1);
    std::vector<int> done;
    LudrimAnalyseGame(g.start, g.record, Exact(), [&](int d, int total) {
        // One report more than there are moves, so the last value reported is the size of the
        // record plus one.
        EXPECT_EQ(total, static_cast<int>(g.record.size()) + 1);
        done.push_back(d);
    });
    ASSERT_EQ(done.size(), g.record.size() + 1);
    EXPECT_EQ(done.back(), static_cast<int>(done.size()));

    std::atomic<bool> cancel{false};
    int calls = 0;
    // The flag goes up inside the first report. No second report may follow, and the verdicts come
    // back empty instead of half filled.
    const TLudrimAnalysis a = LudrimAnalyseGame(g.start, g.record, Exact(), [&](int, int) {
        ++calls;
        cancel = true;
    }, &cancel);
    EXPECT_FALSE(a.Complete);
    EXPECT_TRUE(a.Moves.empty());
    EXPECT_EQ(calls, 1);
}

// Guards the verdict of a move the search itself picks: under a time budget the searches of
// neighbouring positions reach different depths and their values need not agree, yet that move
// gives nothing away.
TEST(Analysis, TheSearchsOwnMoveLosesNothingWhenTheValuesAreEstimates)
{
    const TLudrimAnalysisOptions budget{.Limits = {.MaxDepth = 64, .TimeMs = 5, .ExactCells = 0}};
    Game g{AfterClassicMoves(10, 3, 2), {}, TLudrimPosition(10)};
    g.end = g.start;
    // Nothing here tests for the end of the game, so the board and seed must allow 40 further
    // moves.
    for (int k = 0; k < 40; ++k) {
        const int i = LudrimClassicChoice(g.end);
        g.record.push_back({g.end.Mover(), i, g.end.Cell(g.end.LineCol(i), g.end.LineRow(i))});
        g.end.Make(i);
    }
    const TLudrimAnalysis a = LudrimAnalyseGame(g.start, g.record, budget);
    int same = 0;
    for (std::size_t k = 0; k < a.Moves.size(); ++k) {
        const TLudrimMoveVerdict& v = a.Moves[k];
        // Where the played move is not the search's own, the values are estimates and nothing is
        // claimed about them.
        if (v.Played.Index != v.BestIndex)
            continue;
        ++same;
        EXPECT_EQ(v.Lost, 0) << "move " << k;
        EXPECT_EQ(v.PlayedValue, v.BestValue) << "move " << k;
    }
    // Keeps the loop from passing without having compared more than a handful of moves.
    EXPECT_GT(same, 5);
}

TEST(Analysis, ARecordThatDoesNotFitIsRefused)
{
    const Game g = ClassicGame(1);
    struct Bad {
        const char* name;
        std::size_t at;
        TLudrimRecordedMove move;
    };
    const TLudrimRecordedMove second = g.record.at(1);
    // Each case spoils the valid second move in one way. Index 7 is past a line of five. In the
    // last case the first move ran along one line and left the marker's other coordinate as it
    // was, so the start position still gives the index of the marker's cell for the second mover.
    const Bad cases[] = {
        {"wrong mover", 1, {1 - second.Mover, second.Index, second.Value}},
        {"wrong value", 1, {second.Mover, second.Index, second.Value + 1}},
        {"off the line", 1, {second.Mover, 7, second.Value}},
        {"the marker's own cell", 1, {second.Mover, g.start.Mover() == 0 ? g.start.MarkerRow() : g.start.MarkerCol(), 0}},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.name);
        // A fresh copy for each case, so one spoiled move does not carry over into the next.
        TLudrimMoveRecord record = g.record;
        record[b.at] = b.move;
        EXPECT_THROW(LudrimAnalyseGame(g.start, record, Exact()), ELudrimRecordError);
    }
}

} // namespace
