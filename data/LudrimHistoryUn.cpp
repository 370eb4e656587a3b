/*
 * Keeps finished games, their files and the people's ratings in an SQLite database. A
 * TLudrimHistoryDb is one connection: opening it checks the file, sets a damaged one aside or
 * makes the tables, and Store then writes a game together with the ratings it gives, in one
 * transaction. Delete takes a game out and works the ratings out again by replaying the games in
 * order through RateGame. TLudrimHistory wraps such a connection in a worker object on its own
 * thread: Store and Delete are queued there, and the answers come back as signals on the thread of
 * the TLudrimHistory object.
 */
#include "data/LudrimHistoryUn.h"

#include "engine/LudrimFileUn.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <stdexcept>

const char* const kLudrimHistoryFileName = "History.db";

namespace {

// Looks the text up at run time; the QT_TRANSLATE_NOOP around the callers' literals is what lets
// the translation tools find them, since they cannot see through this function.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TLudrimHistory", text);
}

// CreateSchema runs these in order, and only on a file whose version is 0, so a change here does
// not reach a history that already exists. The columns without NOT NULL stand for "not known" or
// "does not apply": a person has no level, an unrated side no rating, a game without a key no
// game_key.
const char* const kSchema[] = {
    "CREATE TABLE games("
    " id INTEGER PRIMARY KEY,"
    " played_at INTEGER NOT NULL,"  // when it ended: milliseconds since 1970 (UTC)
    " duration INTEGER,"            // milliseconds; NULL when not known
    " size INTEGER NOT NULL,"
    " name1 TEXT NOT NULL, kind1 INTEGER NOT NULL, level1 INTEGER,"
    " name2 TEXT NOT NULL, kind2 INTEGER NOT NULL, level2 INTEGER,"
    " network INTEGER NOT NULL DEFAULT 0,"
    " result INTEGER NOT NULL,"     // the result's stored ordinal
    " score1 INTEGER NOT NULL, score2 INTEGER NOT NULL,"
    " moves INTEGER NOT NULL,"
    " rating1 REAL, deviation1 REAL, volatility1 REAL,"
    " rating2 REAL, deviation2 REAL, volatility2 REAL,"
    " game_key TEXT UNIQUE)",
    // The game files apart: the list's queries scan rows of a hundred bytes, not of a game each.
    "CREATE TABLE game_files(id INTEGER PRIMARY KEY, game BLOB NOT NULL)",
    "CREATE INDEX games_played ON games(played_at, id)",
    "CREATE INDEX games_name1 ON games(name1, played_at)",
    "CREATE INDEX games_name2 ON games(name2, played_at)",
    // Every name that has played (people and the computer's), for the search on names.
    "CREATE TABLE names(name TEXT PRIMARY KEY)",
    // Each person's rating now, and how many games they have played.
    "CREATE TABLE people(name TEXT PRIMARY KEY, rating REAL NOT NULL, deviation REAL NOT NULL,"
    " volatility REAL NOT NULL, games INTEGER NOT NULL)",
};

// Takes the driver's text from the query that failed, so it must be called before that query is
// used again.
[[noreturn]] void Fail(const QSqlQuery& q)
{
    throw std::runtime_error(q.lastError().text().toStdString());
}

// For a prepared query with its values bound; a failure becomes an exception, which inside a
// transaction leads to the caller's ROLLBACK.
void Run(QSqlQuery& q)
{
    if (!q.exec())
        Fail(q);
}

bool IsPerson(const TLudrimHistorySide& side)
{
    return side.Kind == ptHuman;
}

// Two sides are the same player: one person by name, or the computer at one level.
bool SameSide(const TLudrimHistorySide& a, const TLudrimHistorySide& b)
{
    // A person and the computer are never the same side, even under equal names. For two people
    // the level is ignored, for two computer sides the name is.
    if (a.Kind != b.Kind)
        return false;
    return a.Kind == ptHuman ? a.Name == b.Name : a.Level == b.Level;
}

// Expects name, kind and level in three neighbouring columns starting at nameCol. A person's level
// is NULL and reads as 0; the clamp keeps any stored number within the levels this program has
// before the cast.
TLudrimHistorySide SideOf(const QSqlQuery& q, int nameCol)
{
    TLudrimHistorySide s;
    s.Name = q.value(nameCol).toString();
    s.Kind = q.value(nameCol + 1).toInt() == ptComputer ? ptComputer : ptHuman;
    s.Level = static_cast<TLudrimLevel>(std::clamp(q.value(nameCol + 2).toInt(), 0, kLudrimLevelCount - 1));
    return s;
}

// The member pointer lets one helper serve all three rating fields. A missing rating is bound as a
// NULL of type double, which Game and RatingHistory later recognise with isNull.
QVariant OrNull(const std::optional<TLudrimRating>& r, double TLudrimRating::*field)
{
    return r ? QVariant((*r).*field) : QVariant(QMetaType(QMetaType::Double));
}

// The ratings a game gives its person sides, from the ratings before it.
void RateGame(TLudrimHistoryGame& g, std::map<QString, TLudrimRating>& people)
{
    // Cleared first, so that ratings the caller left in the game cannot survive when the sides
    // turn out to be the same player.
    g.Ratings[0].reset();
    g.Ratings[1].reset();
    if (SameSide(g.Sides[0], g.Sides[1]))
        return;
    const double score = LudrimHistoryScore(g.Result);
    // Both ratings are taken before either is changed: the second side must be rated against the
    // first side's rating from before the game, not the one just written to people.
    TLudrimRating before[2];
    for (int k = 0; k < 2; ++k) {
        if (IsPerson(g.Sides[k])) {
            auto it = people.find(g.Sides[k].Name);
            before[k] = it == people.end() ? TLudrimRating{} : it->second;
        } else {
            // The computer plays at a rating fixed by its level; it gets no new rating and no
            // entry in people.
            before[k] = LudrimLevelRating(g.Sides[k].Level);
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (!IsPerson(g.Sides[k]))
            continue;
        // The second side's score mirrors the first's: when player 1 wins, the sides get 1.0 and
        // 0.0; a draw gives each 0.5.
        g.Ratings[k] = LudrimRateGame(before[k], before[1 - k], k == 0 ? score : 1.0 - score);
        people[g.Sides[k].Name] = *g.Ratings[k];
    }
}

} // namespace

// The score is player 1's: a player who gives up loses as if beaten on points. Everything else, a
// game stopped by the user included, counts as half a point each, and this also feeds the ratings.
double LudrimHistoryScore(TLudrimGameResult Result)
{
    switch (Result) {
    case lgrPlayer1Won:
    case lgrPlayer2GivenUp: return 1.0;
    case lgrPlayer2Won:
    case lgrPlayer1GivenUp: return 0.0;
    default: return 0.5;
    }
}

// The writer works on a path, so the bytes go through a file in a temporary directory that is
// removed on return. The QFile is declared after the directory and so is closed before the
// removal, which some systems require. Failures are thrown as ELudrimFileException.
QByteArray LudrimGameFileBytes(const TLudrimGameFileData& Data)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw ELudrimFileException(dir.errorString().toStdString());
    const QString path = dir.filePath(QStringLiteral("game.lgf"));
    WriteLudrimGameFile(QFile::encodeName(path).toStdString(), Data);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ELudrimFileException(file.errorString().toStdString());
    return file.readAll();
}

// Equal start, record and result give equal keys, 64 hexadecimal digits long, and Store uses that
// to keep such a game once. The result goes in as its decimal ordinal, so a win of player 1 adds
// "5" and the same moves ended otherwise give another key.
QString LudrimNetGameKey(const QByteArray& StartAndRecord, TLudrimGameResult Result)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(StartAndRecord);
    hash.addData(QByteArray::number(static_cast<int>(Result)));
    return QString::fromLatin1(hash.result().toHex());
}

// --- one connection ---

TLudrimHistoryDb::TLudrimHistoryDb(const QString& Path, const QString& ConnectionName) : FConnection(ConnectionName)
{
    Open(Path);
}

// The inner block ends the local handle before removeDatabase, because Qt expects no QSqlDatabase
// object to refer to a connection when it is removed.
TLudrimHistoryDb::~TLudrimHistoryDb()
{
    {
        QSqlDatabase db = QSqlDatabase::database(FConnection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(FConnection);
}

// Looks the connection up by name each time, so no handle is stored in the object to outlive it.
// The false keeps Qt from opening a closed connection by itself.
QSqlDatabase TLudrimHistoryDb::Database() const
{
    return QSqlDatabase::database(FConnection, false);
}

void TLudrimHistoryDb::Exec(const QString& Sql)
{
    QSqlQuery q(Database());
    if (!q.exec(Sql))
        Fail(q);
}

// Also used a second time by Open, after SetAside; the connection is then already registered under
// its name and is reused instead of added again. The path and the options must be set before open,
// as they take effect only there.
bool TLudrimHistoryDb::TryOpen(const QString& Path, QString& Problem)
{
    QSqlDatabase db = QSqlDatabase::contains(FConnection) ? QSqlDatabase::database(FConnection, false)
                                                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
    if (!db.isValid()) {
        Problem = db.lastError().text();
        return false;
    }
    db.setDatabaseName(Path);
    // Another program writing: wait up to 10 s for it rather than fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) {
        Problem = db.lastError().text();
        return false;
    }
    return true;
}

void TLudrimHistoryDb::Open(const QString& Path)
{
    // Asked before opening, because SQLite may create the file. A missing or empty file is a new
    // history, not a damaged one.
    const bool existed = QFileInfo::exists(Path) && QFileInfo(Path).size() > 0;
    QString problem;
    if (!TryOpen(Path, problem)) {
        FOpening = THistoryOpening::Failed;
        FMessage = Tr(QT_TRANSLATE_NOOP("TLudrimHistory", "The history of games cannot be opened: %1")).arg(problem);
        return;
    }
    // Reading the version reads the file's header and its table of tables: a file that is not a
    // database, or a damaged one, fails here.
    int version = -1;
    bool damaged = false;
    {
        // The queries live in this block so that they are finished before SetAside closes the
        // connection and renames the file.
        QSqlQuery q(Database());
        if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) {
            version = q.value(0).toInt();
            QSqlQuery tables(Database());
            // A new file has version 0 and no tables. Version 0 with, say, three tables cannot be
            // a finished history, as CreateSchema sets the version in the same transaction as the
            // tables.
            if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !tables.next())
                damaged = true;
            else if (version == 0 && tables.value(0).toInt() != 0)
                damaged = true; // tables of something else, or half a history
        } else {
            damaged = true;
        }
    }
    if (damaged && existed) {
        SetAside(Path);
        if (!TryOpen(Path, problem)) {
            FOpening = THistoryOpening::Failed;
            FMessage = Tr(QT_TRANSLATE_NOOP("TLudrimHistory", "The history of games cannot be opened: %1")).arg(problem);
            return;
        }
        // The file now at this path is a new one, so the tables have to be made below.
        version = 0;
    }
    if (version > kLudrimHistoryVersion) {
        Database().close();
        FOpening = THistoryOpening::Refused;
        FMessage = Tr(QT_TRANSLATE_NOOP("TLudrimHistory", "The history of games in %1 was written by a newer version of Ludrim. It is left as it "
                      "is, and no game is added to it until that version is used again."))
                       .arg(QDir::toNativeSeparators(Path));
        return;
    }
    try {
        // A write-ahead log: readers never wait for a writer, and a program killed in the middle of
        // a write leaves the last game committed as it was. NORMAL syncs at checkpoints: a killed
        // program loses nothing committed; a power cut may lose the last games, never the file.
        Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        if (version == 0)
            CreateSchema();
    } catch (const std::exception& e) {
        Database().close();
        FOpening = THistoryOpening::Failed;
        FMessage = Tr(QT_TRANSLATE_NOOP("TLudrimHistory", "The history of games cannot be opened: %1")).arg(QString::fromStdString(e.what()));
        return;
    }
    // A history begun in place of a damaged one stays SetAside, so that the state still matches
    // the message; otherwise version 0 gives Created.
    if (FOpening != THistoryOpening::SetAside)
        FOpening = version == 0 ? THistoryOpening::Created : THistoryOpening::Opened;
}

void TLudrimHistoryDb::CreateSchema()
{
    // IMMEDIATE takes the write lock at once, so the version read below cannot be changed by
    // another program before the tables are made.
    Exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // Another program may have made it meanwhile.
        QSqlQuery q(Database());
        if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next() && q.value(0).toInt() != 0) {
            Exec(QStringLiteral("COMMIT"));
            return;
        }
        for (const char* sql : kSchema)
            Exec(QString::fromLatin1(sql));
        Exec(QStringLiteral("PRAGMA user_version=%1").arg(kLudrimHistoryVersion));
        Exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // Run directly and not through Exec, so that a failing ROLLBACK cannot throw and replace
        // the exception being passed on.
        QSqlQuery(Database()).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// The connection is closed first, since an open file may refuse to be renamed. The stamp counts
// whole seconds, so a name already taken gets a number: the second copy within one second ends in
// -2, the next in -3. The log and its index are moved under the same new name, or SQLite could
// take them for those of the new database.
void TLudrimHistoryDb::SetAside(const QString& Path)
{
    Database().close();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.damaged-%2").arg(Path, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.damaged-%2-%3").arg(Path, stamp).arg(n);
    if (!QFile::rename(Path, aside)) {
        FOpening = THistoryOpening::Failed;
        return;
    }
    // The log and its index belong to the damaged file.
    for (const char* tail : {"-wal", "-shm"})
        if (QFileInfo::exists(Path + QLatin1String(tail)))
            QFile::rename(Path + QLatin1String(tail), aside + QLatin1String(tail));
    FSetAsidePath = aside;
    FOpening = THistoryOpening::SetAside;
    FMessage = Tr(QT_TRANSLATE_NOOP("TLudrimHistory", "The history of games was damaged. It has been kept as %1 and a new history begun."))
                   .arg(QDir::toNativeSeparators(aside));
}

// Returns the new row's id, or 0 when a game with the same key is already there. Throws when the
// history is not open or a statement fails; in the latter case nothing of the game remains.
qint64 TLudrimHistoryDb::Store(const TLudrimHistoryGame& Game)
{
    if (!IsOpen())
        throw std::runtime_error(FMessage.toStdString());
    // The write lock is taken before the old ratings are read, so that no other program can store
    // a game between reading them and writing the new ones.
    Exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        QSqlQuery q(Database());
        // Games without a key are not compared; each one is stored.
        if (!Game.Key.isEmpty()) {
            q.prepare(QStringLiteral("SELECT 1 FROM games WHERE game_key = ?"));
            q.addBindValue(Game.Key);
            Run(q);
            if (q.next()) {
                Exec(QStringLiteral("COMMIT"));
                return 0;
            }
        }
        // A copy, because RateGame fills in the ratings and the caller's game is const.
        TLudrimHistoryGame g = Game;
        // Holds only people who have played before; for anyone else RateGame starts from the
        // default rating.
        std::map<QString, TLudrimRating> people;
        for (const TLudrimHistorySide& side : g.Sides)
            if (IsPerson(side) && !people.count(side.Name) && PersonGames(side.Name) > 0)
                people[side.Name] = Rating(side.Name);
        RateGame(g, people);

        q.prepare(QStringLiteral(
            "INSERT INTO games(played_at, duration, size, name1, kind1, level1, name2, kind2, level2, network, result,"
            " score1, score2, moves, rating1, deviation1, volatility1, rating2, deviation2, volatility2, game_key)"
            " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        // From here on the order of the binds must follow the column list of the INSERT exactly:
        // the values are matched by position, 21 of them.
        q.addBindValue(g.PlayedAt.toMSecsSinceEpoch());
        // A negative duration means not known and is stored as NULL; Game turns the NULL back into
        // -1.
        q.addBindValue(g.DurationMs < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(g.DurationMs));
        q.addBindValue(g.Side);
        for (const TLudrimHistorySide& side : g.Sides) {
            q.addBindValue(side.Name);
            q.addBindValue(static_cast<int>(side.Kind));
            q.addBindValue(side.Kind == ptComputer ? QVariant(static_cast<int>(side.Level)) : QVariant(QMetaType(QMetaType::Int)));
        }
        q.addBindValue(g.Network ? 1 : 0);
        q.addBindValue(static_cast<int>(g.Result));
        q.addBindValue(g.Scores[0]);
        q.addBindValue(g.Scores[1]);
        q.addBindValue(g.Moves);
        for (const auto& r : g.Ratings) {
            q.addBindValue(OrNull(r, &TLudrimRating::Rating));
            q.addBindValue(OrNull(r, &TLudrimRating::Deviation));
            q.addBindValue(OrNull(r, &TLudrimRating::Volatility));
        }
        // NULL and not an empty text: the column is UNIQUE, and SQLite lets any number of NULLs
        // stand in it but only one empty string.
        q.addBindValue(g.Key.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(g.Key));
        Run(q);
        // Must be read before the inserts below, since SQLite keeps one last id per connection and
        // they would replace it.
        const qint64 id = q.lastInsertId().toLongLong();
        for (const TLudrimHistorySide& side : g.Sides) {
            // A name that is already known is passed over by OR IGNORE, also when both sides share
            // it.
            QSqlQuery name(Database());
            name.prepare(QStringLiteral("INSERT OR IGNORE INTO names(name) VALUES(?)"));
            name.addBindValue(side.Name);
            Run(name);
        }
        QSqlQuery file(Database());
        // The file gets the id of its game, which is how Game joins the two tables and Delete
        // clears both.
        file.prepare(QStringLiteral("INSERT INTO game_files(id, game) VALUES(?, ?)"));
        file.addBindValue(id);
        file.addBindValue(qCompress(g.GameFile));
        Run(file);
        // Brings each person's current rating and number of games up to date; a computer side has
        // no row in people and is skipped.
        for (int k = 0; k < 2; ++k) {
            if (!g.Ratings[k] && !(IsPerson(g.Sides[k])))
                continue;
            // A person has no new rating only when playing against themselves. The game still
            // counts, so the rating they had, or the default one, is written back unchanged.
            const TLudrimRating r = g.Ratings[k] ? *g.Ratings[k] : Rating(g.Sides[k].Name);
            QSqlQuery p(Database());
            // A first game inserts the person with a count of 1; on a conflict the rating is
            // replaced and the stored count raised by one.
            p.prepare(QStringLiteral("INSERT INTO people(name, rating, deviation, volatility, games) VALUES(?,?,?,?,1)"
                                     " ON CONFLICT(name) DO UPDATE SET rating = excluded.rating,"
                                     " deviation = excluded.deviation, volatility = excluded.volatility,"
                                     " games = games + 1"));
            p.addBindValue(g.Sides[k].Name);
            p.addBindValue(r.Rating);
            p.addBindValue(r.Deviation);
            p.addBindValue(r.Volatility);
            Run(p);
            if (SameSide(g.Sides[0], g.Sides[1]))
                break; // one person, one game
        }
        Exec(QStringLiteral("COMMIT"));
        return id;
    } catch (...) {
        QSqlQuery(Database()).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// From and FromId give the deleted game's place in the order by time, then id. Leaves the
// transaction to its caller: the people table is emptied and filled again here, so a failure
// halfway must be rolled back.
void TLudrimHistoryDb::RateFrom(const QDateTime& From, qint64 FromId)
{
    // Every game is read in order, the ratings worked out afresh; only those from the deleted
    // game's place on are written again.
    const qint64 from = From.toMSecsSinceEpoch();
    std::map<QString, TLudrimRating> people;
    std::map<QString, int> counts;
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, played_at, name1, kind1, level1, name2, kind2, level2, result"
                             " FROM games ORDER BY played_at, id"));
    Run(q);
    QSqlQuery u(Database());
    // Changes only the rating columns, which the SELECT still being read neither returns nor sorts
    // by, so its rows keep their order.
    u.prepare(QStringLiteral("UPDATE games SET rating1 = ?, deviation1 = ?, volatility1 = ?, rating2 = ?,"
                             " deviation2 = ?, volatility2 = ? WHERE id = ?"));
    while (q.next()) {
        TLudrimHistoryGame g;
        g.Sides[0] = SideOf(q, 2);
        g.Sides[1] = SideOf(q, 5);
        g.Result = static_cast<TLudrimGameResult>(q.value(8).toInt());
        // Carries the ratings on from game to game in people. It has to run for the earlier games
        // too, though their rows are not written, as the later ratings build on them.
        RateGame(g, people);
        for (const TLudrimHistorySide& side : g.Sides)
            if (IsPerson(side))
                ++counts[side.Name];
        // Someone who played both sides was counted twice above: from 4 games to 6, and here back
        // to 5, as Store counts it.
        if (SameSide(g.Sides[0], g.Sides[1]) && IsPerson(g.Sides[0]))
            --counts[g.Sides[0].Name];
        const qint64 at = q.value(1).toLongLong();
        const qint64 id = q.value(0).toLongLong();
        // Games before the deleted one keep their ratings. With the deleted game at time 500 and
        // id 7, a game at 500 with id 3 is skipped and one at 500 with id 9 is written.
        if (at < from || (at == from && id < FromId))
            continue;
        for (const auto& r : g.Ratings) {
            u.addBindValue(OrNull(r, &TLudrimRating::Rating));
            u.addBindValue(OrNull(r, &TLudrimRating::Deviation));
            u.addBindValue(OrNull(r, &TLudrimRating::Volatility));
        }
        u.addBindValue(id);
        Run(u);
    }
    // Emptied rather than updated, so that a person whose last game was deleted does not remain.
    Exec(QStringLiteral("DELETE FROM people"));
    QSqlQuery p(Database());
    p.prepare(QStringLiteral("INSERT INTO people(name, rating, deviation, volatility, games) VALUES(?,?,?,?,?)"));
    for (const auto& [name, count] : counts) {
        const auto it = people.find(name);
        // People whose games were all against themselves have a count but no entry in people, and
        // get the default rating.
        const TLudrimRating r = it == people.end() ? TLudrimRating{} : it->second;
        p.addBindValue(name);
        p.addBindValue(r.Rating);
        p.addBindValue(r.Deviation);
        p.addBindValue(r.Volatility);
        p.addBindValue(count);
        Run(p);
    }
}

// Returns false when there is no game with this id; throws when the history is not open or a
// statement fails, with everything rolled back.
bool TLudrimHistoryDb::Delete(qint64 Id)
{
    if (!IsOpen())
        throw std::runtime_error(FMessage.toStdString());
    Exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        QSqlQuery q(Database());
        q.prepare(QStringLiteral("SELECT played_at FROM games WHERE id = ?"));
        q.addBindValue(Id);
        Run(q);
        if (!q.next()) {
            Exec(QStringLiteral("COMMIT"));
            return false;
        }
        // The game's time must be read before its row is deleted, as RateFrom needs it to find
        // where the ratings begin to differ.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong(), Qt::UTC);
        // Ends the SELECT before the same query object is prepared again for the deletions.
        q.finish();
        for (const char* table : {"games", "game_files"}) {
            // A table's name cannot be a bound value; it comes from the fixed list above, while
            // the id is bound.
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(QLatin1String(table)));
            q.addBindValue(Id);
            Run(q);
        }
        RateFrom(at, Id);
        Exec(QStringLiteral("COMMIT"));
        return true;
    } catch (...) {
        QSqlQuery(Database()).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// Gives nothing both when the game does not exist and when the history is closed or the query
// fails. The LEFT JOIN still finds a game that has no row in game_files; its GameFile is then
// empty.
std::optional<TLudrimHistoryGame> TLudrimHistoryDb::Game(qint64 Id) const
{
    if (!IsOpen())
        return std::nullopt;
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT id, played_at, duration, size, name1, kind1, level1, name2, kind2, level2, network,"
                             " result, score1, score2, moves, rating1, deviation1, volatility1, rating2, deviation2,"
                             " volatility2, game_key, game FROM games LEFT JOIN game_files USING(id) WHERE id = ?"));
    q.addBindValue(Id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    TLudrimHistoryGame g;
    g.Id = q.value(0).toLongLong();
    g.PlayedAt = QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong(), Qt::UTC);
    g.DurationMs = q.value(2).isNull() ? -1 : q.value(2).toLongLong();
    g.Side = q.value(3).toInt();
    g.Sides[0] = SideOf(q, 4);
    g.Sides[1] = SideOf(q, 7);
    g.Network = q.value(10).toInt() != 0;
    g.Result = static_cast<TLudrimGameResult>(q.value(11).toInt());
    g.Scores[0] = q.value(12).toInt();
    g.Scores[1] = q.value(13).toInt();
    g.Moves = q.value(14).toInt();
    // The ratings take three columns a side: 15 to 17 for the first, 18 to 20 for the second. A
    // NULL rating leaves that side without one.
    for (int k = 0; k < 2; ++k)
        if (!q.value(15 + 3 * k).isNull())
            g.Ratings[k] = TLudrimRating{q.value(15 + 3 * k).toDouble(), q.value(16 + 3 * k).toDouble(),
                                         q.value(17 + 3 * k).toDouble()};
    g.Key = q.value(21).toString();
    g.GameFile = qUncompress(q.value(22).toByteArray());
    return g;
}

// A closed history or a failed query gives 0, the same as an empty one.
qint64 TLudrimHistoryDb::Count() const
{
    QSqlQuery q(Database());
    return IsOpen() && q.exec(QStringLiteral("SELECT count(*) FROM games")) && q.next() ? q.value(0).toLongLong() : 0;
}

// Someone not yet in people gets the default rating, as does everyone when the history is closed;
// PersonGames tells a person who has played from one who has not.
TLudrimRating TLudrimHistoryDb::Rating(const QString& Person) const
{
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT rating, deviation, volatility FROM people WHERE name = ?"));
    q.addBindValue(Person);
    if (IsOpen() && q.exec() && q.next())
        return TLudrimRating{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
    return TLudrimRating{};
}

int TLudrimHistoryDb::PersonGames(const QString& Person) const
{
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT games FROM people WHERE name = ?"));
    q.addBindValue(Person);
    return IsOpen() && q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// Sorted without regard to case, though NOCASE in SQLite treats only the ASCII letters this way.
QStringList TLudrimHistoryDb::People() const
{
    QStringList names;
    QSqlQuery q(Database());
    if (IsOpen() && q.exec(QStringLiteral("SELECT name FROM people ORDER BY name COLLATE NOCASE")))
        while (q.next())
            names << q.value(0).toString();
    return names;
}

// The rating after each rated game, oldest first. Games against oneself have no rating and are
// left out. A MaxPoints below 2 means no limit, which also keeps the step below from dividing by
// zero.
std::vector<TLudrimRatingPoint> TLudrimHistoryDb::RatingHistory(const QString& Person, int MaxPoints) const
{
    std::vector<TLudrimRatingPoint> all;
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    // The person may be on either side, so each CASE picks the columns of theirs. Kind 0 is a
    // person: a computer side with the same name does not match.
    q.prepare(QStringLiteral("SELECT played_at, CASE WHEN name1 = ? AND kind1 = 0 THEN rating1 ELSE rating2 END,"
                             " CASE WHEN name1 = ? AND kind1 = 0 THEN deviation1 ELSE deviation2 END"
                             " FROM games WHERE (name1 = ? AND kind1 = 0) OR (name2 = ? AND kind2 = 0)"
                             " ORDER BY played_at, id"));
    for (int k = 0; k < 4; ++k)
        q.addBindValue(Person);
    if (!IsOpen() || !q.exec())
        return all;
    while (q.next())
        if (!q.value(1).isNull())
            all.push_back({QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong(), Qt::UTC),
                           q.value(1).toDouble(), q.value(2).toDouble()});
    if (MaxPoints < 2 || static_cast<int>(all.size()) <= MaxPoints)
        return all;
    std::vector<TLudrimRatingPoint> picked;
    // Spreads the picks evenly by index, the first and the last point included. With 8 points and
    // MaxPoints 4 the step is 7/3, and the picks are 0, 2, 5 and 7.
    const double step = static_cast<double>(all.size() - 1) / (MaxPoints - 1);
    for (int k = 0; k < MaxPoints; ++k)
        picked.push_back(all[static_cast<std::size_t>(k * step + 0.5)]);
    // Whatever the rounding did, the last point is the newest rating.
    picked.back() = all.back();
    return picked;
}

// One entry for each opponent as SameSide tells them apart, in the order they were first met. The
// games must be read in order of time, or the winning streaks would be wrong.
std::vector<TLudrimPairingStats> TLudrimHistoryDb::Pairings(const QString& Person) const
{
    std::vector<TLudrimPairingStats> out;
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT name1, kind1, level1, name2, kind2, level2, result, score1, score2 FROM games"
                             " WHERE (name1 = ? AND kind1 = 0) OR (name2 = ? AND kind2 = 0) ORDER BY played_at, id"));
    q.addBindValue(Person);
    q.addBindValue(Person);
    if (!IsOpen() || !q.exec())
        return out;
    struct TRun {
        int Current = 0;
        long long DiffSum = 0;
    };
    // Runs beside out: the entry with the same index holds the sums needed while reading, so
    // slotOf must add to both together.
    std::vector<TRun> runs;
    auto slotOf = [&](const TLudrimHistorySide& opponent) {
        for (std::size_t k = 0; k < out.size(); ++k)
            if (SameSide(out[k].Opponent, opponent))
                return k;
        out.push_back({});
        out.back().Opponent = opponent;
        runs.push_back({});
        return out.size() - 1;
    };
    while (q.next()) {
        const TLudrimHistorySide sides[2] = {SideOf(q, 0), SideOf(q, 3)};
        // Index of the person's own side; in a game against oneself it is the first, and the
        // person is also the opponent.
        const int me = IsPerson(sides[0]) && sides[0].Name == Person ? 0 : 1;
        const auto result = static_cast<TLudrimGameResult>(q.value(6).toInt());
        const double score = me == 0 ? LudrimHistoryScore(result) : 1.0 - LudrimHistoryScore(result);
        const int scores[2] = {q.value(7).toInt(), q.value(8).toInt()};
        const std::size_t k = slotOf(sides[1 - me]);
        // The reference holds for the rest of this pass, because slotOf, which may grow the vector
        // and move its entries, has already been called.
        TLudrimPairingStats& s = out[k];
        ++s.Games;
        runs[k].DiffSum += scores[me] - scores[1 - me];
        const bool gaveUp = result == (me == 0 ? lgrPlayer1GivenUp : lgrPlayer2GivenUp);
        const bool otherGaveUp = result == (me == 0 ? lgrPlayer2GivenUp : lgrPlayer1GivenUp);
        // The score is 0, 0.5 or 1, so the limits between them avoid comparing doubles for
        // equality. Games counted as draws, stopped ones among them, end a streak just as losses
        // do.
        if (score > 0.75) {
            ++s.Wins;
            s.LongestWinStreak = std::max(s.LongestWinStreak, ++runs[k].Current);
        } else {
            runs[k].Current = 0;
            if (score < 0.25)
                ++s.Losses;
            else
                ++s.Draws;
        }
        // Counted on top of the win or loss: when the person gives up, both Losses and Resigns
        // rise.
        s.Resigns += gaveUp ? 1 : 0;
        s.OpponentResigns += otherGaveUp ? 1 : 0;
    }
    // Each entry was made for a game that was then counted, so Games is at least 1.
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k].AverageDiff = static_cast<double>(runs[k].DiffSum) / out[k].Games;
    return out;
}

// --- the program's history, on a thread of its own ---

class TLudrimHistory::TWorker : public QObject {
public:
    explicit TWorker(const QString& path) : FPath(path) {}
    ~TWorker() override = default;

    // The connection, opened at the first use; a message about the opening goes to the user once.
    TLudrimHistoryDb* Db(TLudrimHistory* owner)
    {
        // Opened here and not in the constructor, because a Qt database connection may be used
        // only on the thread that created it. FDb is kept even when the opening failed, so the
        // message is not sent again and later jobs just find it not open.
        if (!FDb) {
            // This object's address makes the connection's name unique, so that two histories in
            // one program do not share a connection.
            FDb = std::make_unique<TLudrimHistoryDb>(
                FPath, QStringLiteral("ludrim-history-writer-%1").arg(reinterpret_cast<quintptr>(this)));
            if (!FDb->Message().isEmpty())
                Tell(owner, FDb->Message());
        }
        return FDb.get();
    }

    // Called on the worker's thread; the queued call makes the signal go out on the owner's. With
    // the owner as its context, the call is dropped if the owner is destroyed first.
    void Tell(TLudrimHistory* owner, const QString& message)
    {
        QMetaObject::invokeMethod(owner, [owner, message] { emit owner->Problem(message); }, Qt::QueuedConnection);
    }

    // Has to run on the worker's thread, as the connection belongs to it.
    void Close() { FDb.reset(); }

private:
    QString FPath;
    std::unique_ptr<TLudrimHistoryDb> FDb;
};

TLudrimHistory::TLudrimHistory(const QString& Path, QObject* parent) : QObject(parent), FPath(Path)
{
    FThread = new QThread(this);
    FThread->setObjectName(QStringLiteral("LudrimHistory"));
    // Made without a parent, since an object with one cannot be moved to another thread; it is
    // deleted through deleteLater when the thread finishes.
    FWorker = new TWorker(Path);
    FWorker->moveToThread(FThread);
    connect(FThread, &QThread::finished, FWorker, &QObject::deleteLater);
    FThread->start(QThread::LowPriority);
}

TLudrimHistory::~TLudrimHistory()
{
    // What was asked is done before the program goes; then the connection closes on its thread.
    TWorker* worker = FWorker;
    // Queued calls run in order, so this one waits behind every Store and Delete already asked
    // for. It must not be reached from the worker's own thread, which would then wait for itself.
    QMetaObject::invokeMethod(worker, [worker] { worker->Close(); }, Qt::BlockingQueuedConnection);
    FThread->quit();
    // Destroying a QThread that still runs ends the program with a fatal error, so its end is
    // awaited before the child object goes.
    FThread->wait();
}

// Returns at once; the job works on its own copy of Game. Stored or Problem follows later, while a
// game already in the history, which gives id 0, sends neither.
void TLudrimHistory::Store(const TLudrimHistoryGame& Game)
{
    // Raised here and lowered in the reply, which runs on this object's thread, so the count
    // covers a job until its outcome has arrived.
    ++FPending;
    TWorker* worker = FWorker;
    QMetaObject::invokeMethod(
        worker,
        [this, worker, Game] {
            qint64 id = 0;
            QString problem;
            // When the history could not be opened the job does nothing, and the reply only lowers
            // the count; Db has already sent the reason.
            if (TLudrimHistoryDb* db = worker->Db(this); db->IsOpen()) {
                try {
                    // The file's bytes are made here on the worker's thread, so that the caller
                    // does not wait for the temporary file. This happens inside the try, so a
                    // failure to write it also ends as a Problem.
                    if (Game.GameFile.isEmpty() && Game.FileData) {
                        TLudrimHistoryGame written = Game;
                        written.GameFile = LudrimGameFileBytes(*Game.FileData);
                        written.FileData.reset();
                        id = db->Store(written);
                    } else {
                        id = db->Store(Game);
                    }
                } catch (const std::exception& e) {
                    problem = QCoreApplication::translate("TLudrimHistory", "The game could not be kept in the history: %1")
                                  .arg(QString::fromStdString(e.what()));
                }
            }
            QMetaObject::invokeMethod(
                this,
                [this, id, problem] {
                    --FPending;
                    if (!problem.isEmpty())
                        emit Problem(problem);
                    else if (id > 0)
                        emit Stored(id);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Works like Store but is not counted in FPending. Deleted is sent only when the game was there;
// an unknown id ends without a signal.
void TLudrimHistory::Delete(qint64 Id)
{
    TWorker* worker = FWorker;
    QMetaObject::invokeMethod(
        worker,
        [this, worker, Id] {
            QString problem;
            bool done = false;
            if (TLudrimHistoryDb* db = worker->Db(this); db->IsOpen()) {
                try {
                    done = db->Delete(Id);
                } catch (const std::exception& e) {
                    problem = QString::fromStdString(e.what());
                }
            }
            QMetaObject::invokeMethod(
                this,
                [this, Id, done, problem] {
                    if (!problem.isEmpty())
                        emit Problem(problem);
                    else if (done)
                        emit Deleted(Id);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// The empty call returns once every job queued before it is done. Their replies are then still
// waiting as events for this object, and sendPostedEvents delivers them now, so the signals have
// gone out on return. Meant for this object's thread; on the worker's it would block forever.
void TLudrimHistory::Flush()
{
    QMetaObject::invokeMethod(FWorker, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this);
}
