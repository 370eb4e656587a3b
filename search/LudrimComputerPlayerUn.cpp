// The computer player: Classic's choice, or a level's search off the game's thread.
#include "search/LudrimComputerPlayerUn.h"

TLudrimComputerPlayer::TLudrimComputerPlayer(bool OnThread, int MoveTimeMs)
    : FOnThread(OnThread), FMoveTimeMs(MoveTimeMs)
{
}

TLudrimComputerPlayer::~TLudrimComputerPlayer()
{
    FJob.reset(); // cancels and joins before the computer goes
}

void TLudrimComputerPlayer::StartSearch(const TLudrimPosition& Position, TLudrimLevel Level)
{
    if (!FJob)
        FJob = std::make_unique<TLudrimJob>();
    FThought = -1;
    FSearching = true;
    // Only the job touches the computer: Start waits for the last one to end. The computer is made
    // on the worker too, as clearing its large table would stall the game's thread.
    FJob->Start([this, Position, Level](const std::atomic<bool>& cancel) {
        if (!FComputer || FComputer->Level() != Level)
            FComputer = std::make_unique<TLudrimComputer>(Level, FMoveTimeMs);
        const int move = FComputer->Choose(Position, &cancel);
        if (!cancel)
            FThought = move;
    });
}

void TLudrimComputerPlayer::TurnBegins(const TLudrimPosition& Position, TLudrimLevel Level)
{
    if (Level != TLudrimLevel::Classic && FOnThread)
        StartSearch(Position, Level);
}

int TLudrimComputerPlayer::MoveDue(const TLudrimPosition& Position, TLudrimLevel Level)
{
    if (Level == TLudrimLevel::Classic)
        return TLudrimClassicPlayer::MoveDue(Position, Level);
    const int move = SearchDue(Position, Level);
    return Position.IsLegal(move) ? move : TLudrimClassicPlayer::MoveDue(Position, Level);
}

int TLudrimComputerPlayer::SearchDue(const TLudrimPosition& Position, TLudrimLevel Level)
{
    int move = -1;
    if (FOnThread) {
        if (!FSearching)
            StartSearch(Position, Level);
        FJob->Wait();
        FSearching = false;
        move = FThought.exchange(-1);
    } else {
        if (!FComputer || FComputer->Level() != Level)
            FComputer = std::make_unique<TLudrimComputer>(Level, FMoveTimeMs);
        move = FComputer->Choose(Position);
    }
    return Position.IsLegal(move) ? move : -1;
}

void TLudrimComputerPlayer::Cancel()
{
    if (FJob)
        FJob->Cancel();
    FSearching = false;
}
