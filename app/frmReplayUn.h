#pragma once
// A game of the history opened again: its board at any move, stepped back and forward from the
// first position to the last (buttons, or Left, Right, Home and End), and its analysis.
#include "core/LudrimPositionUn.h"
#include "core/LudrimRecordUn.h"
#include "data/LudrimHistoryUn.h"

#include <QDialog>

#include <functional>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

class TfrmReplay : public QDialog {
    Q_OBJECT
public:
    explicit TfrmReplay(QWidget* owner);

    // Shows Game from its first position; false (with Problem() telling why) when its game file
    // cannot be read.
    bool ShowGame(const TLudrimHistoryGame& Game);
    const QString& Problem() const { return FProblem; }

    int Current() const { return FCurrent; }
    int Count() const { return static_cast<int>(FPositions.size()); }
    const TLudrimPosition& Position() const { return FPositions[FCurrent]; }
    const TLudrimPosition& Start() const { return FStart; }
    const TLudrimMoveRecord& Record() const { return FRecord; }
    const TLudrimHistoryGame& Game() const { return FGame; }
    // Shows position k (0: the start, Count() - 1: the end), clamped.
    void Step(int k);

    // Analyse asks the owner for the analysis of the game shown.
    std::function<void()> OnAnalyse;

    QTableWidget* tblBoard = nullptr;
    QLabel* lblMove = nullptr;
    QLabel* lblScores = nullptr;
    QPushButton* btnFirst = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnForward = nullptr;
    QPushButton* btnLast = nullptr;
    QPushButton* btnAnalyse = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void ShowPosition();

    TLudrimHistoryGame FGame;
    TLudrimPosition FStart;
    TLudrimMoveRecord FRecord;
    std::vector<TLudrimPosition> FPositions{TLudrimPosition()};
    int FCurrent = 0;
    QString FProblem;
};
