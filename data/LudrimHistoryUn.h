#pragma once
// The history of every finished game: an SQLite file ("History.db") in the program's folder,
// beside the two data files, which it never touches. Each game keeps its date, players (name, kind,
// level), size, result, scores, duration, the ratings after it and the game itself in the game
// file's form, compressed, so it can be opened again.
//
// Nothing is lost: a write is one transaction (BEGIN IMMEDIATE, so two programs writing at once
// wait their turn instead of failing); the journal is a write-ahead log, so a program killed at
// any moment loses at most the game it was writing; a file that is not a database, or a damaged
// one, is set aside under a new name and a new history begun, with a message; a history written
// by a newer version is refused, untouched, with a message.
//
// TLudrimHistoryDb is one connection, used on one thread. TLudrimHistory (the program's) keeps a
// connection on a thread of its own and stores there, so a finished game costs the window nothing.
#include "core/LudrimLevelUn.h"
#include "core/LudrimTypesUn.h"
#include "data/LudrimRatingUn.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QThread;
struct TLudrimGameFileData;

// The history's format; a file of a higher one is refused.
constexpr int kLudrimHistoryVersion = 1;
// The file's name in the program's folder.
extern const char* const kLudrimHistoryFileName;

// One side of a game: a person by name, or the computer at a level (its name as the game showed it).
struct TLudrimHistorySide {
    QString Name;
    TPlayerType Kind = ptHuman;
    TLudrimLevel Level = TLudrimLevel::Classic; // the computer's
};

// One finished game as it is stored.
struct TLudrimHistoryGame {
    qint64 Id = 0;
    QDateTime PlayedAt;     // when it ended
    qint64 DurationMs = -1; // -1: not known
    int Side = 10;          // the board's side
    TLudrimHistorySide Sides[2];
    bool Network = false;
    TLudrimGameResult Result = lgrDraw;
    int Scores[2] = {0, 0};
    int Moves = 0;
    QByteArray GameFile;    // the game file's bytes (uncompressed)
    // Given instead of GameFile: written into it on the history's thread (a file write that may
    // wait for the disk, which the window does not).
    std::shared_ptr<const TLudrimGameFileData> FileData;
    // A network game is the same game in both programs; when both keep it in one history (two
    // copies on one machine) the second store of the same key is dropped.
    QString Key;
    // After the game, for each person side (not the computer's, not a game of a person against
    // itself).
    std::optional<TLudrimRating> Ratings[2];
};

// Score of side 0 in a game's result: 1 won (or the other gave up), 0.5 drawn, 0 lost.
double LudrimHistoryScore(TLudrimGameResult Result);
// The game file's bytes for Data (through a temporary file; raises ELudrimFileException).
QByteArray LudrimGameFileBytes(const TLudrimGameFileData& Data);
// The key of a network game: the same in both programs.
QString LudrimNetGameKey(const QByteArray& StartAndRecord, TLudrimGameResult Result);

// How the file was found on opening.
enum class THistoryOpening { Opened, Created, SetAside, Refused, Failed };

// A person's games against one opponent, from the person's side.
struct TLudrimPairingStats {
    TLudrimHistorySide Opponent;
    int Games = 0;
    int Wins = 0;
    int Draws = 0;
    int Losses = 0;
    int Resigns = 0;          // games the person gave up (counted among the losses)
    int OpponentResigns = 0;  // games the opponent gave up (counted among the wins)
    double AverageDiff = 0;   // the person's score minus the opponent's, on average
    int LongestWinStreak = 0;
};

// A point of a person's rating over time.
struct TLudrimRatingPoint {
    QDateTime At;
    double Rating = 0;
    double Deviation = 0;
};

class TLudrimHistoryDb {
public:
    // Opens (or creates) the history at Path under a connection named ConnectionName.
    TLudrimHistoryDb(const QString& Path, const QString& ConnectionName);
    ~TLudrimHistoryDb();
    TLudrimHistoryDb(const TLudrimHistoryDb&) = delete;
    TLudrimHistoryDb& operator=(const TLudrimHistoryDb&) = delete;

    THistoryOpening Opening() const { return FOpening; }
    bool IsOpen() const { return FOpening != THistoryOpening::Refused && FOpening != THistoryOpening::Failed; }
    // What the user is told about the opening: empty when it opened or was created.
    const QString& Message() const { return FMessage; }
    // Where a damaged file was put aside.
    const QString& SetAsidePath() const { return FSetAsidePath; }
    QSqlDatabase Database() const;

    // Stores Game in one transaction, with the ratings it gives; returns its id, or 0 when a game
    // of the same key is already kept. Raises std::runtime_error when the write fails (nothing of
    // it is kept then).
    qint64 Store(const TLudrimHistoryGame& Game);
    // Deletes the game and rates the games after it again, in one transaction; false when no game
    // has that id.
    bool Delete(qint64 Id);
    // The game with its file, or none.
    std::optional<TLudrimHistoryGame> Game(qint64 Id) const;
    qint64 Count() const;

    // A person's rating now (a newcomer's when the history has no game of theirs).
    TLudrimRating Rating(const QString& Person) const;
    // The number of a person's games.
    int PersonGames(const QString& Person) const;
    // Everyone who has played as a person, by name.
    QStringList People() const;
    // A person's rating after each game, oldest first, at most MaxPoints points (evenly picked,
    // the last always among them).
    std::vector<TLudrimRatingPoint> RatingHistory(const QString& Person, int MaxPoints = 400) const;
    // A person's games against each opponent (people by name, the computer by level).
    std::vector<TLudrimPairingStats> Pairings(const QString& Person) const;

private:
    void Open(const QString& Path);
    bool TryOpen(const QString& Path, QString& Problem);
    void CreateSchema();
    void SetAside(const QString& Path);
    void Exec(const QString& Sql);
    void RateFrom(const QDateTime& From, qint64 FromId);

    QString FConnection;
    THistoryOpening FOpening = THistoryOpening::Failed;
    QString FMessage;
    QString FSetAsidePath;
};

// The program's history: one connection on a thread of its own, opened at the first use.
class TLudrimHistory : public QObject {
    Q_OBJECT
public:
    explicit TLudrimHistory(const QString& Path, QObject* parent = nullptr);
    ~TLudrimHistory() override;

    const QString& Path() const { return FPath; }
    // Stores the game on the history's thread; returns at once. Stored or Problem follows.
    void Store(const TLudrimHistoryGame& Game);
    // Deletes a game on the history's thread (its ratings after it are worked out again);
    // Deleted follows.
    void Delete(qint64 Id);
    // Waits until everything asked so far is done (for the end of the program and for tests).
    void Flush();
    // Games stored and waiting.
    int Pending() const { return FPending; }

signals:
    void Stored(qint64 Id);
    void Deleted(qint64 Id);
    // A message for the user: the file set aside, refused, or a write that failed.
    void Problem(const QString& Message);

private:
    class TWorker;
    QString FPath;
    QThread* FThread = nullptr;
    TWorker* FWorker = nullptr;
    int FPending = 0;
};
