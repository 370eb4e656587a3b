// The chart module: two line series over the moves, on axes coloured by the window's palette.
// Built as a module of its own, the only part of the program that links Qt Charts.
#include "app/AnalysisChartUn.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace {

bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < 128;
}

QLineSeries* MakeSeries(const QString& name, const QColor& colour, Qt::PenStyle style)
{
    auto series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 2, style));
    series->setPointsVisible(true);
    return series;
}

QValueAxis* MakeAxis(const QString& title, const QPalette& palette)
{
    auto axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsColor(palette.color(QPalette::Text));
    axis->setTitleBrush(palette.color(QPalette::Text));
    axis->setGridLineColor(palette.color(QPalette::Mid));
    axis->setLinePenColor(palette.color(QPalette::Mid));
    return axis;
}

// Whole numbers of moves on the axis, at most about a dozen ticks.
void SetMoveRange(QValueAxis* axis, int first, int moves)
{
    const int count = std::max(moves, 2);
    const int step = std::max(1, (count + 11) / 12);
    axis->setRange(first, first + count - 1);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(first);
    axis->setTickInterval(step);
}

void SetDiffRange(QValueAxis* axis, const TLudrimAnalysis& analysis)
{
    int low = 0;
    int high = 0;
    for (const TLudrimMoveVerdict& v : analysis.Moves) {
        low = std::min({low, v.DiffAfter, v.BestFinalDiff});
        high = std::max({high, v.DiffAfter, v.BestFinalDiff});
    }
    axis->setRange(low - 1, high + 1);
    axis->applyNiceNumbers();
}

void FillAnalysisChart(QChart* chart, const TLudrimAnalysis& analysis, int firstMove, const QString (&names)[2],
                       const QPalette& palette)
{
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const bool dark = IsDark(palette);
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->legend()->setLabelColor(palette.color(QPalette::Text));
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (analysis.Moves.empty())
        return;
    QLineSeries* game = MakeSeries(QCoreApplication::translate("TfrmAnalysis", "Score difference after the move"),
                                   dark ? QColor(0x6c, 0xb4, 0xff) : QColor(0x00, 0x4c, 0xb0), Qt::SolidLine);
    QLineSeries* best = MakeSeries(QCoreApplication::translate("TfrmAnalysis", "End under best play from before it"),
                                   dark ? QColor(0xff, 0xb0, 0x40) : QColor(0xb0, 0x50, 0x00), Qt::DashLine);
    for (int k = 0; k < static_cast<int>(analysis.Moves.size()); ++k) {
        game->append(firstMove + k, analysis.Moves[k].DiffAfter);
        best->append(firstMove + k, analysis.Moves[k].BestFinalDiff);
    }
    chart->addSeries(game);
    chart->addSeries(best);
    QValueAxis* moves = MakeAxis(QCoreApplication::translate("TfrmAnalysis", "Move"), palette);
    QValueAxis* diff = MakeAxis(QCoreApplication::translate("TfrmAnalysis", "%1 minus %2").arg(names[0], names[1]), palette);
    SetMoveRange(moves, firstMove, static_cast<int>(analysis.Moves.size()));
    SetDiffRange(diff, analysis);
    chart->addAxis(moves, Qt::AlignBottom);
    chart->addAxis(diff, Qt::AlignLeft);
    for (QLineSeries* series : {game, best}) {
        series->attachAxis(moves);
        series->attachAxis(diff);
    }
}

} // namespace

// The module's root object, which the program finds through its interface.
class TAnalysisChartPlugin : public QObject, public IAnalysisChart {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IAnalysisChart_iid)
    Q_INTERFACES(IAnalysisChart)

public:
    QWidget* NewChartView(QWidget* parent) override
    {
        auto view = new QChartView(new QChart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }

    void Fill(QWidget* view, const TLudrimAnalysis& analysis, int firstMove, const QString (&names)[2],
              const QPalette& palette) override
    {
        if (auto chartView = qobject_cast<QChartView*>(view))
            FillAnalysisChart(chartView->chart(), analysis, firstMove, names, palette);
    }
};

#include "AnalysisChartModuleUn.moc"
