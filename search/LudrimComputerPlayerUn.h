#pragma once
// The computer as a player of the game, at any level: Classic chooses when its move is due; the
// searching levels search from the start of the turn on a worker thread while the game's delay
// runs (or, without a thread, when the move is due), keeping a computer per level from move to move.
#include "core/LudrimGameUn.h"
#include "search/LudrimJobUn.h"
#include "search/LudrimLevelUn.h"

#include <atomic>
#include <memory>

class TLudrimComputerPlayer : public TLudrimClassicPlayer {
public:
    // OnThread false: the search runs on the game's thread when the move is due (a match, which
    // plays its boards on threads of its own). MoveTimeMs > 0 replaces the levels' time budget.
    explicit TLudrimComputerPlayer(bool OnThread = true, int MoveTimeMs = 0);
    ~TLudrimComputerPlayer() override;

    void TurnBegins(const TLudrimPosition& Position, TLudrimLevel Level) override;
    // The search's budget is shorter than the delay, so the wait here is normally over at once.
    // A search that found no legal move gives Classic's choice.
    int MoveDue(const TLudrimPosition& Position, TLudrimLevel Level) override;
    // A searching level's move alone (-1 when the search found none), for a caller that falls back
    // to its own classic choice (the board, which shows its counts).
    int SearchDue(const TLudrimPosition& Position, TLudrimLevel Level);
    void Cancel() override;
    // A search runs on the worker thread.
    bool Thinking() const { return FJob && !FJob->Finished(); }
    // The computer of the last searching level (its last search).
    const TLudrimComputer* Computer() const { return FComputer.get(); }

private:
    void StartSearch(const TLudrimPosition& Position, TLudrimLevel Level);

    bool FOnThread;
    int FMoveTimeMs;
    std::unique_ptr<TLudrimComputer> FComputer;
    std::atomic<int> FThought{-1};
    bool FSearching = false;             // a search was started for this turn
    std::unique_ptr<TLudrimJob> FJob;    // after the computer: it ends before the computer goes
};
