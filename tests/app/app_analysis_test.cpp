// Analyse Game: the command's state, the window's table, totals, mistake and chart, and its
// worker thread, which must never outlive a cancel or a close nor touch the game.
#include "tests/app/app_fixture.h"

#include "app/frmAnalysisUn.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QXYSeries>

namespace apptest {
namespace {

// Plays moves on the board, opens the analysis through its command and reads the results from the
// window's own widgets. The window analyses on a thread of its own, so results are read after
// WaitForAnalysis, while the cancel and close checks read the state straight away.
class AnalysisTest : public AppTest {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; a failed
    // command still returns whatever window there is. Later calls serve the same window, so tests
    // go on using the first pointer.
    TfrmAnalysis* OpenAnalysis()
    {
        EXPECT_TRUE(ExecuteAction(Act("actAnalyseGame")));
        return Game->AnalysisWindow();
    }

    // Stops at the first move that fails and returns false, so the caller's ASSERT_TRUE ends the
    // test before it checks a shorter game than it meant to.
    bool PlayMoves(int count)
    {
        for (int k = 0; k < count; ++k)
            if (!HumanMove())
                return false;
        return true;
    }

    static bool WaitForAnalysis(TfrmAnalysis* window)
    {
        // Complete marks an analysis that reached its end; a closed one leaves it false, so the
        // wait cannot take it for a result.
        return WaitFor([window] { return window->Analysis().Complete; }, 60000);
    }

    // The threads of this process.
    static int Threads() { return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

    // The cell must already be filled, since item() gives null for an empty one; callers check the
    // row count first.
    static QString Cell(const TfrmAnalysis* window, int row, int column)
    {
        return window->tblMoves->item(row, column)->text();
    }
};

TEST_F(AnalysisTest, CommandIsEnabledExactlyWhileTheRecordHoldsAMove)
{
    StartHumanGame();
    EXPECT_FALSE(Act("actAnalyseGame")->isEnabled());
    ASSERT_TRUE(HumanMove());
    EXPECT_TRUE(Act("actAnalyseGame")->isEnabled());
    // Taking back the only move empties the record although the move can still be redone, so the
    // command must follow the record and not the redo history.
    Press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Engine->TotalMovesMade(), 0);
    EXPECT_FALSE(Act("actAnalyseGame")->isEnabled()) << "the move taken back is not in the record";
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Act("actAnalyseGame")->isEnabled());
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Act("actAnalyseGame")->isEnabled()) << "a new game has no moves";
    // The assertion also ends the loop: a move that fails would otherwise leave IsPlaying() true
    // for ever.
    while (Engine->IsPlaying())
        ASSERT_TRUE(HumanMove());
    EXPECT_TRUE(Act("actAnalyseGame")->isEnabled()) << "a finished game can be analysed";
}

// A whole 5 x 5 game, played badly on purpose (always the first cell of the line).
TEST_F(AnalysisTest, WindowShowsEveryMoveTheTotalsTheMistakeAndTheChart)
{
    StartHumanGame();
    while (Engine->IsPlaying())
        ASSERT_TRUE(HumanMove());
    const TLudrimMoveRecord record = Engine->MoveRecord();
    // Worked out here by a direct call, without window or thread, so a difference below points to
    // how the window runs or shows the analysis.
    const TLudrimAnalysis expected = LudrimAnalyseGame(Engine->RecordStart(), record);
    // Without a mistake no row would be marked, and the checks of the mark and of the label would
    // have nothing to find.
    ASSERT_GE(expected.Mistake, 0) << "first-cell play gives points away";

    TfrmAnalysis* window = OpenAnalysis();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(WaitForAnalysis(window));
    const TLudrimAnalysis& a = window->Analysis();
    EXPECT_EQ(a.Lost[0], expected.Lost[0]);
    EXPECT_EQ(a.Lost[1], expected.Lost[1]);
    EXPECT_EQ(a.Mistake, expected.Mistake);

    const int n = static_cast<int>(record.size());
    ASSERT_EQ(window->tblMoves->rowCount(), n);
    // Sums column 6 by mover; the rows must add up to the totals shown for each player.
    int lost[2] = {0, 0};
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(Cell(window, k, 0), QString::number(k + 1));
        EXPECT_EQ(Cell(window, k, 1), record[k].Mover == 0 ? "Ann" : "Bob");
        EXPECT_EQ(Cell(window, k, 3), QString::number(record[k].Value));
        lost[record[k].Mover] += Cell(window, k, 6).toInt();
        // An untouched cell has no brush. Comparing for equality checks both sides: the mistake's
        // row is marked and no other row is.
        const bool marked = window->tblMoves->item(k, 0)->background().style() != Qt::NoBrush;
        EXPECT_EQ(marked, k == a.Mistake) << "row " << k;
    }
    EXPECT_EQ(lost[0], a.Lost[0]);
    EXPECT_EQ(lost[1], a.Lost[1]);
    const TLudrimPosition& start = Engine->RecordStart();
    // The first mover moves along the marker's row, so the row comes from the start position and
    // Index is the column. Both are shown from 1: marker row 2 and index 0 read "row 3, col 1".
    EXPECT_EQ(Cell(window, 0, 2), QString("row %1, col %2").arg(start.MarkerRow() + 1).arg(record[0].Index + 1));
    EXPECT_EQ(window->lblTotals->text(), QString("Points lost: Ann %1, Bob %2").arg(a.Lost[0]).arg(a.Lost[1]));
    EXPECT_TRUE(window->lblMistake->text().startsWith(QString("Biggest mistake: move %1, ").arg(a.Mistake + 1)))
        << window->lblMistake->text().toStdString();

    // chvGame holds a chart view only if the chart module was loaded; otherwise it is a label with
    // the reason.
    auto view = qobject_cast<QChartView*>(window->chvGame);
    ASSERT_NE(view, nullptr) << "the chart module is loaded from beside the program";
    const QList<QAbstractSeries*> series = view->chart()->series();
    // Two lines, each with one point per move; the first is the game's own score difference,
    // player 0 minus player 1.
    ASSERT_EQ(series.size(), 2);
    for (QAbstractSeries* s : series)
        EXPECT_EQ(static_cast<QXYSeries*>(s)->count(), n);
    EXPECT_EQ(static_cast<QXYSeries*>(series[0])->points().back().y(), Engine->PlayerScore(0) - Engine->PlayerScore(1))
        << "the game's line ends at the final score difference";
}

TEST_F(AnalysisTest, GameGoesOnWhileTheWindowAnalysesACopyAndALaterCallReplacesIt)
{
    StartHumanGame();
    ASSERT_TRUE(PlayMoves(3));
    TfrmAnalysis* window = OpenAnalysis();
    // This fourth move comes after the analysis was asked for, so the table must still end at
    // three rows.
    ASSERT_TRUE(HumanMove()) << "the board takes moves while the analysis runs";
    ASSERT_TRUE(WaitForAnalysis(window));
    EXPECT_EQ(window->tblMoves->rowCount(), 3) << "the game as it was when asked";

    OpenAnalysis();
    // Read without waiting: the old result must be gone as soon as the command returns, or the
    // wait below would succeed on the earlier analysis.
    EXPECT_FALSE(window->Analysis().Complete) << "the changed game is analysed afresh";
    ASSERT_TRUE(WaitForAnalysis(window));
    EXPECT_EQ(window->tblMoves->rowCount(), 4);
    // Nothing was played since the last analysis, so the finished result must stay and no work may
    // start.
    OpenAnalysis();
    EXPECT_TRUE(window->Analysis().Complete) << "the same game is not analysed again";
    EXPECT_FALSE(window->Working());
}

// 7 x 7 is too big for the search to solve at once: the analysis is still at its first
// position when it is cancelled.
TEST_F(AnalysisTest, CancelAndCloseEndTheThreadAtOnceAndLeaveTheGameAsItWas)
{
    StartHumanGame(lgs7x7);
    ASSERT_TRUE(PlayMoves(2));
    const TLudrimPosition position = Engine->Position();
    const TLudrimMoveRecord record = Engine->MoveRecord();
    // Counted after the game is set up and before the analysis starts, so the later difference
    // comes from the analysis.
    const int threads = Threads();

    TfrmAnalysis* window = OpenAnalysis();
    ASSERT_TRUE(window->Working());
    // Asks only for more threads than before, not for an exact number.
    EXPECT_GT(Threads(), threads);
    QTest::mouseClick(window->btnCancel, Qt::LeftButton);
    EXPECT_FALSE(window->Working());
    // There is no wait between the click and this count, so the thread must have ended by the time
    // the click is handled.
    EXPECT_EQ(Threads(), threads);
    EXPECT_FALSE(window->btnCancel->isEnabled());
    EXPECT_TRUE(window->pbAnalysis->text().startsWith("Cancelled")) << window->pbAnalysis->text().toStdString();

    // Unlike a complete analysis, a cancelled one has no result to keep, so the same game has to
    // be analysed again.
    OpenAnalysis();
    ASSERT_TRUE(window->Working()) << "a cancelled analysis starts again";
    window->close();
    EXPECT_FALSE(window->Working());
    EXPECT_EQ(Threads(), threads);
    // Delivers anything the ended thread had still posted to the window; such a late event must
    // neither complete the analysis nor fill the table.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->Analysis().Complete);
    EXPECT_EQ(window->tblMoves->rowCount(), 0);
    EXPECT_TRUE(Engine->Position() == position);
    EXPECT_EQ(Engine->MoveRecord(), record);
    EXPECT_TRUE(Engine->IsPlaying());

    // Left running: the program closing ends it (the fixture destroys the windows).
    OpenAnalysis();
    EXPECT_TRUE(window->Working());
}

// Without its module the window says why there is no chart and analyses as ever.
TEST_F(AnalysisTest, AMissingOrBrokenChartModuleIsNamedAndTheRestWorks)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(kAnalysisChartModule);
    // The folder is still empty, so loading fails because the file is not there, and the error
    // must name the full path that was tried.
    const TAnalysisChartModule none = LoadAnalysisChart({missing});
    EXPECT_EQ(none.Chart, nullptr);
    EXPECT_TRUE(none.Error.contains(missing)) << none.Error.toStdString();

    QFile broken(missing);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a module");
    broken.close();
    // Two candidates that fail in different ways: the first does not exist, the second exists but
    // is no library. A failure of both must still give an error text and no chart.
    const TAnalysisChartModule bad = LoadAnalysisChart({folder.filePath(QStringLiteral("other.so")), missing});
    EXPECT_EQ(bad.Chart, nullptr);
    EXPECT_FALSE(bad.Error.isEmpty());

    StartHumanGame();
    ASSERT_TRUE(PlayMoves(4));
    // Built directly with the failed module, because the window opened by the command would use
    // the program's own chart module.
    TfrmAnalysis window(Game, none);
    auto note = qobject_cast<QLabel*>(window.chvGame);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "The chart cannot be shown: " + none.Error + ".");
    // Called directly, since the command would not reach this window. Its table must fill although
    // there is no chart to draw on.
    window.Analyse(Engine->RecordStart(), Engine->MoveRecord(), Engine->Preferences());
    ASSERT_TRUE(WaitForAnalysis(&window));
    EXPECT_EQ(window.tblMoves->rowCount(), 4);
}

} // namespace
} // namespace apptest
