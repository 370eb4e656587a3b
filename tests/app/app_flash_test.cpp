// Window commands given while a move's cell is flashing wait for the move, then run as if
// given at its end.
#include "tests/app/app_fixture.h"

#include <QFileDialog>
#include <QMessageBox>

#include <algorithm>
#include <string>
#include <utility>

namespace apptest {
namespace {

const char* const kResignQuestion = "Are you sure you wish to resign the game?";
const char* const kSizeQuestion =
    "To change the game size the current game will need to be stopped. Do you wish to resign?";

class FlashCommandTest : public AppTest {
public:
    using AppTest::Engine;
    using AppTest::Front;
    using AppTest::Game;
    using AppTest::Results;

    // A key press on the game window from inside the flash.
    std::function<void()> Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        return [this, key, modifiers] { QTest::keyClick(Game, key, modifiers); };
    }

protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Engine->SetFlashInterval(20);
        LogEngineEvents();
        // Questions are answered Yes, file dialogs cancelled, and each is noted as it opens.
        QObject::connect(&Answerer, &QTimer::timeout, [this] { AnswerModal(); });
        Answerer.start(5);
        // The command is given from inside the flash, which runs its own event loop.
        QObject::connect(&Giver, &QTimer::timeout, [this] {
            if (!Command || !Engine->MoveRunning() || !Engine->FlashTimer().Enabled())
                return;
            Log.push_back("given");
            std::exchange(Command, nullptr)();
        });
        Giver.start(1);
    }

    void TearDown() override
    {
        Giver.stop();
        Answerer.stop();
        AppTest::TearDown();
    }

    void LogEngineEvents()
    {
        auto score = Engine->OnScore;
        Engine->OnScore = [this, score](QObject* s, int p1, int p2, int last) {
            Log.push_back("score");
            score(s, p1, p2, last);
        };
        auto turn = Engine->OnTurn;
        Engine->OnTurn = [this, turn](QObject* s, int player) {
            Log.push_back("turn");
            turn(s, player);
        };
        auto over = Engine->OnGameOver;
        Engine->OnGameOver = [this, over](QObject* s, TLudrimGameResult result) {
            Log.push_back("over");
            over(s, result);
        };
    }

    void AnswerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The score board and the size dialog of Play are the fixture's to answer.
        if (!modal || !modal->isVisible() || qobject_cast<TfrmGameBoard*>(modal) ||
            qobject_cast<TfrmSelectGameSize*>(modal))
            return;
        if (auto box = qobject_cast<QMessageBox*>(modal)) {
            Log.push_back("ask: " + box->text().toStdString());
            box->findChild<QPushButton*>(QStringLiteral("Yes"))->click();
        } else if (auto files = qobject_cast<QFileDialog*>(modal)) {
            Log.push_back("file dialog");
            files->reject();
        } else {
            Log.push_back("other box");
            modal->close();
        }
    }

    long Count(const std::string& entry) const { return std::count(Log.begin(), Log.end(), entry); }
    std::size_t IndexOf(const std::string& entry) const
    {
        return static_cast<std::size_t>(std::find(Log.begin(), Log.end(), entry) - Log.begin());
    }
    // Questions and dialogs that opened.
    long Boxes() const
    {
        return std::count_if(Log.begin(), Log.end(), [](const std::string& e) {
            return e.rfind("ask", 0) == 0 || e == "file dialog" || e == "other box";
        });
    }

    // Player 1's next move ends the game: every cell is used up but the marker and one cell
    // in its row, and the column of that cell is then empty for player 2.
    void LeaveOneLastMove()
    {
        const int keep = Engine->MarkerCol() == 0 ? 1 : 0;
        for (int c = 0; c < Engine->BoardSide(); ++c)
            for (int r = 0; r < Engine->BoardSide(); ++r)
                if (!(r == Engine->MarkerRow() && (c == keep || c == Engine->MarkerCol())))
                    Engine->SetCellText(c, r, "--");
        Engine->TakePositionFromCells();
    }

    QTimer Answerer;
    QTimer Giver;
    std::function<void()> Command;
    std::vector<std::string> Log;
};

// One window command, what it asks and what it leaves once answered.
struct TFlashCase {
    const char* Name;
    std::function<std::function<void()>(FlashCommandTest&)> Give;
    const char* Asked; // the log entry of its question or dialog; nullptr when it asks nothing
    std::function<void(FlashCommandTest&, int movesBefore)> Check;
};

void PrintTo(const TFlashCase& c, std::ostream* os)
{
    *os << c.Name;
}

class FlashCommandCase : public FlashCommandTest,
                         public ::testing::WithParamInterface<std::tuple<TFlashCase, bool>> {};

// Player 2, a person, was to move after the flash: the question's Yes is their resignation.
void GameStopped(FlashCommandTest& t, int)
{
    EXPECT_EQ(t.Results, std::vector<TLudrimGameResult>{lgrPlayer2GivenUp});
}

const TFlashCase kFlashCases[] = {
    {"NewGame", [](FlashCommandTest& t) { return t.Key(Qt::Key_N, Qt::ControlModifier); }, nullptr,
     [](FlashCommandTest& t, int) {
         EXPECT_EQ(t.Engine->TotalMovesMade(), 0) << "a fresh game";
         EXPECT_TRUE(t.Results.empty());
     }},
    {"Resign", [](FlashCommandTest& t) { return t.Key(Qt::Key_R, Qt::ControlModifier); }, kResignQuestion,
     GameStopped},
    {"Close", [](FlashCommandTest& t) { return t.Key(Qt::Key_Q, Qt::ControlModifier); }, kResignQuestion,
     [](FlashCommandTest& t, int moves) {
         GameStopped(t, moves);
         EXPECT_FALSE(t.Game->isVisible());
         EXPECT_TRUE(t.Front->isVisible());
     }},
    {"CloseBox", [](FlashCommandTest& t) { return std::function<void()>([&t] { t.Game->close(); }); },
     kResignQuestion,
     [](FlashCommandTest& t, int moves) {
         GameStopped(t, moves);
         EXPECT_TRUE(t.Front->isVisible());
     }},
    {"Size", [](FlashCommandTest& t) { return t.Key(Qt::Key_F8); }, kSizeQuestion,
     [](FlashCommandTest& t, int moves) {
         GameStopped(t, moves);
         EXPECT_EQ(t.Engine->GameSize(), lgs8x8);
         EXPECT_EQ(t.Engine->TotalMovesMade(), 0);
     }},
    {"Load", [](FlashCommandTest& t) { return t.Key(Qt::Key_L, Qt::ControlModifier); }, "file dialog",
     [](FlashCommandTest& t, int moves) {
         EXPECT_EQ(t.Engine->TotalMovesMade(), moves + 1) << "cancelled: the game goes on";
         EXPECT_TRUE(t.Results.empty());
     }},
};

TEST_P(FlashCommandCase, WaitsForTheMoveThenRunsWithItsQuestion)
{
    const TFlashCase& c = std::get<0>(GetParam());
    const bool computersFlash = std::get<1>(GetParam());
    if (computersFlash)
        Engine->SetComputerDelay(300); // time to arm the command before its move
    SetPlayers(computersFlash, false);
    StartHumanGame();
    const int movesBefore = Engine->TotalMovesMade();
    Log.clear();
    Command = c.Give(*this);
    if (!computersFlash) {
        ASSERT_TRUE(HumanMove());
    }
    const std::string asked =
        !c.Asked ? std::string() : std::string(c.Asked == std::string("file dialog") ? "" : "ask: ") + c.Asked;
    ASSERT_TRUE(WaitFor([&] { return !Command && !Engine->MoveRunning() && (asked.empty() || Count(asked) > 0); }));
    QTest::qWait(50);
    // The move's own events first, then the command as if given at that moment.
    ASSERT_GE(Log.size(), 3u);
    EXPECT_EQ(Log[0], "given") << "given inside the move, before its score";
    EXPECT_EQ(Log[1], "score");
    EXPECT_EQ(Log[2], "turn");
    if (asked.empty()) {
        EXPECT_EQ(Boxes(), 0) << "nothing asked";
    } else {
        ASSERT_GE(Log.size(), 4u);
        EXPECT_EQ(Log[3], asked);
        EXPECT_EQ(Boxes(), 1) << "asked once";
    }
    c.Check(*this, movesBefore);
}

INSTANTIATE_TEST_SUITE_P(Commands, FlashCommandCase,
                         ::testing::Combine(::testing::ValuesIn(kFlashCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) ? "_ComputersFlash" : "_HumansFlash");
                         });

TEST_F(FlashCommandTest, OnlyTheLastCommandOfAFlashRunsAndBoardPressesStayIgnored)
{
    StartHumanGame(lgs7x7);
    const int newGames = NewGames;
    Log.clear();
    Command = [this] {
        QTest::keyClick(Game, Qt::Key_F8);
        QTest::keyClick(Game, Qt::Key_N, Qt::ControlModifier);
        // Another cell of the same row: a second move must not start.
        const int col = Engine->MarkerCol() == 6 ? 5 : 6;
        QTest::mousePress(Engine, Qt::LeftButton, {}, Engine->CellRect(col, Engine->MarkerRow()).ToQRect().center());
    };
    ASSERT_TRUE(HumanMove());
    QTest::qWait(50);
    EXPECT_EQ(Count("score"), 2) << "the move's and the new game's: the press made no second move";
    EXPECT_EQ(Boxes(), 0) << "the size command was replaced before it could ask";
    EXPECT_EQ(NewGames, newGames + 1) << "one New Game";
    EXPECT_EQ(Engine->GameSize(), lgs7x7);
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
}

TEST_F(FlashCommandTest, ResignDuringTheLastMoveMeetsTheFinishedGameAndStartsANewOne)
{
    StartHumanGame();
    LeaveOneLastMove();
    const int newGames = NewGames;
    Command = Key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(WaitFor([this, newGames] { return NewGames > newGames; }));
    QTest::qWait(50);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_NE(Results[0], lgrPlayer1GivenUp) << "the game ended by its last move, not by the resign";
    EXPECT_NE(Results[0], lgrPlayer2GivenUp);
    EXPECT_EQ(ScoreBoardShown, 1) << "the finished game's score board came first";
    EXPECT_LT(IndexOf("over"), Log.size());
    EXPECT_LT(IndexOf("score"), IndexOf("over"));
    EXPECT_EQ(Boxes(), 0) << "Resign between games asks nothing";
    EXPECT_TRUE(Engine->IsPlaying());
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
    EXPECT_EQ(Text("lblTitleMessage"), "Game In Progress");
}

TEST_F(FlashCommandTest, CloseDuringTheLastMoveClosesWithoutAQuestionAfterTheScoreBoard)
{
    StartHumanGame();
    LeaveOneLastMove();
    Command = Key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(WaitFor([this] { return Front->isVisible(); }));
    EXPECT_EQ(Results.size(), 1u);
    EXPECT_EQ(ScoreBoardShown, 1);
    EXPECT_FALSE(Game->isVisible());
    EXPECT_EQ(Boxes(), 0) << "a finished game is closed without a question";
}

} // namespace
} // namespace apptest
