// The session's rules: a move checked and recorded, the end and its result, the undo cursor.
#include "core/LudrimSessionUn.h"

#include <QtGlobal>

namespace {
// Runs a game on one position and keeps its history for undo and redo. FStates[k] is the position
// after k moves and FMoves[k] the move that leads on from it, so a kept record has one state more
// than moves, and FCurrent is the state now shown. An empty FStates means that moves are played
// without being recorded.
const char* const kRecordMismatch = QT_TRANSLATE_NOOP("TLudrimFile", "The move record is unreadable");
}

void TLudrimSession::NewGame(const TLudrimPosition& Start)
{
    // The position must be set first: the record starts from it, and EndIfOver may then end a game
    // whose mover is stuck.
    GoOnFrom(Start);
    StartRecord();
    EndIfOver();
}

void TLudrimSession::GoOnFrom(const TLudrimPosition& Position)
{
    FPosition = Position;
    FResult = lgrPlaying;
    FPlaying = true;
}

TLudrimMoveOutcome TLudrimSession::Play(int i, bool EndWhenOver)
{
    TLudrimMoveOutcome o;
    if (!FPlaying || !FPosition.IsLegal(i))
        return o;
    o.Played = true;
    o.Col = FPosition.LineCol(i);
    o.Row = FPosition.LineRow(i);
    // The value is read before Make, which turns this cell into the marker.
    o.Move = {FPosition.Mover(), i, FPosition.Cell(o.Col, o.Row)};
    o.Undo = FPosition.Make(i);
    // A new move drops the moves undone before it.
    if (!FStates.empty()) {
        // With five states and FCurrent at 2, states 0 .. 2 and two moves stay; the new move makes
        // it four states, three moves and FCurrent 3.
        FStates.resize(static_cast<std::size_t>(FCurrent) + 1);
        FMoves.resize(static_cast<std::size_t>(FCurrent));
        FMoves.push_back(o.Move);
        FStates.push_back(FPosition);
        ++FCurrent;
    }
    o.GameOver = FPosition.IsOver();
    if (EndWhenOver)
        EndIfOver();
    return o;
}

bool TLudrimSession::EndIfOver()
{
    if (!FPosition.IsOver())
        return false;
    End();
    return true;
}

void TLudrimSession::End()
{
    FPlaying = false;
    // A resignation or a stop set beforehand outranks the scores.
    if (FResult != lgrPlayer1GivenUp && FResult != lgrPlayer2GivenUp && FResult != lgrUserStoppedGame)
        FResult = FPosition.Result();
}

void TLudrimSession::Resign()
{
    if (PersonToMove())
        FResult = FPosition.Mover() == 0 ? lgrPlayer1GivenUp : lgrPlayer2GivenUp;
    else
        FResult = lgrUserStoppedGame;
    End();
}

TLudrimMoveRecord TLudrimSession::Record() const
{
    return TLudrimMoveRecord(FMoves.begin(), FMoves.begin() + FCurrent);
}

void TLudrimSession::ClearRecord()
{
    FStates.clear();
    FMoves.clear();
    FCurrent = 0;
    FStart = FPosition;
}

void TLudrimSession::StartRecord()
{
    ClearRecord();
    FStates.push_back(FPosition);
}

bool TLudrimSession::PersonToMoveIn(int k) const
{
    return FTypes[FStates[static_cast<std::size_t>(k)].Mover()] == ptHuman;
}

int TLudrimSession::UndoTarget() const
{
    // Steps back over computers' turns: with a person as player 0 against a computer, undo from
    // state 2 passes state 1 and lands on 0. Without a person there is no target.
    for (int k = FCurrent - 1; k >= 0; --k)
        if (PersonToMoveIn(k))
            return k;
    return -1;
}

// The next turn of a person, or the last position kept.
int TLudrimSession::RedoTarget() const
{
    // The cast to int makes this -1 when nothing is recorded, so the comparisons below find no
    // target.
    const int last = static_cast<int>(FStates.size()) - 1;
    for (int k = FCurrent + 1; k < last; ++k)
        if (PersonToMoveIn(k))
            return k;
    return FCurrent < last ? last : -1;
}

bool TLudrimSession::CanUndo() const
{
    return MayStep() && UndoTarget() >= 0;
}

bool TLudrimSession::CanRedo() const
{
    return MayStep() && RedoTarget() >= 0;
}

bool TLudrimSession::Undo()
{
    if (!CanUndo())
        return false;
    Show(UndoTarget());
    return true;
}

bool TLudrimSession::Redo()
{
    if (!CanRedo())
        return false;
    Show(RedoTarget());
    return true;
}

void TLudrimSession::Show(int k)
{
    // Both lists keep their later entries, so redo can return to them until a new move is played.
    FCurrent = k;
    FPosition = FStates[static_cast<std::size_t>(k)];
}

bool TLudrimSession::TakeRecord(const TLudrimPosition& Start, const TLudrimMoveRecord& Record)
{
    // Done first, so a record that is refused still leaves one that starts at the present board.
    StartRecord();
    std::vector<TLudrimPosition> positions;
    try {
        positions = LudrimReplay(Start, Record);
    } catch (const ELudrimRecordError&) {
        FRecordProblem = kRecordMismatch;
        return false;
    }
    // A record that does not end where the board is belongs to another game.
    if (!(positions.back() == FPosition)) {
        FRecordProblem = kRecordMismatch;
        return false;
    }
    FStates = std::move(positions);
    FMoves = Record;
    FCurrent = static_cast<int>(FMoves.size());
    FStart = Start;
    return true;
}
