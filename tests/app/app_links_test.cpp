// The game window's ties to the preferences, the score board and the game files.
#include "tests/app/app_fixture.h"

#include "controls/ColourEditUn.h"
#include "controls/TitleBlockUn.h"
#include "toolkit/DateTimeUn.h"
#include "toolkit/IniFileUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

namespace apptest {
namespace {

// Answers the preferences dialog: player 1 renamed, then OK.
std::shared_ptr<bool> AcceptPreferencesWithName(const QString& name)
{
    // The handler runs after this function has returned, once the caller opens the dialog, so the
    // name is captured by value. Arm it first: a modal dialog holds its caller until it is closed.
    return WhenModal([name](QWidget* w) {
        auto prefs = qobject_cast<TfrmPreferences*>(w);
        // A modal widget of another class is left as it is; nothing is typed or clicked in it.
        if (!prefs)
            return;
        prefs->coledName1->setText(name);
        prefs->BitBtn1->click();
    });
}

// Answers a file dialog with path (or Cancel when path is empty); beforeAccept arms the
// answer to a box that the chosen file brings.
std::shared_ptr<bool> ChooseFile(const QString& path, const std::function<void()>& beforeAccept = {})
{
    // Both arguments are copied into the handler because it outlives this call, and callers pass
    // temporaries such as QString() or path + ".lgf".
    return WhenModal([path, beforeAccept](QWidget* w) {
        auto dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return;
        // An empty path means Cancel. The return keeps this case from going on to accept().
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed as the player would: selecting waits for the folder to be read.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // An empty std::function, the default, tests false and is skipped; calling it would throw.
        // The step comes before accept() because the box opens only after the file is chosen.
        if (beforeAccept)
            beforeAccept();
        // QFileDialog::accept() is protected, while QDialog's is public. The cast makes the call
        // possible, and as the method is virtual, QFileDialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST_F(AppTest, PreferencesAcceptedAfterAGameRenameThePlayersAndStartANewGame)
{
    StartHumanGame();
    // The engine's event is called by hand, so the window hears of a finished game without one
    // being played. The preferences command is off while a game runs.
    Engine->OnGameOver(Engine, lgrPlayer1Won);
    ASSERT_TRUE(Act("actPreferences")->isEnabled());
    // StartHumanGame may already have raised the counter, so the test checks only that it grows
    // from here.
    const int newGames = NewGames;
    auto accepted = AcceptPreferencesWithName("Cid");
    Press(Qt::Key_F2);
    EXPECT_TRUE(*accepted);
    EXPECT_EQ(Text("lblPlayerName1"), "Cid");
    EXPECT_EQ(Engine->Preferences().Player1Name(), "Cid");
    EXPECT_EQ(Windows->GameBoard()->lblPlayerName1->text(), "Cid") << "the score board takes the names too";
    EXPECT_GT(NewGames, newGames);
    EXPECT_FALSE(Act("actPreferences")->isEnabled()) << "a game runs again";
    // Only player 1 was renamed, so the message must join the new name with the unchanged "Bob".
    EXPECT_EQ(Text("lblMessage"), "Cid plays horizontal, Bob plays vertical");
}

TEST_F(AppTest, PreferencesAcceptedOnTheFrontScreenStartAGameInTheHiddenWindow)
{
    const int newGames = NewGames;
    auto accepted = AcceptPreferencesWithName("Dee");
    ExecuteAction(FrontAction("actPreferences"));
    EXPECT_TRUE(*accepted);
    EXPECT_GT(NewGames, newGames);
    EXPECT_TRUE(Engine->IsPlaying());
    EXPECT_FALSE(Game->isVisible());
    EXPECT_TRUE(Front->isVisible());
    EXPECT_EQ(Text("lblPlayerName1"), "Dee");
}

// Computer against computer to the end: the score board counts the game at once, and the
// program's end writes the count and the last game to "ScoreBrd.dat".
TEST_F(AppTest, AFinishedGameReachesTheScoreBoardAndItsFileWhenTheProgramEnds)
{
    SetPlayers(true, true);
    TfrmGameBoard* board = Windows->GameBoard();
    int wins1 = 0;
    int wins2 = 0;
    // A draw counts for no one: play on, a few games at most, until someone has won.
    for (int game = 0; game < 5 && wins1 + wins2 == 0; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        // The first game sets the size. Later ones come from the New Game command and must keep 6
        // x 6, as the checks below read that size's scores.
        if (game == 0)
            Play(lgs6x6);
        else
            ExecuteAction(Act("actNewGame"));
        // Both the result and the score board are awaited, since either may come first. After the
        // first game (game == 0) each count must be exactly 1.
        ASSERT_TRUE(WaitFor([&] { return Results.size() == std::size_t(game + 1) && ScoreBoardShown == game + 1; }));
        const TLudrimGameResult result = Results.back();
        ASSERT_TRUE(result == lgrPlayer1Won || result == lgrPlayer2Won || result == lgrDraw) << result;
        // A comparison adds 1 or 0. After a draw and then a win by player 2, wins1 is 0, wins2 is
        // 1 and the loop ends.
        wins1 += result == lgrPlayer1Won;
        wins2 += result == lgrPlayer2Won;
        EXPECT_EQ(board->txtScore1[lgs6x6]->text(), QString::number(wins1));
        EXPECT_EQ(board->txtScore2[lgs6x6]->text(), QString::number(wins2));
    }
    ASSERT_EQ(wins1 + wins2, 1) << "five draws in a row";
    // The sum is exactly 1 here, so a wins1 of zero means that Bob won.
    EXPECT_EQ(board->tbWinnerMsg->Caption(), wins1 ? "Ann won the last game" : "Bob won the last game");

    const std::string file = Folder.filePath(QStringLiteral("ScoreBrd.dat")).toStdString();
    // The same object reads before and after the program's end, so the later checks hold only if
    // each read sees the file as it is then.
    const TIniFile ini(file);
    // The default of -1 tells a stored 0 from an entry that is missing.
    EXPECT_EQ(ini.ReadInteger("CC6x6", "Ann v1 Bob", -1), 0) << "recording a game writes nothing yet";
    const TLudrimGameResult last = Results.back();
    // This stands for the program's end. The board pointer came from Windows and must not be used
    // below; the checks need only the file and local values.
    Windows.reset();
    EXPECT_EQ(ini.ReadInteger("CC6x6", "Ann v1 Bob", -1), wins1);
    EXPECT_EQ(ini.ReadInteger("CC6x6", "Ann v2 Bob", -1), wins2);
    EXPECT_EQ(ini.ReadInteger("CC5x5", "Ann v1 Bob", -1), 0) << "other sizes keep their zeros";
    EXPECT_EQ(ini.ReadInteger("Last Game", "Game Size", -1), lgs6x6);
    EXPECT_EQ(ini.ReadInteger("Last Game", "Game Result", -1), last);
}

TEST_F(AppTest, GameBoardCommandShowsTheScoreBoardModally)
{
    StartHumanGame();
    Press(Qt::Key_F3);
    // The board has been counted and is hidden again by the time the key press returns, which is
    // how a modal window behaves.
    EXPECT_EQ(ScoreBoardShown, 1);
    EXPECT_FALSE(Windows->GameBoard()->isVisible());
}

TEST_F(AppTest, AGameFileThatFailsItsCheckShowsTheErrorAndKeepsTheStatusLine)
{
    StartHumanGame();
    const QString path = Folder.filePath("broken.lgf");
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a game");
    // Closing flushes the buffered text, so the load reads the whole of it.
    broken.close();
    std::string shown;
    TApplication::Instance()->OnShowException = [&shown](const std::string& message) { shown = message; };
    // Called by hand, this puts "Game saved." in the status line without saving; a load notice
    // would overwrite it.
    Engine->OnGameSaved(Engine);
    auto chosen = ChooseFile(path);
    ExecuteAction(Act("actLoadGame"));
    // The handler holds a reference to the local string, and the application object outlives this
    // test, so it is removed before any check can end the test.
    TApplication::Instance()->OnShowException = nullptr;
    EXPECT_TRUE(*chosen);
    EXPECT_FALSE(shown.empty()) << "the engine's message reaches the error display";
    EXPECT_EQ(Game->StatusText(), "Game saved.") << "no load notice after a failed load";
}

TEST_F(AppTest, CancelledFileDialogsChangeNothing)
{
    StartHumanGame();
    // One move makes the count 1, so a load or a new game that slipped through would show as
    // another count.
    ASSERT_TRUE(HumanMove());
    for (const char* command : {"actLoadGame", "actSaveGame"}) {
        SCOPED_TRACE(command);
        auto cancelled = ChooseFile(QString());
        ExecuteAction(Act(command));
        EXPECT_TRUE(*cancelled);
        EXPECT_EQ(Engine->TotalMovesMade(), 1);
        EXPECT_TRUE(Game->StatusText().isEmpty());
    }
}

TEST_F(AppTest, SavedGameLoadsBackWithItsNotices)
{
    StartHumanGame();
    ASSERT_TRUE(HumanMove());
    const QString path = Folder.filePath("game"); // the dialog adds the default extension
    std::string error;
    TApplication::Instance()->OnShowException = [&error](const std::string& message) { error = message; };
    auto saved = ChooseFile(path);
    ExecuteAction(Act("actSaveGame"));
    // Cleared before the ASSERT lines: a failed one returns at once and would leave a handler that
    // refers to a dead string.
    TApplication::Instance()->OnShowException = nullptr;
    ASSERT_TRUE(*saved);
    ASSERT_EQ(error, "");
    EXPECT_EQ(Game->StatusText(), "Game saved.");
    ASSERT_TRUE(QFile::exists(path + ".lgf"));

    // These values are read before New Game replaces the board, so that the later comparison tests
    // what the file brought back.
    const int markerCol = Engine->MarkerCol();
    const int markerRow = Engine->MarkerRow();
    const int score = Engine->PlayerScore(0);
    ExecuteAction(Act("actNewGame"));
    // The new game runs, so the engine asks before it takes the saved board's size.
    auto loaded = ChooseFile(path + ".lgf", [] { AnswerMessageBox("Yes"); });
    ExecuteAction(Act("actLoadGame"));
    EXPECT_TRUE(*loaded);
    EXPECT_EQ(Engine->MarkerCol(), markerCol);
    EXPECT_EQ(Engine->MarkerRow(), markerRow);
    EXPECT_EQ(Engine->PlayerScore(0), score);
    // The expected date comes from the engine after the load, so the test needs no clock of its
    // own.
    EXPECT_EQ(Game->StatusText(), "Game loaded. Saved on " + FormatLongDate(Engine->LastSaved()));
}

} // namespace
} // namespace apptest
