#pragma once
// Keyboard play on the board: on a person's turn the board takes the focus and frames one
// available cell of the mover's line; the arrow keys along the line move the frame to the next
// available cell (taken cells skipped, wrapping at the ends) and Enter or Space takes the framed
// cell with a click of its own. The frame is hidden on the computer's turn, during a move's
// flash and between games.
#include "grid/GameGridUn.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class TLudrim;

class TBoardKeys : public QObject {
    Q_OBJECT
public:
    // Follows the engine's turn, game-over, size and mouse events beside their handlers,
    // whenever those are assigned.
    explicit TBoardKeys(TLudrim* engine);

    TGridCoord Frame() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HookEngine();
    // Frames a cell when a person is to move (keeping a framed cell that is still available),
    // and gives the board the focus; hides the frame otherwise.
    void Refresh(bool takeFocus);
    void Hide();
    bool PersonToMove() const;
    // The next available cell of the mover's line after (or, with step -1, before) from.
    TGridCoord NextAvailable(TGridCoord from, int step) const;
    bool InLine(TGridCoord cell) const;
    bool KeyPressed(QKeyEvent* event);
    void TakeFramedCell();

    QPointer<TLudrim> FEngine;
};
