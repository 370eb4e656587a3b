// The rule that ends a game has one home. This program links its own TLudrimPosition::IsOver in
// place of the program's (here a game also ends once four moves are made), and the board, the match
// tool, the network game and the game without a window all end exactly there.
#include "core/LudrimGameUn.h"
#include "core/LudrimGenerateUn.h"
#include "engine/LudrimUn.h"
#include "match/LudrimMatchUn.h"
#include "net/LudrimNetGameUn.h"
#include "search/LudrimLevelUn.h"
#include "tests/support/ModalHelper.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QWidget>

namespace {
constexpr int kMovesToEnd = 4;
const int kSide = 7;
}

bool TLudrimPosition::IsOver() const
{
    return MovesMade() >= kMovesToEnd || LegalMoveCount() == 0;
}

TEST(EndRule, TheBoardEndsItsGameByTheRule)
{
    QWidget window;
    window.resize(260, 260);
    auto* board = new TLudrim(&window);
    board->SetFlashInterval(1);
    board->SetComputerDelay(1);
    board->SetPlayer1Type(ptComputer);
    board->SetPlayer2Type(ptComputer);
    int overs = 0;
    board->OnGameOver = [&overs](QObject*, TLudrimGameResult) { ++overs; };
    window.show();
    board->SetGameSize(static_cast<TLudrimGameSize>(kSide - 5));
    board->NewGame();
    ASSERT_TRUE(testsupport::WaitFor([board] { return !board->IsPlaying() && !board->MoveRunning(); }, 20000));
    EXPECT_EQ(board->TotalMovesMade(), kMovesToEnd);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(board->GameResult(), board->Position().Result());
    EXPECT_GT(board->Position().LegalMoveCount(), 0) << "the mover still had a cell: the rule alone ended it";
}

TEST(EndRule, TheMatchToolAndTheGameWithoutAWindowEndByTheRule)
{
    const TLudrimPosition start = LudrimGenerateBoard(kSide, 11);
    TLudrimComputer first(TLudrimLevel::Classic);
    TLudrimComputer second(TLudrimLevel::Strong);
    TLudrimComputer* const players[2] = {&first, &second};
    const TLudrimGameOutcome outcome = LudrimPlayGame(start, players);
    EXPECT_EQ(outcome.Moves[0] + outcome.Moves[1], kMovesToEnd);

    TLudrimGame game(kSide, std::make_unique<TLudrimSteppedClock>());
    game.SetPlayer(0, std::make_shared<TLudrimClassicPlayer>());
    int overs = 0;
    game.OnGameOver = [&overs](TLudrimGameResult) { ++overs; };
    game.NewGame(start);
    game.PlayOut();
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_EQ(game.Session().Record().size(), static_cast<std::size_t>(kMovesToEnd));
    EXPECT_EQ(overs, 1);
}

TEST(EndRule, TheNetworkGameEndsByTheRuleOnBothSides)
{
    const QString code = QStringLiteral("246810");
    TLudrimNetGame host(QStringLiteral("Ann"));
    TLudrimNetGame joiner(QStringLiteral("Bob"));
    host.SetGame(LudrimGenerateBoard(kSide, 12), 0);
    ASSERT_TRUE(host.Host(0, code, QHostAddress::LocalHost)) << host.ErrorText().toStdString();
    joiner.Join(QStringLiteral("127.0.0.1"), host.Port(), code);
    ASSERT_TRUE(testsupport::WaitFor([&] { return host.IsConnected() && joiner.IsConnected(); }));
    // Each side plays Classic's choice on its own turn; a game of the ordinary rule lasts far longer.
    for (int turn = 0; turn < 40 && !(host.IsOver() && joiner.IsOver()); ++turn) {
        TLudrimNetGame& mover = host.IsLocalTurn() ? host : joiner;
        if (mover.IsLocalTurn())
            mover.PlayMove(LudrimClassicChoice(mover.Position()));
        testsupport::WaitFor([&] { return host.Record().size() == joiner.Record().size(); }, 2000);
    }
    ASSERT_TRUE(host.IsOver() && joiner.IsOver());
    EXPECT_EQ(host.Record().size(), static_cast<std::size_t>(kMovesToEnd));
    EXPECT_EQ(joiner.Record().size(), static_cast<std::size_t>(kMovesToEnd));
    EXPECT_EQ(host.Result(), host.Position().Result());
    EXPECT_EQ(joiner.Result(), host.Result());
}
