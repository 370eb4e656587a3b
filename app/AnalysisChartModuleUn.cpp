// The chart module: two line series over the moves, on axes coloured by the window's palette.
// Built as a module of its own, the only part of the program that links Qt Charts.
#include "app/AnalysisChartUn.h"

#include <QChart>
#include <QChartView>
#include <QAreaSeries>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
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
    // A single move would give a range of no width, so at least two are shown: one move numbered 5
    // gives an axis from 5 to 6.
    const int count = std::max(moves, 2);
    // The division rounds up: 12 moves give 23 / 12 = 1, 13 give 24 / 12 = 2, and 60 give 71 / 12
    // = 5, which puts ticks at the first move and every fifth after it.
    const int step = std::max(1, (count + 11) / 12);
    axis->setRange(first, first + count - 1);
    // Dynamic ticks are laid out from the anchor in steps of the interval; the default kind would
    // split the range into a fixed number of equal parts, which can fall between two moves.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(first);
    axis->setTickInterval(step);
}

// Both bounds start at 0, so the line of an even score stays in view whichever side leads. The
// margin of one keeps the range open even when every value is 0 (-1 to 1); values from 3 to 7 give
// -1 to 8, which applyNiceNumbers may then widen to round ticks.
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
    // Removing the series deletes them, but removeAxis hands the axis back to the caller, so each
    // is deleted here. Without this, every refill would stack another pair of axes on the chart.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const bool dark = IsDark(palette);
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->legend()->setLabelColor(palette.color(QPalette::Text));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // With no moves the chart keeps its new colours but gets neither series nor axes.
    if (analysis.Moves.empty())
        return;
    QLineSeries* game = MakeSeries(QCoreApplication::translate("TfrmAnalysis", "Score difference after the move"),
                                   dark ? QColor(0x6c, 0xb4, 0xff) : QColor(0x00, 0x4c, 0xb0), Qt::SolidLine);
    QLineSeries* best = MakeSeries(QCoreApplication::translate("TfrmAnalysis", "End under best play from before it"),
                                   dark ? QColor(0xff, 0xb0, 0x40) : QColor(0xb0, 0x50, 0x00), Qt::DashLine);
    // Both series share the same x values, the game's own move numbers: with firstMove 5 the third
    // verdict stands at 7.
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
    // attachAxis works only for a series and an axis the chart already holds, so this comes after
    // addSeries and addAxis. Without it the series would not be scaled to these ranges.
    for (QLineSeries* series : {game, best}) {
        series->attachAxis(moves);
        series->attachAxis(diff);
    }
}

void FillRatingChart(QChart* chart, const std::vector<IAnalysisChart::TRatingPoint>& points, const QString& person,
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
    if (points.empty())
        return;
    const QColor colour = dark ? QColor(0x6c, 0xb4, 0xff) : QColor(0x00, 0x4c, 0xb0);
    QLineSeries* rating = MakeSeries(QCoreApplication::translate("TfrmGames", "Rating of %1").arg(person), colour,
                                     Qt::SolidLine);
    rating->setPointsVisible(points.size() < 60);
    auto upper = new QLineSeries;
    auto lower = new QLineSeries;
    // Unlike the score chart, the bounds start at the first rating instead of 0, and the loop
    // widens them by each deviation: a single rating of 1500 with deviation 50 gives 1450 and
    // 1550, so the axis is set to 1430 to 1570 before rounding.
    double low = points.front().Rating;
    double high = low;
    for (const IAnalysisChart::TRatingPoint& p : points) {
        rating->append(static_cast<qreal>(p.At), p.Rating);
        upper->append(static_cast<qreal>(p.At), p.Rating + p.Deviation);
        lower->append(static_cast<qreal>(p.At), p.Rating - p.Deviation);
        low = std::min(low, p.Rating - p.Deviation);
        high = std::max(high, p.Rating + p.Deviation);
    }
    auto band = new QAreaSeries(upper, lower);
    // The band does not own its two lines: they go with it when the chart is filled again.
    upper->setParent(band);
    lower->setParent(band);
    band->setName(QCoreApplication::translate("TfrmGames", "One deviation either side"));
    QColor fill = colour;
    fill.setAlpha(50);
    band->setBrush(fill);
    band->setPen(Qt::NoPen);
    chart->addSeries(band);
    chart->addSeries(rating);
    auto time = new QDateTimeAxis;
    time->setTitleText(QCoreApplication::translate("TfrmGames", "Date"));
    time->setFormat(QStringLiteral("yyyy-MM-dd"));
    time->setLabelsColor(palette.color(QPalette::Text));
    time->setTitleBrush(palette.color(QPalette::Text));
    time->setGridLineColor(palette.color(QPalette::Mid));
    time->setLinePenColor(palette.color(QPalette::Mid));
    time->setTickCount(5);
    // The points are taken to be in order of time, the first the earliest. The range spans at
    // least 60000 ms, one minute, so a single game still gets an axis with some width.
    const qint64 first = points.front().At;
    const qint64 last = std::max(points.back().At, first + 60000);
    time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    QValueAxis* value = MakeAxis(QCoreApplication::translate("TfrmGames", "Rating"), palette);
    value->setRange(low - 20, high + 20);
    value->applyNiceNumbers();
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(value, Qt::AlignLeft);
    // The list's type is spelled out because band and rating are pointers to different classes,
    // from which no common element type would be deduced.
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{band, rating}) {
        series->attachAxis(time);
        series->attachAxis(value);
    }
}

} // namespace

// The module's root object, which the program finds through its interface.
class TAnalysisChartPlugin : public QObject, public IAnalysisChart {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IAnalysisChart_iid)
    Q_INTERFACES(IAnalysisChart)

public:
    // The view takes ownership of the new chart, and parent that of the view, so deleting the
    // parent frees both.
    QWidget* NewChartView(QWidget* parent) override
    {
        auto view = new QChartView(new QChart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }

    void Fill(QWidget* view, const TLudrimAnalysis& analysis, int firstMove, const QString (&names)[2],
              const QPalette& palette) override
    {
        // The cast gives null for a null view or a widget of another class, and the call then does
        // nothing.
        if (auto chartView = qobject_cast<QChartView*>(view))
            FillAnalysisChart(chartView->chart(), analysis, firstMove, names, palette);
    }

    void FillRating(QWidget* view, const std::vector<TRatingPoint>& points, const QString& person,
                    const QPalette& palette) override
    {
        if (auto chartView = qobject_cast<QChartView*>(view))
            FillRatingChart(chartView->chart(), points, person, palette);
    }
};

#include "AnalysisChartModuleUn.moc"
