#pragma once
// The chart of an analysed game: the score difference after every move beside the end that best
// play from before that move would reach, both from player 1's side.
//
// The chart lives in a module of its own (ludrim_chart, built from AnalysisChartModuleUn.cpp),
// loaded when the analysis window first opens: Qt Charts and the OpenGL libraries it needs are
// not loaded at start, which most games never need. The module sits beside the executable in a
// build tree and in the program's library folder of an installation.
#include "search/LudrimAnalysisUn.h"

#include <QPalette>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <vector>

class QWidget;

class IAnalysisChart {
public:
    virtual ~IAnalysisChart() = default;
    // A new chart view, empty, owned by parent.
    virtual QWidget* NewChartView(QWidget* parent) = 0;
    // Replaces what a view made by NewChartView shows by the analysis; an empty analysis leaves an
    // empty chart. FirstMove is the number of the analysis' first move in the game; names are the
    // two players' names; the chart takes its colours from palette.
    virtual void Fill(QWidget* view, const TLudrimAnalysis& analysis, int firstMove, const QString (&names)[2],
                      const QPalette& palette) = 0;
    // Replaces what a view made by NewChartView shows by a person's rating over time: one point a
    // game (x: the game's end in milliseconds since 1970, UTC; y: the rating after it) with the
    // band of one deviation either side. Fewer than one point leaves an empty chart.
    struct TRatingPoint {
        qint64 At = 0;
        double Rating = 0;
        double Deviation = 0;
    };
    virtual void FillRating(QWidget* view, const std::vector<TRatingPoint>& points, const QString& person,
                            const QPalette& palette) = 0;
};

// /2: the rating chart came with the history of games; a module without it is not loaded.
#define IAnalysisChart_iid "example.dudeza_games.Ludrim.AnalysisChart/2"
Q_DECLARE_INTERFACE(IAnalysisChart, IAnalysisChart_iid)

// The module's file name.
extern const QString kAnalysisChartModule;

// Where the module is looked for, first to last, for a program run from executableFolder.
QStringList AnalysisChartCandidates(const QString& executableFolder);

// A loaded chart, or why there is none.
struct TAnalysisChartModule {
    IAnalysisChart* Chart = nullptr;
    QString Error; // when Chart is nullptr: what went wrong, for the user
};

// Loads the chart from the first of candidates that exists. A module once loaded stays loaded.
TAnalysisChartModule LoadAnalysisChart(const QStringList& candidates);

// The program's chart, loaded from AnalysisChartCandidates on the first call and kept.
const TAnalysisChartModule& AnalysisChart();
