#pragma once
// Keyboard play on the board. On a person's turn the board takes the focus; a black-and-white
// frame on one available cell of the mover's line shows once the player uses the keyboard on the
// board (an arrow, Enter or Space, or Tab into the board) and stays, on a cell the mover may take,
// for as long as the keyboard is in use: the arrow keys along the line move it to the next
// available cell (taken cells skipped, wrapping at the ends) and Enter or Space takes the framed
// cell with a click of its own. A player who only uses the mouse never sees it: a click that
// takes a cell ends the keyboard's use, and a click that takes nothing changes nothing. The frame
// is hidden on the computer's turn, during a move's flash and between games; when a question or
// a dialog closes, the focus and the frame come back as they were.
#include "grid/GameGridUn.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;
class QWindow;
class TLudrim;

class TBoardKeys : public QObject {
    Q_OBJECT
public:
    // Follows the engine's turn, game-over and size events beside their handlers, whenever
    // those are assigned, and the board's own key, mouse and focus events.
    explicit TBoardKeys(TLudrim* engine);

    TGridCoord Frame() const;
    // The player has used the keyboard on the board since the last cell taken with the mouse.
    bool KeyboardInUse() const { return FKeyboardInUse; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HookEngine();
    // Frames a cell when a person is to move and the keyboard is in use (keeping a framed cell
    // that is still available), hides the frame otherwise; with takeFocus the board takes the
    // focus on a person's turn.
    void Refresh(bool takeFocus);
    void Hide();
    void UseKeyboard();
    bool PersonToMove() const;
    // The next available cell of the mover's line after (or, with step -1, before) from.
    TGridCoord NextAvailable(TGridCoord from, int step) const;
    bool InLine(TGridCoord cell) const;
    // Whether a press at (x, y) takes a cell: the engine's own test, made before it acts.
    bool PressTakes(int x, int y) const;
    bool KeyPressed(QKeyEvent* event);
    void TakeFramedCell();
    void FocusWindowChanged(QWindow* now);
    void ModalVisibleChanged(bool visible);
    void GiveFocusBack();

    QPointer<TLudrim> FEngine;
    QPointer<QWindow> FFocusWindow;
    bool FKeyboardInUse = false;
    bool FTakingByKey = false;
    // The board had the focus when its window lost it to a question, a dialog or a popup.
    bool FFocusAway = false;
};
