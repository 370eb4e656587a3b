// The engine in time: the flash, the computer's delay, event orders over a turn, a whole game
// between two computers, and what happens to input and pending moves around a running move.
#include "tests/engine/engine_fixture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

using namespace enginetest;
using Rows = std::vector<std::vector<std::string>>;

namespace {
const Rows kBoard = {
    {"-09", "05", "<?>", "03", "01"},
    {"02", "04", "06", "08", "10"},
    {"-01", "-02", "-03", "-04", "-05"},
    {"15", "00", "07", "09", "-06"},
    {"01", "02", "03", "04", "05"},
};

// Runs action on the event loop the first time a move of the given player (any: -1) is running.
std::unique_ptr<QTimer> WhileMoveRuns(TLudrim* engine, std::function<void()> action, int player = -1)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    QObject::connect(timer.get(), &QTimer::timeout, [t = timer.get(), engine, action, player] {
        if (!engine->MoveRunning() || (player >= 0 && engine->CurrentPlayer() != player))
            return;
        t->stop();
        action();
    });
    timer->start();
    return timer;
}
} // namespace

class TimingTest : public EngineTest {
protected:
    // A running 5 x 5 game on the fixed board, player 1 to move; player 2 of the given kind.
    void Start(TPlayerType player2)
    {
        StartHumanGame5();
        SetPosition(kBoard, 0);
        Engine->SetPlayer2Type(player2);
    }
};

TEST_F(TimingTest, MoveFlashesRedAndYellowThenBecomesTheMarker)
{
    Start(ptHuman);
    Engine->SetFlashInterval(20);
    Engine->ChooseCell(1, 0);
    const std::vector<TColor> fills = Engine->FillsOf(1, 0);
    ASSERT_GE(fills.size(), 6u);
    EXPECT_EQ(std::vector<TColor>(fills.begin(), fills.begin() + 6),
              (std::vector<TColor>{clRed, clYellow, clRed, clYellow, clRed, clSilver}));
    EXPECT_EQ(fills.back(), kPlayer2Colour);
    EXPECT_FALSE(Engine->FlashTimer().Enabled());
    EXPECT_FALSE(Engine->MoveRunning());
}

TEST_F(TimingTest, ComputerAnswersAfterItsDelayWithTwoTurnEvents)
{
    Start(ptComputer);
    Engine->SetComputerDelay(30);
    Engine->ChooseCell(1, 0);
    EXPECT_EQ(Events, (std::vector<std::string>{"Score(5,0,5)", "Turn(1)", "Turn(1)"}));
    EXPECT_TRUE(Engine->ComputerTimer().Enabled());
    EXPECT_EQ(Engine->TotalMovesMade(), 1);
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->TotalMovesMade() == 2; }));
    // Column 1: 04, -02, 00 or 02; the computer's own move comes with its flash and a turn back.
    EXPECT_EQ(Events.size(), 5u);
    EXPECT_EQ(Events[4], "Turn(0)");
    EXPECT_EQ(Engine->MarkerCol(), 1);
    EXPECT_EQ(Engine->CurrentPlayer(), 0);
    EXPECT_FALSE(Engine->ComputerTimer().Enabled());
}

TEST_F(TimingTest, MoveThatEndsTheGameStartsNoDelay)
{
    Start(ptComputer);
    SetPosition({{"04", "<?>", "--", "--", "--"},
                 {"--", "01", "01", "01", "01"},
                 {"--", "01", "01", "01", "01"},
                 {"--", "01", "01", "01", "01"},
                 {"--", "01", "01", "01", "01"}},
                0);
    Engine->ChooseCell(0, 0);
    EXPECT_EQ(Events, (std::vector<std::string>{"Score(4,0,4)", "Turn(1)", "GameOver(P1Won)"}));
    EXPECT_FALSE(Engine->ComputerTimer().Enabled());
}

TEST_F(TimingTest, TwoComputersPlayAWholeGameThroughTheTimers)
{
    Engine->SetPlayer1Type(ptComputer);
    Engine->SetPlayer2Type(ptComputer);
    Engine->SetGameSize(lgs6x6);
    Events.clear();
    Engine->NewGame();
    ASSERT_TRUE(testsupport::WaitFor([this] { return !Engine->IsPlaying(); }, 60000));
    EXPECT_EQ(Events.back(), "GameOver(" + ResultName(Engine->GameResult()) + ")");
    const int s1 = Engine->PlayerScore(0);
    const int s2 = Engine->PlayerScore(1);
    EXPECT_EQ(Engine->GameResult(), s1 > s2 ? lgrPlayer1Won : s2 > s1 ? lgrPlayer2Won : lgrDraw);
    int scores = 0;
    for (const std::string& e : Events)
        scores += e.rfind("Score(", 0) == 0;
    EXPECT_EQ(scores, Engine->TotalMovesMade() + 1); // one more from the new game itself
    EXPECT_GE(Engine->TotalMovesMade(), 5);
    EXPECT_EQ(Engine->CountPossibleMoves(), 0);
    EXPECT_EQ(CountText("--"), Engine->TotalMovesMade());
    EXPECT_FALSE(Engine->ComputerTimer().Enabled());
}

// Regression: a press or command arriving during a flash must not start a second move or
// change the board under the running one.
TEST_F(TimingTest, InputDuringAMoveIsIgnored)
{
    Start(ptHuman);
    Engine->SetFlashInterval(20);
    bool ran = false;
    auto intruder = WhileMoveRuns(Engine, [&] {
        ran = true;
        Engine->ChooseCell(4, 0);
        QTest::mousePress(Engine, Qt::LeftButton, {}, CentreOf(3, 0));
        Engine->NewGame();
        Engine->Resign();
        Engine->SetGameSize(lgs9x9); // would ask; ignored before any question
    });
    Engine->ChooseCell(1, 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(Engine->TotalMovesMade(), 1);
    EXPECT_EQ(Engine->BoardSide(), 5);
    EXPECT_TRUE(Engine->IsPlaying());
    EXPECT_EQ(Engine->GetCellText(4, 0), "01");
    EXPECT_EQ(Engine->GetCellText(3, 0), "03");
    EXPECT_EQ(Engine->GetCellText(1, 0), "<?>");
    EXPECT_EQ(Events, (std::vector<std::string>{"Score(5,0,5)", "Turn(1)"}));
    // Once the move is over, commands work again.
    Engine->Resign();
    EXPECT_EQ(Events.back(), "GameOver(P2GivenUp)");
}

// Regression: a computer move pending when its game is stopped, restarted, resized or handed
// to a person must never be played.
TEST_F(TimingTest, PendingComputerMoveIsDroppedWhenTheGameChanges)
{
    struct Case {
        const char* name;
        std::function<void(TLudrim&)> command;
    };
    const Case cases[] = {
        {"resign", [](TLudrim& e) { e.Resign(); }},
        {"new game", [](TLudrim& e) { e.NewGame(); }},
        {"resize", [](TLudrim& e) {
             auto yes = testsupport::AnswerMessageBox("Yes");
             e.SetGameSize(lgs6x6);
             EXPECT_TRUE(*yes);
         }},
        {"to a person", [](TLudrim& e) { e.SetPlayer2Type(ptHuman); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(ptComputer);
        Engine->SetComputerDelay(20);
        Engine->ChooseCell(1, 0);
        ASSERT_TRUE(Engine->ComputerTimer().Enabled());
        c.command(*Engine);
        const int moves = Engine->TotalMovesMade();
        const int side = Engine->BoardSide();
        EXPECT_FALSE(testsupport::WaitFor([&] { return Engine->TotalMovesMade() != moves; }, 150));
        EXPECT_FALSE(Engine->ComputerTimer().Enabled());
        EXPECT_EQ(Engine->BoardSide(), side);
        Engine->SetPlayer2Type(ptComputer);
        if (Engine->IsPlaying())
            Engine->Resign();
    }
}

// Regression: the window may be closed and the engine freed by something dispatched inside a
// move (its flash or its events); the move must return without touching the freed engine.
TEST_F(TimingTest, EngineDestroyedInsideAMoveReturnsQuietly)
{
    enum Trigger { PersonsFlash, ComputersFlash, ComputersGameOver };
    for (Trigger trigger : {PersonsFlash, ComputersFlash, ComputersGameOver}) {
        SCOPED_TRACE(trigger);
        SetUp();
        Start(trigger == PersonsFlash ? ptHuman : ptComputer);
        std::unique_ptr<QTimer> killer;
        if (trigger == ComputersGameOver) {
            // Player 1 takes (1, 0); the computer's only answer (1, 1) leaves player 1 nothing.
            Rows rows(5, std::vector<std::string>(5, "--"));
            rows[0][0] = "<?>";
            rows[0][1] = "01";
            rows[1][1] = "02";
            SetPosition(rows, 0);
            Engine->OnGameOver = [this](QObject*, TLudrimGameResult) { Window.reset(); };
        } else {
            Engine->SetFlashInterval(20);
            killer = WhileMoveRuns(Engine, [this] { Window.reset(); }, trigger == PersonsFlash ? 0 : 1);
        }
        Engine->ChooseCell(1, 0);
        ASSERT_TRUE(testsupport::WaitFor([this] { return !Window; }));
        Engine = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A person's move ends inside its flash: nothing is reported.
        EXPECT_EQ(Events.empty(), trigger == PersonsFlash);
        Events.clear();
    }
}

// Any handler may free the engine (closing its window, say). A script of commands is run once per
// firing of every event, that firing freeing the engine; the command must return without touching
// the freed engine (the sanitizer build sees any such touch).
TEST_F(TimingTest, AnyEventFiringMayFreeTheEngine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath(QStringLiteral("g.lgf")).toStdString();
    std::map<std::string, int> fired;
    std::string victim;
    int victimAt = 0;
    auto fire = [&](const char* name) {
        if (++fired[name] == victimAt && name == victim)
            Window.reset();
    };
    auto script = [&] {
        fired.clear();
        SetUp();
        StartHumanGame5();
        Engine->OnScore = [&](QObject*, int, int, int) { fire("Score"); };
        Engine->OnNewGame = [&](QObject*) { fire("NewGame"); };
        Engine->OnTurn = [&](QObject*, int) { fire("Turn"); };
        Engine->OnGameOver = [&](QObject*, TLudrimGameResult) { fire("GameOver"); };
        Engine->OnInvalidMove = [&](QObject*) { fire("InvalidMove"); };
        Engine->OnSizeChanged = [&](QObject*) { fire("SizeChanged"); };
        Engine->OnHistoryChanged = [&](QObject*) { fire("History"); };
        Engine->OnMoveFinished = [&](QObject*) { fire("MoveFinished"); };
        Engine->OnGameSaved = [&](QObject*) { fire("Saved"); };
        Engine->OnGameLoaded = [&](QObject*) { fire("Loaded"); };
        const std::function<void()> steps[] = {
            [&] { Engine->NewGame(); },
            [&] { Engine->ChooseCell((Engine->MarkerCol() + 1) % 5, Engine->MarkerRow()); },
            [&] { Engine->ChooseCell(Engine->MarkerCol(), (Engine->MarkerRow() + 1) % 5); },
            [&] { Engine->UndoMove(); },
            [&] { Engine->RedoMove(); },
            [&] { Engine->SaveGame(file); },
            [&] {
                auto yes = testsupport::AnswerMessageBox("Yes"); // a running game is replaced
                Engine->LoadGame(file);
            },
            [&] {
                auto yes = testsupport::AnswerMessageBox("Yes");
                Engine->SetGameSize(lgs6x6);
            },
            [&] { Engine->Resign(); },
            [&] { // no game runs: a free cell is an invalid move (the new board's marker is anywhere)
                Engine->ChooseCell(Engine->IsCellAvailable(1, 1) ? 1 : 2, 1);
            },
        };
        for (const auto& step : steps) {
            if (!Window)
                return;
            step();
        }
    };
    victim.clear();
    script();
    const std::map<std::string, int> firings = fired;
    std::string names;
    for (const auto& [name, count] : firings)
        names += name + " ";
    ASSERT_EQ(firings.size(), 10u) << names; // every event above fires at least once
    for (const auto& [name, count] : firings)
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(name + " #" + std::to_string(n));
            victim = name;
            victimAt = n;
            script();
            EXPECT_FALSE(Window);
            Engine = nullptr;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}
