// The board plays what the core decides: two computers on screen make, move for move, the
// classic choice of the core, and the position behind the board stays the core's own.
#include "core/LudrimClassicUn.h"
#include "tests/engine/engine_fixture.h"

using namespace enginetest;

TEST_F(EngineTest, ComputersOnScreenPlayTheCoresClassicChoice)
{
    Engine->SetPlayer1Type(ptComputer);
    Engine->SetPlayer2Type(ptComputer);
    Engine->SetFlashInterval(0);
    Engine->SetComputerDelay(0);
    for (int size = lgs5x5; size <= lgs12x12; ++size) {
        SCOPED_TRACE("side " + std::to_string(size + 5));
        Engine->SetGameSize(static_cast<TLudrimGameSize>(size));
        TLudrimPosition expected;
        int moves = 0;
        // Each move is checked as it is scored: the core played its classic choice on a copy.
        Engine->OnScore = [&](QObject*, int, int, int) {
            if (Engine->TotalMovesMade() == 0)
                return;
            expected.Make(LudrimClassicChoice(expected));
            EXPECT_EQ(Engine->Position(), expected) << "move " << Engine->TotalMovesMade();
            ++moves;
        };
        Engine->OnNewGame = [&](QObject*) {};
        Engine->NewGame();
        expected = Engine->Position();
        ASSERT_TRUE(testsupport::WaitFor([this] { return !Engine->IsPlaying(); }, 60000));
        EXPECT_TRUE(expected.IsOver());
        EXPECT_EQ(moves, expected.MovesMade());
        EXPECT_EQ(Engine->GameResult(), expected.Result());
        // What the board shows is the core's position.
        for (int c = 0; c < expected.Side(); ++c)
            for (int r = 0; r < expected.Side(); ++r)
                EXPECT_EQ(Engine->GetCellText(c, r), LudrimCellText(expected.Cell(c, r)));
    }
}
