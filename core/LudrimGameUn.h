#pragma once
// One game that runs its turns: it owns the session, asks the player of the side to move for its
// move and plays it through the session, which alone decides what is legal and when the game is
// over. Time is the game's: a computer's move comes when the computer's delay is over. Painting
// is the view's: a chosen move is reported (OnShowMove) and played once the view says it has
// shown it (MoveShown); a game without a view plays it at once.
//
// Use:
//   TLudrimGame game;                                  // person against Classic, 1000 ms delay
//   game.SetPlayer(1, std::make_shared<TLudrimClassicPlayer>());
//   game.OnGameOver = [](TLudrimGameResult r) { ... };
//   game.NewGame(LudrimGenerateBoard(8, seed));
//   if (game.MayPlay(i)) game.Play(i);                 // the person's click, key or screen reader
#include "core/LudrimClassicUn.h"
#include "core/LudrimSessionUn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QTimer;

// A player of one side. A person (or a peer over the network) gives its moves through
// TLudrimGame::Play; a computer is asked when its turn begins and for its move when the delay is over.
class TLudrimPlayer {
public:
    virtual ~TLudrimPlayer() = default;
    virtual TPlayerType Kind() const = 0;
    // The player's turn has begun in Position: a computer may start to choose (the delay runs meanwhile).
    virtual void TurnBegins(const TLudrimPosition& Position, TLudrimLevel Level)
    {
        (void)Position;
        (void)Level;
    }
    // The delay is over: the index to play, waiting for a choice under way; -1 when it has none.
    virtual int MoveDue(const TLudrimPosition& Position, TLudrimLevel Level)
    {
        (void)Position;
        (void)Level;
        return -1;
    }
    // The turn was taken away (a new game, a load, a stop, the end): a choice under way is dropped.
    virtual void Cancel() {}
    // The player's moves come from afar (the peer of a network game): no one here may make them;
    // they arrive through TLudrimGame::Make.
    virtual bool FromAfar() const { return false; }
};

// A person at this program: the board's click, keys and screen reader play through the game.
class TLudrimPerson : public TLudrimPlayer {
public:
    TPlayerType Kind() const override { return ptHuman; }
};

// The classic computer: the core's two-pass choice, on the game's thread. Probe is told each line
// the choice counts (the board's aqua sweep); Gains() holds the last choice's gains.
class TLudrimClassicPlayer : public TLudrimPlayer {
public:
    TPlayerType Kind() const override { return ptComputer; }
    int MoveDue(const TLudrimPosition& Position, TLudrimLevel Level) override;
    const TLudrimGains& Gains() const { return FGains; }
    TLudrimCountProbe Probe;

private:
    TLudrimGains FGains{};
};

// The game's clock: one due call at a time.
class TLudrimGameClock {
public:
    virtual ~TLudrimGameClock() = default;
    virtual void Start(int Ms, std::function<void()> Due) = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

// A clock on the event loop of the thread the game lives in.
class TLudrimTimerClock : public TLudrimGameClock {
public:
    TLudrimTimerClock();
    ~TLudrimTimerClock() override;
    void Start(int Ms, std::function<void()> Due) override;
    void Stop() override;
    bool Running() const override;

private:
    std::unique_ptr<QTimer> FTimer;
    std::function<void()> FDue;
};

// A clock for a game without an event loop (the match tool): Step makes the due call at once.
class TLudrimSteppedClock : public TLudrimGameClock {
public:
    void Start(int Ms, std::function<void()> Due) override;
    void Stop() override { FDue = nullptr; }
    bool Running() const override { return static_cast<bool>(FDue); }
    // Makes the due call; false when nothing was due.
    bool Step();
    // The delays started, in milliseconds, added up.
    long long Waited() const { return FWaited; }

private:
    std::function<void()> FDue;
    long long FWaited = 0;
};

// Why the view is to show the game's position as a whole.
enum class TLudrimShown : std::uint8_t { NewGame, Loaded, Shown, Stepped };

class TLudrimGame {
public:
    static constexpr int DefaultComputerDelay = 1000;

    // A person plays side 0 and the classic computer side 1 until SetPlayer says otherwise.
    explicit TLudrimGame(int side = 10, std::unique_ptr<TLudrimGameClock> Clock = nullptr);
    ~TLudrimGame();
    TLudrimGame(const TLudrimGame&) = delete;
    TLudrimGame& operator=(const TLudrimGame&) = delete;

    // --- what the game is ---
    const TLudrimSession& Session() const { return FSession; }
    const TLudrimPosition& Position() const { return FSession.Position(); }
    int Mover() const { return FSession.Mover(); }
    bool IsPlaying() const { return FSession.IsPlaying(); }
    TLudrimGameResult Result() const { return FSession.Result(); }
    // From a move chosen until the view has shown it and the session played it.
    bool MoveRunning() const { return FShowing; }
    // A computer's delay is running.
    bool ComputerDue() const { return FClock->Running(); }

    // --- the players ---
    // The session's player type follows the player's kind. A change takes effect at the next turn.
    void SetPlayer(int Side, std::shared_ptr<TLudrimPlayer> Player);
    TLudrimPlayer& Player(int Side) const { return *FPlayers[Side & 1]; }
    void SetPlayerLevel(int Side, TLudrimLevel Level) { FSession.SetPlayerLevel(Side, Level); }
    // Asked at each computer's turn for its level, when set (the preferences may change meanwhile).
    std::function<TLudrimLevel(int Side)> LevelOf;
    void SetComputerDelay(int Ms) { FDelay = Ms; }
    int ComputerDelay() const { return FDelay; }

    // --- commands ---
    // A new game from Start, player Start.Mover() to move; a start in which the mover is stuck ends at once.
    void NewGame(const TLudrimPosition& Start);
    // A game that goes on from a session as loaded (position, record, result); the players stay.
    void Load(const TLudrimSession& Loaded);
    // A game shown from Start with Record played on it (a game that comes over the network).
    void Show(const TLudrimPosition& Start, const TLudrimMoveRecord& Record);
    // The one question for every way a person plays: the game runs, no move is being shown, a
    // person is to move and move I of the line is legal.
    bool MayPlay(int I) const;
    // A person's (or a peer's) move; false when MayPlay says no.
    bool Play(int I);
    // Move I for the side to move, whoever plays it (a move that comes from afar, a move made
    // for a side by hand): a computer's turn under way is dropped; false when it is not legal now.
    bool Make(int I);
    // Ends the game, reported, when the player to move has no cell left; true when it did.
    bool EndIfOver();
    // A board shown before its game begins (a new board size): the turn is dropped, nothing is
    // recorded, a game that is not running counts as stopped; a running one is ended by Stop.
    void SetBoard(const TLudrimPosition& Board);
    // A position laid out by hand (a board set up cell by cell); the record is left as it is.
    void SetPosition(const TLudrimPosition& Position) { FSession.SetPosition(Position); }
    bool CanUndo() const { return !FShowing && FSession.CanUndo(); }
    bool CanRedo() const { return !FShowing && FSession.CanRedo(); }
    bool Undo();
    bool Redo();
    // The player to move gives up (a person); the computer's game is stopped.
    void Resign();
    // Ends the running game as stopped, not as a result.
    void Stop();

    // --- the view ---
    // A chosen move is to be shown before it is played: the view calls MoveShown when it is done.
    // Unset: the move is played at once.
    std::function<void(int Col, int Row)> OnShowMove;
    void MoveShown();
    // The session played a move and the turn has passed; the end, when this move brought it, is
    // reported after this (the view shows the move first).
    std::function<void(const TLudrimMoveOutcome& Move)> OnMovePlayed;
    // The position changed as a whole (a new game, a load, a game shown, a step of undo or redo):
    // the view shows it before the turn goes on.
    std::function<void(TLudrimShown Why)> OnShowPosition;
    // A computer's turn begins: its delay starts after this.
    std::function<void(int Side)> OnComputerTurn;
    // The view is going: nothing more is told to it and no turn goes on.
    void DropView();
    // A call of the game is under way (a handler of it runs): whoever owns the game and goes now
    // must let the game go later, once control is back in the event loop.
    bool Busy() const { return FDepth > 0; }
    // The game came to its end (a move, a resign, a stop, a loaded game already over).
    std::function<void(TLudrimGameResult Result)> OnGameOver;

    // Runs a game of two computers on a stepped clock to its end (a game without an event loop).
    void PlayOut();

    // --- a player from afar, and more than one party that hears of a move (the network game) ---
    // A person here plays Side: its player is a person, not from afar.
    bool PersonPlays(int Side) const { return Player(Side).Kind() == ptHuman && !Player(Side).FromAfar(); }
    // Follower hears of every move the session played, before OnMovePlayed; the key ends that.
    int FollowMoves(std::function<void(const TLudrimMoveOutcome& Move)> Follower);
    void UnfollowMoves(int Key);

private:
    // The turn of the side to move: a computer is asked and its delay starts; at the end, the result.
    void BeginTurn();
    void ComputerMoveDue();
    void Choose(int I);
    void CancelTurn();
    void Ended();
    // After a command changed the position as a whole: the view shows it, then the game goes on.
    void ShowAndGoOn(TLudrimShown Why);
    // The turn after a move or a jump: the end when the mover is stuck, else the next turn.
    void GoOn(unsigned Generation);
    TLudrimLevel LevelFor(int Side);

    TLudrimSession FSession;
    std::shared_ptr<TLudrimPlayer> FPlayers[2];
    std::unique_ptr<TLudrimGameClock> FClock;
    int FDelay = DefaultComputerDelay;
    bool FShowing = false;
    int FChosen = -1;
    unsigned FGeneration = 0; // counts the games begun and jumps, so a handler that makes one is noticed
    bool FEndReported = false; // this game's end went out through OnGameOver
    bool FViewGone = false;
    int FDepth = 0; // calls of the game on the stack
    struct TBusy {
        explicit TBusy(int& Depth) : FDepth(Depth) { ++FDepth; }
        ~TBusy() { --FDepth; }
        TBusy(const TBusy&) = delete;
        TBusy& operator=(const TBusy&) = delete;
        int& FDepth;
    };
    std::vector<std::pair<int, std::function<void(const TLudrimMoveOutcome&)>>> FMoveFollowers;
    int FNextFollowerKey = 0;
};
