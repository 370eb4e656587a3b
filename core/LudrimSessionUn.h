#pragma once
// One game without a window: the players, the position shown, the start of the record and every
// move since, the undo/redo cursor, whose turn it is, the result and the end. It knows nothing of
// time or painting; what a move changed comes back from Play.
//
// Use:
//   TLudrimSession s;
//   s.SetPlayerType(1, ptComputer);
//   s.NewGame(LudrimGenerateBoard(8, seed));
//   while (s.IsPlaying()) s.Play(choose(s.Position()));   // ends itself when the mover is stuck
//   s.Result();                                           // lgrPlayer1Won, lgrPlayer2Won or lgrDraw
// Undo and redo step between the positions of the record; against the computer a step goes to
// the person's previous or next turn, so the computer's reply is taken back with the move.
#include "core/LudrimLevelUn.h"
#include "core/LudrimPositionUn.h"
#include "core/LudrimRecordUn.h"
#include "core/LudrimTypesUn.h"

#include <string>
#include <vector>

// What one move of Play changed.
struct TLudrimMoveOutcome {
    bool Played = false;       // false: the game is not running or the move is not the mover's
    TLudrimRecordedMove Move;  // who moved, the index in the line, the value taken
    int Col = 0;               // the cell taken
    int Row = 0;
    TLudrimUndo Undo;          // the old marker's place among it
    bool GameOver = false;     // the player now to move has no cell left
};

class TLudrimSession {
public:
    explicit TLudrimSession(int side = 10) : FPosition(side), FStart(side) {}

    // --- the players: a person or the computer, and the computer's level ---
    TPlayerType PlayerType(int player) const { return FTypes[player & 1]; }
    void SetPlayerType(int player, TPlayerType type) { FTypes[player & 1] = type; }
    TLudrimLevel PlayerLevel(int player) const { return FLevels[player & 1]; }
    void SetPlayerLevel(int player, TLudrimLevel level) { FLevels[player & 1] = level; }
    bool PersonToMove() const { return FTypes[FPosition.Mover()] == ptHuman; }
    bool ComputerToMove() const { return FPlaying && FTypes[FPosition.Mover()] == ptComputer; }

    // --- the position ---
    const TLudrimPosition& Position() const { return FPosition; }
    // A position laid out by hand, or a new board before its game begins; the record is left as
    // it is and the game runs or not as before.
    void SetPosition(const TLudrimPosition& Position) { FPosition = Position; }
    int Mover() const { return FPosition.Mover(); }

    // --- the game ---
    // Starts a game from Start: it runs, player Start.Mover() to move, the record begins there;
    // a Start in which the mover has no cell left ends at once with its result.
    void NewGame(const TLudrimPosition& Start);
    // The game runs on from Position, as it was saved (the record is not touched).
    void GoOnFrom(const TLudrimPosition& Position);
    bool IsPlaying() const { return FPlaying; }
    // The game has ended: given up, stopped or decided by the scores.
    bool IsOver() const { return !FPlaying && FResult != lgrNotPlayed && FResult != lgrPlaying; }
    TLudrimGameResult Result() const { return FResult; }

    // Plays move i of the mover's line when the game runs and the move is legal; records it and
    // passes the turn. With EndWhenOver the game ends at once when the next mover is stuck;
    // otherwise the caller ends it with EndIfOver when it is ready to show the end.
    TLudrimMoveOutcome Play(int i, bool EndWhenOver = true);
    // Ends the game when the player to move has no cell left; true when it did.
    bool EndIfOver();
    // Ends the game; a result not given up or stopped is decided by the scores.
    void End();
    // The player to move gives up (a person) or the user stops the computer's game; then End.
    void Resign();
    // Ends the game as stopped by the user (a new board size, a network game cut short), not by the scores.
    void Stop()
    {
        FResult = lgrUserStoppedGame;
        End();
    }

    // --- the record, undo and redo ---
    const TLudrimPosition& Start() const { return FStart; }
    // The moves from Start to the position shown (taken-back moves left out).
    TLudrimMoveRecord Record() const;
    // The record begins at the position as it stands.
    void StartRecord();
    // No record is kept (a new board before its game starts): moves are not recorded.
    void ClearRecord();
    bool Recording() const { return !FStates.empty(); }
    // Only while the game runs and a person is to move; against the computer a step goes to
    // the person's previous (or next) turn, or to the last position kept.
    bool CanUndo() const;
    bool CanRedo() const;
    bool Undo();
    bool Redo();

    // Takes Record from Start as the game's record when it replays to the position as it stands;
    // otherwise keeps a record that starts here, says so in RecordProblem and returns false.
    bool TakeRecord(const TLudrimPosition& Start, const TLudrimMoveRecord& Record);
    // Why the record of the last loaded game could not be used; empty when it could.
    const std::string& RecordProblem() const { return FRecordProblem; }
    void SetRecordProblem(const std::string& Problem) { FRecordProblem = Problem; }

private:
    bool MayStep() const { return FPlaying && !FStates.empty() && PersonToMove(); }
    bool PersonToMoveIn(int k) const;
    int UndoTarget() const;
    int RedoTarget() const;
    void Show(int k);

    TLudrimPosition FPosition;
    TLudrimPosition FStart;
    TPlayerType FTypes[2] = {ptHuman, ptComputer};
    TLudrimLevel FLevels[2] = {TLudrimLevel::Classic, TLudrimLevel::Classic};
    bool FPlaying = false;
    TLudrimGameResult FResult = lgrNotPlayed;
    std::vector<TLudrimPosition> FStates; // every position of the record, those undone included
    TLudrimMoveRecord FMoves;             // every move between them
    int FCurrent = 0;                     // the position shown
    std::string FRecordProblem;
};
