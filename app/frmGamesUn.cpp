/*
 * Lists the kept games in a table that can be filtered and sorted, shows a person's rating on a
 * second page, and replays, analyses, exports or deletes a chosen game. TGamesModel turns filter
 * and sort column into SQL; Mine decides from which side a game is seen, and the conditions,
 * sorting and cell texts follow it. Choices in the window pass through ApplyFilter to SetFilter,
 * which queries the list again, while a worker thread counts the games and answers through
 * Counted. The history's signals lead to Reload, which keeps the user's choices and selected game
 * where they still exist.
 */
#include "app/frmGamesUn.h"

#include "app/AnalysisChartUn.h"
#include "app/GameHistoryUn.h"
#include "app/frmAnalysisUn.h"
#include "app/frmReplayUn.h"
#include "controls/GenLibUn.h"
#include "controls/WidgetKitUn.h"
#include "data/LudrimProgramDataUn.h"
#include "prefs/LudrimPrefsUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The query's columns: the list's columns are worked out from them.
enum TRaw { rawId, rawPlayedAt, rawName1, rawKind1, rawLevel1, rawName2, rawKind2, rawLevel2, rawSize, rawResult,
            // These numbers are positions in the SELECT that Refresh writes, so both must change
            // together. rawMine is the computed last column: nonzero when the game is seen from
            // side 1.
            rawScore1, rawScore2, rawMoves, rawDuration, rawMine };

// headerData picks a title by the column's number, so the order here must be that of the model's
// list columns. The texts are only marked for translation here; Tr looks them up when they are
// shown.
const char* const kColumnTitles[] = {
    QT_TRANSLATE_NOOP("TfrmGames", "Date"),  QT_TRANSLATE_NOOP("TfrmGames", "Player"),
    QT_TRANSLATE_NOOP("TfrmGames", "Opponent"), QT_TRANSLATE_NOOP("TfrmGames", "Size"),
    QT_TRANSLATE_NOOP("TfrmGames", "Result"), QT_TRANSLATE_NOOP("TfrmGames", "Score"),
    QT_TRANSLATE_NOOP("TfrmGames", "Moves"), QT_TRANSLATE_NOOP("TfrmGames", "Duration"),
};

// Indexed by the level's number, in the side texts as well as in the opponent filter.
const char* const kLevelTitles[] = {QT_TRANSLATE_NOOP("TfrmGames", "Classic"), QT_TRANSLATE_NOOP("TfrmGames", "Strong"),
                                    QT_TRANSLATE_NOOP("TfrmGames", "Expert")};

QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmGames", text);
}

// A negative duration gives an empty text. Hours appear only from one hour on: 3725400 ms is
// rounded to 3725 s and gives 1:02:05, while 59500 ms is rounded up to 60 s and gives 1:00.
QString DurationText(qint64 ms)
{
    if (ms < 0)
        return QString();
    const qint64 seconds = (ms + 500) / 1000;
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Makes a LIKE pattern that finds the text anywhere in a name and takes % and _ literally. The
// query must declare the backslash as its ESCAPE character, as SetFilter does.
QString LikePattern(const QString& text)
{
    QString escaped = text;
    // The backslash has to be doubled first, or the ones added for % and _ would be doubled too.
    // The text 5%_a becomes %5\%\_a% in the end.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QComboBox* MakeCombo(QWidget* parent, const char* name)
{
    auto combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QPushButton* MakeCommand(QWidget* parent, const char* name, const QString& caption, QBoxLayout* layout)
{
    auto button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter in the search
    // box would then press one of them.
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

} // namespace

// A computer's level follows its name in brackets; a person has the name alone. The remainder
// keeps the title's index below kLudrimLevelCount, and both texts go into one arg call, so a %2
// within a name is not taken for a placeholder.
QString GamesSideText(const TLudrimHistorySide& Side)
{
    if (Side.Kind == ptComputer)
        return Tr(QT_TRANSLATE_NOOP("TfrmGames", "%1 (%2)")).arg(Side.Name, Tr(kLevelTitles[static_cast<int>(Side.Level) % kLudrimLevelCount]));
    return Side.Name;
}

// Mine is 0 when the game is seen from side 1; other values mean side 2. One stored result
// therefore reads differently: with lgrPlayer1GivenUp, Mine 0 gives "Resigned" and Mine 1 gives
// "Won, opponent resigned". A result outside the five cases gives an empty text.
QString GamesResultText(TLudrimGameResult Result, int Mine)
{
    const bool first = Mine == 0;
    switch (Result) {
    case lgrDraw: return Tr(QT_TRANSLATE_NOOP("TfrmGames", "Drawn"));
    case lgrPlayer1Won: return first ? Tr(QT_TRANSLATE_NOOP("TfrmGames", "Won")) : Tr(QT_TRANSLATE_NOOP("TfrmGames", "Lost"));
    case lgrPlayer2Won: return first ? Tr(QT_TRANSLATE_NOOP("TfrmGames", "Lost")) : Tr(QT_TRANSLATE_NOOP("TfrmGames", "Won"));
    case lgrPlayer1GivenUp: return first ? Tr(QT_TRANSLATE_NOOP("TfrmGames", "Resigned")) : Tr(QT_TRANSLATE_NOOP("TfrmGames", "Won, opponent resigned"));
    case lgrPlayer2GivenUp: return first ? Tr(QT_TRANSLATE_NOOP("TfrmGames", "Won, opponent resigned")) : Tr(QT_TRANSLATE_NOOP("TfrmGames", "Resigned"));
    default: return QString();
    }
}

// --- the model ---

namespace {

// The count's worker: its own connection to the history, opened on its thread.
class TGamesCounter : public QObject {
public:
    explicit TGamesCounter(const QString& path) : FPath(path) {}
    qint64 Count(const QString& sql, const QVariantList& values)
    {
        // Opened at the first count and not in the constructor, because the constructor runs on
        // the window's thread and a Qt database connection may be used only on the thread that
        // made it. The object's address in the name keeps the connections of several counters
        // apart.
        if (!FDb)
            FDb = std::make_unique<TLudrimHistoryDb>(
                FPath, QStringLiteral("ludrim-history-count-%1").arg(reinterpret_cast<quintptr>(this)));
        QSqlQuery query(FDb->Database());
        query.prepare(sql);
        for (const QVariant& v : values)
            query.addBindValue(v);
        // A query that fails counts as 0 games.
        return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
    }
    // Must run on the worker's thread, like Count, since it closes the connection opened there.
    void Close() { FDb.reset(); }

private:
    QString FPath;
    std::unique_ptr<TLudrimHistoryDb> FDb;
};

} // namespace

TGamesModel::TGamesModel(QSqlDatabase Database, const QString& Path, QObject* parent)
    : QSqlQueryModel(parent), FDatabase(Database)
{
    FCountThread = new QThread(this);
    FCountThread->setObjectName(QStringLiteral("GamesCount"));
    // Created without a parent, as an object with a parent cannot be moved to another thread. It
    // is deleted through deleteLater once the thread has finished.
    auto counter = new TGamesCounter(Path);
    counter->moveToThread(FCountThread);
    FCounter = counter;
    connect(FCountThread, &QThread::finished, counter, &QObject::deleteLater);
    FCountThread->start();
    Refresh();
}

TGamesModel::~TGamesModel()
{
    auto counter = static_cast<TGamesCounter*>(FCounter);
    // The blocking call waits until the counts queued before it are done and the connection is
    // closed on its own thread. The model is thus still whole while a count uses it, and only then
    // is the thread told to stop. Called from the worker's thread itself, this would wait forever.
    QMetaObject::invokeMethod(counter, [counter] { counter->Close(); }, Qt::BlockingQueuedConnection);
    FCountThread->quit();
    FCountThread->wait();
}

// Counts the filtered games without holding up the window; the answer comes later through Counted.
// The SQL and its values are made here, on the caller's thread, so the worker never reads the
// filter while it changes.
void TGamesModel::RequestCount()
{
    QVariantList values;
    const QString sql = QStringLiteral("SELECT count(*) FROM games") + Where(values);
    // Numbers the request so that late answers can be told apart. If the filter changes while run
    // 4 is counting, FCountRun becomes 5 and the answer of run 4 is dropped.
    const int run = ++FCountRun;
    auto counter = static_cast<TGamesCounter*>(FCounter);
    QPointer<TGamesModel> self(this);
    QMetaObject::invokeMethod(
        counter,
        [self, counter, sql, values, run] {
            const qint64 count = counter->Count(sql, values);
            // Sends the result back to the model's thread, where FCountRun may be read and the
            // signal sent.
            QMetaObject::invokeMethod(
                self.data(),
                [self, run, count] {
                    if (self && run == self->FCountRun)
                        emit self->Counted(count);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Gives an SQL condition that is true when the game is seen from side 1, and appends the values
// its placeholders need. Each place that puts the condition into a query needs a call of its own,
// made at the point where its values belong in the list.
QString TGamesModel::Mine(QVariantList& Values) const
{
    // The game is seen from side 1 when it is the chosen person's, or, with nobody chosen, unless
    // side 1 is the computer and side 2 a person.
    if (!FFilter.Player.isEmpty()) {
        Values << FFilter.Player;
        return QStringLiteral("(name1 = ? AND kind1 = 0)");
    }
    // A game of two computers has kind2 = 1 and is seen from side 1; only kind1 = 1 with kind2 = 0
    // makes this false.
    return QStringLiteral("(kind1 = 0 OR kind2 = 1)");
}

// Builds the WHERE clause from the filter, or an empty text when nothing is filtered. Values go
// into the list in the order of their question marks, so a new condition must append both at the
// same point. The list and both counts use this clause and so agree on which games are meant.
QString TGamesModel::Where(QVariantList& Values) const
{
    QStringList parts;
    const TGamesFilter& f = FFilter;
    if (!f.Player.isEmpty()) {
        parts << QStringLiteral("((name1 = ? AND kind1 = 0) OR (name2 = ? AND kind2 = 0))");
        Values << f.Player << f.Player;
    }
    // The opponent is on the side that Mine does not choose, hence the CASE. With player A and
    // opponent B the values so far are A, A for the player's condition, A for Mine, and B, B for
    // the two branches, matching five question marks. A name takes precedence over a computer
    // level.
    if (!f.OpponentName.isEmpty() || f.OpponentLevel >= 0) {
        const QString mine = Mine(Values);
        if (!f.OpponentName.isEmpty()) {
            parts << QStringLiteral("(CASE WHEN %1 THEN kind2 = 0 AND name2 = ? ELSE kind1 = 0 AND name1 = ? END)").arg(mine);
            Values << f.OpponentName << f.OpponentName;
        } else {
            parts << QStringLiteral("(CASE WHEN %1 THEN kind2 = 1 AND level2 = ? ELSE kind1 = 1 AND level1 = ? END)").arg(mine);
            Values << f.OpponentLevel << f.OpponentLevel;
        }
    }
    if (f.Side > 0) {
        parts << QStringLiteral("size = ?");
        Values << f.Side;
    }
    if (f.Result != TGamesFilter::Any) {
        if (f.Result == TGamesFilter::Drawn) {
            parts << QStringLiteral("result = %1").arg(int(lgrDraw));
        } else {
            // Results from side 1's and side 2's view.
            QString one, two;
            // The numbers are stored TLudrimGameResult values and must stay in step with that
            // type. The resignation codes 2 and 3 also stand in the lists for Lost and Won, so a
            // resigned game is found under Lost as well as under Resigned, and a win by the
            // opponent's resignation under Won.
            switch (f.Result) {
            case TGamesFilter::Won: one = QStringLiteral("5, 3"); two = QStringLiteral("6, 2"); break;
            case TGamesFilter::Lost: one = QStringLiteral("6, 2"); two = QStringLiteral("5, 3"); break;
            default: one = QStringLiteral("2"); two = QStringLiteral("3"); break;
            }
            const QString mine = Mine(Values);
            parts << QStringLiteral("(CASE WHEN %1 THEN result IN (%2) ELSE result IN (%3) END)").arg(mine, one, two);
        }
    }
    if (f.PeriodDays > 0) {
        parts << QStringLiteral("played_at >= ?");
        // played_at holds milliseconds since the epoch in UTC, so the limit is made in the same
        // unit.
        Values << QDateTime::currentDateTimeUtc().addDays(-f.PeriodDays).toMSecsSinceEpoch();
    }
    if (!f.Text.trimmed().isEmpty()) {
        // The names the text is in, found in the short table of names: then the games of those
        // names through their indexes, not every game's names.
        if (FTextNames.isEmpty()) {
            // No known name contains the text, so the condition is false for every game and the
            // list is empty. Leaving the condition out would show all games instead.
            parts << QStringLiteral("0");
        } else {
            QStringList marks;
            for (const QString& name : FTextNames) {
                marks << QStringLiteral("?");
                Values << name;
            }
            // The names are bound a second time because the marks are used twice below, once for
            // name1 and once for name2. Two names X and Y give four question marks and the values
            // X, Y, X, Y.
            for (const QString& name : FTextNames)
                Values << name;
            parts << QStringLiteral("(name1 IN (%1) OR name2 IN (%1))").arg(marks.join(QLatin1Char(',')));
        }
    }
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

// Asks for the list again with the present filter and sorting. The model is reset by this, so
// views lose their selection, and the window has to restore it.
void TGamesModel::Refresh()
{
    QVariantList values;
    const QString mineColumn = Mine(values);
    const QString where = Where(values);
    QString order;
    // Kept apart from values because the ORDER BY text is put together first in places but stands
    // last in the statement. Binding follows the text: the selected column, WHERE, then ORDER BY.
    QVariantList orderValues;
    const QString dir = FSortOrder == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
    auto mine = [&] { return Mine(orderValues); };
    // Player, opponent and score are sorted as they are shown, from the side Mine chooses; the
    // score goes by the difference. The date column falls to the default and needs no text of its
    // own.
    switch (FSortColumn) {
    case colPlayer: order = QStringLiteral("CASE WHEN %1 THEN name1 ELSE name2 END COLLATE NOCASE %2").arg(mine(), dir); break;
    case colOpponent: order = QStringLiteral("CASE WHEN %1 THEN name2 ELSE name1 END COLLATE NOCASE %2").arg(mine(), dir); break;
    case colSize: order = QStringLiteral("size ") + dir; break;
    case colResult: order = QStringLiteral("result ") + dir; break;
    case colScore: order = QStringLiteral("CASE WHEN %1 THEN score1 - score2 ELSE score2 - score1 END %2").arg(mine(), dir); break;
    case colMoves: order = QStringLiteral("moves ") + dir; break;
    case colDuration: order = QStringLiteral("duration ") + dir; break;
    default: break;
    }
    // Date and id break ties, so games with equal values keep a fixed order. Sorting by size
    // downwards gives "size DESC, played_at DESC, id DESC"; sorting by date gives just the last
    // two.
    order += (order.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("played_at %1, id %1").arg(dir);
    QSqlQuery query(FDatabase);
    query.prepare(QStringLiteral("SELECT id, played_at, name1, kind1, level1, name2, kind2, level2, size, result,"
                                 " score1, score2, moves, duration, %1 FROM games%2 ORDER BY %3")
                      .arg(mineColumn, where, order));
    for (const QVariant& v : values + orderValues)
        query.addBindValue(v);
    // The query has to be executed before it is handed over, as setQuery takes an active one.
    query.exec();
    setQuery(std::move(query));
}

// Looks up the names that match the search text once and keeps them in FTextNames, which Where
// then uses for the list, the counts and later sorting. They must be found before Refresh, which
// already needs them. A blank text means no search.
void TGamesModel::SetFilter(const TGamesFilter& Filter)
{
    FFilter = Filter;
    FTextNames.clear();
    if (!Filter.Text.trimmed().isEmpty()) {
        QSqlQuery names(FDatabase);
        names.prepare(QStringLiteral("SELECT name FROM names WHERE name LIKE ? ESCAPE '\\'"));
        names.addBindValue(LikePattern(Filter.Text.trimmed()));
        if (names.exec())
            while (names.next())
                FTextNames << names.value(0).toString();
    }
    Refresh();
}

// The view calls this when a header is clicked. The database does the sorting, and the number of
// games stays the same, so no new count is needed.
void TGamesModel::sort(int column, Qt::SortOrder order)
{
    FSortColumn = column;
    FSortOrder = order;
    Refresh();
}

// Counts at once on the model's own connection and makes the caller wait, unlike RequestCount. A
// failed query gives 0.
qint64 TGamesModel::TotalCount() const
{
    QVariantList values;
    const QString where = Where(values);
    QSqlQuery query(FDatabase);
    query.prepare(QStringLiteral("SELECT count(*) FROM games") + where);
    for (const QVariant& v : values)
        query.addBindValue(v);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// Calls the base class by name, since data() here is built on Raw and the two would otherwise call
// each other without end.
QVariant TGamesModel::Raw(int Row, int Column) const
{
    // The query's own columns, beyond the list's: an index made here, not through index().
    return QSqlQueryModel::data(createIndex(Row, Column), Qt::DisplayRole);
}

// Returns 0 for a row outside the list; the window takes 0 as "no game".
qint64 TGamesModel::IdAt(int Row) const
{
    return Row >= 0 && Row < rowCount() ? Raw(Row, rawId).toLongLong() : 0;
}

// Only the list's own columns are shown to views; the query has more, and Raw reaches those.
int TGamesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TGamesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= colCount)
        return QVariant();
    // Relies on the order of the list's columns: from the size on they are aligned right, apart
    // from the result, which is text.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= colSize && index.column() != colResult ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QVariant();
    const int row = index.row();
    // Turns the query's flag into a side index: 0 for side 1, 1 for side 2. The other side is then
    // 1 - mine.
    const int mine = Raw(row, rawMine).toInt() != 0 ? 0 : 1;
    auto side = [&](int k) {
        // Kind and level are read at the next two positions after the name, so the raw columns of
        // a side must stay together in this order. For side 2 these are rawName2, rawKind2 and
        // rawLevel2. The level is clamped so that an odd stored number still names a level.
        const int base = k == 0 ? rawName1 : rawName2;
        TLudrimHistorySide s;
        s.Name = Raw(row, base).toString();
        s.Kind = Raw(row, base + 1).toInt() == ptComputer ? ptComputer : ptHuman;
        s.Level = static_cast<TLudrimLevel>(std::clamp(Raw(row, base + 2).toInt(), 0, kLudrimLevelCount - 1));
        return s;
    };
    switch (index.column()) {
    case colDate:
        return QLocale().toString(
            QDateTime::fromMSecsSinceEpoch(Raw(row, rawPlayedAt).toLongLong(), Qt::UTC).toLocalTime(),
            QLocale::ShortFormat);
    case colPlayer: return GamesSideText(side(mine));
    case colOpponent: return GamesSideText(side(1 - mine));
    case colSize: return QStringLiteral("%1 x %1").arg(Raw(row, rawSize).toInt());
    case colResult: return GamesResultText(static_cast<TLudrimGameResult>(Raw(row, rawResult).toInt()), mine);
    case colScore: {
        const int scores[2] = {Raw(row, rawScore1).toInt(), Raw(row, rawScore2).toInt()};
        // The score of the viewed side comes first: with stored scores 30 and 45 and mine = 1 the
        // cell shows 45 : 30.
        return QStringLiteral("%1 : %2").arg(scores[mine]).arg(scores[1 - mine]);
    }
    case colMoves: return Raw(row, rawMoves).toInt();
    case colDuration: {
        const QVariant d = Raw(row, rawDuration);
        // A missing duration leaves the cell empty; read as a number it would be 0 and show 0:00.
        return d.isNull() ? QString() : DurationText(d.toLongLong());
    }
    default: return QVariant();
    }
}

QVariant TGamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < colCount)
        return Tr(kColumnTitles[section]);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QVariant();
}

// --- the window ---

TfrmGames::TfrmGames(TLudrimProgramData& Data, const TLudrimGamePreferences& Preferences, QWidget* owner)
    : QDialog(owner), FData(Data), FPreferences(Preferences)
{
    setObjectName(QStringLiteral("frmGames"));
    setWindowTitle(tr("Games"));
    // The window reads through its own connection, named after its address so that it does not
    // clash with another one. The model shares this connection for the list, while the count opens
    // the same file once more.
    FReader = std::make_unique<TLudrimHistoryDb>(
        QFile::decodeName(QByteArray::fromStdString(Data.ProgramFolder() + kLudrimHistoryFileName)),
        QStringLiteral("ludrim-history-window-%1").arg(reinterpret_cast<quintptr>(this)));
    FModel = std::make_unique<TGamesModel>(
        FReader->Database(), QFile::decodeName(QByteArray::fromStdString(Data.ProgramFolder() + kLudrimHistoryFileName)));
    // lblCount is created further down. That is early enough, because the first count is asked for
    // by ShowCount near the end, and its answer comes only through the event loop.
    connect(FModel.get(), &TGamesModel::Counted, this, [this](qint64 count) {
        lblCount->setText(count == 1 ? tr("1 game") : tr("%1 games").arg(QLocale().toString(count)));
    });

    auto layout = new QVBoxLayout(this);
    pgTabs = new QTabWidget(this);
    pgTabs->setObjectName(QStringLiteral("pgTabs"));
    auto gamesPage = new QWidget(pgTabs);
    gamesPage->setObjectName(QStringLiteral("tabGames"));
    auto ratingPage = new QWidget(pgTabs);
    ratingPage->setObjectName(QStringLiteral("tabRating"));
    pgTabs->addTab(gamesPage, tr("&Games"));
    pgTabs->addTab(ratingPage, tr("&Rating"));
    layout->addWidget(pgTabs, 1);
    BuildGamesPage(gamesPage);
    BuildRatingPage(ratingPage);

    auto bottom = new QHBoxLayout;
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    bottom->addWidget(lblCount, 1);
    btnClose = MakeCommand(this, "btnClose", tr("Close"), bottom);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    layout->addLayout(bottom);

    // The opening's message (a damaged file set aside, a newer one refused) is the window's first line.
    if (!FReader->Message().isEmpty())
        QMessageBox::warning(this, tr("Games"), FReader->Message());

    // Needs both pages, as it fills the combo boxes of the games page and the person box of the
    // rating page.
    FillPeople();
    ShowCount();
    UpdateButtons();
    // Games stored or deleted meanwhile show at once.
    TLudrimHistory& history = ProgramHistory(Data, this);
    connect(&history, &TLudrimHistory::Stored, this, [this] { Reload(); });
    connect(&history, &TLudrimHistory::Deleted, this, [this] { Reload(); });
    connect(pgTabs, &QTabWidget::currentChanged, this, [this] { ShowRating(); });
    resize(820, 520);
}

TfrmGames::~TfrmGames()
{
    // The model's query goes before its connection.
    FModel.reset();
}

void TfrmGames::BuildGamesPage(QWidget* page)
{
    auto layout = new QVBoxLayout(page);
    auto filters = new QHBoxLayout;
    auto labelled = [&](const QString& caption, QWidget* field) {
        auto label = new QLabel(caption, page);
        label->setBuddy(field);
        filters->addWidget(label);
        filters->addWidget(field);
    };
    cbPlayer = MakeCombo(page, "cbPlayer");
    labelled(tr("&Player:"), cbPlayer);
    cbOpponent = MakeCombo(page, "cbOpponent");
    labelled(tr("Opp&onent:"), cbOpponent);
    cbSize = MakeCombo(page, "cbSize");
    // Each choice carries its filter value as item data, which ApplyFilter reads; the 0 here and
    // in the period box means no limit.
    cbSize->addItem(tr("Any size"), 0);
    for (int side = 5; side <= 12; ++side)
        cbSize->addItem(QStringLiteral("%1 x %1").arg(side), side);
    labelled(tr("Si&ze:"), cbSize);
    cbResult = MakeCombo(page, "cbResult");
    cbResult->addItem(tr("Any result"), TGamesFilter::Any);
    cbResult->addItem(tr("Won"), TGamesFilter::Won);
    cbResult->addItem(tr("Lost"), TGamesFilter::Lost);
    cbResult->addItem(tr("Drawn"), TGamesFilter::Drawn);
    cbResult->addItem(tr("Resigned"), TGamesFilter::Resigned);
    labelled(tr("Res&ult:"), cbResult);
    cbPeriod = MakeCombo(page, "cbPeriod");
    cbPeriod->addItem(tr("Any time"), 0);
    cbPeriod->addItem(tr("Today"), 1);
    cbPeriod->addItem(tr("Last 7 days"), 7);
    cbPeriod->addItem(tr("Last 30 days"), 30);
    cbPeriod->addItem(tr("Last year"), 365);
    labelled(tr("P&eriod:"), cbPeriod);
    filters->addStretch();
    layout->addLayout(filters);

    auto search = new QHBoxLayout;
    edSearch = new QLineEdit(page);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setClearButtonEnabled(true);
    edSearch->setPlaceholderText(tr("a part of a name"));
    auto searchLabel = new QLabel(tr("&Search names:"), page);
    searchLabel->setBuddy(edSearch);
    search->addWidget(searchLabel);
    search->addWidget(edSearch, 1);
    layout->addLayout(search);

    tvGames = new QTableView(page);
    tvGames->setObjectName(QStringLiteral("tvGames"));
    tvGames->setAccessibleName(tr("Games"));
    tvGames->setModel(FModel.get());
    tvGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvGames->setSelectionMode(QAbstractItemView::SingleSelection);
    // Set before sorting is switched on, since that sorts at once by the indicator. The list so
    // opens with the newest game first.
    tvGames->horizontalHeader()->setSortIndicator(TGamesModel::colDate, Qt::DescendingOrder);
    tvGames->setSortingEnabled(true);
    tvGames->horizontalHeader()->setStretchLastSection(true);
    tvGames->verticalHeader()->hide();
    tvGames->setAlternatingRowColors(true);
    // Widths set once: measuring the contents would read rows the list has not fetched.
    const int widths[] = {135, 110, 150, 60, 170, 70, 60, 70};
    // The widths need one entry for each column of the model.
    for (int c = 0; c < TGamesModel::colCount; ++c)
        tvGames->setColumnWidth(c, widths[c]);
    tvGames->verticalHeader()->setDefaultSectionSize(tvGames->fontMetrics().height() + 8);
    layout->addWidget(tvGames, 1);

    auto commands = new QHBoxLayout;
    btnOpen = MakeCommand(page, "btnOpen", tr("&Open"), commands);
    btnAnalyse = MakeCommand(page, "btnAnalyse", tr("&Analyse"), commands);
    btnExport = MakeCommand(page, "btnExport", tr("E&xport..."), commands);
    btnDelete = MakeCommand(page, "btnDelete", tr("&Delete"), commands);
    commands->addStretch();
    layout->addLayout(commands);

    connect(btnOpen, &QPushButton::clicked, this, [this] { TApplication::Guard([this] { OpenSelected(); }); });
    connect(btnAnalyse, &QPushButton::clicked, this, [this] { TApplication::Guard([this] { AnalyseSelected(); }); });
    connect(btnExport, &QPushButton::clicked, this, [this] { TApplication::Guard([this] { ExportSelected(); }); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { TApplication::Guard([this] { DeleteSelected(); }); });
    connect(tvGames, &QTableView::activated, this, [this] { TApplication::Guard([this] { OpenSelected(); }); });
    // Connected after setModel, which creates the selection model.
    connect(tvGames->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateButtons(); });
    // The view keeps its selection model when the list is asked again; the selection goes.
    connect(FModel.get(), &QAbstractItemModel::modelReset, this, [this] { UpdateButtons(); });
    // activated comes only from a choice by the user. FillPeople can therefore empty and refill
    // the boxes without starting a new query for each change.
    for (QComboBox* combo : {cbPlayer, cbOpponent, cbSize, cbResult, cbPeriod})
        connect(combo, &QComboBox::activated, this, [this] { ApplyFilter(); });
    // Typing is read once the keys pause, not at every key.
    auto typing = new QTimer(this);
    typing->setSingleShot(true);
    typing->setInterval(200);
    // Starting a running timer begins its interval anew: keys at 0, 150 and 300 ms lead to one
    // query at 500 ms.
    connect(edSearch, &QLineEdit::textChanged, typing, qOverload<>(&QTimer::start));
    connect(typing, &QTimer::timeout, this, [this] { ApplyFilter(); });
}

void TfrmGames::BuildRatingPage(QWidget* page)
{
    auto layout = new QVBoxLayout(page);
    auto top = new QHBoxLayout;
    cbRatingPerson = MakeCombo(page, "cbRatingPerson");
    auto label = new QLabel(tr("P&erson:"), page);
    label->setBuddy(cbRatingPerson);
    top->addWidget(label);
    top->addWidget(cbRatingPerson);
    lblRating = new QLabel(page);
    lblRating->setObjectName(QStringLiteral("lblRating"));
    top->addWidget(lblRating, 1);
    layout->addLayout(top);
    // When the chart module could not be had, a label with its error takes the chart's place. The
    // name, height and layout below then apply to whichever widget it is, and ShowRating checks
    // for the chart again before filling it.
    const TAnalysisChartModule& chart = AnalysisChart();
    if (chart.Chart) {
        chvRating = chart.Chart->NewChartView(page);
    } else {
        auto missing = new QLabel(chart.Error, page);
        missing->setWordWrap(true);
        chvRating = missing;
    }
    chvRating->setObjectName(QStringLiteral("chvRating"));
    chvRating->setAccessibleName(tr("Rating over time"));
    chvRating->setMinimumHeight(200);
    layout->addWidget(chvRating, 3);
    // The eight columns must match the headers below and the cells that ShowRating writes.
    tblPairings = new QTableWidget(0, 8, page);
    tblPairings->setObjectName(QStringLiteral("tblPairings"));
    tblPairings->setAccessibleName(tr("Games against each opponent"));
    tblPairings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPairings->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPairings->verticalHeader()->hide();
    tblPairings->setHorizontalHeaderLabels({tr("Opponent"), tr("Games"), tr("Won"), tr("Drawn"), tr("Lost"),
                                            tr("Resigned"), tr("Average difference"), tr("Longest winning streak")});
    tblPairings->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblPairings->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tblPairings, 2);
    connect(cbRatingPerson, &QComboBox::activated, this, [this] { ShowRating(); });
}

// Refills the person lists while keeping what was chosen. The choices are read before the boxes
// are cleared and looked up again afterwards; when one is gone, the search gives -1 and the first
// entry is taken.
void TfrmGames::FillPeople()
{
    const QString player = cbPlayer->currentData().toString();
    const QString opponent = cbOpponent->currentData().toString();
    const QString person = cbRatingPerson->currentText();
    const QStringList people = FReader->People();
    cbPlayer->clear();
    cbPlayer->addItem(tr("Everyone"), QString());
    cbOpponent->clear();
    cbOpponent->addItem(tr("Anyone"), QString());
    // Opponent data starts with L for a computer level and P for a person, and ApplyFilter takes
    // it apart. A person named L1 is stored as PL1 and so cannot be mistaken for a level.
    for (int level = 0; level < kLudrimLevelCount; ++level)
        cbOpponent->addItem(tr("Computer (%1)").arg(Tr(kLevelTitles[level])), QStringLiteral("L%1").arg(level));
    cbRatingPerson->clear();
    for (const QString& name : people) {
        cbPlayer->addItem(name, name);
        cbOpponent->addItem(name, QStringLiteral("P") + name);
        cbRatingPerson->addItem(name);
    }
    cbPlayer->setCurrentIndex(std::max(0, cbPlayer->findData(player)));
    cbOpponent->setCurrentIndex(std::max(0, cbOpponent->findData(opponent)));
    // The rating shown first is the person playing as player 1, when they have played.
    const int k = cbRatingPerson->findText(person.isEmpty() ? TextOfBytes(FPreferences.Player1Name()) : person);
    cbRatingPerson->setCurrentIndex(std::max(0, k));
}

// Collects the filter from the boxes and the search text. The filter is set before the count is
// requested, because the count uses the model's filter. "Anyone" has empty data and leaves both
// opponent fields at their defaults.
void TfrmGames::ApplyFilter()
{
    TGamesFilter f;
    f.Player = cbPlayer->currentData().toString();
    const QString opponent = cbOpponent->currentData().toString();
    if (opponent.startsWith(QLatin1Char('L')))
        f.OpponentLevel = opponent.mid(1).toInt();
    else if (opponent.startsWith(QLatin1Char('P')))
        f.OpponentName = opponent.mid(1);
    f.Side = cbSize->currentData().toInt();
    f.Result = static_cast<TGamesFilter::TResult>(cbResult->currentData().toInt());
    f.PeriodDays = cbPeriod->currentData().toInt();
    f.Text = edSearch->text();
    FModel->SetFilter(f);
    ShowCount();
}

// The label keeps its old text until the worker's answer arrives.
void TfrmGames::ShowCount()
{
    FModel->RequestCount();
}

void TfrmGames::Reload()
{
    // The game is remembered by its id, since its row may change, and before Refresh, which clears
    // the selection. The search goes through the rows the model has at that moment; if the game is
    // not among them, nothing is selected.
    const qint64 selected = SelectedId();
    FillPeople();
    FModel->Refresh();
    ShowCount();
    for (int row = 0; selected && row < FModel->rowCount(); ++row)
        if (FModel->IdAt(row) == selected) {
            tvGames->selectRow(row);
            break;
        }
    // FillPeople may have changed the person shown, and the new or deleted game may change the
    // figures.
    if (pgTabs->currentIndex() == 1)
        ShowRating();
    UpdateButtons();
}

void TfrmGames::ShowRating()
{
    if (pgTabs->currentIndex() != 1)
        return; // read only when it is looked at
    const QString person = cbRatingPerson->currentText();
    // Old rows go first, so the table is empty when nobody is chosen.
    tblPairings->setRowCount(0);
    std::vector<IAnalysisChart::TRatingPoint> points;
    if (person.isEmpty()) {
        lblRating->setText(tr("No game of a person has been kept yet."));
    } else {
        const TLudrimRating r = FReader->Rating(person);
        // The range shown is twice the deviation: a rating of 1512.4 with a deviation of 48.3
        // reads 1512 ± 97.
        lblRating->setText(tr("Rating %1 \u00b1 %2 after %3 games")
                               .arg(qRound(r.Rating))
                               .arg(qRound(2 * r.Deviation))
                               .arg(FReader->PersonGames(person)));
        for (const TLudrimRatingPoint& p : FReader->RatingHistory(person))
            points.push_back({p.At.toMSecsSinceEpoch(), p.Rating, p.Deviation});
        for (const TLudrimPairingStats& s : FReader->Pairings(person)) {
            const int row = tblPairings->rowCount();
            tblPairings->insertRow(row);
            const QString cells[] = {GamesSideText(s.Opponent),
                                     QString::number(s.Games),
                                     QString::number(s.Wins),
                                     QString::number(s.Draws),
                                     QString::number(s.Losses),
                                     QString::number(s.Resigns),
                                     QLocale().toString(s.AverageDiff, 'f', 1),
                                     QString::number(s.LongestWinStreak)};
            for (int c = 0; c < 8; ++c) {
                auto item = new QTableWidgetItem(cells[c]);
                // The opponent's name stays on the left; the figures after it are aligned right.
                if (c > 0)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                tblPairings->setItem(row, c, item);
            }
        }
    }
    // The chart is also filled when nobody is chosen, then with an empty list of points.
    if (const TAnalysisChartModule& chart = AnalysisChart(); chart.Chart)
        chart.Chart->FillRating(chvRating, points, person, palette());
}

void TfrmGames::UpdateButtons()
{
    const bool selected = SelectedId() != 0;
    for (QPushButton* b : {btnOpen, btnAnalyse, btnExport, btnDelete})
        b->setEnabled(selected);
}

// The table allows one selected row at most, so the first is enough. Returns 0 when nothing is
// selected.
qint64 TfrmGames::SelectedId() const
{
    const QModelIndexList rows = tvGames->selectionModel() ? tvGames->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? 0 : FModel->IdAt(rows.front().row());
}

// Reads the whole game from the history by its id; the list's rows hold only the columns shown and
// what they are worked out from.
std::optional<TLudrimHistoryGame> TfrmGames::SelectedGame() const
{
    const qint64 id = SelectedId();
    return id ? FReader->Game(id) : std::nullopt;
}

void TfrmGames::OpenSelected()
{
    const auto game = SelectedGame();
    if (!game)
        return;
    // The replay window is made at the first opening and used again for later games. Its analysis
    // command is set once and asks the window for its game each time, so it follows the game
    // shown.
    if (!FReplay) {
        FReplay = new TfrmReplay(this);
        FReplay->OnAnalyse = [this] {
            if (!FAnalysis)
                FAnalysis = new TfrmAnalysis(this);
            // Works on a copy, so the names of the kept game, with a computer's level added, do
            // not get into the user's own preferences.
            TLudrimGamePreferences prefs;
            prefs.Assign(FPreferences);
            const TLudrimHistoryGame& g = FReplay->Game();
            prefs.SetPlayer1Name(GamesSideText(g.Sides[0]).toStdString());
            prefs.SetPlayer2Name(GamesSideText(g.Sides[1]).toStdString());
            FAnalysis->Analyse(FReplay->Start(), FReplay->Record(), prefs);
        };
    }
    // A refused game is reported with the replay window's reason, and the window is not brought
    // up.
    if (!FReplay->ShowGame(*game)) {
        QMessageBox::warning(this, tr("Games"), tr("The game cannot be opened: %1").arg(FReplay->Problem()));
        return;
    }
    FReplay->show();
    FReplay->raise();
    FReplay->activateWindow();
    FReplay->tblBoard->setFocus();
}

// The analysis takes its start position and moves from the replay window, so the game is opened
// there first. A game without moves is only opened.
void TfrmGames::AnalyseSelected()
{
    OpenSelected();
    if (FReplay && FReplay->isVisible() && FReplay->OnAnalyse && !FReplay->Record().empty())
        FReplay->OnAnalyse();
}

// Writes the stored game file unchanged to Path and returns an empty text on success, otherwise
// the reason. It shows no window itself; ExportSelected does that.
QString TfrmGames::ExportGame(qint64 Id, const QString& Path) const
{
    const auto game = FReader->Game(Id);
    if (!game)
        return tr("The game is no longer in the history.");
    QSaveFile file(Path);
    // QSaveFile puts the data in place only at commit. If opening, writing or a short write stops
    // this earlier, a file already at Path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(game->GameFile) != game->GameFile.size() || !file.commit())
        return file.errorString();
    return QString();
}

void TfrmGames::ExportSelected()
{
    const qint64 id = SelectedId();
    if (!id)
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Game"), QString(),
                                                      tr("Ludrim games (*.lgf)"));
    if (path.isEmpty())
        return;
    const QString target = path.endsWith(QLatin1String(".lgf"), Qt::CaseInsensitive) ? path : path + QLatin1String(".lgf");
    const QString problem = ExportGame(id, target);
    if (!problem.isEmpty())
        QMessageBox::warning(this, tr("Export Game"),
                             tr("The game cannot be written to %1: %2").arg(QDir::toNativeSeparators(target), problem));
}

// Asks first, naming both sides and the date in local time. The list is not changed here.
void TfrmGames::DeleteSelected()
{
    const auto game = SelectedGame();
    if (!game)
        return;
    const QString question = tr("Delete the game of %1 against %2 of %3 from the history?")
                                 .arg(GamesSideText(game->Sides[0]), GamesSideText(game->Sides[1]),
                                      QLocale().toString(game->PlayedAt.toLocalTime(), QLocale::ShortFormat));
    if (!ConfirmAction(question.toStdString()))
        return;
    // Deleting goes through the program's history object and not through FReader, so that its
    // Deleted signal reaches this window and Reload refreshes the list.
    ProgramHistory(FData, this).Delete(game->Id);
}

// Keeps one games window for each Owner, found by the object name that the constructor sets; Owner
// must not be null. A window found again is reloaded and keeps the data and preferences it was
// made with, while a new one has already filled itself.
TfrmGames* ShowGamesWindow(TLudrimProgramData& Data, const TLudrimGamePreferences& Preferences, QWidget* Owner)
{
    auto window = Owner->findChild<TfrmGames*>(QStringLiteral("frmGames"), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new TfrmGames(Data, Preferences, Owner);
    else
        window->Reload();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
