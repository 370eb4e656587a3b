// A new game on screen: its events and the value mix of every board size.
#include "tests/engine/engine_fixture.h"

using namespace enginetest;

TEST_F(EngineTest, EveryBoardSizeGetsItsValueMix)
{
    // The fields neg and pos are counts for each digit from 1 to 9, the others are totals. Side 5
    // adds up to 1 + 1 + 9 + 9 + 4 = 24 cells, and the marker makes 25.
    struct Mix {
        int fifteens, tens, neg, pos, zeros;
    };
    // Side 5 .. 12, as the value table gives them.
    const Mix table[] = {{1, 1, 1, 1, 4}, {1, 1, 1, 2, 6}, {1, 1, 2, 3, 1}, {1, 2, 3, 3, 6},
                         {1, 2, 4, 4, 5}, {2, 2, 5, 5, 5}, {2, 2, 6, 6, 8}, {2, 3, 7, 8, 3}};
    // The size constants run from 0 to 7, so one number serves as the table index and, with 5
    // added, as the side.
    for (int size = lgs5x5; size <= lgs12x12; ++size) {
        const Mix& m = table[size];
        const int side = size + 5;
        SCOPED_TRACE("side " + std::to_string(side));
        const TLudrimValueMix mix = LudrimValueMix(side);
        EXPECT_EQ(mix.Fifteens, m.fifteens);
        EXPECT_EQ(mix.Tens, m.tens);
        EXPECT_EQ(mix.Neg, m.neg);
        EXPECT_EQ(mix.Pos, m.pos);

        Engine->SetGameSize(static_cast<TLudrimGameSize>(size));
        Engine->NewGame();
        EXPECT_EQ(CountText("15"), m.fifteens);
        EXPECT_EQ(CountText("10"), m.tens);
        EXPECT_EQ(CountText("<?>"), 1);
        // Zeros are checked on the board alone; the comparison with the core's mix above leaves
        // them out.
        EXPECT_EQ(CountText("00"), m.zeros);
        for (char d = '1'; d <= '9'; ++d) {
            EXPECT_EQ(CountText(std::string("-0") + d), m.neg) << d;
            EXPECT_EQ(CountText(std::string("0") + d), m.pos) << d;
        }
        EXPECT_EQ(CountText("--"), 0);
        // Ends this game before the next round changes the size.
        Engine->Resign();
    }
}

TEST_F(EngineTest, NewGameShowsPlayerOnesRowAndMarker)
{
    Engine->SetGameSize(lgs8x8);
    Engine->NewGame();
    const int mc = Engine->MarkerCol();
    const int mr = Engine->MarkerRow();
    EXPECT_EQ(Engine->GetCellText(mc, mr), "<?>");
    EXPECT_EQ(Engine->GetCellColour(mc, mr), kPlayer1Colour);
    EXPECT_EQ(Engine->GetCellFontColour(mc, mr), clBlack);
    // Player 1 may take the whole row of 8 except the marker's own cell.
    EXPECT_EQ(Engine->PossibleMoves(), 7);
    EXPECT_EQ(Engine->CurrentPlayer(), 0);
    EXPECT_EQ(Engine->GameResult(), lgrPlaying);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) {
            if (c == mc && r == mr)
                continue;
            const std::string text = Engine->GetCellText(c, r);
            // Yellow marks the mover's line, here the marker's row. The marker cell was skipped
            // because it has player 1's colour instead.
            EXPECT_EQ(Engine->GetCellColour(c, r), r == mr ? clYellow : clSilver);
            EXPECT_EQ(Engine->GetCellFontColour(c, r), TLudrim::ValueColour(text)) << text;
        }
}

TEST_F(EngineTest, NewGameFiresItsEventsInOrder)
{
    Engine->SetPlayer2Type(ptHuman);
    Engine->NewGame();
    // The whole list is compared, so both the order and the repeated Turn(0) are part of what is
    // checked; a computer as player 1 adds a third one below.
    EXPECT_EQ(Events, (std::vector<std::string>{"Score(0,0,0)", "NewGame", "Turn(0)", "Turn(0)"}));
    EXPECT_FALSE(Engine->ComputerTimer().Enabled());

    Events.clear();
    Engine->Resign();
    Engine->SetPlayer1Type(ptComputer);
    Engine->SetComputerDelay(60000); // the delay must not run out during the check
    // Removes whatever the resignation and the changed settings reported, leaving the events of
    // NewGame alone.
    Events.clear();
    Engine->NewGame();
    EXPECT_EQ(Events, (std::vector<std::string>{"Score(0,0,0)", "NewGame", "Turn(0)", "Turn(0)", "Turn(0)"}));
    // With a delay of 60 seconds the timer is still pending, which shows that the computer's move
    // is scheduled and not made inside NewGame.
    EXPECT_TRUE(Engine->ComputerTimer().Enabled());
}

TEST_F(EngineTest, SecondGameReportsThePreviousLastValue)
{
    StartHumanGame5();
    SetPosition({{"-07", "<?>", "01", "01", "01"},
                 {"01", "01", "01", "01", "01"},
                 {"01", "01", "01", "01", "01"},
                 {"01", "01", "01", "01", "01"},
                 {"01", "01", "01", "01", "01"}},
                0);
    // Takes the -7, which becomes the last value that the next game's first event reports.
    Engine->ChooseCell(0, 0);
    Events.clear();
    Engine->NewGame();
    ASSERT_FALSE(Events.empty());
    // Both scores start again at 0 while the third number still carries the old game's last value.
    EXPECT_EQ(Events.front(), "Score(0,0,-7)");
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
    EXPECT_EQ(Engine->PlayerScore(0), 0);
}
