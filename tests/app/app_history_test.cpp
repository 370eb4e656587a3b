// The history of games from the game window: every finished game kept once (a resigned one and a
// network game included), the Games window's list, filters, replay, export and delete.
#include "app/frmGamesUn.h"
#include "app/frmReplayUn.h"
#include "core/LudrimGenerateUn.h"
#include "core/LudrimRecordUn.h"
#include "toolkit/DateTimeUn.h"
#include "data/LudrimHistoryUn.h"
#include "data/LudrimProgramDataUn.h"
#include "engine/LudrimFileUn.h"
#include "net/LudrimNetGameUn.h"
#include "app/frmNetGameUn.h"
#include "tests/app/app_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTableView>
#include <QTcpServer>

using namespace apptest;

namespace {

// Gives the lowest legal index on the line of the side to move, or -1 when there is none. Always
// taking the first makes the games played with it repeatable.
int FirstLegal(const TLudrimPosition& position)
{
    for (int i = 0; i < position.Side(); ++i)
        if (position.IsLegal(i))
            return i;
    return -1;
}

// Adds to the application fixture a way to read back what was kept and a way to play a game out.
// The history lies in the test's own folder, so each test starts without games.
class HistoryTest : public AppTest {
protected:
    QString HistoryPath() const { return Folder.filePath(QString::fromLatin1(kLudrimHistoryFileName)); }

    // What the history holds once every game handed over is kept.
    std::vector<TLudrimHistoryGame> Kept()
    {
        std::vector<TLudrimHistoryGame> games;
        // Opens the file separately instead of asking the running program, so it proves what was
        // really stored. Tests flush the program's history first, or a game just handed over could
        // be missing.
        TLudrimHistoryDb db(HistoryPath(), QStringLiteral("check"));
        QSqlQuery q(db.Database());
        // Ids rise in the order of storing, which lets the tests address the first kept game as
        // games[0] and the next as games[1].
        q.exec(QStringLiteral("SELECT id FROM games ORDER BY id"));
        while (q.next())
            games.push_back(*db.Game(q.value(0).toLongLong()));
        return games;
    }

    // Plays the running game to its end: people by the first free cell, the computer by itself.
    void PlayToEnd()
    {
        for (int k = 0; k < 200 && Engine->IsPlaying(); ++k) {
            // A failed ASSERT in a helper leaves the helper only, not the test that called it; the
            // test then runs on with a failure recorded.
            ASSERT_TRUE(WaitForHumanTurn());
            // The game can end during the wait, and then there is no move left to make.
            if (Engine->IsPlaying()) {
                ASSERT_TRUE(HumanMove());
            }
        }
        ASSERT_FALSE(Engine->IsPlaying());
    }
};

} // namespace

// The program's history: the one the game window hands games to.
static TLudrimHistory& HistoryOf(TApplicationWindows& windows)
{
    // Returned by reference, because Flush has to act on the very history that receives the
    // window's games, not on another one.
    return windows.Data().History();
}

TEST_F(HistoryTest, EveryFinishedGameIsKeptOnceWithItsPlayersAndItsMoves)
{
    // A game between two people, to its end.
    StartHumanGame(lgs5x5);
    PlayToEnd();
    // Position, start, record and result are copied now, since the next game replaces them in the
    // engine and they are needed for the comparison at the end.
    const TLudrimPosition firstEnd = Engine->Position();
    const TLudrimPosition firstStart = Engine->Session().Start();
    const TLudrimMoveRecord firstRecord = Engine->MoveRecord();
    const TLudrimGameResult firstResult = Engine->GameResult();

    // Against the computer, resigned by the person after two moves.
    SetPlayers(false, true);
    // The level is set in the preferences and reaches the engine only with the next start, so this
    // has to come before StartGame.
    Game->UserPreferences().SetPlayer2Level(TLudrimLevel::Strong);
    Game->StartGame(lgs5x5); // the preferences taken over, as the front screen's Play does
    ASSERT_TRUE(WaitForHumanTurn());
    ASSERT_TRUE(HumanMove());
    // After Ann's move and the computer's reply she is on turn again, which makes the resignation
    // hers: lgrPlayer1GivenUp.
    ASSERT_TRUE(WaitForHumanTurn());
    auto yes = AnswerMessageBox("Yes");
    ExecuteAction(Act("actResign"));
    ASSERT_TRUE(*yes);
    ASSERT_EQ(Engine->GameResult(), lgrPlayer1GivenUp);

    // A game stopped (not given up) is not a result and is not kept.
    ExecuteAction(Act("actNewGame"));
    ASSERT_TRUE(WaitForHumanTurn());
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(WaitForHumanTurn());
    // Two moves are on the board here, so the game is left out because of how it ended and not
    // because it was empty.
    Engine->StopGame();
    ASSERT_EQ(Results.back(), lgrUserStoppedGame);

    HistoryOf(*Windows).Flush();
    const auto games = Kept();
    // Three games ended but two are kept: the one played out and the resigned one, in that order.
    ASSERT_EQ(games.size(), 2u);

    const TLudrimHistoryGame& people = games[0];
    EXPECT_EQ(people.Sides[0].Name, QStringLiteral("Ann"));
    EXPECT_EQ(people.Sides[1].Name, QStringLiteral("Bob"));
    EXPECT_EQ(people.Sides[0].Kind, ptHuman);
    EXPECT_EQ(people.Sides[1].Kind, ptHuman);
    EXPECT_EQ(people.Side, 5);
    EXPECT_EQ(people.Result, firstResult);
    EXPECT_EQ(people.Scores[0], firstEnd.Score(0));
    EXPECT_EQ(people.Scores[1], firstEnd.Score(1));
    EXPECT_EQ(people.Moves, firstEnd.MovesMade());
    EXPECT_GE(people.DurationMs, 0) << "timed from its start";
    EXPECT_FALSE(people.Network);
    // Both players are people, so both get a rating; in the game against the computer only the
    // person does.
    ASSERT_TRUE(people.Ratings[0] && people.Ratings[1]);

    // The kept file is the game: its record and start are those played.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("g.lgf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(people.GameFile);
    // Closing writes out what is still buffered; the reader below opens the file again by its
    // name.
    file.close();
    const TLudrimGameFileData data = ReadLudrimGameFile(QFile::encodeName(file.fileName()).toStdString());
    ASSERT_TRUE(data.HasRecord);
    // Start and moves are compared separately: together they determine the whole game, so equality
    // of both means it can be replayed exactly.
    EXPECT_TRUE(data.Record.Start == firstStart);
    EXPECT_EQ(data.Record.Moves, firstRecord);

    const TLudrimHistoryGame& resigned = games[1];
    EXPECT_EQ(resigned.Result, lgrPlayer1GivenUp);
    EXPECT_EQ(resigned.Side, 5);
    EXPECT_EQ(resigned.Sides[1].Kind, ptComputer);
    EXPECT_EQ(resigned.Sides[1].Level, TLudrimLevel::Strong);
    EXPECT_TRUE(resigned.Ratings[0].has_value());
    EXPECT_FALSE(resigned.Ratings[1].has_value()) << "the computer's rating is fixed";
}

TEST_F(HistoryTest, AGameOfTwoComputersIsKept)
{
    SetPlayers(true, true);
    Play(static_cast<int>(lgs5x5));
    // The two conditions are waited for together, because the engine's state and the reported
    // result need not change at the same moment. A whole game runs here without help, so the wait
    // gets a larger limit.
    ASSERT_TRUE(WaitFor([this] { return !Engine->IsPlaying() && !Results.empty(); }, 20000));
    HistoryOf(*Windows).Flush();
    const auto games = Kept();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Sides[0].Kind, ptComputer);
    EXPECT_FALSE(games[0].Ratings[0] || games[0].Ratings[1]);
}

TEST_F(HistoryTest, TheGamesMenuItemSitsBeforePreferencesAndOpensTheWindow)
{
    auto menu = Game->menuBar()->findChild<QMenu*>(QStringLiteral("mnuGame"));
    ASSERT_TRUE(menu);
    const QList<QAction*> items = menu->actions();
    const qsizetype games = items.indexOf(Act("actGames"));
    // indexOf gives -1 for a missing item, and -1 would pass the order check on the next line;
    // this assertion rules that out.
    ASSERT_GE(games, 0);
    EXPECT_LT(games, items.indexOf(Act("actPreferences")));
    EXPECT_EQ(Act("actGames")->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    StartHumanGame(lgs5x5);
    Press(Qt::Key_G, Qt::ControlModifier);
    auto window = Game->findChild<TfrmGames*>(QStringLiteral("frmGames"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    // The running game is not listed, as only finished games are kept.
    EXPECT_EQ(window->Model()->rowCount(), 0);
    EXPECT_TRUE(Engine->IsPlaying()) << "the game goes on";
}

// Four games kept directly; the window lists, filters, sorts, opens, exports and deletes them.
class GamesWindowTest : public HistoryTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it provides the folder and the windows that
        // everything below uses.
        HistoryTest::SetUp();
        TLudrimHistoryDb db(HistoryPath(), QStringLiteral("fill"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        struct Row {
            const char* one;
            const char* two; // nullptr: the computer at level
            TLudrimLevel level;
            int side;
            TLudrimGameResult result;
            int daysAgo;
        };
        // The rows run from oldest to newest, so the list, which shows the newest first, has them
        // reversed: Carla's game is on top and the Expert game at the bottom. Many expected counts
        // below depend on these four rows.
        const Row rows[] = {
            {"Ann", nullptr, TLudrimLevel::Expert, 6, lgrPlayer2Won, 40},
            {"Ann", "Bob", TLudrimLevel::Classic, 5, lgrPlayer1Won, 3},
            {"Bob", "Ann", TLudrimLevel::Classic, 5, lgrPlayer1GivenUp, 2},
            {"Carla", nullptr, TLudrimLevel::Classic, 8, lgrDraw, 0},
        };
        // Raised before each use, so the rows get seeds 21 to 24: four different boards, the same
        // in every run.
        std::uint32_t seed = 20;
        for (const Row& r : rows) {
            Sessions.push_back(PlaySession(r.side, ++seed));
            const TLudrimSession& s = Sessions.back();
            TLudrimHistoryGame g;
            g.PlayedAt = now.addDays(-r.daysAgo);
            g.Side = r.side;
            g.Sides[0] = {QString::fromLatin1(r.one), ptHuman, TLudrimLevel::Classic};
            g.Sides[1] = r.two ? TLudrimHistorySide{QString::fromLatin1(r.two), ptHuman, TLudrimLevel::Classic}
                               : TLudrimHistorySide{QStringLiteral("Computer"), ptComputer, r.level};
            // The result is taken from the table and not from the played session, so it need not
            // agree with the scores. A test should derive won or lost from the row, never from the
            // points.
            g.Result = r.result;
            g.Scores[0] = s.Position().Score(0);
            g.Scores[1] = s.Position().Score(1);
            g.Moves = s.Position().MovesMade();
            g.GameFile = LudrimGameFileBytes(
                LudrimGameFileDataOf(s, LudrimPaintedFileCells(s.Position(), 0x0000ff, 0xff0000), Now()));
            // Ids grows in step with Sessions, so one index names the same game in both and in the
            // table of rows.
            Ids.push_back(db.Store(g));
        }
        // The window is opened after the games are stored, so its first list already holds all
        // four.
        Window = ShowGamesWindow(Windows->Data(), Game->UserPreferences(), Game);
    }

    // Plays a complete game without window or engine. The sides are marked as computers, but the
    // moves come from FirstLegal, so the same side and seed always give the same game.
    static TLudrimSession PlaySession(int side, std::uint32_t seed)
    {
        TLudrimSession s(side);
        s.SetPlayerType(0, ptComputer);
        s.SetPlayerType(1, ptComputer);
        s.NewGame(LudrimGenerateBoard(side, seed));
        while (s.IsPlaying())
            s.Play(FirstLegal(s.Position()));
        return s;
    }

    // Reads one column from top to bottom as shown, so a comparison checks the order of the rows
    // as well as their texts.
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int r = 0; r < Window->Model()->rowCount(); ++r)
            texts << Window->Model()->data(Window->Model()->index(r, column)).toString();
        return texts;
    }

    void Choose(QComboBox* combo, const QVariant& data)
    {
        // Entries are found by their data and not by their label; findData gives -1 when there is
        // none, and the assertion then stops before the filter is touched.
        const int k = combo->findData(data);
        ASSERT_GE(k, 0) << data.toString().toStdString();
        combo->setCurrentIndex(k);
        // Setting the index from code does not emit the activated signal that a user's choice
        // does, so the filter is applied explicitly.
        Window->ApplyFilter();
    }

    void Select(qint64 id)
    {
        // The row is looked up by id because it changes with sorting and filtering.
        for (int r = 0; r < Window->Model()->rowCount(); ++r)
            if (Window->Model()->IdAt(r) == id)
                Window->tvGames->selectRow(r);
        ASSERT_EQ(Window->SelectedId(), id);
    }

    std::vector<TLudrimSession> Sessions;
    std::vector<qint64> Ids;
    // Set by SetUp and only borrowed: the fixture never deletes it.
    TfrmGames* Window = nullptr;
};

TEST_F(GamesWindowTest, ListsNewestFirstSeenFromEachPlayersSide)
{
    EXPECT_EQ(Column(TGamesModel::colPlayer),
              (QStringList{"Carla", "Bob", "Ann", "Ann"}));
    EXPECT_EQ(Column(TGamesModel::colOpponent),
              (QStringList{"Computer (Classic)", "Ann", "Bob", "Computer (Expert)"}));
    // Without a chosen player each game is seen from its first player: the game Bob gave up reads
    // "Resigned", and Ann's game against the Expert level reads "Lost".
    EXPECT_EQ(Column(TGamesModel::colResult), (QStringList{"Drawn", "Resigned", "Won", "Lost"}));
    // The count may be filled in after the rows, so it is waited for.
    EXPECT_TRUE(WaitFor([this] { return Window->lblCount->text() == QStringLiteral("4 games"); }))
        << Window->lblCount->text().toStdString();

    // Seen from Ann's side, her games only: the game Bob gave up is her win.
    Choose(Window->cbPlayer, QStringLiteral("Ann"));
    EXPECT_EQ(Column(TGamesModel::colPlayer), (QStringList{"Ann", "Ann", "Ann"}));
    EXPECT_EQ(Column(TGamesModel::colResult), (QStringList{"Won, opponent resigned", "Won", "Lost"}));
    const QString score = Column(TGamesModel::colScore)[0];
    // Ann was the second player in that game, so seen from her side the scores change places:
    // Score(1) stands first.
    EXPECT_EQ(score, QStringLiteral("%1 : %2").arg(Sessions[2].Position().Score(1)).arg(Sessions[2].Position().Score(0)));

    // Sorting asks the database again: by size, smallest first.
    Window->tvGames->sortByColumn(TGamesModel::colSize, Qt::AscendingOrder);
    EXPECT_EQ(Column(TGamesModel::colSize), (QStringList{"5 x 5", "5 x 5", "6 x 6"}));
}

TEST_F(GamesWindowTest, FiltersNarrowTheList)
{
    struct Case {
        const char* what;
        // The step is stored and run later in the loop, after the filters are reset; every step
        // ends by applying the filter.
        std::function<void()> set;
        int rows;
    };
    // In the opponent list a computer level is keyed by L and its number and a person by P and the
    // name. The counts follow from the four rows: the games are 40, 3, 2 and 0 days old, so the
    // last 7 days hold three and today one.
    const Case cases[] = {
        {"opponent Expert", [&] { Choose(Window->cbOpponent, QStringLiteral("L2")); }, 1},
        {"opponent Bob, Ann's side", [&] {
             Choose(Window->cbPlayer, QStringLiteral("Ann"));
             Choose(Window->cbOpponent, QStringLiteral("PBob"));
         }, 2},
        {"Ann's wins", [&] {
             // Ann has two wins: the game she won against Bob and the one he resigned. Her loss to
             // the Expert level drops out.
             Choose(Window->cbPlayer, QStringLiteral("Ann"));
             Choose(Window->cbResult, int(TGamesFilter::Won));
         }, 2},
        {"resigned, anyone's side", [&] { Choose(Window->cbResult, int(TGamesFilter::Resigned)); }, 1},
        {"drawn", [&] { Choose(Window->cbResult, int(TGamesFilter::Drawn)); }, 1},
        {"size 5", [&] { Choose(Window->cbSize, 5); }, 2},
        {"last 7 days", [&] { Choose(Window->cbPeriod, 7); }, 3},
        {"today", [&] { Choose(Window->cbPeriod, 1); }, 1},
        {"search 'arl'", [&] {
             Window->edSearch->setText(QStringLiteral("arl"));
             Window->ApplyFilter();
         }, 1},
        {"search '%' finds no name", [&] {
             // The sign is searched for as an ordinary character. Taken as a database wildcard it
             // would match every name and list all four games.
             Window->edSearch->setText(QStringLiteral("%"));
             Window->ApplyFilter();
         }, 0},
    };
    for (const Case& c : cases) {
        // The steps build on an unfiltered list, so all choices go back to their first entry;
        // otherwise the filter of one case would narrow the next.
        for (QComboBox* combo : {Window->cbPlayer, Window->cbOpponent, Window->cbSize, Window->cbResult, Window->cbPeriod})
            combo->setCurrentIndex(0);
        Window->edSearch->clear();
        c.set();
        EXPECT_EQ(Window->Model()->rowCount(), c.rows) << c.what;
        // The rows in the list and the total are separate figures of the model and have to agree
        // for each filter.
        EXPECT_EQ(Window->Model()->TotalCount(), c.rows) << c.what;
    }
}

TEST_F(GamesWindowTest, AnOpenedGameStepsThroughEveryPositionOfTheOriginal)
{
    Select(Ids[3]); // Carla's 8 x 8 game
    Window->OpenSelected();
    TfrmReplay* replay = Window->ReplayWindow();
    ASSERT_TRUE(replay && replay->isVisible());
    replay->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(replay)) << "the keys step in the active window";
    const TLudrimSession& original = Sessions[3];
    // The expected positions are computed from the original session, while the window works from
    // the stored file, so a difference in storing or in stepping shows up.
    const auto expected = LudrimReplay(original.Start(), original.Record());
    ASSERT_EQ(replay->Count(), static_cast<int>(expected.size()));
    EXPECT_EQ(replay->tblBoard->rowCount(), 8);
    // Forward with the key, every position; back with the button.
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_TRUE(replay->Position() == expected[k]) << "position " << k;
        const QString cell = replay->tblBoard->item(expected[k].MarkerRow(), expected[k].MarkerCol())->text();
        EXPECT_EQ(cell, QStringLiteral("<?>")) << "the marker shows at " << k;
        QTest::keyClick(replay->tblBoard, Qt::Key_Right);
    }
    EXPECT_EQ(replay->Current(), replay->Count() - 1);
    EXPECT_FALSE(replay->btnForward->isEnabled());
    replay->btnBack->click();
    // One step back from the last position, index size - 1, leads to size - 2.
    EXPECT_TRUE(replay->Position() == expected[expected.size() - 2]);
    QTest::keyClick(replay->tblBoard, Qt::Key_Home);
    EXPECT_EQ(replay->Current(), 0);
    EXPECT_TRUE(replay->lblMove->text().startsWith(QStringLiteral("Start")));
}

TEST_F(GamesWindowTest, ExportWritesTheGameFileThatLoadsAsTheGame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exported.lgf"));
    // ExportGame returns the reason for a failure as text, so an empty string means that the file
    // was written.
    EXPECT_EQ(Window->ExportGame(Ids[1], path), QString());
    const TLudrimGameFileData data = ReadLudrimGameFile(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(data.HasRecord);
    EXPECT_EQ(data.Record.Moves, Sessions[1].Record());
    // A folder that is not there: the reason, and no file.
    EXPECT_FALSE(Window->ExportGame(Ids[1], dir.filePath(QStringLiteral("no/such/folder/x.lgf"))).isEmpty());
}

TEST_F(GamesWindowTest, DeleteAsksFirstAndNoKeepsTheGame)
{
    Select(Ids[0]);
    auto no = AnswerMessageBox("No");
    Window->DeleteSelected();
    ASSERT_TRUE(*no);
    HistoryOf(*Windows).Flush();
    // The flush comes before this check, so a deletion still on its way would have been carried
    // out by now.
    EXPECT_EQ(Window->Model()->TotalCount(), 4);

    Select(Ids[0]);
    auto yes = AnswerMessageBox("Yes");
    Window->DeleteSelected();
    ASSERT_TRUE(*yes);
    HistoryOf(*Windows).Flush();
    // The flush completes the deletion in the history, but the window refreshes its list on its
    // own, so rows and count are waited for.
    ASSERT_TRUE(WaitFor([this] { return Window->Model()->rowCount() == 3; }));
    EXPECT_TRUE(WaitFor([this] { return Window->lblCount->text() == QStringLiteral("3 games"); }))
        << Window->lblCount->text().toStdString();
    EXPECT_FALSE(Window->Reader().Game(Ids[0]).has_value());
}

TEST_F(GamesWindowTest, TheRatingPageShowsThePersonsRatingAndPairings)
{
    Window->pgTabs->setCurrentIndex(1);
    const int ann = Window->cbRatingPerson->findText(QStringLiteral("Ann"));
    ASSERT_GE(ann, 0);
    Window->cbRatingPerson->setCurrentIndex(ann);
    // Setting the index alone doesn't emit activated, so the signal a user's choice would send is
    // emitted by hand to bring the page up to date.
    emit Window->cbRatingPerson->activated(ann);
    const TLudrimRating r = Window->Reader().Rating(QStringLiteral("Ann"));
    // The label shows the rating rounded to a whole number, so the expected value is rounded in
    // the same way.
    EXPECT_TRUE(Window->lblRating->text().contains(QString::number(qRound(r.Rating))));
    // Ann took part in three of the four stored games; Carla's is not hers.
    EXPECT_TRUE(Window->lblRating->text().contains(QStringLiteral("3 games")));
    ASSERT_EQ(Window->tblPairings->rowCount(), 2); // Expert, then Bob
    EXPECT_EQ(Window->tblPairings->item(0, 0)->text(), QStringLiteral("Computer (Expert)"));
    EXPECT_EQ(Window->tblPairings->item(1, 0)->text(), QStringLiteral("Bob"));
    // Bob's resignation counts as a win for Ann, just as the game she won outright.
    EXPECT_EQ(Window->tblPairings->item(1, 2)->text(), QStringLiteral("2")); // won both
}

// A game that goes bad in the history file's place: the window says so and goes on.
TEST_F(HistoryTest, TheGamesWindowSaysWhenTheHistoryWasSetAside)
{
    {
        // The inner block closes the file, and so writes it out, before the window tries to open
        // it as a history.
        QFile junk(HistoryPath());
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(8192, 'x'));
    }
    // The message comes up while ShowGamesWindow is still running, so its answer is arranged
    // beforehand. Only a box that speaks of damage is accepted.
    auto told = WhenModal([](QWidget* w) {
        auto box = qobject_cast<QMessageBox*>(w);
        if (box && box->text().contains(QStringLiteral("damaged")))
            box->accept();
    });
    TfrmGames* window = ShowGamesWindow(Windows->Data(), Game->UserPreferences(), Game);
    EXPECT_TRUE(*told);
    EXPECT_EQ(window->Reader().Opening(), THistoryOpening::SetAside);
    // A new, empty history takes the place of the unreadable one, and the window lists it like any
    // other.
    EXPECT_EQ(window->Model()->rowCount(), 0);
}

// --- a network game ---

namespace {

int FreePort()
{
    QTcpServer probe;
    // Listening without a port number lets the system choose one. The probe is closed when the
    // function returns, which frees the number for the host.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

// The window (Ann) joins a game that Zed hosts in this program, and the peer resigns: the game is
// kept once, as a network game between two people.
TEST_F(HistoryTest, ANetworkGameIsKeptOnce)
{
    StartHumanGame(lgs6x6);
    // The window is shown with a game that is stopped at once, so joining does not meet a running
    // one. The stop adds nothing to the history.
    Engine->StopGame();
    const int port = FreePort();
    TLudrimNetGame peer(QStringLiteral("Zed"));
    peer.SetGame(LudrimGenerateBoard(6, 99), 1);
    const QString code = TLudrimNetGame::DrawCode();
    // The peer has to be listening before the join dialog connects, and both ends must use the
    // same port and code.
    ASSERT_TRUE(peer.Host(static_cast<quint16>(port), code, QHostAddress::LocalHost));
    // The handler works through references to port and code, which is fine because the dialog runs
    // inside ExecuteAction, while both still exist. Any window other than the join dialog is left
    // alone.
    auto joined = WhenModal([&](QWidget* w) {
        auto dialog = qobject_cast<TfrmJoinGame*>(w);
        if (!dialog)
            return;
        dialog->cbxAddress->setCurrentText(QStringLiteral("127.0.0.1"));
        dialog->spnPort->setValue(port);
        dialog->edtCode->setText(code);
        dialog->btnJoin->click();
    });
    ExecuteAction(Act("actJoinGame"));
    ASSERT_TRUE(*joined);
    // Both ends have to be ready: the peer connected and the window done with any running move,
    // before Ann can play.
    ASSERT_TRUE(WaitFor([&] { return peer.IsConnected() && !Engine->MoveRunning(); }));
    ASSERT_TRUE(HumanMove());
    // The move has to travel to the peer first; until it arrives the peer is not on turn and has
    // nothing to answer.
    ASSERT_TRUE(WaitFor([&] { return peer.IsLocalTurn(); }));
    ASSERT_TRUE(peer.PlayMove(FirstLegal(peer.Position())));
    // The count alone could change while the move is still being shown, so the end of the move is
    // awaited as well.
    ASSERT_TRUE(WaitFor([&] { return Engine->TotalMovesMade() == 2 && !Engine->MoveRunning(); }));
    ASSERT_TRUE(HumanMove());
    ASSERT_TRUE(WaitFor([&] { return peer.IsLocalTurn(); }));
    // Ann, Zed and Ann have moved, so three moves are on record and Zed is on turn when he
    // resigns. The window sees him as the second player, hence lgrPlayer2GivenUp.
    ASSERT_TRUE(peer.Resign());
    ASSERT_TRUE(WaitFor([this] { return !Engine->IsPlaying(); }));
    ASSERT_EQ(Engine->GameResult(), lgrPlayer2GivenUp);
    // The condition never holds, so the full time passes while events are handled, and the outcome
    // of the wait is ignored. A second report arriving in that time would show up as a second kept
    // game.
    WaitFor([] { return false; }, 300); // any late report of the same end
    HistoryOf(*Windows).Flush();

    const auto games = Kept();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].Network);
    EXPECT_FALSE(games[0].Key.isEmpty());
    EXPECT_EQ(games[0].Sides[0].Name, QStringLiteral("Ann"));
    EXPECT_EQ(games[0].Sides[1].Name, QStringLiteral("Zed"));
    EXPECT_EQ(games[0].Result, lgrPlayer2GivenUp);
    EXPECT_EQ(games[0].Moves, 3);
    ASSERT_TRUE(games[0].Ratings[0] && games[0].Ratings[1]);
    // Both ratings are measured against the same mark: a win by resignation lifts Ann above it and
    // takes Zed below it, so a network game counts for the ratings of both people.
    EXPECT_GT(games[0].Ratings[0]->Rating, 1500);
    EXPECT_LT(games[0].Ratings[1]->Rating, 1500);
}
