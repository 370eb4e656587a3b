// The game that runs its turns, without a window: whole games for every pairing of players with
// the computer's delay on the real event loop, the one "may play" question, the commands during a
// computer's delay, and the match tool's games on a stepped clock.
#include "core/LudrimGameUn.h"
#include "core/LudrimGenerateUn.h"
#include "match/LudrimMatchUn.h"
#include "search/LudrimComputerPlayerUn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kDelay = 30;
constexpr int kFlash = 5;

// Runs the event loop until Done, at most LimitMs; a timer wakes the loop so Done is asked often.
bool RunUntil(const std::function<bool()>& Done, int LimitMs = 30000)
{
    QTimer wake;
    wake.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!Done() && clock.elapsed() < LimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return Done();
}

std::shared_ptr<TLudrimPlayer> PlayerOf(TPlayerType Kind)
{
    if (Kind == ptHuman)
        return std::make_shared<TLudrimPerson>();
    return std::make_shared<TLudrimComputerPlayer>();
}

// A game with a view stand-in that shows each move for kFlash ms, as the board's flash does, and
// notes what the game reported and when.
struct TWatchedGame {
    TLudrimGame Game{5};
    std::vector<TLudrimMoveOutcome> Played;
    std::vector<qint64> PlayedAt;     // ms since the game began
    std::vector<qint64> TurnBeganAt;  // for each move: when its turn began
    std::vector<TLudrimGameResult> Ends;
    int Shown = 0;
    bool RefusedWhileShown = true;    // nothing could be played or undone during a show
    QElapsedTimer Clock;

    TWatchedGame()
    {
        Game.SetComputerDelay(kDelay);
        Game.OnShowMove = [this](int, int) {
            ++Shown;
            for (int i = 0; i < Game.Position().Side(); ++i)
                RefusedWhileShown = RefusedWhileShown && !Game.MayPlay(i);
            RefusedWhileShown = RefusedWhileShown && !Game.CanUndo() && !Game.CanRedo();
            QTimer::singleShot(kFlash, [this] { Game.MoveShown(); });
        };
        Game.OnMovePlayed = [this](const TLudrimMoveOutcome& m) {
            Played.push_back(m);
            PlayedAt.push_back(Clock.elapsed());
            TurnBeganAt.push_back(Clock.elapsed());
        };
        Game.OnGameOver = [this](TLudrimGameResult r) { Ends.push_back(r); };
    }

    void Start(const TLudrimPosition& Position)
    {
        Clock.start();
        TurnBeganAt = {0};
        Game.NewGame(Position);
    }

    // Plays the person's moves (Classic's choice, through the one question every input asks)
    // until the game is over.
    bool PlayToTheEnd()
    {
        return RunUntil([this] {
            const TLudrimSession& s = Game.Session();
            if (s.IsPlaying() && s.PersonToMove() && !Game.MoveRunning()) {
                const int i = LudrimClassicChoice(Game.Position());
                EXPECT_TRUE(Game.MayPlay(i));
                EXPECT_TRUE(Game.Play(i));
            }
            return !Game.IsPlaying() && !Ends.empty();
        });
    }
};

TEST(Game, WholeGamesForEveryPairingOfPlayersWithTheComputersDelay)
{
    struct Pairing {
        TPlayerType Types[2];
        TLudrimLevel Levels[2];
    };
    const Pairing pairings[] = {
        {{ptHuman, ptComputer}, {TLudrimLevel::Classic, TLudrimLevel::Classic}},
        {{ptHuman, ptComputer}, {TLudrimLevel::Classic, TLudrimLevel::Strong}},
        {{ptComputer, ptHuman}, {TLudrimLevel::Expert, TLudrimLevel::Classic}},
        {{ptComputer, ptComputer}, {TLudrimLevel::Strong, TLudrimLevel::Expert}},
        {{ptComputer, ptComputer}, {TLudrimLevel::Classic, TLudrimLevel::Classic}},
        {{ptHuman, ptHuman}, {TLudrimLevel::Classic, TLudrimLevel::Classic}},
    };
    std::uint32_t seed = 11;
    for (const Pairing& p : pairings) {
        SCOPED_TRACE(testing::Message() << "players " << p.Types[0] << p.Types[1] << " levels "
                                        << LudrimLevelName(p.Levels[0]) << "/" << LudrimLevelName(p.Levels[1]));
        TWatchedGame w;
        for (int side = 0; side < 2; ++side) {
            w.Game.SetPlayer(side, PlayerOf(p.Types[side]));
            w.Game.SetPlayerLevel(side, p.Levels[side]);
        }
        const TLudrimPosition start = LudrimGenerateBoard(5, seed++);
        w.Start(start);
        ASSERT_TRUE(w.PlayToTheEnd());

        const TLudrimSession& s = w.Game.Session();
        EXPECT_EQ(w.Ends, std::vector<TLudrimGameResult>{s.Result()});
        EXPECT_EQ(s.Result(), s.Position().Result());
        EXPECT_TRUE(s.Position().IsOver());
        // Every move was shown before it was played, and the record replays to the end.
        EXPECT_EQ(w.Shown, static_cast<int>(w.Played.size()));
        EXPECT_TRUE(w.RefusedWhileShown);
        ASSERT_EQ(s.Record().size(), w.Played.size());
        EXPECT_TRUE(LudrimReplay(start, s.Record()).back() == s.Position());
        // A computer's move comes no sooner than its delay after its turn began.
        for (std::size_t k = 0; k < w.Played.size(); ++k) {
            if (p.Types[w.Played[k].Move.Mover] == ptComputer) {
                EXPECT_GE(w.PlayedAt[k] - w.TurnBeganAt[k], kDelay) << "move " << k;
            }
        }
    }
}

TEST(Game, EveryWayOfPlayingAsksTheOneQuestion)
{
    TWatchedGame w;
    w.Start(LudrimGenerateBoard(6, 3));
    const TLudrimPosition& p = w.Game.Position();
    const int legal = p.LegalMoves()[0];
    int taken = -1; // the marker's own index is never legal
    for (int i = 0; i < p.Side(); ++i)
        if (!p.IsLegal(i))
            taken = i;
    ASSERT_GE(taken, 0);
    EXPECT_FALSE(w.Game.MayPlay(taken));
    EXPECT_FALSE(w.Game.MayPlay(-1));
    EXPECT_FALSE(w.Game.MayPlay(p.Side()));
    EXPECT_FALSE(w.Game.Play(taken));

    // The person's move: refused again while it is shown, then the computer is to move.
    ASSERT_TRUE(w.Game.Play(legal));
    EXPECT_TRUE(w.Game.MoveRunning());
    EXPECT_FALSE(w.Game.Play(legal));
    ASSERT_TRUE(RunUntil([&] { return !w.Played.empty(); }));
    EXPECT_TRUE(w.Game.ComputerDue());
    for (int i = 0; i < p.Side(); ++i)
        EXPECT_FALSE(w.Game.MayPlay(i)) << i;

    // Given up: nothing may be played any more.
    w.Game.Resign();
    EXPECT_EQ(w.Game.Result(), lgrUserStoppedGame); // the computer was to move
    for (int i = 0; i < p.Side(); ++i)
        EXPECT_FALSE(w.Game.MayPlay(i));
}

TEST(Game, CommandsDuringTheComputersDelayLeaveItNoMove)
{
    struct Command {
        const char* Name;
        std::function<void(TLudrimGame&)> Give;
        TLudrimGameResult Result;
        bool Playing;
    };
    const Command commands[] = {
        {"resign", [](TLudrimGame& g) { g.Resign(); }, lgrUserStoppedGame, false},
        {"stop", [](TLudrimGame& g) { g.Stop(); }, lgrUserStoppedGame, false},
        {"undo", [](TLudrimGame& g) { EXPECT_FALSE(g.Undo()); }, lgrPlaying, true},
        {"new game", [](TLudrimGame& g) { g.NewGame(LudrimGenerateBoard(5, 8)); }, lgrPlaying, true},
    };
    for (const TLudrimLevel level : {TLudrimLevel::Classic, TLudrimLevel::Expert})
        for (const Command& c : commands) {
            SCOPED_TRACE(testing::Message() << c.Name << " against " << LudrimLevelName(level));
            TWatchedGame w;
            auto computer = std::make_shared<TLudrimComputerPlayer>();
            w.Game.SetPlayer(1, computer);
            w.Game.SetPlayerLevel(1, level);
            w.Game.SetComputerDelay(300);
            w.Start(LudrimGenerateBoard(5, 21));
            ASSERT_TRUE(w.Game.Play(LudrimClassicChoice(w.Game.Position())));
            ASSERT_TRUE(RunUntil([&] { return w.Played.size() == 1; }));
            ASSERT_TRUE(w.Game.ComputerDue());
            c.Give(w.Game);
            EXPECT_EQ(w.Game.Result(), c.Result);
            EXPECT_EQ(w.Game.IsPlaying(), c.Playing);
            if (c.Playing && w.Game.Session().PersonToMove()) {
                // The new game is the person's: the computer's move of the old one never comes.
                EXPECT_FALSE(w.Game.ComputerDue());
                EXPECT_FALSE(computer->Thinking());
            }
            const std::size_t played = w.Played.size();
            if (!c.Playing) {
                QElapsedTimer waited;
                waited.start();
                RunUntil([&] { return waited.elapsed() > 400; }, 1000);
                EXPECT_EQ(w.Played.size(), played);
                EXPECT_FALSE(computer->Thinking());
            }
        }
}

TEST(Game, UndoAgainstTheComputerGoesToThePersonsTurnAndRedoAsksTheComputerAgain)
{
    TWatchedGame w;
    w.Start(LudrimGenerateBoard(6, 5));
    ASSERT_TRUE(w.Game.Play(LudrimClassicChoice(w.Game.Position())));
    ASSERT_TRUE(RunUntil([&] { return w.Played.size() == 2 && w.Game.Session().PersonToMove(); }));
    const TLudrimPosition afterReply = w.Game.Position();
    ASSERT_TRUE(w.Game.CanUndo());
    ASSERT_TRUE(w.Game.Undo());
    EXPECT_TRUE(w.Game.Position() == w.Game.Session().Start());
    EXPECT_FALSE(w.Game.ComputerDue());
    ASSERT_TRUE(w.Game.Redo());
    EXPECT_TRUE(w.Game.Position() == afterReply);
    EXPECT_FALSE(w.Game.ComputerDue()); // the person's turn again
}

TEST(Game, AGameOverFromItsStartOrItsLoadEndsAtOnce)
{
    // A 5 x 5 game played to its end is a start in which the mover is stuck.
    TLudrimSession over;
    over.SetPlayerType(0, ptComputer);
    over.NewGame(LudrimGenerateBoard(5, 2));
    while (over.IsPlaying())
        over.Play(LudrimClassicChoice(over.Position()));
    ASSERT_TRUE(over.IsOver());

    TWatchedGame w;
    w.Start(over.Position());
    EXPECT_FALSE(w.Game.IsPlaying());
    EXPECT_EQ(w.Ends, std::vector<TLudrimGameResult>{over.Position().Result()});

    TWatchedGame loaded;
    loaded.Game.Load(over);
    EXPECT_EQ(loaded.Ends, std::vector<TLudrimGameResult>{over.Result()});
    // The players are the game's own, not the loaded session's.
    EXPECT_EQ(loaded.Game.Session().PlayerType(0), ptHuman);

    // A game shown from a start and its record ends where the record does.
    TWatchedGame shown;
    shown.Game.Show(over.Start(), over.Record());
    EXPECT_FALSE(shown.Game.IsPlaying());
    EXPECT_TRUE(shown.Game.Position() == over.Position());
    EXPECT_EQ(shown.Ends.size(), 1u);
}

TEST(Game, AMatchGameIsTheGamesOwnTurnOnASteppedClock)
{
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        const TLudrimPosition start = LudrimGenerateBoard(7, seed);
        TLudrimComputer first(TLudrimLevel::Classic);
        TLudrimComputer second(TLudrimLevel::Classic);
        TLudrimComputer* const players[2] = {&first, &second};
        const TLudrimGameOutcome g = LudrimPlayGame(start, players);
        // The same game by the session alone.
        TLudrimSession s;
        s.SetPlayerType(0, ptComputer);
        s.NewGame(start);
        while (s.IsPlaying())
            s.Play(LudrimClassicChoice(s.Position()));
        EXPECT_EQ(g.Scores[0], s.Position().Score(0));
        EXPECT_EQ(g.Scores[1], s.Position().Score(1));
        EXPECT_EQ(g.Moves[0] + g.Moves[1], static_cast<int>(s.Record().size()));
    }
    // The stepped clock plays nothing until stepped and counts every delay the game asked for.
    auto clock = std::make_unique<TLudrimSteppedClock>();
    TLudrimSteppedClock* stepped = clock.get();
    TLudrimGame game(5, std::move(clock));
    game.SetPlayer(0, std::make_shared<TLudrimComputerPlayer>(false));
    game.NewGame(LudrimGenerateBoard(5, 4));
    EXPECT_TRUE(game.ComputerDue());
    EXPECT_EQ(game.Position().MovesMade(), 0);
    game.PlayOut();
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_EQ(stepped->Waited(), TLudrimGame::DefaultComputerDelay * static_cast<long long>(game.Session().Record().size()));
}

} // namespace
