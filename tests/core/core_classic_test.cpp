// The classic choice on the core: gains, the two passes and the tie rule, for both players.
#include "core/LudrimClassicUn.h"
#include "tests/core/choice_cases.h"
#include "tests/core/core_fixture.h"

#include <gtest/gtest.h>

using namespace coretest;

using namespace choicecases;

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
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(gains[kGainIndex[k]], c.gains[k]) << kGainIndex[k];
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
