/*
 * Times the board's games and passes a finished one to the program's history. FollowGameClock
 * hangs a clock on the engine, and the engine's follower callbacks start it. When a game ends,
 * RecordFinishedGame finds that clock again by its object name, builds a history record from the
 * session and stores it through ProgramHistory. The clock also remembers the last record stored,
 * which is how a second report of the same end is recognised.
 */
#include "app/GameHistoryUn.h"

#include "controls/WidgetKitUn.h"
#include "data/LudrimHistoryUn.h"
#include "data/LudrimProgramDataUn.h"
#include "engine/LudrimFileUn.h"
#include "engine/LudrimUn.h"
#include "toolkit/DateTimeUn.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

namespace {

// The board's clock and the last game handed over; a child of the board, found by its name.
class TGameClock : public QObject {
public:
    // The engine is the parent, so the clock is deleted with it. The object name must match the
    // one ClockOf looks for.
    explicit TGameClock(TLudrim* engine) : QObject(engine) { setObjectName(QStringLiteral("GameHistoryClock")); }
    // Invalid while no game is being timed: start() makes it valid, storing a game makes it
    // invalid again.
    QElapsedTimer Started;
    // The bytes of StartAndRecord followed by one byte for the result.
    QByteArray LastKept;
};

TGameClock* ClockOf(const TLudrim& Engine)
{
    // TGameClock has no Q_OBJECT, so the search is for a plain QObject by name and dynamic_cast
    // does the rest. Null if FollowGameClock was not called for this engine.
    return dynamic_cast<TGameClock*>(
        Engine.findChild<QObject*>(QStringLiteral("GameHistoryClock"), Qt::FindDirectChildrenOnly));
}

// The game itself, the same in both programs of a network game: its start and every move.
QByteArray StartAndRecord(const TLudrimSession& Session)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const TLudrimPosition& start = Session.Start();
    // These bytes go into the network game's key and the check for a repeated report, so the order
    // and the width of each value are part of the result.
    out << start.Side() << start.Mover() << start.MarkerCol() << start.MarkerRow() << start.Score(0)
        << start.Score(1);
    // Column by column; the cast gives each cell four bytes whatever type Cell returns.
    for (int c = 0; c < start.Side(); ++c)
        for (int r = 0; r < start.Side(); ++r)
            out << static_cast<qint32>(start.Cell(c, r));
    for (const TLudrimRecordedMove& move : Session.Record())
        out << move.Mover << move.Index << move.Value;
    return bytes;
}

} // namespace

void FollowGameClock(TLudrim& Engine)
{
    // A second clock and follower would be added by a second call without this test.
    if (ClockOf(Engine))
        return;
    auto clock = new TGameClock(&Engine);
    TLudrim::TFollower follower;
    // start() also restarts a running timer, so the time of a game left unfinished is not carried
    // over.
    follower.AfterNewGame = [clock](QObject*) { clock->Started.start(); };
    // A loaded or joined game that was not started here is timed from its first move here.
    follower.AfterMoveFinished = [clock](QObject*) {
        if (!clock->Started.isValid())
            clock->Started.start();
    };
    Engine.Follow(clock, follower);
}

TLudrimHistory& ProgramHistory(TLudrimProgramData& Data, QWidget* Window);

void RecordFinishedGame(TLudrimProgramData& Data, const TLudrim& Engine, bool Network)
{
    const TLudrimSession& session = Engine.Session();
    const TLudrimGameResult result = session.Result();
    if (result == lgrUserStoppedGame || Engine.LoadingGame() || !session.IsOver() || !session.Recording())
        return;
    const QByteArray game = StartAndRecord(session);
    // The result is added to kept only, because LudrimNetGameKey takes it as a separate argument.
    // The same moves with another result count as another game.
    QByteArray kept = game;
    kept.append(static_cast<char>(result));
    TGameClock* clock = ClockOf(Engine);
    if (clock && clock->LastKept == kept)
        return; // the same end reported again
    const TLudrimGamePreferences& prefs = Engine.Preferences();
    TLudrimHistoryGame g;
    g.PlayedAt = QDateTime::currentDateTimeUtc();
    // -1 stands for an unknown duration: there is no clock, or it was not started for this game.
    g.DurationMs = clock && clock->Started.isValid() ? clock->Started.elapsed() : -1;
    g.Side = Engine.BoardSide();
    for (int k = 0; k < 2; ++k) {
        g.Sides[k].Name = TextOfBytes(k == 0 ? prefs.Player1Name() : prefs.Player2Name());
        g.Sides[k].Kind = session.PlayerType(k);
        g.Sides[k].Level = session.PlayerLevel(k);
        g.Scores[k] = session.Position().Score(k);
    }
    g.Network = Network;
    g.Result = result;
    g.Moves = session.Position().MovesMade();
    if (Network)
        g.Key = LudrimNetGameKey(game, result);
    g.FileData = std::make_shared<const TLudrimGameFileData>(LudrimGameFileDataOf(
        session, LudrimPaintedFileCells(session.Position(), prefs.Player1Colour(), prefs.Player2Colour()), Now()));
    ProgramHistory(Data, Engine.window()).Store(g);
    if (clock) {
        // Remembered only once Store has returned, so an exception there leaves the game free to
        // be reported again.
        clock->LastKept = kept;
        clock->Started.invalidate();
    }
}

TLudrimHistory& ProgramHistory(TLudrimProgramData& Data, QWidget* Window)
{
    // The signal is connected only when the history is first made here; connecting at each call
    // would show one box per connection for a single problem.
    if (Data.HasHistory())
        return Data.History();
    TLudrimHistory& history = Data.History();
    // The window may be gone when a problem is reported; the pointer is null then and the box has
    // no parent.
    QPointer<QWidget> window(Window);
    QObject::connect(&history, &TLudrimHistory::Problem, &history, [window](const QString& message) {
        // Not modal: the game goes on while the message waits.
        auto box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("TLudrimHistory", "Games"),
                                   message, QMessageBox::Ok, window);
        box->setObjectName(QStringLiteral("HistoryProblem"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
    return history;
}
