// The computer's choice: gains, the two passes and the tie rule, for both players.
#include "tests/core/choice_cases.h"
#include "tests/engine/engine_fixture.h"

using namespace enginetest;
using Rows = std::vector<std::vector<std::string>>;

using namespace choicecases;

// The parameter tells which player chooses: false is player 1, moving along a row, and true is
// player 2, moving along a column.
class ComputerChoice : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ComputerChoice, FollowsGainsPassesAndTies)
{
    const bool vertical = GetParam();
    Engine->SetGameSize(lgs5x5);
    for (const ChoiceCase& c : kChoiceCases) {
        SCOPED_TRACE(c.name);
        // Player 2 sees the same position with rows and columns exchanged.
        SetPosition(vertical ? Transposed(c.board) : c.board, vertical ? 1 : 0);
        // The choice is an index along the mover's line, a column for player 1 and a row for
        // player 2, so the transposed board must give the same number.
        EXPECT_EQ(Engine->ChooseComputerMove(), c.choice);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Engine->MoveGains().GetItem(kGainIndex[k]), c.gains[k]) << kGainIndex[k];
        // Every count over a candidate's line blinks its cells aqua and leaves them as they were.
        bool sawAqua = false;
        // SetPosition empties Draws for each case, so an aqua fill found here comes from this
        // choice.
        for (const auto& d : Engine->Draws)
            sawAqua = sawAqua || d.Fill == clAqua;
        EXPECT_TRUE(sawAqua);
        EXPECT_EQ(Engine->GetCellColour(vertical ? 0 : 1, vertical ? 1 : 0), clSilver);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPlayers, ComputerChoice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Vertical" : "Horizontal"; });

TEST_F(EngineTest, ComputerTakesALinesOnlyCellAndReportsAnEmptyLine)
{
    Engine->SetGameSize(lgs5x5);
    Rows rows(5, std::vector<std::string>(5, "--"));
    rows[2] = {"--", "<?>", "--", "-09", "--"};
    SetPosition(rows, 0);
    // The only cell left costs 9 points, yet it must be chosen: passing is not possible. The
    // result 3 is its column.
    EXPECT_EQ(Engine->ChooseComputerMove(), 3);
    rows[2][3] = "--";
    SetPosition(rows, 0);
    // With that cell taken too the line is empty, and -1 stands for no choice.
    EXPECT_EQ(Engine->ChooseComputerMove(), -1);
}

TEST_F(EngineTest, CountAvailableInLineBlinksEachCellAqua)
{
    Engine->SetGameSize(lgs5x5);
    Rows rows(5, std::vector<std::string>(5, "01"));
    rows[0] = {"<?>", "--", "02", "--", "03"};
    SetPosition(rows, 0);
    // Starts at cell (0, 0) and steps one column at a time. Of the five cells only "02" and "03"
    // count; the marker and the two taken cells do not.
    EXPECT_EQ(Engine->CountAvailableInLine(0, 0, 1, 0), 2);
    std::vector<std::pair<int, TColor>> seen;
    for (const auto& d : Engine->Draws)
        seen.push_back({d.Col, d.Fill});
    const TColor before[] = {clSilver, clGray, clSilver, clGray, clSilver};
    // All five cells are drawn twice, counted or not: entry 2 * c is the aqua blink and entry 2 *
    // c + 1 the cell's former colour.
    ASSERT_EQ(seen.size(), 10u);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(seen[2 * c], std::make_pair(c, clAqua));
        EXPECT_EQ(seen[2 * c + 1], std::make_pair(c, before[c]));
    }
}

// The gains list keeps its 12 entries when the board shrinks to side 5, so the choice must not run
// into the unused tail: it has to stay below 5.
TEST_F(EngineTest, MoveGainsNeverShrink)
{
    Engine->SetGameSize(lgs12x12);
    EXPECT_EQ(Engine->MoveGains().Count(), 12);
    Engine->SetGameSize(lgs5x5);
    EXPECT_EQ(Engine->MoveGains().Count(), 12);
    Engine->NewGame();
    Engine->SetCurrentPlayer(0);
    const int choice = Engine->ChooseComputerMove();
    EXPECT_GE(choice, 0);
    EXPECT_LT(choice, 5);
}

TEST_F(EngineTest, ComputersTurnOnTheBoardIsClassicsChoiceWithItsSweepAndGains)
{
    Engine->Preferences().SetPlayer2Level(TLudrimLevel::Classic);
    Engine->SetPlayer2Type(ptComputer);
    Engine->SetGameSize(lgs5x5);
    Engine->NewGame();
    Engine->MakeMove(Engine->Position().LegalMoves()[0]);
    ASSERT_EQ(Engine->TotalMovesMade(), 1);
    // Copied before the event loop runs again, so it is the very position the computer will choose
    // from.
    const TLudrimPosition before = Engine->Position();
    TLudrimGains gains{};
    const int expected = LudrimClassicChoice(before, gains);
    // Drops the fills of the person's move, so the aqua count below belongs to what follows it.
    Engine->Draws.clear();
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->TotalMovesMade() == 2 && !Engine->MoveRunning(); }));
    EXPECT_EQ(Engine->MoveRecord().back().Index, expected);
    // Each candidate's line was counted on the board, not only the end check's one line.
    int aqua = 0;
    for (const auto& d : Engine->Draws)
        aqua += d.Fill == clAqua;
    // Counting one line blinks each of its 5 cells once, so more than 5 aqua fills prove that more
    // than one line was counted.
    EXPECT_GT(aqua, Engine->BoardSide());
    for (int i = 0; i < Engine->BoardSide(); ++i) {
        // Player 2 chooses a row in the marker's column, and the marker's own row is no candidate,
        // so its gain is not compared.
        if (i != before.MarkerRow()) {
            EXPECT_EQ(Engine->MoveGains().GetItem(i), gains[i]) << i;
        }
    }
}
