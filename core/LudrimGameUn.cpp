// The turn: the player of the side to move is asked, its move shown by the view and played by the
// session; the computer's delay on the game's clock.
#include "core/LudrimGameUn.h"

#include <QTimer>

int TLudrimClassicPlayer::MoveDue(const TLudrimPosition& Position, TLudrimLevel)
{
    // The level is ignored. The gains of the latest choice stay in FGains, and Probe is told of
    // each line counted.
    return LudrimClassicChoice(Position, FGains, Probe);
}

TLudrimTimerClock::TLudrimTimerClock() : FTimer(std::make_unique<QTimer>())
{
    FTimer->setSingleShot(true);
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
        const std::function<void()> due = FDue; // the call may start the clock again
        if (due)
            due();
    });
}

TLudrimTimerClock::~TLudrimTimerClock() = default;

void TLudrimTimerClock::Start(int Ms, std::function<void()> Due)
{
    // One call is held at a time: starting again replaces it and restarts the delay.
    FDue = std::move(Due);
    FTimer->start(Ms);
}

void TLudrimTimerClock::Stop()
{
    FTimer->stop();
}

bool TLudrimTimerClock::Running() const
{
    return FTimer->isActive();
}

void TLudrimSteppedClock::Start(int Ms, std::function<void()> Due)
{
    // No time passes here; the delays are only added up and the call waits for Step.
    FWaited += Ms;
    FDue = std::move(Due);
}

bool TLudrimSteppedClock::Step()
{
    if (!FDue)
        return false;
    // The slot is emptied before the call, because the call may start the clock again; emptying it
    // afterwards would lose that new call.
    const std::function<void()> due = std::exchange(FDue, nullptr);
    due();
    return true;
}

TLudrimGame::TLudrimGame(int side, std::unique_ptr<TLudrimGameClock> Clock)
    : FSession(side), FClock(Clock ? std::move(Clock) : std::make_unique<TLudrimTimerClock>())
{
    // Both slots must be filled here, since the rest of the class uses them without a null test.
    SetPlayer(0, std::make_shared<TLudrimPerson>());
    SetPlayer(1, std::make_shared<TLudrimClassicPlayer>());
}

TLudrimGame::~TLudrimGame()
{
    // The waiting call holds a pointer to this game, so it must be stopped before the members go.
    FClock->Stop();
    for (const auto& player : FPlayers)
        player->Cancel();
}

void TLudrimGame::SetPlayer(int Side, std::shared_ptr<TLudrimPlayer> Player)
{
    auto& slot = FPlayers[Side & 1];
    // Giving a side the player it already has does not cancel that player's work. Player must not
    // be null, as its Kind is read below.
    if (slot && slot != Player)
        slot->Cancel();
    slot = std::move(Player);
    FSession.SetPlayerType(Side, slot->Kind());
}

TLudrimLevel TLudrimGame::LevelFor(int Side)
{
    // The answer is stored in the session, where ComputerMoveDue reads it after the delay without
    // asking again.
    if (LevelOf)
        FSession.SetPlayerLevel(Side, LevelOf(Side));
    return FSession.PlayerLevel(Side);
}

void TLudrimGame::CancelTurn()
{
    FClock->Stop();
    // A view that reports a cancelled move later finds nothing being shown, and MoveShown returns
    // without playing.
    FShowing = false;
    FChosen = -1;
    for (const auto& player : FPlayers)
        player->Cancel();
}

void TLudrimGame::NewGame(const TLudrimPosition& Start)
{
    const TBusy busy(FDepth);
    CancelTurn();
    // A new generation tells calls still on the stack that their game is over; see GoOn.
    ++FGeneration;
    FEndReported = false;
    FSession.NewGame(Start);
    ShowAndGoOn(TLudrimShown::NewGame);
}

void TLudrimGame::Load(const TLudrimSession& Loaded)
{
    const TBusy busy(FDepth);
    CancelTurn();
    ++FGeneration;
    FEndReported = false;
    // Copied before the session is overwritten: the loaded game takes the players and levels now
    // in use, not its own.
    const TLudrimSession players = FSession;
    FSession = Loaded;
    for (int side = 0; side < 2; ++side) {
        FSession.SetPlayerType(side, players.PlayerType(side));
        FSession.SetPlayerLevel(side, players.PlayerLevel(side));
    }
    ShowAndGoOn(TLudrimShown::Loaded);
}

void TLudrimGame::Show(const TLudrimPosition& Start, const TLudrimMoveRecord& Record)
{
    const TBusy busy(FDepth);
    CancelTurn();
    ++FGeneration;
    FEndReported = false;
    FSession.NewGame(Start);
    // The record is replayed without ending the game on the way; GoOn looks for the end after the
    // last move.
    for (const TLudrimRecordedMove& move : Record)
        FSession.Play(move.Index, false);
    ShowAndGoOn(TLudrimShown::Shown);
}

void TLudrimGame::SetBoard(const TLudrimPosition& Board)
{
    CancelTurn();
    ++FGeneration;
    const bool playing = FSession.IsPlaying();
    FSession.SetPosition(Board);
    FSession.ClearRecord();
    // A game that was not being played stays stopped on the new board. No handler is called and no
    // turn begins here.
    if (!playing)
        FSession.Stop();
}

void TLudrimGame::ShowAndGoOn(TLudrimShown Why)
{
    // Taken before the handler runs. If it is 5 and the handler calls NewGame, the game is at 6
    // and GoOn(5) returns, so the new game's turn is not begun twice.
    const unsigned generation = FGeneration;
    if (OnShowPosition && !FViewGone)
        OnShowPosition(Why);
    GoOn(generation);
}

void TLudrimGame::GoOn(unsigned Generation)
{
    if (Generation != FGeneration || FViewGone)
        return; // a handler began another game, or the view is gone
    if (FSession.IsPlaying()) {
        // The end is tested first, so a player is not asked for a move where none is left.
        if (FSession.EndIfOver())
            Ended();
        else
            BeginTurn();
    } else if (!FEndReported && FSession.IsOver()) {
        // A session that is over but not being played, such as a loaded one, is reported once;
        // FEndReported stops a repeat.
        Ended();
    }
}

bool TLudrimGame::MayPlay(int I) const
{
    return !FShowing && FSession.IsPlaying() && FSession.PersonToMove() && !FPlayers[Mover()]->FromAfar() &&
           Position().IsLegal(I);
}

bool TLudrimGame::Play(int I)
{
    const TBusy busy(FDepth);
    if (!MayPlay(I))
        return false;
    Choose(I);
    return true;
}

bool TLudrimGame::Make(int I)
{
    const TBusy busy(FDepth);
    if (FShowing || !FSession.IsPlaying() || !Position().IsLegal(I))
        return false;
    // Unlike Play, this also moves for a computer or distant side, so that player's pending work
    // is cancelled. It must come before Choose, because it clears FShowing and FChosen.
    CancelTurn();
    Choose(I);
    return true;
}

bool TLudrimGame::EndIfOver()
{
    const TBusy busy(FDepth);
    if (FShowing || !FSession.IsPlaying() || !FSession.EndIfOver())
        return false;
    Ended();
    return true;
}

void TLudrimGame::BeginTurn()
{
    if (!FSession.IsPlaying() || FViewGone)
        return;
    const int side = Mover();
    TLudrimPlayer& player = *FPlayers[side];
    if (player.Kind() != ptComputer)
        return;
    if (OnComputerTurn) {
        const unsigned generation = FGeneration;
        OnComputerTurn(side);
        // The handler may have begun another game, stopped this one or moved; the turn goes on
        // only if the same side is still due.
        if (generation != FGeneration || FViewGone || !FSession.IsPlaying() || Mover() != side)
            return;
    }
    // The player hears of its turn before the delay starts and is asked for the move when the
    // delay ends.
    player.TurnBegins(Position(), LevelFor(side));
    FClock->Start(FDelay, [this] { ComputerMoveDue(); });
}

void TLudrimGame::ComputerMoveDue()
{
    const TBusy busy(FDepth);
    // A game stopped, restarted or handed to a person during the delay gets no move.
    if (FShowing || !FSession.ComputerToMove())
        return;
    const int side = Mover();
    TLudrimPlayer& player = *FPlayers[side];
    if (player.Kind() != ptComputer)
        return;
    int i = player.MoveDue(Position(), FSession.PlayerLevel(side));
    if (!Position().IsLegal(i))
        i = LudrimClassicChoice(Position()); // a player that found nothing moves as Classic would
    // Still -1 when the line has no available cell; then nothing is played.
    if (i >= 0)
        Choose(i);
}

void TLudrimGame::Choose(int I)
{
    // Set before the handler, which may call MoveShown at once. With a view, the move is played
    // only when MoveShown is called, and until then Play, Make, Resign and Stop refuse.
    FShowing = true;
    FChosen = I;
    if (OnShowMove && !FViewGone)
        OnShowMove(Position().LineCol(I), Position().LineRow(I));
    else
        MoveShown();
}

void TLudrimGame::MoveShown()
{
    const TBusy busy(FDepth);
    if (!FShowing)
        return;
    // Cleared before the followers and OnMovePlayed run, so they may already act on the game.
    FShowing = false;
    const unsigned generation = FGeneration;
    // The end is held back until the view has shown the move.
    const TLudrimMoveOutcome move = FSession.Play(FChosen, false);
    FChosen = -1;
    // Because of the copy, a follower removed during this round is still told of this move.
    const auto followers = FMoveFollowers; // a follower may end its following
    for (const auto& follower : followers)
        follower.second(move);
    if (OnMovePlayed && !FViewGone)
        OnMovePlayed(move);
    GoOn(generation);
}

bool TLudrimGame::Undo()
{
    const TBusy busy(FDepth);
    if (!CanUndo())
        return false;
    // The pending computer move belongs to the position being left, so it is cancelled before the
    // step. ShowAndGoOn then begins a turn if the computer is to move in the restored position.
    CancelTurn();
    FSession.Undo();
    ++FGeneration;
    ShowAndGoOn(TLudrimShown::Stepped);
    return true;
}

bool TLudrimGame::Redo()
{
    const TBusy busy(FDepth);
    if (!CanRedo())
        return false;
    CancelTurn();
    FSession.Redo();
    ++FGeneration;
    ShowAndGoOn(TLudrimShown::Stepped);
    return true;
}

void TLudrimGame::Resign()
{
    const TBusy busy(FDepth);
    if (FShowing || !FSession.IsPlaying())
        return;
    CancelTurn();
    FSession.Resign();
    Ended();
}

void TLudrimGame::Stop()
{
    const TBusy busy(FDepth);
    if (FShowing || !FSession.IsPlaying())
        return;
    CancelTurn();
    FSession.Stop();
    Ended();
}

void TLudrimGame::Ended()
{
    FClock->Stop();
    for (const auto& player : FPlayers)
        player->Cancel();
    // Set before the handler, which may begin a new game and clear it; set afterwards, it would
    // mark the new game as reported.
    FEndReported = true;
    if (OnGameOver && !FViewGone)
        OnGameOver(FSession.Result());
}

void TLudrimGame::DropView()
{
    // From here on no view handler is called and no computer turn begins, though Make still plays
    // and tells the followers.
    FViewGone = true;
    CancelTurn();
}

void TLudrimGame::PlayOut()
{
    auto* clock = dynamic_cast<TLudrimSteppedClock*>(FClock.get());
    if (!clock)
        return;
    // Each step plays a computer move, which may set up the next call. The loop ends with the
    // game, or when no call is waiting, as when a person is to move.
    while (FSession.IsPlaying() && clock->Step()) {
    }
}

int TLudrimGame::FollowMoves(std::function<void(const TLudrimMoveOutcome& Move)> Follower)
{
    // Keys count upwards and are not reused, so an old key cannot remove a later follower.
    FMoveFollowers.emplace_back(++FNextFollowerKey, std::move(Follower));
    return FNextFollowerKey;
}

void TLudrimGame::UnfollowMoves(int Key)
{
    std::erase_if(FMoveFollowers, [Key](const auto& f) { return f.first == Key; });
}
