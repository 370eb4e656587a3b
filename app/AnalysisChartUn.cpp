// The analysis chart: two line series over the moves, on axes coloured by the window's palette.
#include "app/AnalysisChartUn.h"

#include <QCoreApplication>
#include <QChart>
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

} // namespace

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
