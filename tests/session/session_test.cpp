// The game session without a window: undo and redo over whole games, the undo rule against the
// computer, the end and its result, a record replayed, and games loaded from files.
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"
#include "core/LudrimSessionUn.h"
#include "engine/LudrimFileUn.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// A move that keeps the game going, when there is one.
int KeepGoingMove(const TLudrimPosition& position)
{
    // Each legal move is tried on a copy, so the position passed in stays as it is, and the first
    // move after which the game is still on wins.
    const TLudrimMoveList moves = position.LegalMoves();
    for (int i : moves) {
        TLudrimPosition p = position;
        p.Make(i);
        if (!p.IsOver())
            return i;
    }
    // Here every legal move ends the game, so the first one is returned and playing it finishes
    // the game. -1 means that the mover has no legal move at all.
    return moves.Count > 0 ? moves[0] : -1;
}

// Plays until the next move would end the game; every position shown is kept.
std::vector<TLudrimPosition> PlayToTheLastTurn(TLudrimSession& s)
{
    // The starting position goes in first, so shown[k] is the position after k moves and the list
    // is one longer than the record.
    std::vector<TLudrimPosition> shown{s.Position()};
    for (;;) {
        // KeepGoingMove gives an ending move only when there is no other, so a copy that is over
        // after it means the session stands one move short of the end. The undo test needs that,
        // because a finished game can no longer be undone.
        const int i = KeepGoingMove(s.Position());
        TLudrimPosition p = s.Position();
        p.Make(i);
        if (p.IsOver())
            return shown;
        // EXPECT and not ASSERT: the ASSERT macros return without a value, so they do not compile
        // in a function that returns one.
        EXPECT_TRUE(s.Play(i).Played);
        shown.push_back(s.Position());
    }
}

// Two human players, so that Undo and Redo go one move at a time. With a computer in the game a
// step can take two moves.
TLudrimSession PeopleGame(int side, std::uint32_t seed)
{
    TLudrimSession s;
    s.SetPlayerType(0, ptHuman);
    s.SetPlayerType(1, ptHuman);
    s.NewGame(LudrimGenerateBoard(side, seed));
    return s;
}

TEST(SessionTest, UndoAndRedoOverWholeGamesReturnEveryPositionExactly)
{
    for (int side : {5, 8, 12}) {
        TLudrimSession s = PeopleGame(side, 40u + static_cast<std::uint32_t>(side));
        const std::vector<TLudrimPosition> shown = PlayToTheLastTurn(s);
        // At least four positions, that is three moves, so that the loops below really walk
        // through a game.
        ASSERT_GT(shown.size(), 3u) << side;
        EXPECT_EQ(LudrimReplay(s.Start(), s.Record()).back(), s.Position()) << side;
        // The session stands at the last entry, so the first undo must land on the one before it:
        // with 4 positions k runs 2, 1, 0. The index is signed because an unsigned one would never
        // fall below 0 and end the loop.
        for (int k = static_cast<int>(shown.size()) - 2; k >= 0; --k) {
            ASSERT_TRUE(s.Undo()) << side;
            EXPECT_EQ(s.Position(), shown[static_cast<std::size_t>(k)]) << side << " undo to " << k;
            // The record covers only the moves up to the position shown. Moves undone leave it,
            // although Redo can still bring them back.
            EXPECT_EQ(s.Record().size(), static_cast<std::size_t>(k));
        }
        EXPECT_FALSE(s.CanUndo());
        EXPECT_EQ(s.Position(), s.Start());
        // After all the undos the session stands at shown[0], so the first redo must give
        // shown[1].
        for (std::size_t k = 1; k < shown.size(); ++k) {
            ASSERT_TRUE(s.Redo()) << side;
            EXPECT_EQ(s.Position(), shown[k]) << side << " redo to " << k;
        }
        EXPECT_FALSE(s.Redo());
        // The last move ends the game: no step back once it is over.
        const TLudrimMoveOutcome last = s.Play(KeepGoingMove(s.Position()));
        EXPECT_TRUE(last.GameOver);
        EXPECT_FALSE(s.CanUndo());
        EXPECT_FALSE(s.Undo());
    }
}

TEST(SessionTest, ANewMoveAfterAnUndoDropsTheMovesUndone)
{
    TLudrimSession s = PeopleGame(6, 7);
    s.Play(KeepGoingMove(s.Position()));
    s.Play(KeepGoingMove(s.Position()));
    ASSERT_TRUE(s.Undo());
    const TLudrimPosition before = s.Position();
    const TLudrimMoveList moves = before.LegalMoves();
    // The last legal move is taken, while KeepGoingMove searches from the front, so the new move
    // can differ from the one undone.
    const TLudrimMoveOutcome o = s.Play(moves[moves.Count - 1]);
    ASSERT_TRUE(o.Played);
    // One move is left in the record, so player 1 is the mover. The value is looked up in the
    // position before the move, at the cell that the outcome names.
    EXPECT_EQ(o.Move, (TLudrimRecordedMove{1, moves[moves.Count - 1], before.Cell(o.Col, o.Row)}));
    EXPECT_FALSE(s.CanRedo());
    // Two moves played, one undone and one new make 2; the move undone must not be counted.
    EXPECT_EQ(s.Record().size(), 2u);
    EXPECT_EQ(s.Record().back(), o.Move);
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Position(), before);
}

TEST(SessionTest, AgainstTheComputerAStepGoesToThePersonsPreviousOrNextTurn)
{
    TLudrimSession s;
    s.SetPlayerType(0, ptHuman);
    s.SetPlayerType(1, ptComputer);
    s.NewGame(LudrimGenerateBoard(7, 3));
    const TLudrimPosition start = s.Position();
    s.Play(KeepGoingMove(s.Position()));
    EXPECT_TRUE(s.ComputerToMove());
    EXPECT_FALSE(s.CanUndo()) << "the computer is to move";
    // The session does not move for the computer by itself: the test plays the reply through Play,
    // as it does for a person.
    s.Play(LudrimClassicChoice(s.Position()));
    const TLudrimPosition afterReply = s.Position();
    s.Play(KeepGoingMove(s.Position()));
    s.Play(LudrimClassicChoice(s.Position()));
    // Four moves have been played. This step takes back moves 4 and 3 and lands after the first
    // reply; the next one takes back 2 and 1.
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Position(), afterReply) << "the computer's reply goes with the person's move";
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Position(), start);
    EXPECT_FALSE(s.CanUndo());
    ASSERT_TRUE(s.Redo());
    EXPECT_EQ(s.Position(), afterReply);
    // Redo runs to the last position kept even when the computer is to move there.
    ASSERT_TRUE(s.Redo());
    // Back at afterReply, with the later moves still kept for Redo. The person's new move must
    // then discard them, which CanRedo shows.
    ASSERT_TRUE(s.Undo());
    s.Play(KeepGoingMove(s.Position()));
    EXPECT_TRUE(s.ComputerToMove());
    EXPECT_FALSE(s.CanRedo());
}

TEST(SessionTest, TheGameEndsWhenTheMoverIsStuckWithTheScoresResult)
{
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        TLudrimSession s = PeopleGame(5, seed);
        // Play ends the session itself when a move leaves the next player stuck, and that is what
        // stops this loop.
        while (s.IsPlaying())
            ASSERT_TRUE(s.Play(LudrimClassicChoice(s.Position())).Played);
        EXPECT_TRUE(s.IsOver());
        EXPECT_TRUE(s.Position().IsOver());
        const int a = s.Position().Score(0);
        const int b = s.Position().Score(1);
        // The scores alone decide: the higher one wins and equal ones are a draw. Player index 0
        // goes with lgrPlayer1Won.
        EXPECT_EQ(s.Result(), a > b ? lgrPlayer1Won : a < b ? lgrPlayer2Won : lgrDraw) << seed;
        const TLudrimPosition end = s.Position();
        EXPECT_FALSE(s.Play(0).Played) << "no move after the end";
        EXPECT_EQ(s.Position(), end);
        // A game started where the mover is stuck is over at once.
        TLudrimSession again;
        again.NewGame(end);
        EXPECT_TRUE(again.IsOver()) << seed;
        EXPECT_EQ(again.Result(), s.Result()) << seed;
    }
}

TEST(SessionTest, AMoveIsPlayedOnlyWhenItIsLegalAndTheEndCanWait)
{
    TLudrimSession s = PeopleGame(5, 11);
    const TLudrimPosition start = s.Position();
    // Just below the range, just past it (indices run from 0 to Side() - 1), and the marker's own
    // cell. The index is a column for player 0 and a row for player 1, hence the choice by mover.
    for (int bad : {-1, start.Side(), start.Mover() == 0 ? start.MarkerCol() : start.MarkerRow()}) {
        EXPECT_FALSE(s.Play(bad).Played) << bad;
        EXPECT_EQ(s.Position(), start);
        EXPECT_TRUE(s.Record().empty());
    }
    // Played to the last move with the end held back: the game runs until EndIfOver.
    TLudrimMoveOutcome o;
    // With false as second argument Play reports that the game is over but leaves the session
    // playing, so the loop must watch the outcome and not IsPlaying.
    while (!o.GameOver)
        o = s.Play(LudrimClassicChoice(s.Position()), false);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.Result(), lgrPlaying);
    EXPECT_TRUE(s.EndIfOver());
    EXPECT_TRUE(s.IsOver());
}

// Resign is charged to the player to move. When that is the computer, the person has not lost a
// turn of their own, so the game counts as stopped.
TEST(SessionTest, GivingUpAndStoppingKeepTheirResult)
{
    struct TCase {
        TPlayerType One, Two;
        bool SecondToMove;
        TLudrimGameResult Result;
    } cases[] = {
        {ptHuman, ptHuman, false, lgrPlayer1GivenUp},
        {ptHuman, ptHuman, true, lgrPlayer2GivenUp},
        {ptHuman, ptComputer, true, lgrUserStoppedGame},
    };
    for (const TCase& c : cases) {
        TLudrimSession s;
        s.SetPlayerType(0, c.One);
        s.SetPlayerType(1, c.Two);
        s.NewGame(LudrimGenerateBoard(6, 5));
        // One move makes player 1 the mover before Resign is called.
        if (c.SecondToMove)
            s.Play(KeepGoingMove(s.Position()));
        s.Resign();
        EXPECT_TRUE(s.IsOver());
        EXPECT_EQ(s.Result(), c.Result);
    }
    TLudrimSession s = PeopleGame(6, 5);
    s.Stop();
    // End would normally settle the result from the scores; after Stop it must leave the result
    // alone.
    s.End();
    EXPECT_EQ(s.Result(), lgrUserStoppedGame) << "a stopped game is not decided by the scores";
}

// Records spoilt in each way the replay refuses; the record then starts at the position shown.
TEST(SessionTest, ARecordIsTakenOnlyWhenItReplaysToThePosition)
{
    TLudrimSession played = PeopleGame(6, 21);
    for (int k = 0; k < 5; ++k)
        played.Play(KeepGoingMove(played.Position()));
    const TLudrimMoveRecord record = played.Record();

    TLudrimSession s;
    // GoOnFrom gives the session the position without its history, and TakeRecord then adds the
    // start and the moves that led there.
    s.GoOnFrom(played.Position());
    // Player 1 is made human so that the five undos below take back one move each.
    s.SetPlayerType(1, ptHuman);
    ASSERT_TRUE(s.TakeRecord(played.Start(), record));
    EXPECT_TRUE(s.RecordProblem().empty());
    EXPECT_EQ(s.Record(), record);
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Position(), played.Start());

    // Only player 0's score differs, by 3, so a replay from here ends 3 points away from the
    // position shown.
    TLudrimPosition otherStart = played.Start();
    otherStart.SetScore(0, otherStart.Score(0) + 3);
    // Changes one move in a copy, so the good record stays intact for the other cases.
    const auto spoilt = [&](int k, auto change) {
        TLudrimMoveRecord r = record;
        change(r[static_cast<std::size_t>(k)]);
        return r;
    };
    // The last case holds only sound moves, 4 of the 5, so it can be refused only because the
    // replay ends before the position shown.
    struct TCase {
        const char* Name;
        TLudrimPosition Start;
        TLudrimMoveRecord Record;
    } cases[] = {
        {"value not on the board", played.Start(), spoilt(1, [](TLudrimRecordedMove& m) { m.Value += 1; })},
        {"move of the wrong player", played.Start(), spoilt(2, [](TLudrimRecordedMove& m) { m.Mover ^= 1; })},
        {"index off the board", played.Start(), spoilt(0, [](TLudrimRecordedMove& m) { m.Index = 99; })},
        {"other start", otherStart, record},
        {"stops short", played.Start(), TLudrimMoveRecord(record.begin(), record.end() - 1)},
    };
    for (const TCase& c : cases) {
        TLudrimSession t;
        t.GoOnFrom(played.Position());
        EXPECT_FALSE(t.TakeRecord(c.Start, c.Record)) << c.Name;
        EXPECT_EQ(t.RecordProblem(), "The move record is unreadable") << c.Name;
        EXPECT_TRUE(t.Record().empty()) << c.Name;
        EXPECT_EQ(t.Start(), played.Position()) << c.Name;
        EXPECT_EQ(t.Position(), played.Position()) << c.Name;
    }
    // LudrimReplay throws for a bad record, where TakeRecord returns false and leaves a text in
    // RecordProblem.
    EXPECT_THROW(LudrimReplay(played.Start(), cases[0].Record), ELudrimRecordError);
}

class SessionFileTest : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return Dir.filePath(QString::fromLatin1(name)).toStdString(); }

    void Save(const TLudrimSession& s, const std::string& file) const
    {
        // The painted cells and the number complete the file's data; no test here compares them
        // after loading.
        WriteLudrimGameFile(file, LudrimGameFileDataOf(s, LudrimPaintedFileCells(s.Position(), clLime, clFuchsia), 45000.5));
    }

    QTemporaryDir Dir;
};

TEST_F(SessionFileTest, ASavedGameLoadsWithItsRecordOrWithoutOne)
{
    TLudrimSession played = PeopleGame(7, 9);
    for (int k = 0; k < 4; ++k)
        played.Play(KeepGoingMove(played.Position()));
    const std::string file = PathOf("game.lgf");
    Save(played, file);
    QFile raw(QString::fromStdString(file));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The raw bytes are kept to build the cut file further down.
    const QByteArray bytes = raw.readAll();
    raw.close();

    TLudrimSession loaded;
    loaded.SetPlayerType(1, ptHuman);
    LudrimLoadSession(loaded, ReadLudrimGameFile(file));
    EXPECT_EQ(loaded.Position(), played.Position());
    EXPECT_EQ(loaded.Start(), played.Start());
    EXPECT_EQ(loaded.Record(), played.Record());
    EXPECT_TRUE(loaded.IsPlaying());
    EXPECT_TRUE(loaded.RecordProblem().empty());

    // An older file without a record, and one whose record was cut short.
    TLudrimGameFileData bare = ReadLudrimGameFile(file);
    // Everything else in the data stays as read, so the second file differs by its record alone.
    bare.HasRecord = false;
    WriteLudrimGameFile(PathOf("bare.lgf"), bare);
    QFile cut(QString::fromStdString(PathOf("cut.lgf")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The position must still load from this file, so the 7 bytes dropped at the end may cost the
    // record only.
    cut.write(bytes.left(bytes.size() - 7));
    cut.close();
    // A record that is absent is no problem and leaves the text empty; one that is damaged is
    // reported. Both games then start at the position loaded, with nothing to undo.
    for (const auto& [name, problem] : {std::pair{"bare.lgf", ""}, std::pair{"cut.lgf", "The move record is unreadable"}}) {
        TLudrimSession s;
        LudrimLoadSession(s, ReadLudrimGameFile(PathOf(name)));
        EXPECT_EQ(s.Position(), played.Position()) << name;
        EXPECT_EQ(s.RecordProblem(), problem) << name;
        EXPECT_TRUE(s.Record().empty()) << name;
        EXPECT_EQ(s.Start(), s.Position()) << name;
    }
}

TEST_F(SessionFileTest, AGameSavedOverLoadsAsOver)
{
    TLudrimSession played = PeopleGame(5, 13);
    while (played.IsPlaying())
        played.Play(LudrimClassicChoice(played.Position()));
    Save(played, PathOf("over.lgf"));
    TLudrimSession s;
    LudrimLoadSession(s, ReadLudrimGameFile(PathOf("over.lgf")));
    // Nothing calls EndIfOver after the load, so loading must itself bring a finished game to its
    // end and result.
    EXPECT_TRUE(s.IsOver());
    EXPECT_EQ(s.Result(), played.Result());
    EXPECT_EQ(s.Record(), played.Record());
}

} // namespace
