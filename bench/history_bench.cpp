// The history of games at size: the Games window opening to its first rows, a filter and a name
// search, each on an empty history and on one of 100,000 games; and what keeping a finished game
// costs, on the window's thread and on the history's. The history lies in the working folder (on
// disk, as a user's does), filled once per size and kept for the run.
#include "app/frmGamesUn.h"
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"
#include "data/LudrimProgramDataUn.h"
#include "engine/LudrimFileUn.h"
#include "prefs/LudrimPrefsUn.h"
#include "scoreboard/GameBoardScoresUn.h"
#include "toolkit/DateTimeUn.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <random>

namespace {

const char* const kNames[] = {"Ann", "Bob", "Carla", "Dieter", "Émile", "Fatima", "Gustav", "Hana", "Ivo", "Jon",
                              "Kim", "Lea", "Mads", "Nina", "Otto", "Pia", "Quentin", "Rosa", "Sven", "Tara"};

TLudrimSession PlayedSession(int side, std::uint32_t seed)
{
    TLudrimSession s(side);
    s.SetPlayerType(0, ptComputer);
    s.SetPlayerType(1, ptComputer);
    s.NewGame(LudrimGenerateBoard(side, seed));
    while (s.IsPlaying())
        s.Play(LudrimClassicChoice(s.Position()));
    return s;
}

TLudrimHistoryGame SampleGame(std::uint32_t seed)
{
    const TLudrimSession s = PlayedSession(10, seed);
    TLudrimHistoryGame g;
    g.PlayedAt = QDateTime::currentDateTimeUtc();
    g.DurationMs = 300000;
    g.Side = 10;
    g.Sides[0] = {QStringLiteral("Ann"), ptHuman, TLudrimLevel::Classic};
    g.Sides[1] = {QStringLiteral("Computer"), ptComputer, TLudrimLevel::Strong};
    g.Result = s.Result();
    g.Scores[0] = s.Position().Score(0);
    g.Scores[1] = s.Position().Score(1);
    g.Moves = s.Position().MovesMade();
    g.FileData = std::make_shared<const TLudrimGameFileData>(
        LudrimGameFileDataOf(s, LudrimPaintedFileCells(s.Position(), 0x0000ff, 0xff0000), Now()));
    return g;
}

// A folder with a history of Games games over the last three years: twenty people against each
// other and the three levels, every size and result; each row carries a real game file.
struct TFilled {
    QTemporaryDir Dir{QDir::currentPath() + QStringLiteral("/bench-history-XXXXXX")};
    std::string Folder;
    std::unique_ptr<TGameBoardModel> Board;
    std::unique_ptr<TLudrimProgramData> Data;
    TLudrimGamePreferences Preferences;

    explicit TFilled(int Games)
    {
        Folder = QDir(Dir.path()).absolutePath().toStdString() + "/";
        Board = std::make_unique<TGameBoardModel>();
        Data = std::make_unique<TLudrimProgramData>(*Board, Folder);
        Preferences.SetPlayer1Name("Ann");
        TLudrimHistoryDb db(QString::fromStdString(Folder) + QLatin1String(kLudrimHistoryFileName),
                            QStringLiteral("bench-fill"));
        const QByteArray game = qCompress(LudrimGameFileBytes(*SampleGame(1).FileData));
        std::mt19937 random(12345);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 span = 3LL * 365 * 24 * 3600 * 1000;
        QSqlQuery begin(db.Database());
        begin.exec(QStringLiteral("BEGIN"));
        QSqlQuery q(db.Database());
        q.prepare(QStringLiteral(
            "INSERT INTO games(played_at, duration, size, name1, kind1, level1, name2, kind2, level2, network, result,"
            " score1, score2, moves, rating1, deviation1, volatility1, rating2, deviation2, volatility2)"
            " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        QSqlQuery file(db.Database());
        file.prepare(QStringLiteral("INSERT INTO game_files(id, game) VALUES(?, ?)"));
        for (int k = 0; k < Games; ++k) {
            const bool computer = random() % 3 != 0;
            const int one = random() % 20;
            const int two = (one + 1 + random() % 19) % 20;
            const int level = random() % 3;
            q.addBindValue(now - span + span * k / std::max(1, Games));
            q.addBindValue(static_cast<qint64>(60000 + random() % 900000));
            q.addBindValue(5 + static_cast<int>(random() % 8));
            q.addBindValue(QString::fromUtf8(kNames[one]));
            q.addBindValue(0);
            q.addBindValue(QVariant(QMetaType(QMetaType::Int)));
            q.addBindValue(computer ? QStringLiteral("Computer") : QString::fromUtf8(kNames[two]));
            q.addBindValue(computer ? 1 : 0);
            q.addBindValue(computer ? QVariant(level) : QVariant(QMetaType(QMetaType::Int)));
            q.addBindValue(computer ? 0 : static_cast<int>(random() % 2));
            q.addBindValue(2 + static_cast<int>(random() % 5));
            q.addBindValue(static_cast<int>(random() % 60));
            q.addBindValue(static_cast<int>(random() % 60));
            q.addBindValue(10 + static_cast<int>(random() % 100));
            for (int side = 0; side < 2; ++side) {
                const bool rated = side == 0 || !computer;
                q.addBindValue(rated ? QVariant(1300.0 + random() % 500) : QVariant(QMetaType(QMetaType::Double)));
                q.addBindValue(rated ? QVariant(60.0) : QVariant(QMetaType(QMetaType::Double)));
                q.addBindValue(rated ? QVariant(0.06) : QVariant(QMetaType(QMetaType::Double)));
            }
            q.exec();
            file.addBindValue(q.lastInsertId());
            file.addBindValue(game);
            file.exec();
        }
        for (const QString& name : {QStringLiteral("Computer")})
            QSqlQuery(QStringLiteral("INSERT INTO names VALUES('%1')").arg(name), db.Database());
        for (const char* name : kNames) {
            QSqlQuery n(db.Database());
            n.prepare(QStringLiteral("INSERT INTO names VALUES(?)"));
            n.addBindValue(QString::fromUtf8(name));
            n.exec();
            QSqlQuery p(db.Database());
            p.prepare(QStringLiteral("INSERT INTO people VALUES(?, 1500, 60, 0.06, ?)"));
            p.addBindValue(QString::fromUtf8(name));
            p.addBindValue(Games / 20);
            p.exec();
        }
        QSqlQuery(db.Database()).exec(QStringLiteral("COMMIT"));
        QSqlQuery(db.Database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
};

TFilled& Filled(int Games)
{
    static std::map<int, std::unique_ptr<TFilled>> filled;
    auto& slot = filled[Games];
    if (!slot)
        slot = std::make_unique<TFilled>(Games);
    return *slot;
}

// The first rows painted: what the window's first paint reads.
void PaintRows(TfrmGames& window)
{
    QTableView* view = window.tvGames;
    const int rows = std::min(window.Model()->rowCount(), 30);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < TGamesModel::colCount; ++c)
            benchmark::DoNotOptimize(window.Model()->data(window.Model()->index(r, c)));
    view->viewport()->repaint();
}

// From nothing to the window on screen with its first rows: the history opened, the people read,
// the query run, the count, the first paint.
void BM_GamesWindowOpens(benchmark::State& state)
{
    TFilled& f = Filled(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto window = std::make_unique<TfrmGames>(*f.Data, f.Preferences, nullptr);
        window->show();
        PaintRows(*window);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GamesWindowOpens)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A filter chosen in the open window: the list asked again, counted, and its first rows painted.
// Two filters take turns so every round asks something new.
void BM_GamesWindowFilter(benchmark::State& state)
{
    TFilled& f = Filled(static_cast<int>(state.range(0)));
    TfrmGames window(*f.Data, f.Preferences, nullptr);
    window.show();
    const int ann = std::max(0, window.cbPlayer->findData(QStringLiteral("Ann")));
    const int won = window.cbResult->findData(TGamesFilter::Won);
    bool flip = false;
    for (auto _ : state) {
        window.cbPlayer->setCurrentIndex(flip ? 0 : ann);
        window.cbResult->setCurrentIndex(flip ? 0 : won);
        window.cbSize->setCurrentIndex(flip ? 4 : 0);
        flip = !flip;
        window.ApplyFilter();
        PaintRows(window);
    }
}
BENCHMARK(BM_GamesWindowFilter)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A search for a part of a name, as typed into the search field.
void BM_GamesWindowNameSearch(benchmark::State& state)
{
    TFilled& f = Filled(static_cast<int>(state.range(0)));
    TfrmGames window(*f.Data, f.Preferences, nullptr);
    window.show();
    bool flip = false;
    for (auto _ : state) {
        window.edSearch->setText(flip ? QStringLiteral("ett") : QStringLiteral("mil"));
        flip = !flip;
        window.ApplyFilter();
        PaintRows(window);
    }
}
// The count under the list ("12,345 games") for the same filters: worked out on a thread of its
// own after the rows are shown, so the window does not wait for it; here, how long it takes.
void BM_GamesWindowCount(benchmark::State& state)
{
    TFilled& f = Filled(static_cast<int>(state.range(0)));
    TfrmGames window(*f.Data, f.Preferences, nullptr);
    const int ann = std::max(0, window.cbPlayer->findData(QStringLiteral("Ann")));
    window.cbPlayer->setCurrentIndex(ann);
    window.cbResult->setCurrentIndex(window.cbResult->findData(TGamesFilter::Won));
    window.ApplyFilter();
    for (auto _ : state)
        benchmark::DoNotOptimize(window.Model()->TotalCount());
    window.cbPlayer->setCurrentIndex(0);
    window.cbResult->setCurrentIndex(0);
    window.cbSize->setCurrentIndex(4);
    window.ApplyFilter();
    qint64 sized = 0;
    for (int k = 0; k < 5; ++k)
        sized = window.Model()->TotalCount();
    state.counters["games_of_8x8"] = static_cast<double>(sized);
}
BENCHMARK(BM_GamesWindowCount)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_GamesWindowNameSearch)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A finished 12 x 12 game handed over on the window's thread, as the game window's call does it:
// the game file's data of the session and its painted cells taken, the game queued. What the
// window waits for.
void BM_StoreGameWindowThread(benchmark::State& state)
{
    TFilled& f = Filled(static_cast<int>(state.range(0)));
    const TLudrimSession session = PlayedSession(12, 3);
    TLudrimHistoryGame game = SampleGame(2);
    TLudrimHistory& history = f.Data->History();
    for (auto _ : state) {
        game.FileData = std::make_shared<const TLudrimGameFileData>(LudrimGameFileDataOf(
            session, LudrimPaintedFileCells(session.Position(), 0x008000, 0xff0000), Now()));
        history.Store(game);
        state.PauseTiming();
        history.Flush(); // one game at a time, as games end
        state.ResumeTiming();
    }
}
// A fixed count: each round waits (untimed) for the history's thread, which a time target would
// multiply.
BENCHMARK(BM_StoreGameWindowThread)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The same game kept on the history's thread: the game file written, the ratings worked out, one
// transaction committed.
void BM_StoreGameHistoryThread(benchmark::State& state)
{
    TFilled& f = Filled(static_cast<int>(state.range(0)));
    const TLudrimHistoryGame game = SampleGame(2);
    TLudrimHistory& history = f.Data->History();
    for (auto _ : state) {
        history.Store(game);
        history.Flush();
    }
}
BENCHMARK(BM_StoreGameHistoryThread)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

} // namespace
