// The classic choice on the core: gains, the two passes and the tie rule, for both players.
#include "core/LudrimClassicUn.h"
#include "tests/core/core_fixture.h"

#include <gtest/gtest.h>

using namespace coretest;

namespace {

// Row 0: "05", "05", "<?>", "--", "01"; below it columns 0, 1 and 4 hold the given top cells,
// everything else is taken.
Rows ChoiceBoard(const char* below0, const char* below1, const char* below4)
{
    Rows rows(5, std::vector<std::string>(5, "--"));
    rows[0] = {"05", "05", "<?>", "--", "01"};
    rows[1][0] = below0;
    rows[1][1] = below1;
    rows[1][4] = below4;
    return rows;
}

struct ChoiceCase {
    const char* name;
    Rows board;
    std::vector<int> gains; // entries 0, 1, 3, 4 (2 is the marker's own)
    int choice;
    std::vector<int> counted; // the candidate lines counted, in order
};

const ChoiceCase kChoiceCases[] = {
    // Equal gains 3 and 3: the higher index wins.
    {"tie", ChoiceBoard("02", "02", "09"), {3, 3, 0, -8}, 1, {0, 1}},
    // Column 4 gains most but would leave no reply: the first pass skips it.
    {"no reply skipped", ChoiceBoard("02", "02", "--"), {3, 3, 0, 101}, 1, {0, 1, 4}},
    // Nothing leaves a reply: the second pass takes the best, the higher index on the tie.
    {"second pass", ChoiceBoard("--", "--", "--"), {105, 105, 0, 101}, 1, {0, 1, 4, 0, 1}},
};

} // namespace

class ClassicChoice : public ::testing::TestWithParam<bool> {};

TEST_P(ClassicChoice, FollowsGainsPassesAndTies)
{
    const bool vertical = GetParam();
    for (const ChoiceCase& c : kChoiceCases) {
        SCOPED_TRACE(c.name);
        // Player 2 sees the same position with rows and columns exchanged.
        const TLudrimPosition p = PositionOf(vertical ? Transposed(c.board) : c.board, vertical ? 1 : 0);
        TLudrimGains gains;
        gains.fill(777);
        std::vector<int> counted;
        EXPECT_EQ(LudrimClassicChoice(p, gains, [&](int i) { counted.push_back(i); }), c.choice);
        EXPECT_EQ(LudrimClassicChoice(p), c.choice);
        const int index[] = {0, 1, 3, 4};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(gains[index[k]], c.gains[k]) << index[k];
        EXPECT_EQ(gains[2], 777); // the marker's own entry is left alone
        EXPECT_EQ(counted, c.counted);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, ClassicChoice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Vertical" : "Horizontal"; });

TEST(ClassicChoiceLines, TakesALinesOnlyCellAndReportsAnEmptyLine)
{
    Rows rows(5, std::vector<std::string>(5, "--"));
    rows[2] = {"--", "<?>", "--", "-09", "--"};
    EXPECT_EQ(LudrimClassicChoice(PositionOf(rows, 0)), 3);
    rows[2][3] = "--";
    EXPECT_EQ(LudrimClassicChoice(PositionOf(rows, 0)), -1);
}
