/*
 * Checks the stored history of finished games through real database files: what comes back, how
 * ratings and statistics follow, and what happens to damaged, newer or shared files. Most tests
 * open a TLudrimHistoryDb on a path in a temporary directory, store games made by the fixture and
 * often overwrite their result first, so that ratings and counts are known. Tests that prepare a
 * file close the first database before they reopen or alter it. Two tests start a separate writer
 * program on the same file. The last two use TLudrimHistory, which works on its own thread, so
 * they call Flush before they look at its signals.
 */
#include "history_fixture.h"

#include "core/LudrimRecordUn.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture and so an empty directory of its own, removed with its files when
// the fixture goes. Databases are locals of the test body and are closed before that.
class History : public ::testing::Test {
protected:
    QString PathOf(const char* name = "History.db") const { return Dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir Dir;
};

// A file that cannot be opened gives empty bytes, the same as an empty file, so a caller that
// needs contents has to check the size.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file, and closes it on return so that the next reader sees all the bytes. A
// failed assertion here leaves only this helper; the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST_F(History, AGameComesBackAsItWasStored)
{
    TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
    ASSERT_EQ(db.Opening(), THistoryOpening::Created);
    TLudrimHistoryGame game = HistoryGame(Person("Ann"), Computer(TLudrimLevel::Strong), 3, 7);
    // The result is set by hand after the game was played out, so the rating must follow this
    // field and not the scores or the end of the recorded game.
    game.Result = lgrPlayer1GivenUp;
    const qint64 id = db.Store(game);
    ASSERT_GT(id, 0);
    const auto back = db.Game(id);
    ASSERT_TRUE(back.has_value());
    // Compared as milliseconds since the epoch, so the moment counts and not the time zone it
    // comes back in.
    EXPECT_EQ(back->PlayedAt.toMSecsSinceEpoch(), game.PlayedAt.toMSecsSinceEpoch());
    EXPECT_EQ(back->DurationMs, game.DurationMs);
    EXPECT_EQ(back->Side, 7);
    EXPECT_EQ(back->Sides[0].Name, QStringLiteral("Ann"));
    EXPECT_EQ(back->Sides[1].Kind, ptComputer);
    EXPECT_EQ(back->Sides[1].Level, TLudrimLevel::Strong);
    EXPECT_EQ(back->Result, lgrPlayer1GivenUp);
    EXPECT_EQ(back->Scores[0], game.Scores[0]);
    EXPECT_EQ(back->Scores[1], game.Scores[1]);
    EXPECT_EQ(back->Moves, game.Moves);
    EXPECT_EQ(back->GameFile, game.GameFile);
    // Ann gave up against Strong: she is rated, the computer is not.
    ASSERT_TRUE(back->Ratings[0].has_value());
    EXPECT_LT(back->Ratings[0]->Rating, 1500);
    EXPECT_FALSE(back->Ratings[1].has_value());
    EXPECT_DOUBLE_EQ(db.Rating(QStringLiteral("Ann")).Rating, back->Ratings[0]->Rating);
    EXPECT_EQ(db.People(), QStringList{QStringLiteral("Ann")});
}

// The stored game file is the game: read back, its record replays every position of the original.
TEST_F(History, TheStoredGameReplaysEveryPosition)
{
    // Side and seed come in the opposite order in the two helpers: both calls mean side 8, seed
    // 11. The classic choice draws no random numbers, so both play the same game and the replay
    // can be compared with this session.
    const TLudrimSession original = PlayedSession(8, 11);
    TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
    const qint64 id = db.Store(HistoryGame(Person("Ann"), Person("Bob"), 11, 8));
    const QString file = PathOf("back.lgf");
    WriteFile(file, db.Game(id)->GameFile);
    const TLudrimGameFileData data = ReadLudrimGameFile(QFile::encodeName(file).toStdString());
    ASSERT_TRUE(data.HasRecord);
    const auto replayed = LudrimReplay(data.Record.Start, data.Record.Moves);
    const auto expected = LudrimReplay(original.Start(), original.Record());
    ASSERT_EQ(replayed.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_TRUE(replayed[k] == expected[k]) << "position " << k;
    EXPECT_TRUE(replayed.back() == original.Position());
}

TEST_F(History, ANetworkGameKeptByBothProgramsIsKeptOnce)
{
    TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
    TLudrimHistoryGame game = HistoryGame(Person("Ann"), Person("Bob"), 5);
    game.Network = true;
    // The key is made from the game file and the result, so it is set after both are final.
    // Storing the same game again then returns 0 instead of a new id, and neither the game count
    // nor Bob's own count rises.
    game.Key = LudrimNetGameKey(game.GameFile, game.Result);
    EXPECT_GT(db.Store(game), 0);
    EXPECT_EQ(db.Store(game), 0);
    EXPECT_EQ(db.Count(), 1);
    EXPECT_EQ(db.PersonGames(QStringLiteral("Bob")), 1);
}

// Deleting a game rates the games after it again, as if it had never been played.
TEST_F(History, DeletingAGameRatesTheRestAgain)
{
    TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
    TLudrimHistoryGame win = HistoryGame(Person("Ann"), Computer(TLudrimLevel::Classic), 2);
    win.Result = lgrPlayer1Won;
    TLudrimHistoryGame loss = win;
    loss.Result = lgrPlayer2Won;
    // Times a minute apart fix the order win, loss, win. The times the fixture gives would lie too
    // close together to show which game came first.
    const QDateTime t0 = QDateTime::currentDateTimeUtc();
    win.PlayedAt = t0;
    db.Store(win);
    loss.PlayedAt = t0.addSecs(60);
    const qint64 lost = db.Store(loss);
    win.PlayedAt = t0.addSecs(120);
    const qint64 last = db.Store(win);
    ASSERT_TRUE(db.Delete(lost));
    EXPECT_FALSE(db.Delete(lost));

    const TLudrimRating classic = LudrimLevelRating(TLudrimLevel::Classic);
    // The inner call rates the first win from a new player's rating, the outer one the last win
    // from there. The last game was first rated after the loss, so its stored rating has to change
    // when the loss is deleted.
    const TLudrimRating expected = LudrimRateGame(LudrimRateGame({}, classic, 1), classic, 1);
    EXPECT_NEAR(db.Game(last)->Ratings[0]->Rating, expected.Rating, 1e-9);
    EXPECT_NEAR(db.Rating(QStringLiteral("Ann")).Rating, expected.Rating, 1e-9);
    EXPECT_EQ(db.PersonGames(QStringLiteral("Ann")), 2);
    EXPECT_EQ(db.RatingHistory(QStringLiteral("Ann")).size(), 2u);
}

TEST_F(History, PairingsCountFromThePersonsSide)
{
    TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
    TLudrimHistoryGame g = HistoryGame(Person("Ann"), Person("Bob"), 4);
    // Fixed scores make the average predictable. The same game is stored several times on purpose:
    // without the network mark, equal games are all kept. They share one PlayedAt too, so the
    // streak of 2 rests on the order of storing.
    g.Scores[0] = 10;
    g.Scores[1] = 4;
    // Ann as player 1: won, won, drawn, gave up; as player 2 she wins once more.
    for (TLudrimGameResult r : {lgrPlayer1Won, lgrPlayer1Won, lgrDraw, lgrPlayer1GivenUp}) {
        g.Result = r;
        db.Store(g);
    }
    // Only the sides change places, the scores stay 10 and 4. Ann now has the 4, so this game adds
    // -6 to her difference although it counts as a win: (4*6 - 6) / 5 = 3.6.
    std::swap(g.Sides[0], g.Sides[1]);
    g.Result = lgrPlayer2Won; // Ann, now player 2, wins 4 to 10... as the scores say from side 1
    db.Store(g);
    const auto pairs = db.Pairings(QStringLiteral("Ann"));
    ASSERT_EQ(pairs.size(), 1u);
    const TLudrimPairingStats& s = pairs[0];
    EXPECT_EQ(s.Opponent.Name, QStringLiteral("Bob"));
    EXPECT_EQ(s.Games, 5);
    EXPECT_EQ(s.Wins, 3);
    EXPECT_EQ(s.Draws, 1);
    // The game given up counts as a loss and as a resignation, so wins, draws and losses still add
    // up to the 5 games.
    EXPECT_EQ(s.Losses, 1);
    EXPECT_EQ(s.Resigns, 1);
    EXPECT_EQ(s.LongestWinStreak, 2);
    EXPECT_NEAR(s.AverageDiff, (6 + 6 + 6 + 6 - 6) / 5.0, 1e-9);
}

TEST_F(History, ADamagedFileIsSetAsideAndANewHistoryBegun)
{
    const QByteArray junk = QByteArray("this is not a history of games ").repeated(200);
    // The first content has no database header at all. The second begins with the 16 bytes SQLite
    // looks for, the closing zero included, so the damage shows only when more of the file is
    // read.
    for (const QByteArray& bytes : {junk, QByteArray("SQLite format 3").append('\0').append(junk)}) {
        WriteFile(PathOf(), bytes);
        TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
        ASSERT_EQ(db.Opening(), THistoryOpening::SetAside) << db.Message().toStdString();
        EXPECT_TRUE(db.Message().contains(QDir::toNativeSeparators(db.SetAsidePath())));
        EXPECT_EQ(FileBytes(db.SetAsidePath()), bytes) << "the damaged file is kept as it was";
        EXPECT_GT(db.Store(HistoryGame(Person("Ann"), Computer(TLudrimLevel::Classic), 1)), 0);
        EXPECT_EQ(db.Count(), 1);
    }
}

// A history of a good header and a damaged page: its tables cannot be read.
TEST_F(History, AFileWithADamagedTableOfTablesIsSetAside)
{
    {
        TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
        db.Store(HistoryGame(Person("Ann"), Computer(TLudrimLevel::Classic), 1));
        // Moves everything from the write-ahead log into the main file and empties the log.
        // Otherwise pages could still come from the log and hide the damage done to the main file
        // below.
        QSqlQuery(db.Database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QByteArray bytes = FileBytes(PathOf());
    ASSERT_GT(bytes.size(), 200);
    // The first 100 bytes are SQLite's file header and stay intact. What follows on the first page
    // is the root of the table that lists all tables, so the file still looks like a database but
    // its tables cannot be found.
    for (int k = 100; k < std::min<int>(bytes.size(), 4096); ++k)
        bytes[k] = static_cast<char>(0xA5);
    WriteFile(PathOf(), bytes);
    TLudrimHistoryDb db(PathOf(), QStringLiteral("b"));
    EXPECT_EQ(db.Opening(), THistoryOpening::SetAside) << db.Message().toStdString();
    EXPECT_TRUE(db.IsOpen());
}

TEST_F(History, AHistoryOfANewerVersionIsRefusedAndLeftAsItIs)
{
    {
        TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
        db.Store(HistoryGame(Person("Ann"), Computer(TLudrimLevel::Classic), 1));
        QSqlQuery(db.Database()).exec(QStringLiteral("PRAGMA user_version=%1").arg(kLudrimHistoryVersion + 1));
        // The raised version must be in the main file itself, since the bytes read next are
        // compared with those after the refusal.
        QSqlQuery(db.Database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    const QByteArray before = FileBytes(PathOf());
    TLudrimHistoryDb db(PathOf(), QStringLiteral("b"));
    EXPECT_EQ(db.Opening(), THistoryOpening::Refused);
    EXPECT_TRUE(db.Message().contains(QStringLiteral("newer version")));
    EXPECT_THROW(db.Store(HistoryGame(Person("Ann"), Computer(TLudrimLevel::Classic), 1)), std::runtime_error);
    EXPECT_EQ(FileBytes(PathOf()), before);
}

// Another program killed while it writes game after game: every game it reported is there, whole.
TEST_F(History, AProgramKilledWhileWritingLosesAtMostTheGameItWasWriting)
{
    QProcess writer;
    // The writer takes the path, a number of games and a player's name. It must still be writing
    // when it is killed, so no fixed number is asked for here, unlike the 60 in the next test.
    writer.start(QStringLiteral(HISTORY_WRITER), {PathOf(), QStringLiteral("0"), QStringLiteral("Ann")});
    ASSERT_TRUE(writer.waitForStarted());
    int reported = 0;
    // Each wait lasts at most 20 seconds, so a writer that hangs ends the loop and fails the check
    // below. Only complete lines are read, and all those at hand are counted, so reported may pass
    // 40.
    while (reported < 40 && writer.waitForReadyRead(20000))
        while (writer.canReadLine())
            if (writer.readLine().startsWith("stored"))
                ++reported;
    ASSERT_GE(reported, 40);
    writer.kill(); // SIGKILL: no clean-up of any kind
    writer.waitForFinished();

    TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
    // Opened, not SetAside: what a killed writer leaves behind must be recovered and not taken for
    // damage.
    ASSERT_EQ(db.Opening(), THistoryOpening::Opened);
    QSqlQuery check(db.Database());
    ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    const qint64 count = db.Count();
    EXPECT_GE(count, reported);
    EXPECT_LE(count, reported + 1); // the one being written when it was killed, at most
    // Ann plays in every game, so both counts must agree; a game stored without its player's part
    // would make them differ.
    EXPECT_EQ(db.PersonGames(QStringLiteral("Ann")), count);
    QSqlQuery ids(db.Database());
    ASSERT_TRUE(ids.exec(QStringLiteral("SELECT id FROM games")));
    while (ids.next())
        EXPECT_FALSE(db.Game(ids.value(0).toLongLong())->GameFile.isEmpty());
}

TEST_F(History, TwoProgramsWritingAtOnceKeepEveryGame)
{
    QProcess one;
    QProcess two;
    one.start(QStringLiteral(HISTORY_WRITER), {PathOf(), QStringLiteral("60"), QStringLiteral("Ann")});
    two.start(QStringLiteral(HISTORY_WRITER), {PathOf(), QStringLiteral("60"), QStringLiteral("Bob")});
    // This program reads meanwhile, as an open Games window would.
    TLudrimHistoryDb reader(PathOf(), QStringLiteral("reader"));
    // The counts depend on timing and are not checked. The reads are there to get in the writers'
    // way: exit codes of 0 and 120 games at the end show that no write was given up because the
    // file was busy.
    for (int k = 0; k < 20; ++k)
        reader.Count();
    ASSERT_TRUE(one.waitForFinished(60000));
    ASSERT_TRUE(two.waitForFinished(60000));
    EXPECT_EQ(one.exitCode(), 0) << one.readAllStandardError().toStdString();
    EXPECT_EQ(two.exitCode(), 0) << two.readAllStandardError().toStdString();
    EXPECT_EQ(reader.Count(), 120);
    EXPECT_EQ(reader.PersonGames(QStringLiteral("Ann")), 60);
    EXPECT_EQ(reader.PersonGames(QStringLiteral("Bob")), 60);
}

// The program's history stores on its own thread and tells when it is done.
TEST_F(History, TheProgramsHistoryStoresOnItsOwnThread)
{
    TLudrimHistory history(PathOf());
    QSignalSpy stored(&history, &TLudrimHistory::Stored);
    QSignalSpy problems(&history, &TLudrimHistory::Problem);
    history.Store(HistoryGame(Person("Ann"), Computer(TLudrimLevel::Expert), 1));
    history.Store(HistoryGame(Person("Ann"), Computer(TLudrimLevel::Expert), 2));
    // No event loop runs in this test, so Flush has to wait for the queued work and also see that
    // the signals have arrived before the counts are read.
    history.Flush();
    EXPECT_EQ(stored.count(), 2);
    EXPECT_EQ(problems.count(), 0);
    EXPECT_EQ(history.Pending(), 0);
    QSignalSpy deleted(&history, &TLudrimHistory::Deleted);
    // The first argument of the first Stored signal is the id of the game stored first.
    history.Delete(stored.at(0).at(0).toLongLong());
    history.Flush();
    EXPECT_EQ(deleted.count(), 1);
    TLudrimHistoryDb db(PathOf(), QStringLiteral("check"));
    EXPECT_EQ(db.Count(), 1);
}

TEST_F(History, TheProgramsHistoryTellsOfARefusedFile)
{
    {
        TLudrimHistoryDb db(PathOf(), QStringLiteral("a"));
        QSqlQuery(db.Database()).exec(QStringLiteral("PRAGMA user_version=99"));
    }
    TLudrimHistory history(PathOf());
    QSignalSpy problems(&history, &TLudrimHistory::Problem);
    QSignalSpy stored(&history, &TLudrimHistory::Stored);
    // Storing does not throw here as it does on TLudrimHistoryDb: the caller learns of the refused
    // file through the Problem signal, and the second game adds no further one.
    history.Store(HistoryGame(Person("Ann"), Computer(TLudrimLevel::Expert), 1));
    history.Store(HistoryGame(Person("Ann"), Computer(TLudrimLevel::Expert), 1));
    history.Flush();
    EXPECT_EQ(problems.count(), 1) << "told once, not at every game";
    EXPECT_EQ(stored.count(), 0);
}
