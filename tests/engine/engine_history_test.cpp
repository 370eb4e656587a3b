// Undo, redo and the move record: positions and boards come back exactly, the same events as a
// move, and the record through the game file.
#include "engine/LudrimFileUn.h"
#include "tests/engine/engine_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

using namespace enginetest;

namespace {

struct TShown {
    TLudrimPosition Position;
    std::vector<std::string> Texts;
    std::vector<TColor> Fills;
    std::vector<TColor> Fonts;
    bool operator==(const TShown&) const = default;
};

TShown ShownOf(const TLudrim& e)
{
    TShown s{e.Position(), {}, {}, {}};
    for (int c = 0; c < e.BoardSide(); ++c)
        for (int r = 0; r < e.BoardSide(); ++r) {
            s.Texts.push_back(e.GetCellText(c, r));
            s.Fills.push_back(e.GetCellColour(c, r));
            s.Fonts.push_back(e.GetCellFontColour(c, r));
        }
    return s;
}

std::string ScoreAndTurn(const TLudrimPosition& p)
{
    return "Score(" + std::to_string(p.Score(0)) + "," + std::to_string(p.Score(1)) + "," +
           std::to_string(p.LastValue()) + ") Turn(" + std::to_string(p.Mover()) + ")";
}

class HistoryTest : public EngineTest {
protected:
    // A move that keeps the game going, when there is one.
    int KeepGoingMove() const
    {
        const TLudrimMoveList moves = Engine->Position().LegalMoves();
        for (int i : moves) {
            TLudrimPosition p = Engine->Position();
            p.Make(i);
            if (!p.IsOver())
                return i;
        }
        return moves.Count > 0 ? moves[0] : -1;
    }

    // Plays until the next move would end the game; the board after each turn is kept.
    std::vector<TShown> PlayToTheLastTurn()
    {
        std::vector<TShown> shown{ShownOf(*Engine)};
        for (;;) {
            const int i = KeepGoingMove();
            TLudrimPosition p = Engine->Position();
            p.Make(i);
            if (p.IsOver())
                return shown;
            Engine->MakeMove(i);
            shown.push_back(ShownOf(*Engine));
        }
    }

    std::string Joined() const
    {
        std::string s;
        for (const std::string& e : Events)
            s += (s.empty() ? "" : " ") + e;
        return s;
    }

    std::string PathOf(const char* name) const { return Dir.filePath(name).toStdString(); }
    QTemporaryDir Dir;
};

TEST_F(HistoryTest, UndoAndRedoOverAWholeGameShowEveryTurnExactlyWithAMovesEvents)
{
    for (TLudrimGameSize size : {lgs5x5, lgs8x8}) {
        Engine->Resign();
        Engine->SetPlayer2Type(ptHuman);
        Engine->SetGameSize(size);
        Engine->NewGame();
        const std::vector<TShown> shown = PlayToTheLastTurn();
        ASSERT_GT(shown.size(), 3u);
        for (int k = static_cast<int>(shown.size()) - 2; k >= 0; --k) {
            Events.clear();
            ASSERT_TRUE(Engine->CanUndo());
            Engine->UndoMove();
            EXPECT_EQ(ShownOf(*Engine), shown[static_cast<std::size_t>(k)]) << "undo to turn " << k;
            EXPECT_EQ(Joined(), ScoreAndTurn(shown[static_cast<std::size_t>(k)].Position));
        }
        EXPECT_FALSE(Engine->CanUndo());
        for (std::size_t k = 1; k < shown.size(); ++k) {
            ASSERT_TRUE(Engine->CanRedo());
            Engine->RedoMove();
            EXPECT_EQ(ShownOf(*Engine), shown[k]) << "redo to turn " << k;
        }
        EXPECT_FALSE(Engine->CanRedo());
        // A move's own events after its flash: the scores, then the turn (here the end follows).
        Events.clear();
        Engine->MakeMove(KeepGoingMove());
        EXPECT_EQ(Joined().rfind(ScoreAndTurn(Engine->Position()) + " GameOver", 0), 0u) << Joined();
        Engine->UndoMove(); // the game has ended: it stays over
        EXPECT_FALSE(Engine->IsPlaying());
        EXPECT_FALSE(Engine->CanUndo());
    }
}

TEST_F(HistoryTest, ANewMoveAfterAnUndoDropsTheRedoList)
{
    StartHumanGame5();
    Engine->MakeMove(KeepGoingMove());
    Engine->MakeMove(KeepGoingMove());
    Engine->UndoMove();
    ASSERT_TRUE(Engine->CanRedo());
    const TLudrimPosition before = Engine->Position();
    const TLudrimMoveList moves = before.LegalMoves();
    Engine->MakeMove(moves[moves.Count - 1]);
    EXPECT_FALSE(Engine->CanRedo());
    EXPECT_EQ(Engine->MoveRecord().size(), 2u);
    Engine->UndoMove();
    EXPECT_EQ(Engine->Position(), before);
}

TEST_F(HistoryTest, AgainstTheComputerUndoGoesBackToThePersonsTurnAndWaitsWhileItThinks)
{
    Engine->SetPlayer2Type(ptComputer);
    Engine->SetComputerDelay(50);
    Engine->SetGameSize(lgs6x6);
    Engine->NewGame();
    const TShown start = ShownOf(*Engine);
    Engine->MakeMove(KeepGoingMove());
    EXPECT_FALSE(Engine->CanUndo()) << "the computer is to move";
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->TotalMovesMade() == 2 && !Engine->MoveRunning(); }));
    ASSERT_TRUE(Engine->CanUndo());
    Engine->UndoMove();
    EXPECT_EQ(ShownOf(*Engine), start);
    EXPECT_FALSE(Engine->ComputerTimer().Enabled());
    Engine->RedoMove();
    EXPECT_EQ(Engine->TotalMovesMade(), 2);
    EXPECT_EQ(Engine->CurrentPlayer(), 0);
}

TEST_F(HistoryTest, TheRecordRoundTripsThroughTheGameFileAndUndoReachesItsStart)
{
    StartHumanGame5();
    const TLudrimPosition start = Engine->Position();
    for (int k = 0; k < 4; ++k)
        Engine->MakeMove(KeepGoingMove());
    const std::string file = PathOf("record.lgf");
    Engine->SaveGame(file);

    QWidget other;
    TLudrim loaded(&other);
    loaded.SetPlayer2Type(ptHuman);
    loaded.LoadGame(file);
    EXPECT_TRUE(loaded.RecordProblem().empty());
    EXPECT_EQ(loaded.MoveRecord(), Engine->MoveRecord());
    EXPECT_EQ(loaded.RecordStart(), start);
    EXPECT_EQ(loaded.Position(), Engine->Position());
    for (int k = 0; k < 4; ++k)
        loaded.UndoMove();
    EXPECT_EQ(loaded.Position(), start);
    EXPECT_FALSE(loaded.CanUndo());
}

// Saved files whose record is missing or spoilt, each against what the load must do.
TEST_F(HistoryTest, AFileWithoutOrWithADamagedRecordLoadsItsPosition)
{
    StartHumanGame5();
    for (int k = 0; k < 3; ++k)
        Engine->MakeMove(KeepGoingMove());
    const std::string file = PathOf("game.lgf");
    Engine->SaveGame(file);
    const TLudrimGameFileData saved = ReadLudrimGameFile(file);
    ASSERT_TRUE(saved.HasRecord);
    QFile raw(QString::fromStdString(file));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    raw.close();
    TLudrimGameFileData bare = saved;
    bare.HasRecord = false;
    WriteLudrimGameFile(PathOf("bare.lgf"), bare);
    const qint64 cellsEnd = QFile(QString::fromStdString(PathOf("bare.lgf"))).size();

    struct TCase {
        const char* Name;
        std::function<void()> Spoil;
        bool Unreadable;
    };
    const auto rewrite = [&](const std::function<void(TLudrimGameFileData&)>& change) {
        TLudrimGameFileData d = saved;
        change(d);
        WriteLudrimGameFile(file, d);
    };
    const auto writeBytes = [&](const QByteArray& b) {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    };
    const TCase cases[] = {
        {"no record", [&] { rewrite([](TLudrimGameFileData& d) { d.HasRecord = false; }); }, false},
        {"foreign tail", [&] { writeBytes(bytes.left(cellsEnd) + QByteArray(9, '\x07')); }, false},
        {"cut short", [&] { writeBytes(bytes.left(bytes.size() - 7)); }, true},
        {"value not on the board", [&] { rewrite([](TLudrimGameFileData& d) { d.Record.Moves[1].Value += 1; }); }, true},
        {"move of the wrong player", [&] { rewrite([](TLudrimGameFileData& d) { d.Record.Moves[2].Mover ^= 1; }); }, true},
        {"other start", [&] { rewrite([](TLudrimGameFileData& d) { d.Record.Start.SetScore(0, d.Record.Start.Score(0) + 3); }); }, true},
    };
    for (const TCase& c : cases) {
        c.Spoil();
        QWidget other;
        TLudrim loaded(&other);
        loaded.SetPlayer2Type(ptHuman);
        loaded.LoadGame(file);
        EXPECT_EQ(loaded.Position(), Engine->Position()) << c.Name;
        EXPECT_EQ(!loaded.RecordProblem().empty(), c.Unreadable) << c.Name;
        // Without a usable record, undo starts from the loaded position.
        EXPECT_TRUE(loaded.MoveRecord().empty()) << c.Name;
        EXPECT_EQ(loaded.RecordStart(), loaded.Position()) << c.Name;
        EXPECT_FALSE(loaded.CanUndo()) << c.Name;
    }
}

} // namespace

namespace {

// The searching levels and the hint work on a worker thread; stopping the game ends the work.
TEST_F(HistoryTest, SearchingComputerThinksOffTheWindowAndStopsWithTheGame)
{
    Engine->Preferences().SetPlayer2Level(TLudrimLevel::Expert);
    Engine->SetPlayer2Type(ptComputer);
    Engine->SetComputerDelay(300);
    Engine->SetGameSize(lgs12x12);
    Engine->NewGame();
    Engine->MakeMove(KeepGoingMove());
    EXPECT_TRUE(Engine->Thinking());
    Engine->NewGame();
    EXPECT_FALSE(Engine->Thinking()) << "a new game ends the search at once";
    EXPECT_EQ(Engine->TotalMovesMade(), 0);
    // Played through to the computer's move, without the classic sweep.
    Engine->MakeMove(KeepGoingMove());
    Engine->Draws.clear();
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->TotalMovesMade() == 2 && !Engine->MoveRunning(); }, 10000));
    // Only the end-of-game check sweeps its one line; the classic choice would sweep every candidate's.
    int aqua = 0;
    for (const auto& d : Engine->Draws)
        aqua += d.Fill == clAqua;
    EXPECT_LE(aqua, Engine->BoardSide());
    EXPECT_FALSE(Engine->Thinking());
}

TEST_F(HistoryTest, HintFramesTheExpertsCellAndGoesAtTheNextMove)
{
    // In a game lost against best play Expert may open a trap instead of the best move, so the
    // hint's worth is checked on a board the mover does not lose (drawn at random until one comes).
    TLudrimSearch exact;
    const TLudrimSearchLimits toTheEnd{64, 0, kLudrimMaxSide * kLudrimMaxSide, 0};
    auto lostForMover = [&](const TLudrimPosition& p) { return exact.Search(p, toTheEnd).Value < 0; };
    StartHumanGame5();
    for (int k = 0; k < 50 && lostForMover(Engine->Position()); ++k)
        Engine->NewGame(); // the same size: no question
    ASSERT_FALSE(lostForMover(Engine->Position())) << "fifty boards lost for the first mover";
    const TShown before = ShownOf(*Engine);
    Engine->ShowHint();
    ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->HintCell().Col >= 0; }, 10000));
    const TGridCoord cell = Engine->HintCell();
    // The hint is a best move: on 5 x 5 Expert solves exactly, and among moves of equal worth any
    // may be shown, so the framed cell is checked by its exact worth, not against a second search.
    const TLudrimPosition& shown = Engine->Position();
    auto worth = [&](int i) {
        TLudrimPosition p = shown;
        const int gain = p.Cell(p.LineCol(i), p.LineRow(i));
        p.Make(i);
        return gain - exact.Search(p, toTheEnd).Value;
    };
    int bestWorth = std::numeric_limits<int>::min();
    int hinted = -1;
    for (int i : shown.LegalMoves()) {
        bestWorth = std::max(bestWorth, worth(i));
        if (TGridCoord{shown.LineCol(i), shown.LineRow(i)} == cell)
            hinted = i;
    }
    ASSERT_GE(hinted, 0) << "the hint frames a cell the mover may take";
    EXPECT_EQ(worth(hinted), bestWorth);
    EXPECT_EQ(ShownOf(*Engine), before) << "the hint changes no cell, score or turn";
    Engine->MakeMove(KeepGoingMove());
    EXPECT_EQ(Engine->HintCell().Col, -1);
    EXPECT_FALSE(Engine->Thinking());
}

} // namespace
