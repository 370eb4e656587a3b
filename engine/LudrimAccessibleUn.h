#pragma once
// The board as assistive technology reads it: an accessible table with one cell per square,
// each named in words ("row 3, column 5, 7", "... taken", "... marker"), enabled only while the
// person to move may take it, and offering the press action that takes it as a click does. The
// cell under the keyboard frame is the focused one. A TLudrimAnnouncer follows one engine and
// tells assistive technology what changed: the frame's cell, the cells' names and states after
// every move, the board's size, and a spoken note on each move and each hint. It also has the screen
// reader say (LudrimSay) what a glance at the window tells: each move with the score, whose turn it
// is with the cell under the frame, a hint's cell and the result.
#include "grid/GameGridUn.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAccessibleEvent;

class TLudrim;

// Installs the factory that gives every TLudrim its accessible table; the second call does nothing.
void InstallLudrimAccessibility();

// Words for a cell of the board: "row 3, column 5, 7", "row 3, column 5, taken", "... marker".
QString LudrimCellName(const TLudrim& engine, int Col, int Row);
// True when the person to move may take the cell now (a game runs, no move is being made, the cell
// is available and in the mover's line).
bool LudrimMayTakeCell(const TLudrim& engine, int Col, int Row);
// Takes the cell as a click on it does, once the event loop runs again; false when it may not be
// taken now.
bool LudrimTakeCellLater(TLudrim& engine, int Col, int Row);

class TLudrimAnnouncer : public QObject {
    Q_OBJECT
public:
    // Follows the engine's score, game-over, size, hint, history, move and new-game events beside
    // their handlers, whenever those are assigned.
    explicit TLudrimAnnouncer(TLudrim* engine);

    // The announcer of an engine; null when it has none.
    static TLudrimAnnouncer* Of(const TLudrim* engine);

    // The last spoken note ("Bob took row 2, column 4, 7", "Hint: row 1, column 3, 5"); it is the
    // board's accessible description.
    QString Announcement() const { return FAnnouncement; }

    // Says the scores, whose turn it is and the mover's line (the read key).
    void ReadAloud();
    // The words ReadAloud says.
    QString ScoresAndTurn() const;

    // Sees every event this announcer sends, before assistive technology does (a log, a test).
    // While it is assigned, the events are made even when no assistive technology listens.
    std::function<void(const QAccessibleEvent& event)> OnEvent;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HookEngine();
    bool Listening() const;
    void Send(QAccessibleEvent& event);
    void Announce(const QString& text);
    void NoteMove();
    void NoteHint();
    void NoteTurn();
    void NoteGameOver();
    QString ResultText() const;
    // Sends the focus event of the frame's cell while the board has the focus.
    void SendFrameFocus();
    // Tells assistive technology about every cell whose name or state changed since the last call;
    // while none listens, only forgets what it knew.
    void SyncCells();
    void ResetCells();

    QPointer<TLudrim> FEngine;
    QString FAnnouncement;
    int FMovesSeen = 0;
    // The turn has been said; the cell the frame first stands on follows it.
    bool FTurnCellDue = false;
    int FCellCount = 0;
    std::vector<QString> FNames;
    std::vector<bool> FTakeable;
};
