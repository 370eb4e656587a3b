// The analysis window: its layout, the worker's reports carried to the window's thread, and the
// table, totals and chart filled from an analysis.
#include "app/frmAnalysisUn.h"

#include "app/AnalysisChartUn.h"
#include "controls/WidgetKitUn.h"
#include "prefs/LudrimPrefsUn.h"
#include "toolkit/gui/GraphicsUn.h"
#include "toolkit/gui/PlacementUn.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The columns from left to right. The values index kHeaders and kHeaderHints, so a new column
// needs an entry at the same place in both, and colCount must stay last to be their number.
enum TColumn { colMove, colPlayer, colCell, colValue, colBest, colBestValue, colLost, colCount };

// QT_TRANSLATE_NOOP only marks the texts for translation; BuildTable translates them with tr(),
// which looks them up in the same context, "TfrmAnalysis".
const char* const kHeaders[colCount] = {
    QT_TRANSLATE_NOOP("TfrmAnalysis", "Move"), QT_TRANSLATE_NOOP("TfrmAnalysis", "Player"), QT_TRANSLATE_NOOP("TfrmAnalysis", "Cell"), QT_TRANSLATE_NOOP("TfrmAnalysis", "Value"), QT_TRANSLATE_NOOP("TfrmAnalysis", "Best move"), QT_TRANSLATE_NOOP("TfrmAnalysis", "Its value"), QT_TRANSLATE_NOOP("TfrmAnalysis", "Lost")};
const char* const kHeaderHints[colCount] = {
    QT_TRANSLATE_NOOP("TfrmAnalysis", "the move's number in the game"),
    QT_TRANSLATE_NOOP("TfrmAnalysis", "who moved"),
    QT_TRANSLATE_NOOP("TfrmAnalysis", "the cell taken"),
    QT_TRANSLATE_NOOP("TfrmAnalysis", "the value taken"),
    QT_TRANSLATE_NOOP("TfrmAnalysis", "the cell the Expert search takes in the same position"),
    QT_TRANSLATE_NOOP("TfrmAnalysis", "the value of that cell"),
    QT_TRANSLATE_NOOP("TfrmAnalysis",
                      "the points the move gave away against the best move, counted to the end of the game")};

// A pale red on a light palette, a deep red on a dark one.
QColor MistakeBackground(const QPalette& palette)
{
    // lightness() runs from 0 to 255, so a table background in the darker half counts as a dark
    // palette.
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(0x6a, 0x1c, 0x1c) : QColor(0xff, 0xd2, 0xcc);
}

QString Points(int n)
{
    return n == 1 ? QCoreApplication::translate("TfrmAnalysis", "1 point")
                  : QCoreApplication::translate("TfrmAnalysis", "%1 points").arg(n);
}

QTableWidgetItem* MakeItem(const QString& text, bool number)
{
    auto item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    return item;
}

} // namespace

TfrmAnalysis::TfrmAnalysis(QWidget* owner) : TfrmAnalysis(owner, AnalysisChart()) {}

// Qt::Window gives the dialog a frame of its own with minimise and maximise buttons although it
// has an owner. The job is made here, so that Cancel and the destructor can use FJob without a
// test for null.
TfrmAnalysis::TfrmAnalysis(QWidget* owner, const TAnalysisChartModule& chart)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint),
      FJob(std::make_unique<TLudrimJob>())
{
    setObjectName(QStringLiteral("frmAnalysis"));
    setWindowTitle(tr("Analyse Game"));
    setModal(false);
    BuildLayout(chart);
    resize(980, 560);
}

TfrmAnalysis::~TfrmAnalysis()
{
    // The worker posts to this window: it must have ended before the window goes.
    FJob->Cancel();
}

void TfrmAnalysis::BuildLayout(const TAnalysisChartModule& chart)
{
    auto layout = new QVBoxLayout(this);
    lblTotals = new QLabel(this);
    lblTotals->setObjectName(QStringLiteral("lblTotals"));
    lblMistake = new QLabel(this);
    lblMistake->setObjectName(QStringLiteral("lblMistake"));
    lblMistake->setWordWrap(true);
    layout->addWidget(lblTotals);
    layout->addWidget(lblMistake);

    auto middle = new QHBoxLayout;
    BuildTable();
    middle->addWidget(tblMoves);
    // Without a chart module a note with the reason takes the chart's place and its object name.
    // chvGame is therefore set in both cases, and only FChart has to be tested before the chart is
    // filled.
    FChart = chart.Chart;
    if (FChart) {
        chvGame = FChart->NewChartView(this);
    } else {
        auto note = new QLabel(tr("The chart cannot be shown: %1.").arg(chart.Error), this);
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        chvGame = note;
    }
    chvGame->setObjectName(QStringLiteral("chvGame"));
    chvGame->setMinimumSize(360, 300);
    chvGame->setAccessibleName(tr("Chart of the score difference"));
    if (auto area = qobject_cast<QAbstractScrollArea*>(chvGame)) // the part that takes the focus
        area->viewport()->setAccessibleName(chvGame->accessibleName());
    middle->addWidget(chvGame, 1);
    layout->addLayout(middle, 1);

    auto bottom = new QHBoxLayout;
    pbAnalysis = new QProgressBar(this);
    pbAnalysis->setObjectName(QStringLiteral("pbAnalysis"));
    pbAnalysis->setAccessibleName(tr("Analysis progress"));
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them and cancel the analysis or close the window.
    btnCancel->setAutoDefault(false);
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    bottom->addWidget(pbAnalysis, 1);
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnClose);
    layout->addLayout(bottom);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmAnalysis::Cancel);
    // Closing hides the window, and hideEvent then cancels an analysis that is still running.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmAnalysis::BuildTable()
{
    tblMoves = new QTableWidget(0, colCount, this);
    tblMoves->setObjectName(QStringLiteral("tblMoves"));
    tblMoves->setAccessibleName(tr("Moves"));
    for (int c = 0; c < colCount; ++c) {
        auto header = new QTableWidgetItem(tr(kHeaders[c]));
        header->setToolTip(tr(kHeaderHints[c]));
        tblMoves->setHorizontalHeaderItem(c, header);
    }
    tblMoves->verticalHeader()->hide();
    tblMoves->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tblMoves->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblMoves->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblMoves->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The table takes the width of its columns and, with the Fixed policy below, no more; the
    // chart has the stretch factor and gets the rest of the row.
    tblMoves->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tblMoves->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

// --- starting, cancelling, closing ---

void TfrmAnalysis::Analyse(const TLudrimPosition& Start, const TLudrimMoveRecord& Record,
                           const TLudrimGamePreferences& prefs)
{
    // Element k is the position before move k, which is how CellText reads it later.
    std::vector<TLudrimPosition> positions = LudrimReplay(Start, Record); // refuses before anything changes
    FNames[0] = TextOfBytes(prefs.Player1Name());
    FNames[1] = TextOfBytes(prefs.Player2Name());
    FColours[0] = prefs.Player1Colour();
    FColours[1] = prefs.Player2Colour();
    // The same game keeps an analysis that is complete or still running. One that was cancelled or
    // failed has neither flag set, so asking again starts it afresh. FPositions is empty until a
    // first game has been accepted.
    const bool sameGame = !FPositions.empty() && Start == FStart && Record == FRecord;
    if (sameGame && (FAnalysis.Complete || FBusy)) {
        ShowAnalysis(); // the names may have changed
    } else {
        FStart = Start;
        FRecord = Record;
        FPositions = std::move(positions);
        // The parameter Start hides the method of that name, hence this->.
        this->Start();
    }
    // Only a hidden window is centred; one already on the screen stays where the user put it.
    if (isHidden())
        CentreOnWindow(this, parentWidget());
    show();
    raise();
    activateWindow();
}

void TfrmAnalysis::Start()
{
    // The old worker is stopped before the run number goes up. Reports it has already queued still
    // carry the old number, and Progressed, Finished and Failed drop them.
    FJob->Cancel();
    const int run = ++FRun;
    FAnalysis = {};
    FBusy = true;
    ShowAnalysis();
    // Must come after ShowAnalysis, because ShowTotals clears this label while the analysis is not
    // complete.
    lblTotals->setText(tr("Analysing the game: every move against the Expert search's best move..."));
    pbAnalysis->setRange(0, static_cast<int>(FPositions.size()));
    pbAnalysis->setValue(0);
    pbAnalysis->setFormat(tr("%v of %m positions"));
    btnCancel->setEnabled(true);
    // The worker gets its own copies of the start, the record and the options, so the window can
    // change its members meanwhile. It uses this only to post calls back.
    FJob->Start([this, run, start = FStart, record = FRecord, options = FOptions](const std::atomic<bool>& cancel) {
        // Called on the worker's thread, where widgets must not be touched; the queued call runs
        // Progressed on the window's thread. If run 3 is cancelled, FRun becomes 4 and a report of
        // run 3 that arrives later changes nothing.
        const auto progress = [this, run](int done, int total) {
            QMetaObject::invokeMethod(this, [this, run, done, total] { Progressed(run, done, total); },
                                      Qt::QueuedConnection);
        };
        try {
            // An analysis that comes back incomplete is not reported: Cancel has already brought
            // the window up to date, or a newer run has taken over.
            TLudrimAnalysis analysis = LudrimAnalyseGame(start, record, options, progress, &cancel);
            if (analysis.Complete)
                QMetaObject::invokeMethod(this, [this, run, analysis] { Finished(run, analysis); },
                                          Qt::QueuedConnection);
        } catch (const std::exception& e) {
            // Copied here because the exception no longer exists when the queued call runs.
            const QString message = QString::fromUtf8(e.what());
            QMetaObject::invokeMethod(this, [this, run, message] { Failed(run, message); }, Qt::QueuedConnection);
        }
    });
}

void TfrmAnalysis::Cancel()
{
    FJob->Cancel();
    // Hiding the window after a finished analysis leads here too; without this test the
    // "cancelled" text would replace its totals.
    if (!FBusy)
        return;
    FBusy = false;
    ++FRun; // reports already on their way are dropped
    btnCancel->setEnabled(false);
    // The bar keeps its value, so %v shows how far the search had come.
    pbAnalysis->setFormat(tr("Cancelled at %v of %m positions"));
    lblTotals->setText(tr("The analysis was cancelled."));
}

// Closed or hidden by the program; a window minimised by the desktop works on.
void TfrmAnalysis::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        Cancel();
    QDialog::hideEvent(event);
}

// --- the worker's reports ---

void TfrmAnalysis::Progressed(int run, int done, int total)
{
    if (run != FRun)
        return;
    pbAnalysis->setRange(0, total);
    pbAnalysis->setValue(done);
}

void TfrmAnalysis::Finished(int run, const TLudrimAnalysis& analysis)
{
    if (run != FRun)
        return;
    FBusy = false;
    // Set before ShowAnalysis, which takes the table, the totals and the chart from this member.
    FAnalysis = analysis;
    btnCancel->setEnabled(false);
    pbAnalysis->setValue(pbAnalysis->maximum());
    pbAnalysis->setFormat(tr("Done: %m positions searched"));
    ShowAnalysis();
}

void TfrmAnalysis::Failed(int run, const QString& message)
{
    if (run != FRun)
        return;
    // The table stays empty, as Start left it. With FBusy false and FAnalysis not complete, the
    // next Analyse of the same game tries again.
    FBusy = false;
    btnCancel->setEnabled(false);
    pbAnalysis->setFormat(tr("Stopped"));
    lblTotals->setText(message);
}

// --- showing an analysis ---

void TfrmAnalysis::ShowAnalysis()
{
    // The table comes first, since MarkMistake restyles the items that FillTable has just made.
    FillTable();
    MarkMistake();
    ShowTotals();
    if (FChart)
        FChart->Fill(chvGame, FAnalysis, MoveNumber(0), FNames, palette());
    chvGame->setAccessibleDescription(ChartSummary());
    if (auto area = qobject_cast<QAbstractScrollArea*>(chvGame))
        area->viewport()->setAccessibleDescription(chvGame->accessibleDescription());
}

// The chart in words, for a screen reader: where the game went and where best play would have.
QString TfrmAnalysis::ChartSummary() const
{
    const std::vector<TLudrimMoveVerdict>& moves = FAnalysis.Moves;
    if (moves.empty())
        return tr("No moves analysed yet.");
    // Among equal values minmax_element gives the first lowest and the last highest: for
    // differences 2, 5, 5 the lowest is the first move and the highest the third. Both can be
    // dereferenced because an empty list has returned above.
    const auto [low, high] = std::minmax_element(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        return a.DiffAfter < b.DiffAfter;
    });
    return tr("%1 minus %2 after each move, moves %3 to %4: %5 at the end, lowest %6 after move %7, "
              "highest %8 after move %9. Best play from the first move would end at %10.")
        .arg(FNames[0], FNames[1])
        .arg(MoveNumber(0))
        .arg(MoveNumber(static_cast<int>(moves.size()) - 1))
        .arg(moves.back().DiffAfter)
        .arg(low->DiffAfter)
        .arg(MoveNumber(static_cast<int>(low - moves.begin())))
        .arg(high->DiffAfter)
        .arg(MoveNumber(static_cast<int>(high - moves.begin())))
        .arg(moves.front().BestFinalDiff);
}

void TfrmAnalysis::FillTable()
{
    // An analysis without moves gives no rows, which is how Start empties the table.
    const int rows = static_cast<int>(FAnalysis.Moves.size());
    tblMoves->clearContents();
    tblMoves->setRowCount(rows);
    for (int k = 0; k < rows; ++k)
        FillRow(k);
}

void TfrmAnalysis::FillRow(int k)
{
    // Row k is move k of the analysis, and CellText below relies on the same k to find the
    // position before that move.
    const TLudrimMoveVerdict& v = FAnalysis.Moves[static_cast<std::size_t>(k)];
    const int mover = v.Played.Mover;
    tblMoves->setItem(k, colMove, MakeItem(QString::number(MoveNumber(k)), true));
    QTableWidgetItem* player = MakeItem(FNames[mover], false);
    player->setForeground(ReadableOn(ToQColor(FColours[mover]), palette().color(QPalette::Base)));
    tblMoves->setItem(k, colPlayer, player);
    tblMoves->setItem(k, colCell, MakeItem(CellText(k, v.Played.Index), false));
    tblMoves->setItem(k, colValue, MakeItem(QString::number(v.Played.Value), true));
    tblMoves->setItem(k, colBest, MakeItem(CellText(k, v.BestIndex), false));
    tblMoves->setItem(k, colBestValue, MakeItem(QString::number(v.BestCellValue), true));
    tblMoves->setItem(k, colLost, MakeItem(QString::number(v.Lost), true));
}

// A game loaded without the moves before it counts on from the moves it had.
int TfrmAnalysis::MoveNumber(int k) const
{
    // k counts from 0: if the start position already has 4 moves made, k = 0 is shown as move 5.
    return FStart.MovesMade() + k + 1;
}

// Cells as the board shows them: row and column counted from 1.
QString TfrmAnalysis::CellText(int k, int index) const
{
    // The position before move k turns the index into a row and a column, so k and index must
    // belong to the same move. A LineRow of 2 and a LineCol of 0 read "row 3, col 1"; a negative
    // index stands for no cell and gives "-".
    const TLudrimPosition& before = FPositions[static_cast<std::size_t>(k)];
    if (index < 0)
        return QStringLiteral("-");
    return tr("row %1, col %2").arg(before.LineRow(index) + 1).arg(before.LineCol(index) + 1);
}

void TfrmAnalysis::MarkMistake()
{
    const int k = FAnalysis.Mistake;
    // A negative index means that there is no mistake to mark; the row count also keeps out an
    // analysis that has no moves.
    if (k < 0 || k >= tblMoves->rowCount())
        return;
    const QColor background = MistakeBackground(palette());
    // The palette's text colour belongs to the normal background, so it is fitted to the red one
    // here. The player's cell starts from the colour FillRow gave it instead and still shows who
    // moved.
    const QColor text = ReadableOn(palette().color(QPalette::Text), background);
    for (int c = 0; c < colCount; ++c) {
        // Not null: FillRow has set an item in each column of the row.
        QTableWidgetItem* item = tblMoves->item(k, c);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(background);
        if (c != colPlayer)
            item->setForeground(text);
        else
            item->setForeground(ReadableOn(item->foreground().color(), background));
    }
    // Once the table has laid out its new rows.
    QTimer::singleShot(0, tblMoves, [this, k] {
        // This runs later from the event loop, when the table may have been filled again with
        // fewer rows, so k is tested once more. With tblMoves as the context, the call is dropped
        // if the table is destroyed first.
        if (k < tblMoves->rowCount())
            tblMoves->scrollToItem(tblMoves->item(k, 0), QAbstractItemView::PositionAtCenter);
    });
}

void TfrmAnalysis::ShowTotals()
{
    // Both labels are cleared, so that no totals of an earlier game stay beside an empty table.
    if (!FAnalysis.Complete) {
        lblTotals->clear();
        lblMistake->clear();
        return;
    }
    lblTotals->setText(tr("Points lost: %1 %2, %3 %4")
                           .arg(FNames[0]).arg(FAnalysis.Lost[0]).arg(FNames[1]).arg(FAnalysis.Lost[1]));
    const int k = FAnalysis.Mistake;
    // Negative here means a complete analysis in which no move is marked as a mistake; the index
    // must not be used below.
    if (k < 0) {
        lblMistake->setText(tr("No move lost any points."));
        return;
    }
    // The played and the best cell are both read with the same k, as they are two choices in one
    // position.
    const TLudrimMoveVerdict& v = FAnalysis.Moves[static_cast<std::size_t>(k)];
    lblMistake->setText(tr("Biggest mistake: move %1, %2 took %3 (%4) where %5 (%6) was best: %7 lost.")
                            .arg(MoveNumber(k))
                            .arg(FNames[v.Played.Mover], CellText(k, v.Played.Index))
                            .arg(v.Played.Value)
                            .arg(CellText(k, v.BestIndex))
                            .arg(v.BestCellValue)
                            .arg(Points(v.Lost)));
}
