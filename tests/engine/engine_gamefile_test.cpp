// Saving and loading through the engine: round trips, failed loads and resumed games.
#include "engine/LudrimFileUn.h"
#include "tests/engine/engine_fixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace enginetest;

namespace {

// Everything a load may change, to compare before and after.
struct TEngineState {
    // Texts, Fills and Fonts run column by column: the cell at column c and row r sits at index c
    // * Side + r. Two states of different sides differ in vector length as well as in Side.
    std::vector<std::string> Texts;
    std::vector<TColor> Fills;
    std::vector<TColor> Fonts;
    int Side, Player, MarkerCol, MarkerRow, Score1, Score2, LastValue, Moves;
    bool Playing;
    TDateTime LastSaved;
    TLudrimGameSize Size;
    // The defaulted comparison takes in every member, so a field added here is checked by each
    // whole-state comparison without further work.
    bool operator==(const TEngineState&) const = default;
};

TEngineState StateOf(const TLudrim& e)
{
    // The values are matched to the fields by position. Several neighbours are plain ints, so
    // reordering the struct without this list would still compile and would swap values silently.
    TEngineState s{{}, {}, {}, e.BoardSide(), e.CurrentPlayer(), e.MarkerCol(), e.MarkerRow(), e.PlayerScore(0),
                   e.PlayerScore(1), e.LastCellValue(), e.TotalMovesMade(), e.IsPlaying(), e.LastSaved(), e.GameSize()};
    for (int c = 0; c < e.BoardSide(); ++c)
        for (int r = 0; r < e.BoardSide(); ++r) {
            s.Texts.push_back(e.GetCellText(c, r));
            s.Fills.push_back(e.GetCellColour(c, r));
            s.Fonts.push_back(e.GetCellFontColour(c, r));
        }
    return s;
}

class GameFileTest : public EngineTest {
protected:
    std::string PathOf(const char* name) const { return Dir.filePath(name).toStdString(); }

    // Plays n moves of a human game, each on the first available cell of the mover's line.
    void PlayMoves(int n)
    {
        // The game may end before n moves are made; the second condition stops there instead of
        // asking for the line of a finished game.
        for (int i = 0; i < n && Engine->IsPlaying(); ++i) {
            // The line is read anew for each move because the turn passes with it: player 1
            // chooses along a row, player 2 along a column. DCol and DRow give the step from one
            // cell to the next.
            const TLudrimLine line = Engine->CurrentLine();
            for (int k = 0; k < Engine->BoardSide(); ++k)
                if (Engine->IsCellAvailable(line.Col + k * line.DCol, line.Row + k * line.DRow)) {
                    // MakeMove takes the place along the line, counted from 0 and including taken
                    // cells, not the rank among the free ones. The break keeps it to one move,
                    // since the line just read is stale once the move is made.
                    Engine->MakeMove(k);
                    break;
                }
        }
    }

    // A QTemporaryDir removes its folder when the fixture is destroyed, so the tests can reuse
    // file names without meeting each other's files.
    QTemporaryDir Dir;
};

TEST_F(GameFileTest, EverySizeRoundTripsIntoAFreshEngine)
{
    Engine->SetPlayer2Type(ptHuman);
    // The loop counts through the enum, so the sizes have to stay consecutive from lgs5x5 to
    // lgs12x12. The side printed on failure, size + 5, also relies on lgs5x5 being 0.
    for (int size = lgs5x5; size <= lgs12x12; ++size) {
        Engine->Resign(); // a running game would ask before the size changes
        Engine->SetGameSize(static_cast<TLudrimGameSize>(size));
        Engine->NewGame();
        PlayMoves(3);
        const std::string file = PathOf("round.lgf");
        Engine->SaveGame(file);
        // The state is taken after the save because saving sets LastSaved, and the loaded engine
        // is expected to show that same time.
        const TEngineState saved = StateOf(*Engine);

        QWidget other;
        TLudrim loaded(&other);
        // Player 2 is a computer by default, and after three moves player 2 is on turn. Making it
        // human keeps the resumed game still while it is compared.
        loaded.SetPlayer2Type(ptHuman);
        loaded.LoadGame(file);
        TEngineState back = StateOf(loaded);
        EXPECT_EQ(back.Texts, saved.Texts) << "side " << size + 5;
        EXPECT_EQ(back.Fonts, saved.Fonts);
        EXPECT_EQ(std::tie(back.Side, back.Player, back.MarkerCol, back.MarkerRow, back.Score1, back.Score2,
                           back.LastValue, back.Moves, back.LastSaved),
                  std::tie(saved.Side, saved.Player, saved.MarkerCol, saved.MarkerRow, saved.Score1, saved.Score2,
                           saved.LastValue, saved.Moves, saved.LastSaved));
        EXPECT_TRUE(loaded.IsPlaying());
        EXPECT_TRUE(loaded.GameInProgress());
        EXPECT_EQ(loaded.PossibleMoves(), Engine->PossibleMoves());
    }
}

TEST_F(GameFileTest, NegativeScoresLoadAgain)
{
    StartHumanGame5();
    SetPosition({{"<?>", "-09", "-08", "01", "02"},
                 {"-07", "03", "04", "05", "06"},
                 {"-06", "07", "08", "09", "10"},
                 {"-05", "01", "02", "03", "04"},
                 {"-04", "05", "06", "07", "08"}},
                0);
    // Player 1 chooses in row 0, where index 1 is "-09". That puts the marker in column 1, and
    // index 1 of that column is the "03" of the second row, so the scores become -9 and 3.
    Engine->MakeMove(1); // player 1 takes -9
    Engine->MakeMove(1); // player 2 takes "03" from column 1
    ASSERT_EQ(Engine->PlayerScore(0), -9);
    const std::string file = PathOf("negative.lgf");
    Engine->SaveGame(file);

    QWidget other;
    TLudrim loaded(&other);
    // The new engine keeps its default computer as player 2. After two moves it is player 1's
    // turn, so no computer move is due.
    loaded.LoadGame(file);
    EXPECT_EQ(loaded.PlayerScore(0), -9);
    EXPECT_EQ(loaded.PlayerScore(1), Engine->PlayerScore(1));
    EXPECT_EQ(loaded.TotalMovesMade(), 2);
}

// Guards against a game that loads, is played on and saved, and then no longer loads.
TEST_F(GameFileTest, EveryGameThatLoadsLoadsAgainAfterEachMove)
{
    StartHumanGame5();
    SetPosition({{"<?>", "15", "15", "10", "09"},
                 {"15", "10", "09", "08", "07"},
                 {"15", "-09", "-08", "-07", "-06"},
                 {"10", "01", "02", "03", "04"},
                 {"-05", "-04", "-03", "-02", "-01"}},
                0);
    const std::string file = PathOf("edge.lgf");
    int loadedGames = 0;
    // The limits follow from 25 cells: 25 * 15 = 375 and 25 * -9 = -225. A score of 242 can reach
    // 242 + 133 = 375 and loads; 243 could reach 376 and is refused, as is 375 itself. At the low
    // end -180 - 45 = -225 still fits.
    for (int score : {375, 375 - 133, 375 - 132, -225 + 45}) { // the board holds 133 and -45
        SCOPED_TRACE(score);
        Engine->SetPlayerScore(0, score);
        Engine->SaveGame(file);
        QWidget other;
        TLudrim loaded(&other);
        loaded.SetPlayer2Type(ptHuman);
        loaded.SetFlashInterval(1);
        try {
            loaded.LoadGame(file);
        } catch (const ELudrimFileException&) {
            // A refused file is a proper outcome here. The count after the loop keeps the test
            // from passing when every score is refused.
            continue;
        }
        ++loadedGames;
        while (loaded.IsPlaying()) {
            // Each player takes the cell of the greatest value, the worst case for the bound.
            const TLudrimLine l = loaded.CurrentLine();
            // The first free cell is accepted whatever its value, because best is still negative.
            // Comparing with the initial 0 alone would find no move in a line that holds just
            // negative values.
            int best = -1, bestValue = 0;
            for (int k = 0; k < 5; ++k) {
                const int c = l.Col + k * l.DCol, r = l.Row + k * l.DRow;
                if (loaded.IsCellAvailable(c, r) && (best < 0 || loaded.CellValue(c, r) > bestValue)) {
                    best = k;
                    bestValue = loaded.CellValue(c, r);
                }
            }
            loaded.MakeMove(best);
            // The save also follows the last move, so a finished position has to load again too.
            loaded.SaveGame(file);
            QWidget again;
            TLudrim reloaded(&again);
            EXPECT_NO_THROW(reloaded.LoadGame(file)) << "after " << loaded.TotalMovesMade() << " moves";
        }
    }
    EXPECT_EQ(loadedGames, 2); // the two scores that no move can carry past the bound
}

TEST_F(GameFileTest, FailedLoadLeavesTheGameAsItWas)
{
    StartHumanGame5();
    PlayMoves(2);
    const std::string good = PathOf("good.lgf");
    Engine->SaveGame(good);
    // One more move after the save makes the running game differ from the file, so a load that
    // changed anything before failing would show up in the comparison.
    PlayMoves(1);
    QFile file(QString::fromStdString(good));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    struct Case {
        const char* Name;
        QByteArray Bytes;
        std::string Message;
    };
    // The search finds the word itself; the five bytes ahead of it are counted as part of the
    // record. Cutting 30 bytes before that point therefore ends the file inside the cells.
    const qsizetype cellsEnd = bytes.indexOf("MOVES") - 5; // the move record follows the cells
    QByteArray badMagic = bytes;
    // Six bytes replace six, so everything behind them keeps its offset and the other fields stay
    // readable.
    badMagic.replace(5, 6, "ludrim");
    QByteArray badSide = bytes;
    // The lengths add up to 12 + 8 + 9 + 5 + 5 + 1 = 40, the first byte of the side. 13 is one
    // more than the largest side, 12. A change to the header layout has to be followed here.
    badSide[40] = 13; // board side, after magic (12), version (8), date (9), player (5), last value (5), tag (1)
    const std::vector<Case> cases = {
        {"cut", bytes.left(cellsEnd - 30), "Invalid cell details found in game file"},
        {"magic", badMagic, "Not a valid LUDRIM game file"},
        {"side", badSide, "Invalid game type"},
    };
    Events.clear();
    // Taken once before the loop, so changes left behind by one failed load would also fail the
    // cases after it.
    const TEngineState before = StateOf(*Engine);
    for (const Case& c : cases) {
        const std::string path = PathOf(c.Name);
        QFile out(QString::fromStdString(path));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.Bytes);
        out.close();
        try {
            Engine->LoadGame(path);
            // ADD_FAILURE records the error and carries on, where FAIL would leave the test and
            // skip the remaining cases.
            ADD_FAILURE() << c.Name << " loaded";
        } catch (const ELudrimFileException& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Name;
        }
        EXPECT_TRUE(StateOf(*Engine) == before) << c.Name;
    }
    // A failed load must not reach the handlers either: no turn, score or size notice may be sent
    // for a game that was not taken over.
    EXPECT_TRUE(Events.empty());
}

TEST_F(GameFileTest, CellTextsTheRulesCannotReadAreRefused)
{
    StartHumanGame5();
    TLudrimGameFileData data;
    data.BoardSide = 5;
    data.Cells.assign(25, {"05", -1, clBlue, clSilver});
    // The file is written directly, not through an engine, so it can hold a text that no game
    // would put on the board. The other 24 cells keep the readable "05".
    data.Cells[3].Text = "ab";
    const std::string path = PathOf("hostile.lgf");
    WriteLudrimGameFile(path, data);
    const TEngineState before = StateOf(*Engine);
    try {
        Engine->LoadGame(path);
        FAIL();
    } catch (const ELudrimFileException& e) {
        EXPECT_EQ(e.Message(), "Invalid cell details found in game file");
    }
    EXPECT_TRUE(StateOf(*Engine) == before);
}

TEST_F(GameFileTest, DecliningTheSizeQuestionStopsTheLoad)
{
    Engine->SetPlayer2Type(ptHuman);
    Engine->SetGameSize(lgs7x7);
    Engine->NewGame();
    const std::string seven = PathOf("seven.lgf");
    Engine->SaveGame(seven);
    // Ending the 7 x 7 game first lets the change to 5 x 5 go through without a question, so the
    // one answered below belongs to the load.
    Engine->Resign();
    StartHumanGame5();
    PlayMoves(1);
    const TEngineState before = StateOf(*Engine);
    Events.clear();
    bool loaded = false;
    Engine->OnGameLoaded = [&](QObject*) { loaded = true; };
    // The answer has to be arranged before the call, because the message box opens inside LoadGame
    // and holds it until a button is pressed.
    auto answered = testsupport::AnswerMessageBox("No");
    // Declining is not an error: the call returns normally, without an exception and without
    // OnGameLoaded.
    Engine->LoadGame(seven);
    EXPECT_TRUE(*answered);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(StateOf(*Engine) == before);
    EXPECT_TRUE(Events.empty());
}

TEST_F(GameFileTest, LoadResumesAndReportsInOrder)
{
    StartHumanGame5();
    PlayMoves(2);
    const std::string file = PathOf("resume.lgf");
    Engine->SaveGame(file);
    Engine->Resign();
    Engine->OnGameLoaded = [this](QObject*) { Events.push_back("GameLoaded"); };
    // Resigning has just reported a game over, which must not count among the events of the load.
    Events.clear();
    Engine->LoadGame(file);
    // The size write (board regenerated), then the saved game running again.
    const std::vector<std::string> expected = {"Turn(0)", "SizeChanged", "Score(" + std::to_string(Engine->PlayerScore(0)) + "," +
                                                   std::to_string(Engine->PlayerScore(1)) + "," +
                                                   std::to_string(Engine->LastCellValue()) + ")",
                                               "NewGame", "Turn(0)", "GameLoaded"};
    EXPECT_EQ(Events, expected);
    EXPECT_EQ(Engine->CurrentPlayer(), 0);
    EXPECT_EQ(Engine->TotalMovesMade(), 2);
    // The mover's line is highlighted again and the marker shows in the mover's colour.
    EXPECT_EQ(Engine->GetCellColour(Engine->MarkerCol(), Engine->MarkerRow()), kPlayer1Colour);
}

TEST_F(GameFileTest, ResumedGameIsPlayedToItsEndByTheComputer)
{
    StartHumanGame5();
    PlayMoves(3);
    const std::string file = PathOf("computer.lgf");
    Engine->SaveGame(file);

    QWidget other;
    other.resize(260, 260);
    TLudrim loaded(&other);
    loaded.SetFlashInterval(1);
    loaded.SetComputerDelay(1);
    loaded.SetPlayer1Type(ptComputer);
    loaded.SetPlayer2Type(ptComputer);
    std::vector<TLudrimGameResult> results;
    loaded.OnGameOver = [&](QObject*, TLudrimGameResult r) { results.push_back(r); };
    other.show();
    // The load sets the game going again; the computers' moves then follow from timers, which need
    // the event loop that WaitFor keeps running.
    loaded.LoadGame(file);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !loaded.IsPlaying(); }, 30000));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0] == lgrPlayer1Won || results[0] == lgrPlayer2Won || results[0] == lgrDraw);
    // Three moves came from the file, so a higher total shows that play went on after the load.
    EXPECT_GT(loaded.TotalMovesMade(), 3);
}

TEST_F(GameFileTest, FinishedPositionLoadsAsFinishedWithoutANewResult)
{
    StartHumanGame5();
    // Player 2 is to move in column 0 and has nothing left there.
    SetPosition({{"<?>", "05", "05", "05", "05"},
                 {"--", "05", "05", "05", "05"},
                 {"--", "05", "05", "05", "05"},
                 {"--", "05", "05", "05", "05"},
                 {"--", "05", "05", "05", "05"}},
                1);
    // The saved position has no result of its own, so the load works it out from the scores: 12
    // against 0 is a win for player 1, replacing the result left by the resignation.
    Engine->SetPlayerScore(0, 12);
    const std::string file = PathOf("over.lgf");
    Engine->SaveGame(file);
    Engine->Resign(); // a running game would ask before the saved size is set
    bool loadingAtGameOver = false;
    Engine->OnGameOver = [&](QObject*, TLudrimGameResult r) {
        // The flag is read inside the handler because it holds only while the load runs. It lets a
        // handler tell the end of a loaded game from one just played.
        loadingAtGameOver = Engine->LoadingGame();
        Events.push_back("GameOver(" + ResultName(r) + ")");
    };
    Events.clear();
    Engine->LoadGame(file);
    EXPECT_FALSE(Engine->IsPlaying());
    EXPECT_EQ(Engine->GameResult(), lgrPlayer1Won);
    EXPECT_TRUE(loadingAtGameOver);
    EXPECT_FALSE(Engine->LoadingGame());
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "GameOver(P1Won)"), 1);
}

TEST_F(GameFileTest, FailedSaveNamesTheFileAndKeepsLastSaved)
{
    StartHumanGame5();
    // Opening a file for writing does not create its folder, so the save fails at the open, and
    // LastSaved keeps its initial 0.
    const std::string missing = PathOf("no-such-folder/game.lgf");
    try {
        Engine->SaveGame(missing);
        FAIL();
    } catch (const ELudrimFileException& e) {
        EXPECT_EQ(e.Message(), "Cannot save game. Cannot open file " + missing);
    }
    EXPECT_EQ(Engine->LastSaved(), 0);
}

TEST_F(GameFileTest, FailingNoticeHandlersReachTheCallerAsFileErrors)
{
    StartHumanGame5();
    const std::string file = PathOf("notice.lgf");
    // The handler throws a plain Exception, not a file error. SaveGame has to turn it into
    // ELudrimFileException, with its own prefix before the text; LoadGame does the same without a
    // prefix.
    Engine->OnGameSaved = [](QObject*) { throw Exception("status bar gone"); };
    try {
        Engine->SaveGame(file);
        FAIL();
    } catch (const ELudrimFileException& e) {
        EXPECT_EQ(e.Message(), "Cannot save game. status bar gone");
    }
    Engine->OnGameLoaded = [](QObject*) { throw Exception("status bar gone"); };
    Engine->Resign();
    try {
        // Getting as far as the OnGameLoaded handler also shows that the earlier save had written
        // a complete file before its notice failed.
        Engine->LoadGame(file);
        FAIL();
    } catch (const ELudrimFileException& e) {
        EXPECT_EQ(e.Message(), "status bar gone");
    }
}

} // namespace
