#pragma once
// The analysis window: every move of a game set against the Expert search's best move, the points
// each player lost, the biggest mistake, and a chart of the score difference along the game.
// The search runs on a worker thread; the window shows its progress and can cancel it, and
// closing the window cancels it. The window works on its own copy of the game, so play goes on.
#include "app/AnalysisChartUn.h"
#include "search/LudrimAnalysisUn.h"
#include "search/LudrimJobUn.h"
#include "toolkit/ColourUn.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class TLudrimGamePreferences;

class TfrmAnalysis : public QDialog {
    Q_OBJECT
public:
    // The chart comes from the program's chart module, loaded now if it was not yet.
    explicit TfrmAnalysis(QWidget* owner);
    // Without a chart, chart.Error is shown where the chart would be; the rest works as ever.
    TfrmAnalysis(QWidget* owner, const TAnalysisChartModule& chart);
    ~TfrmAnalysis() override;

    // Shows the window with the analysis of the game that led from Start through Record, the
    // players named and coloured as prefs says. The same game, already analysed, is shown as it
    // is; any other game (or one whose analysis did not finish) is analysed afresh, replacing
    // what ran or was shown. Raises ELudrimRecordError when Record does not fit Start.
    void Analyse(const TLudrimPosition& Start, const TLudrimMoveRecord& Record, const TLudrimGamePreferences& prefs);
    // Stops the running analysis; what it found so far is dropped.
    void Cancel();
    // True while the worker thread runs.
    bool Working() const { return !FJob->Finished(); }
    // The analysis on show; Complete is false until one has arrived.
    const TLudrimAnalysis& Analysis() const { return FAnalysis; }
    // Replaces the search limits (the Expert level's by default) for the next analysis.
    void SetOptions(const TLudrimAnalysisOptions& options) { FOptions = options; }

    QLabel* lblTotals = nullptr;
    QLabel* lblMistake = nullptr;
    QTableWidget* tblMoves = nullptr;
    QWidget* chvGame = nullptr; // the chart module's view, or a label saying why there is none
    QProgressBar* pbAnalysis = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void BuildLayout(const TAnalysisChartModule& chart);
    void BuildTable();
    void Start();
    // Reports of the worker, run on the window's thread; those of an older run are dropped.
    void Progressed(int run, int done, int total);
    void Finished(int run, const TLudrimAnalysis& analysis);
    void Failed(int run, const QString& message);
    void ShowAnalysis();
    void FillTable();
    void FillRow(int k);
    void MarkMistake();
    void ShowTotals();
    QString ChartSummary() const;
    // Move k of the record as the game counts it.
    int MoveNumber(int k) const;
    QString CellText(int k, int index) const;

    TLudrimPosition FStart;
    TLudrimMoveRecord FRecord;
    std::vector<TLudrimPosition> FPositions; // before each move, and the end
    QString FNames[2];
    TColor FColours[2] = {0, 0};
    IAnalysisChart* FChart = nullptr;
    TLudrimAnalysisOptions FOptions;
    TLudrimAnalysis FAnalysis;
    int FRun = 0;       // counts the runs started and cancelled
    bool FBusy = false; // a run has started and not yet finished, failed or been cancelled
    std::unique_ptr<TLudrimJob> FJob;
};
