// The rules of a move, the end of a game, resigning and the size change.
#include "tests/engine/engine_fixture.h"

#include <QTest>

using namespace enginetest;
using Rows = std::vector<std::vector<std::string>>;

TEST(IntegerList, StoresSignedValuesAndChecksItsIndex)
{
    TIntegerList list;
    EXPECT_EQ(list.Add(-24), 0);
    EXPECT_EQ(list.Add(105), 1);
    list.SetItem(0, -100);
    EXPECT_EQ(list.GetItem(0), -100);
    EXPECT_EQ(list.GetItem(1), 105);
    EXPECT_EQ(list.Count(), 2);
    // The two nearest invalid indexes: one below the first item, and the count itself, one past
    // the last.
    for (int bad : {-1, 2}) {
        try {
            list.GetItem(bad);
            FAIL() << "no error for index " << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
    // Writing at the count does not append; Add is the way to grow the list.
    EXPECT_THROW(list.SetItem(2, 0), EListError);
}

TEST(Ludrim, ValueColourFollowsTheText)
{
    // The table covers both ends of the negative range, the values with a colour of their own (0,
    // 10 and 15), ordinary positive ones, and the two texts that hold no number.
    const std::pair<const char*, TColor> cases[] = {
        {"-01", clTeal}, {"-09", clTeal}, {"00", clGreen}, {"10", clMaroon}, {"15", clFuchsia},
        {"07", clBlue}, {"01", clBlue}, {"--", clGray}, {"<?>", clBlack}};
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(TLudrim::ValueColour(text), colour) << text;
}

TEST_F(EngineTest, ConstructionLeavesAnIdleTenByTenBoard)
{
    EXPECT_EQ(Engine->BoardSide(), 10);
    // Before a size is set, the grid and GameSize disagree: ten cells a side, yet lgs5x5. Code
    // that walks the cells has to go by BoardSide, not by the size value.
    EXPECT_EQ(Engine->ColCount(), 10);
    EXPECT_EQ(Engine->GameSize(), lgs5x5);
    EXPECT_EQ(Engine->Player1Type(), ptHuman);
    EXPECT_EQ(Engine->Player2Type(), ptComputer);
    EXPECT_FALSE(Engine->IsPlaying());
    EXPECT_EQ(Engine->GameResult(), lgrNotPlayed);
    EXPECT_EQ(Engine->MoveGains().Count(), 10);
    EXPECT_EQ(Engine->BorderStyle(), bsNone);
    EXPECT_EQ(CountText("00"), 100);
    EXPECT_EQ(Engine->GetCellColour(9, 9), clSilver);
    // An idle board shows its "00" in grey, not in the green that ValueColour gives for that text.
    EXPECT_EQ(Engine->GetCellFontColour(0, 0), clGray);
    EXPECT_FALSE(Engine->FlashTimer().Enabled());
    EXPECT_FALSE(Engine->ComputerTimer().Enabled());
    EXPECT_EQ(Engine->ComputerTimer().Interval(), 1); // shortened by the fixture
}

// The rows are indexed [row][column], while the engine's calls take column first: the "03" is
// kOpenBoard[0][3] but cell (3, 0). The marker stands at column 2 of row 0, so player 1 starts
// with four free cells.
const Rows kOpenBoard = {
    {"-09", "05", "<?>", "03", "01"},
    {"02", "04", "06", "08", "10"},
    {"-01", "-02", "-03", "-04", "-05"},
    {"15", "00", "07", "09", "-06"},
    {"01", "02", "03", "04", "05"},
};

TEST_F(EngineTest, PlayerOneTakesInTheMarkersRowAndPlayerTwoAnswersInItsColumn)
{
    StartHumanGame5();
    SetPosition(kOpenBoard, 0);
    // The press is given in pixels, so the pending recalculation of the layout has to be done
    // before a point can be matched to its cell.
    ASSERT_TRUE(testsupport::WaitFor([this] { return !Engine->NeedsRecalc(); }));
    QTest::mousePress(Engine, Qt::LeftButton, {}, CentreOf(0, 0));
    // A first move onto -9 gives a score of -9; the old marker cell is taken.
    EXPECT_EQ(Engine->PlayerScore(0), -9);
    EXPECT_EQ(Engine->LastCellValue(), -9);
    EXPECT_EQ(Engine->GetCellText(2, 0), "--");
    EXPECT_EQ(Engine->GetCellFontColour(2, 0), clGray);
    EXPECT_EQ(Engine->MarkerCol(), 0);
    EXPECT_EQ(Engine->MarkerRow(), 0);
    EXPECT_EQ(Engine->CurrentPlayer(), 1);
    EXPECT_EQ(Engine->GetCellText(0, 0), "<?>");
    EXPECT_EQ(Engine->GetCellColour(0, 0), kPlayer2Colour);
    EXPECT_EQ(Engine->GetCellFontColour(0, 0), clBlack);
    // Column 0 has five cells and the marker fills one, which leaves 02, -01, 15 and 01.
    EXPECT_EQ(Engine->PossibleMoves(), 4);
    // Player 1's row is back to silver with its taken cell grey; player 2's column is yellow.
    EXPECT_EQ(Engine->GetCellColour(1, 0), clSilver);
    EXPECT_EQ(Engine->GetCellColour(2, 0), clGray);
    // Row 0 is left out because the marker's cell carries the mover's own colour instead of the
    // yellow.
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(Engine->GetCellColour(0, r), clYellow) << r;
    // The score is reported before the turn passes; its third number is the value just taken.
    EXPECT_EQ(Events, (std::vector<std::string>{"Score(-9,0,-9)", "Turn(1)"}));

    // Player 2 now chooses in column 0: a press in row 0's other cells does nothing.
    Events.clear();
    Engine->ChooseCell(1, 0);
    EXPECT_EQ(Engine->TotalMovesMade(), 1);
    // Column 0, row 3 holds "15". The marker moves there, and the cell it leaves at (0, 0) becomes
    // a taken one.
    Engine->ChooseCell(0, 3);
    EXPECT_EQ(Engine->PlayerScore(1), 15);
    EXPECT_EQ(Engine->MarkerRow(), 3);
    EXPECT_EQ(Engine->GetCellText(0, 0), "--");
    EXPECT_EQ(Engine->TotalMovesMade(), 2);
    EXPECT_EQ(Events, (std::vector<std::string>{"Score(-9,15,15)", "Turn(0)"}));
}

TEST_F(EngineTest, PressesThatAreNoMoveDoNothing)
{
    StartHumanGame5();
    Rows rows = kOpenBoard;
    rows[0][3] = "--";
    SetPosition(rows, 0);
    ASSERT_TRUE(testsupport::WaitFor([this] { return !Engine->NeedsRecalc(); }));
    // In order: the marker, a taken cell, a free cell outside the mover's row, and two points that
    // must hit no cell. The point (245, 5) is level with row 0, so if it counted as the last
    // column, the free "01" there would be taken.
    const QPoint presses[] = {CentreOf(2, 0), CentreOf(3, 0), CentreOf(1, 1), QPoint(245, 5), QPoint(5, 250)};
    for (const QPoint& at : presses)
        QTest::mousePress(Engine, Qt::LeftButton, {}, at);
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
    EXPECT_TRUE(Events.empty());

    // A computer's turn ignores presses; so does a board with no game running.
    Engine->SetPlayer1Type(ptComputer);
    // The cell (1, 0) is free and in the mover's row, so the player's type is the one thing that
    // stops this press.
    QTest::mousePress(Engine, Qt::LeftButton, {}, CentreOf(1, 0));
    Engine->SetPlayer1Type(ptHuman);
    Engine->Resign();
    Events.clear();
    QTest::mousePress(Engine, Qt::RightButton, {}, CentreOf(1, 0));
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
    EXPECT_TRUE(Events.empty());
    // Choosing an available cell after the game reports an invalid move; a taken one nothing.
    Engine->ChooseCell(1, 0);
    Engine->ChooseCell(3, 0);
    EXPECT_EQ(Events, (std::vector<std::string>{"InvalidMove"}));
}

TEST_F(EngineTest, GameEndsWhenThePlayerToMoveHasNoCellLeft)
{
    struct Case {
        const char* lastValue;
        int score1, score2;
        std::string result;
    };
    // The value is added to player 1's score before the result is decided: 0 + 7 = 7 against 7 is
    // a draw, 2 - 3 = -1 beats -5, and -5 - 3 = -8 loses to 0.
    const Case cases[] = {{"07", 0, 7, "Draw"}, {"-03", 2, -5, "P1Won"}, {"-03", -5, 0, "P2Won"}};
    for (const Case& c : cases) {
        StartHumanGame5();
        // Player 1 takes the last cell of row 0; column 0 then holds nothing for player 2,
        // though player 1's row 4 still has cells.
        SetPosition({{c.lastValue, "<?>", "--", "--", "--"},
                     {"--", "01", "01", "01", "01"},
                     {"--", "01", "01", "01", "01"},
                     {"--", "01", "01", "01", "01"},
                     {"--", "01", "01", "01", "01"}},
                    0);
        Engine->SetPlayerScore(0, c.score1);
        Engine->SetPlayerScore(1, c.score2);
        Engine->ChooseCell(0, 0);
        EXPECT_FALSE(Engine->IsPlaying());
        EXPECT_EQ(Events.back(), "GameOver(" + c.result + ")");
        // The turn passes to player 2 first, and then the empty column is noticed, so the turn
        // notice comes before the end of the game.
        EXPECT_EQ(Events[Events.size() - 2], "Turn(1)");
        EXPECT_EQ(Engine->GetCellText(0, 0), "<?>"); // the board keeps its position
    }
}

TEST_F(EngineTest, GameInProgressOnlyAfterTheFirstMove)
{
    StartHumanGame5();
    EXPECT_TRUE(Engine->IsPlaying());
    // A new game is playing at once but counts as in progress only when a move has been made and
    // it has not ended.
    EXPECT_FALSE(Engine->GameInProgress());
    SetPosition(kOpenBoard, 0);
    Engine->ChooseCell(4, 0);
    EXPECT_TRUE(Engine->GameInProgress());
    Engine->Resign();
    EXPECT_FALSE(Engine->GameInProgress());
}

TEST_F(EngineTest, ResignGivesUpForAPersonAndStopsForTheComputer)
{
    struct Case {
        int player;
        TPlayerType type;
        std::string result;
    };
    // The outcome depends on who is to move: a person gives up in their own name, while on the
    // computer's turn the game is merely stopped and nobody is named as giving up.
    const Case cases[] = {{0, ptHuman, "P1GivenUp"}, {1, ptHuman, "P2GivenUp"}, {1, ptComputer, "Stopped"}};
    for (const Case& c : cases) {
        StartHumanGame5();
        SetPosition(kOpenBoard, c.player);
        Engine->SetPlayer2Type(c.type);
        Engine->Resign();
        EXPECT_EQ(Events, std::vector<std::string>{"GameOver(" + c.result + ")"});
        EXPECT_FALSE(Engine->IsPlaying());
        EXPECT_FALSE(Engine->ComputerTimer().Enabled());
    }
}

TEST_F(EngineTest, SizeWriteWithoutAGameAsksNothing)
{
    Engine->SetGameSize(lgs7x7);
    EXPECT_EQ(Engine->BoardSide(), 7);
    EXPECT_EQ(Engine->ColCount(), 7);
    EXPECT_EQ(Engine->RowCount(), 7);
    EXPECT_EQ(Engine->GameSize(), lgs7x7);
    // The size write marks the result as stopped even though no game was running, yet it sends no
    // GameOver notice, as the events below show.
    EXPECT_EQ(Engine->GameResult(), lgrUserStoppedGame);
    EXPECT_EQ(CountText("<?>"), 1);
    EXPECT_EQ(Events, (std::vector<std::string>{"Turn(0)", "SizeChanged"}));
}

TEST_F(EngineTest, SizeWriteDuringAGameFollowsTheAnswer)
{
    StartHumanGame5();
    SetPosition(kOpenBoard, 0);
    Engine->ChooseCell(4, 0);
    Events.clear();
    QString question;
    auto answered = testsupport::AnswerMessageBox("No", &question);
    Engine->SetGameSize(lgs9x9);
    EXPECT_TRUE(*answered);
    EXPECT_EQ(question, "Are you sure you wish to change the size of the game - This will reset your game!");
    EXPECT_EQ(Engine->BoardSide(), 5);
    // The move onto "01" had put the marker at (4, 0); finding it still there shows that the
    // refused change left the board alone.
    EXPECT_EQ(Engine->GetCellText(4, 0), "<?>");
    EXPECT_TRUE(Engine->IsPlaying());
    EXPECT_TRUE(Events.empty());

    answered = testsupport::AnswerMessageBox("Yes");
    Engine->SetGameSize(lgs9x9);
    EXPECT_TRUE(*answered);
    EXPECT_EQ(Engine->BoardSide(), 9);
    EXPECT_FALSE(Engine->IsPlaying());
    // Turn(1) appears here, not the Turn(0) of a size write without a game, because player 2 stays
    // on turn. The game ends as stopped, not given up, although a person was to move, and
    // SizeChanged comes last.
    EXPECT_EQ(Events, (std::vector<std::string>{"Turn(1)", "GameOver(Stopped)", "SizeChanged"}));
    // Scores, moves and the player to move stay as they were.
    EXPECT_EQ(Engine->PlayerScore(0), 1);
    EXPECT_EQ(Engine->TotalMovesMade(), 1);
    EXPECT_EQ(Engine->CurrentPlayer(), 1);
}
