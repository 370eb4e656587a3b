#pragma once
// The game engine: the view of one game (TLudrimGame). A game grid that paints the game's position
// in its cells, forwards the person's input to the game, shows every move the game reports with
// its flash before the game plays it, sweeps the computer's counting aqua, frames the hint and
// reports through its events. The turn, the players and the computer's delay are the game's.
#include "core/LudrimClassicUn.h"
#include "core/LudrimGameUn.h"
#include "core/LudrimGenerateUn.h"
#include "core/LudrimPositionUn.h"
#include "core/LudrimSessionUn.h"
#include "core/LudrimTypesUn.h"
#include "engine/IntegerListUn.h"
#include "engine/LudrimFileUn.h"
#include "grid/GameGridUn.h"
#include "prefs/LudrimPrefsUn.h"
#include "search/LudrimAnalysisUn.h"
#include "search/LudrimComputerPlayerUn.h"
#include "search/LudrimJobUn.h"
#include "search/LudrimLevelUn.h"
#include "toolkit/DateTimeUn.h"
#include "toolkit/TimerUn.h"

#include <QPointer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TLudrimGameFileData;

using TLudrimOnScoreEvent =
    std::function<void(QObject* Sender, int Player1ScoreValue, int Player2ScoreValue, int LastCellValue)>;
using TLudrimOnGameOverEvent = std::function<void(QObject* Sender, TLudrimGameResult Result)>;
using TLudrimOnTurnEvent = std::function<void(QObject* Sender, int player)>;
using TLudrimNotifyEvent = std::function<void(QObject* Sender)>;

// Start and step of a player's line.
struct TLudrimLine {
    int Col = 0;
    int Row = 0;
    int DCol = 0;
    int DRow = 0;
};

class TLudrim : public TCustomGameGrid {
    Q_OBJECT

public:
    explicit TLudrim(QWidget* owner);
    ~TLudrim() override;

    // --- commands of the game window (ignored while a move is being made) ---
    void NewGame();
    void Resign();
    void SaveGame(const std::string& fileName);
    void LoadGame(const std::string& fileName);

    // --- properties ---
    bool GameInProgress() const { return IsPlaying() && Pos().MovesMade() > 0; }
    // Kept as it is: reads lgs5x5 on a new engine's 10 x 10 board until the first write.
    TLudrimGameSize GameSize() const { return FGameSize; }
    // Changes the board size; while a game runs, only after the user confirms.
    void SetGameSize(TLudrimGameSize value);
    bool IsPlaying() const { return Session().IsPlaying(); }
    int LastCellValue() const { return Pos().LastValue(); }
    TDateTime LastSaved() const { return FLastSaved; }
    TPlayerType Player1Type() const { return Session().PlayerType(0); }
    void SetPlayer1Type(TPlayerType value) { SetPlayerType(0, value); }
    TPlayerType Player2Type() const { return Session().PlayerType(1); }
    void SetPlayer2Type(TPlayerType value) { SetPlayerType(1, value); }
    int PossibleMoves() const { return FPossibleMoves; }
    TLudrimGamePreferences& Preferences() const { return *FPreferences; }
    int TotalMovesMade() const { return Pos().MovesMade(); }

    // The game passes the turn as it takes the cell; on screen the turn passes in FinishTurn.
    int CurrentPlayer() const { return Pos().Mover() ^ static_cast<int>(FTurnPassing); }
    int MarkerCol() const { return Pos().MarkerCol(); }
    int MarkerRow() const { return Pos().MarkerRow(); }
    int PlayerScore(int player) const { return Pos().Score(player); }
    TLudrimGameResult GameResult() const { return Session().Result(); }
    int BoardSide() const { return Pos().Side(); }
    // The position the board shows, as the game holds it.
    const TLudrimPosition& Position() const { return FGame->Position(); }
    // The game's session: players, record, undo cursor and result.
    const TLudrimSession& Session() const { return FGame->Session(); }
    // The game this board shows: its turn, players and clock.
    const TLudrimGame& Game() const { return *FGame; }
    // Kept as it is: the list grows with the board and never shrinks.
    const TIntegerList& MoveGains() const { return *FMoveGains; }
    // True from the start of a move's flash until the turn has passed.
    bool MoveRunning() const { return FMoveRunning; }
    // True while a load shows the end of a saved game that was already over: not a new result.
    bool LoadingGame() const { return FLoadingGame; }
    const TTimer& FlashTimer() const { return *FFlashTimer; }
    // The timer of the game's clock: it runs the computer's delay.
    const TTimer& ComputerTimer() const { return *FComputerTimer; }

    // Restoring a saved position (game file) and setting up positions by hand (tests).
    void SetCurrentPlayer(int player);
    void SetMarkerPosition(int col, int row);
    void SetPlayerScore(int player, int score);
    // Reads every cell's text into the session's position: a board laid out by hand. A text that
    // is neither "<?>", "--" nor an integer raises the conversion error.
    void TakePositionFromCells();
    void SetLastSaved(TDateTime value) { FLastSaved = value; }

    // The flash tick and the computer's delay; shorter values are for tests and benchmarks.
    void SetFlashInterval(int ms);
    void SetComputerDelay(int ms);

    // --- rules ---
    static TColor ValueColour(std::string_view text);
    bool IsCellAvailable(int Col, int Row) const;
    int CellValue(int Col, int Row) const;
    TLudrimLine CurrentLine() const;
    int CountAvailableInLine(int Col, int Row, int DCol, int DRow);
    int CountPossibleMoves() const;
    // The one question for every way a person takes a cell (click, keys, screen reader): a game
    // runs, no move is being made, a person is to move and the cell is available in its line.
    bool MayTakeCell(int Col, int Row) const;
    void ChooseCell(int Col, int Row);
    void MakeMove(int I);
    // A person's move of index I is about to be made from a click or a key; false refuses it
    // (a network game: only the local player's moves, and only while the peer hears of them).
    std::function<bool(int I)> OnPersonMove;
    // Whether the person at this board plays Player (a network game: the local side only);
    // unset, the board's people play both sides. Asked by MayTakeCell and the keyboard's frame.
    std::function<bool(int Player)> PlaysHere;
    bool PersonPlaysHere(int Player) const { return !PlaysHere || PlaysHere(Player); }
    // Shows and runs the game that Record plays from Start, resized to its board when needed:
    // a game that comes over the network. Ignored while a move is being made.
    void ShowGame(const TLudrimPosition& Start, const TLudrimMoveRecord& Record);
    // Ends the running game as stopped, not as a result.
    void StopGame();
    // Ends the game when the player to move has no cell left; true when it did.
    bool CheckGameOver();

    // --- undo, redo and the move record ---
    // Only while a game runs, no move is being made and a person is to move; against the
    // computer a step goes back (or forward) to the person's previous (or next) turn.
    bool CanUndo() const;
    bool CanRedo() const;
    void UndoMove();
    void RedoMove();
    // The moves that led from RecordStart() to the position shown (taken-back moves left out).
    TLudrimMoveRecord MoveRecord() const { return Session().Record(); }
    const TLudrimPosition& RecordStart() const { return Session().Start(); }
    // Why the move record of the last loaded game could not be used; empty when it could.
    const std::string& RecordProblem() const { return Session().RecordProblem(); }

    // --- the searching levels and the hint ---
    // True while a search for the computer's next move or a hint runs on its worker thread.
    bool Thinking() const;
    // Frames the cell the Expert search would take for the person to move; the frame goes at
    // the next move. Ignored unless a person is to move in a running game.
    void ShowHint();
    bool CanHint() const { return MayStepHistory(); }
    // The cell framed as a hint; (-1, -1) when none is shown.
    TGridCoord HintCell() const;
    // A hint came or went.
    TLudrimNotifyEvent OnHintChanged;

    // --- the computer ---
    int ChooseComputerMove();

    // --- events (called only when assigned, the engine as sender) ---
    TLudrimOnScoreEvent OnScore;
    TLudrimNotifyEvent OnNewGame;
    TLudrimOnTurnEvent OnTurn;
    TLudrimOnGameOverEvent OnGameOver;
    TLudrimNotifyEvent OnInvalidMove;
    TLudrimNotifyEvent OnSizeChanged;
    TLudrimNotifyEvent OnGameLoaded;
    TLudrimNotifyEvent OnGameSaved;
    // A move has been made to its end: taken, scored, the turn passed and any game over reported.
    TLudrimNotifyEvent OnMoveFinished;
    // Whether undo and redo are possible may have changed.
    TLudrimNotifyEvent OnHistoryChanged;

    // --- followers: parts of the program that go along with the events' handlers ---
    // Each part is called with the engine as sender; a handler assigned later does not drop it.
    struct TFollower {
        TLudrimNotifyEvent BeforeMouseDown;   // a press on the board, before it is handled
        TLudrimNotifyEvent AfterMouseDown;    // and after, when the engine is still there
        TLudrimOnTurnEvent AfterTurn;         // after OnTurn
        TLudrimNotifyEvent BeforeGameOver;    // before OnGameOver
        TLudrimNotifyEvent BeforeSizeChanged; // before OnSizeChanged
        TLudrimNotifyEvent AfterScore;          // after OnScore
        TLudrimNotifyEvent AfterNewGame;        // after OnNewGame
        TLudrimNotifyEvent AfterHistoryChanged; // after OnHistoryChanged
        TLudrimNotifyEvent AfterMoveFinished;   // after OnMoveFinished
        TLudrimNotifyEvent AfterHintChanged;    // after OnHintChanged
    };
    // Follower is called until Owner is destroyed.
    void Follow(QObject* Owner, TFollower Follower);

protected:
    void BoardMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Flashes the cell, then takes it; false when the engine was destroyed during the flash.
    bool TakeCell(int Col, int Row);
    void HighlightLine(bool On);
    // These fire events; false when a handler destroyed the engine.
    bool ShowMarker();
    void FinishTurn();
    bool EndGame();

    // A new board drawn from the position: every cell "00" on green, then the values and the marker.
    bool GenerateBoard();
    void ClearBoard();
    void FillBoard();
    // Board with its cells drawn at random for a board of Side; the rest of it stays.
    TLudrimPosition DrawBoard(TLudrimPosition Board, int Side);
    // The game's new board on screen, with the events of a new game.
    void ShowNewBoard();

    void GrowMoveGains(int Side);

    void FlashTick();
    // A computer's turn has begun: the marker shown again before its delay.
    void ScheduleComputerMove();

private:
    // The one guard against a handler destroying the engine: a TAlive on the stack tells whether
    // the engine is still there. Every event goes out through Notify, which answers the same, and
    // a caller told false returns at once without touching a member.
    class TAlive {
    public:
        explicit TAlive(TLudrim* engine) : FEngine(engine) {}
        explicit operator bool() const { return !FEngine.isNull(); }
        TLudrim* operator->() const { return FEngine.data(); }

    private:
        QPointer<TLudrim> FEngine;
    };
    template <class TEvent, class... TArgs>
    bool Notify(const TEvent& Event, TArgs... Args)
    {
        if (!Event)
            return true;
        const TAlive alive(this);
        Event(this, Args...);
        return static_cast<bool>(alive);
    }
    struct TMoveGuard;
    struct THandlerScope;
    class TClock;
    friend class TClock;
    // The game's clock on the board's computer timer (FComputerTimer).
    std::unique_ptr<TLudrimGameClock> MakeClock();
    // Runs one of the board's own timer handlers, counted so that the board can go during it.
    void RunHandler(const std::function<void()>& Handler);
    // Calls one part of every live follower, then answers as Notify does.
    template <class TEvent, class... TArgs>
    bool Tell(TEvent TFollower::*Part, TArgs... Args)
    {
        const TAlive alive(this);
        for (std::size_t k = 0; k < FFollowers.size(); ++k) {
            if (!FFollowers[k].first)
                continue;
            const TEvent event = FFollowers[k].second.*Part; // a follower may add another meanwhile
            if (event)
                event(this, Args...);
            if (!alive)
                return false;
        }
        return true;
    }

    // Waits in the event loop until the flash has run; false when the engine is gone.
    bool RunFlash(int Col, int Row);
    // Game file steps: the saved board size (false when the user kept the running game),
    // the saved position, and the saved game running again.
    bool TakeSavedSize(int side);
    void RestoreCells(const TLudrimGameFileData& data);
    bool ResumeLoadedGame();
    bool FireTurn();
    bool FireScore();
    bool ComputerToMove() const;
    // The game's position, as the board shows it.
    const TLudrimPosition& Pos() const { return FGame->Position(); }
    // The game's views: a chosen move shown (the flash) and then played, the move played on
    // screen, a whole position shown, the end reported.
    void ShowMove(int Col, int Row);
    void MovePlayed(const TLudrimMoveOutcome& Move);
    void ShowPosition(TLudrimShown Why);
    // The player of a side as the board's preferences make it: a person or the computer.
    void SetPlayerType(int Side, TPlayerType Type);
    // The computer as the board's player: Classic's choice with its counts swept aqua and its
    // gains in MoveGains; a searching level's search on a worker thread (LudrimComputerUn.cpp).
    std::shared_ptr<TLudrimPlayer> MakeComputer();
    // Every cell painted from the game's position (only those that differ are written).
    void PaintPosition();
    // The board's cells made for Side.
    void ResizeGrid(int Side);
    bool MayStepHistory() const;
    bool FireHistory();
    // The hint (LudrimThinkingUn.cpp).
    void HintFound(int move, TLudrimPosition position);
    bool HideHint();
    // Raises the grid's error for a cell off the board.
    void CheckCell(int Col, int Row) const;

    // The game: its session, its players and its clock (whose timer is FComputerTimer).
    std::unique_ptr<TLudrimGame> FGame;
    TTimer* FComputerTimer = nullptr;
    // From the cell taken until the turn has passed on screen.
    bool FTurnPassing = false;

    int FFlashCount = 0;
    std::unique_ptr<TTimer> FFlashTimer;
    int FFlashCol = 0;
    int FFlashRow = 0;
    std::unique_ptr<TIntegerList> FMoveGains;
    std::unique_ptr<TLudrimGamePreferences> FPreferences;
    TLudrimGameSize FGameSize = lgs5x5;
    TDateTime FLastSaved = 0;
    int FPossibleMoves = 0;

    std::unique_ptr<TLudrimJob> FHinter;
    QWidget* FHintFrame = nullptr;

    std::vector<std::pair<QPointer<QObject>, TFollower>> FFollowers;
    TLudrimRandom FRandom;
    bool FMoveRunning = false;
    bool FLoadingGame = false;
    bool FShowResized = false; // the game about to be shown comes on a board of another size
    bool FDestroying = false;
    int FHandlerDepth = 0;
};
