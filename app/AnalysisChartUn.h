#pragma once
// The chart of an analysed game: the score difference after every move beside the end that best
// play from before that move would reach, both from player 1's side.
#include "search/LudrimAnalysisUn.h"

#include <QPalette>
#include <QString>

class QChart;

// Replaces what the chart shows by the analysis; an empty analysis leaves an empty chart.
// FirstMove is the number of the analysis' first move in the game; names are the two players'
// names; the chart takes its colours from palette.
void FillAnalysisChart(QChart* chart, const TLudrimAnalysis& analysis, int firstMove, const QString (&names)[2],
                       const QPalette& palette);
