// The search against plain minimax, with and without its table, and stopped from outside.
#include "search/LudrimJobUn.h"
#include "search/LudrimSearchUn.h"
#include "tests/core/core_fixture.h"
#include "tests/search/search_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <thread>

using namespace coretest;
using namespace searchtest;

namespace {

// Taking the "15" hands the opponent the other "15"; the "05" forces the opponent onto "-09".
const Rows kGreedyTrap = {
    {"15", "05", "<?>", "--", "--"},
    {"15", "--", "--", "--", "--"},
    {"--", "-09", "--", "--", "--"},
    {"--", "--", "--", "--", "--"},
    {"--", "--", "--", "--", "--"},
};

// The name labels a failure. The tests search the position or a copy of it and take it to be the
// same afterwards.
struct SearchCase {
    const char* name;
    TLudrimPosition position;
};

// The second case is the first with rows and columns swapped and the other player to move, so both
// sides meet the same choices. The others are part-way through games, which leaves few enough
// cells for plain minimax to finish.
std::vector<SearchCase> SearchCases()
{
    return {
        {"greedy trap", PositionOf(kGreedyTrap, 0)},
        {"greedy trap, player 2", PositionOf(Transposed(kGreedyTrap), 1)},
        {"5x5 after 4 moves", AfterClassicMoves(5, 1, 4)},
        {"5x5 after 3 moves", AfterClassicMoves(5, 77, 3)},
        {"5x5 after 5 moves", AfterClassicMoves(5, 4, 5)},
        {"5x5 after 7 moves", AfterClassicMoves(5, 6, 7)},
        {"6x6 after 15 moves", AfterClassicMoves(6, 3, 15)},
        {"7x7 after 25 moves", AfterClassicMoves(7, 11, 25)},
    };
}

TEST(Search, FindsTheMinimaxValueAndABestMove)
{
    for (const SearchCase& c : SearchCases()) {
        SCOPED_TRACE(c.name);
        // BruteValue plays moves on the position it is given and takes them back, so it needs a
        // copy that can be changed.
        TLudrimPosition p = c.position;
        ASSERT_FALSE(p.IsOver());
        const std::vector<int> best = BruteBestMoves(p);
        TLudrimSearch search;
        const TLudrimSearchResult r = search.Search(p, Unlimited());
        EXPECT_EQ(r.Value, BruteValue(p));
        // Several moves may reach the same value, so any of them is accepted.
        EXPECT_NE(std::find(best.begin(), best.end(), r.BestMove), best.end()) << "move " << r.BestMove;
        EXPECT_TRUE(r.Exact);
        EXPECT_FALSE(r.Stopped);
        // The search must hand the position back as it found it.
        EXPECT_EQ(p, c.position);
    }
}

// Searches on several threads meet in the slots of one small shared table: none is misled.
TEST(Search, SearchesOnThreadsSharingOneTableFindTheMinimaxValues)
{
    const std::vector<SearchCase> cases = SearchCases();
    std::vector<int> expected;
    for (const SearchCase& c : cases) {
        TLudrimPosition p = c.position;
        expected.push_back(BruteValue(p));
    }
    // One small table for all threads, so that they often write over each other's entries.
    const auto table = std::make_shared<TLudrimTable>(8);
    constexpr int kThreads = 3;
    std::vector<int> found[kThreads];
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            TLudrimSearch search(table);
            // With eight cases, thread 1 starts at case 3 and thread 2 at case 6, so different
            // boards are in the table at the same time.
            for (std::size_t k = 0; k < cases.size(); ++k) // each thread in another order
                found[t].push_back(search.Search(cases[(k + t * 3) % cases.size()].position, Unlimited()).Value);
        });
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t)
        for (std::size_t k = 0; k < cases.size(); ++k)
            EXPECT_EQ(found[t][k], expected[(k + t * 3) % cases.size()]) << cases[(k + t * 3) % cases.size()].name;
}

TEST(Search, TheTableChangesNoValue)
{
    TLudrimSearch with(16);
    // Size 0 means no table. The other search keeps its table from case to case, so entries left
    // by earlier boards are put to the test as well.
    TLudrimSearch without(0);
    for (const SearchCase& c : SearchCases()) {
        SCOPED_TRACE(c.name);
        const TLudrimSearchResult a = with.Search(c.position, Unlimited());
        const TLudrimSearchResult b = without.Search(c.position, Unlimited());
        EXPECT_EQ(a.Value, b.Value);
        EXPECT_TRUE(a.Exact && b.Exact);
    }
}

// Guards the key: a table filled on one board must not answer for another board's cells.
TEST(Search, ATableKeptFromAnotherBoardGivesTheSameValues)
{
    TLudrimSearch kept(12); // small, so entries of both boards meet in the same slots
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        const TLudrimPosition p = AfterClassicMoves(5, seed, 3);
        // A new search for each seed starts with an empty table and gives the value the kept one
        // has to match.
        const int fresh = TLudrimSearch(12).Search(p, Unlimited()).Value;
        EXPECT_EQ(kept.Search(p, Unlimited()).Value, fresh) << "seed " << seed;
    }
}

TEST(Search, ADepthLimitStopsAtTheHorizon)
{
    const TLudrimPosition p = PositionOf(kGreedyTrap, 0);
    TLudrimSearch search;
    const TLudrimSearchResult r = search.Search(p, {.MaxDepth = 1, .TimeMs = 0, .ExactCells = 0});
    EXPECT_EQ(r.Depth, 1);
    EXPECT_EQ(r.BestMove, 0); // one ply sees only the "15"
    EXPECT_EQ(r.Value, 15);
    EXPECT_FALSE(r.Exact);
    // Few enough cells: solved to the end whatever the depth limit.
    const TLudrimSearchResult solved = search.Search(p, {.MaxDepth = 1, .TimeMs = 0, .ExactCells = 6});
    // Move 0 gains 15 and then loses the other 15, which comes to 0. Move 1 gains 5 and leaves the
    // opponent nothing but -9, so it is worth 5 + 9 = 14. Four cells hold numbers, which is within
    // the limit of 6.
    EXPECT_EQ(solved.BestMove, 1);
    EXPECT_EQ(solved.Value, 14);
    EXPECT_TRUE(solved.Exact);
}

TEST(Search, AnEndedGameHasNoMove)
{
    Rows rows(5, std::vector<std::string>(5, "--"));
    // The marker's row is empty, so player 1, who is to move, has nothing to take. The game is
    // over although a 9 remains in the marker's column.
    rows[2][2] = "<?>";
    rows[3][2] = "09"; // player 2's line only
    const TLudrimSearchResult r = TLudrimSearch().Search(PositionOf(rows, 0), Unlimited());
    EXPECT_EQ(r.BestMove, -1);
    EXPECT_EQ(r.Value, 0);
}

// Reads the kernel's count of threads in this process, which Linux offers under /proc. The label
// is eight characters long and stoi skips the blanks after it. Without such a line the result is
// -1, and the test of the job below then fails.
int ThreadCount()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0)
            return std::stoi(line.substr(8));
    return -1;
}

TEST(Search, ARaisedCancelFlagStopsAtOnceWithALegalMove)
{
    const TLudrimPosition p = LudrimGenerateBoard(12, 9);
    // Raised before the search begins, so even a search with no time to think has to return a
    // legal move.
    const std::atomic<bool> cancel{true};
    const TLudrimSearchResult r = TLudrimSearch().Search(p, Unlimited(), &cancel);
    EXPECT_TRUE(r.Stopped);
    EXPECT_TRUE(p.IsLegal(r.BestMove));
    // The flag need not be seen at the first position, but the work done before it is noticed has
    // to stay small.
    EXPECT_LE(r.Nodes, 2048u);
}

TEST(Search, CancellingAJobEndsItsThreadAndChangesNothing)
{
    const TLudrimPosition game = LudrimGenerateBoard(12, 4);
    const int threads = ThreadCount();
    TLudrimSearchResult result;
    // Set by the job's thread. Without the wait below, the threads could be counted, or the job
    // cancelled, before the search had been entered.
    std::atomic<std::uint64_t> started{0};
    TLudrimJob job;
    job.Start([&](const std::atomic<bool>& cancel) {
        started = 1;
        result = TLudrimSearch().Search(game, Unlimited(), &cancel);
    });
    while (!started)
        std::this_thread::yield();
    EXPECT_EQ(ThreadCount(), threads + 1);
    // Cancel has to wait for the thread to end: the thread count is checked right after it, and
    // result, a plain variable written by that thread, is read next.
    job.Cancel();
    EXPECT_TRUE(job.Finished());
    EXPECT_EQ(ThreadCount(), threads);
    EXPECT_TRUE(result.Stopped); // a whole 12 x 12 game cannot have been solved meanwhile
    EXPECT_TRUE(game.IsLegal(result.BestMove));
    // The same side and seed give the same board, so a newly generated one serves as the untouched
    // original.
    EXPECT_EQ(game, LudrimGenerateBoard(12, 4));
}

TEST(Search, ATimeBudgetEndsTheSearch)
{
    const TLudrimSearchResult r =
        TLudrimSearch().Search(LudrimGenerateBoard(12, 2), {.MaxDepth = 200, .TimeMs = 20, .ExactCells = 0});
    EXPECT_TRUE(r.Stopped);
    // Even 20 ms on a full 12 x 12 board must leave time for one finished iteration.
    EXPECT_GE(r.Depth, 1);
}

// A count of positions ends the deepening after a whole iteration: the same search every time,
// however long it takes.
TEST(Search, ANodeBudgetEndsTheDeepeningAtAWholeIteration)
{
    const TLudrimPosition board = LudrimGenerateBoard(12, 2);
    const TLudrimSearchLimits limits{.MaxDepth = 200, .TimeMs = 0, .ExactCells = 0, .Nodes = 20000};
    const TLudrimSearchResult r = TLudrimSearch().Search(board, limits);
    EXPECT_FALSE(r.Stopped);
    // The budget may be overrun, because the iteration that crosses it is still finished; that is
    // also why Stopped stays false.
    EXPECT_GE(r.Nodes, limits.Nodes);
    // One level less without a node budget repeats the work up to the last iteration. If that
    // already took 20000 positions, the last one should not have begun.
    const TLudrimSearchResult shallower =
        TLudrimSearch().Search(board, {.MaxDepth = r.Depth - 1, .TimeMs = 0, .ExactCells = 0});
    EXPECT_LT(shallower.Nodes, limits.Nodes) << "the last iteration began under the budget";
    // A new search again, so no table entries are left over to change the count of positions.
    const TLudrimSearchResult again = TLudrimSearch().Search(board, limits);
    EXPECT_EQ(again.Depth, r.Depth);
    EXPECT_EQ(again.Value, r.Value);
    EXPECT_EQ(again.BestMove, r.BestMove);
    EXPECT_EQ(again.Nodes, r.Nodes);
}

} // namespace
