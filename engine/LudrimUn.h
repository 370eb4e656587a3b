#pragma once
// The game engine: a game grid that holds the position in its cells, plays the rules, flashes
// every move, lets the computer choose and reports what happens through its events.
#include "engine/IntegerListUn.h"
#include "core/LudrimTypesUn.h"
#include "grid/GameGridUn.h"
#include "prefs/LudrimPrefsUn.h"
#include "toolkit/DateTimeUn.h"
#include "toolkit/TimerUn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct TLudrimGameFileData;

using TLudrimOnScoreEvent =
    std::function<void(QObject* Sender, int Player1ScoreValue, int Player2ScoreValue, int LastCellValue)>;
using TLudrimOnGameOverEvent = std::function<void(QObject* Sender, TLudrimGameResult Result)>;
using TLudrimOnTurnEvent = std::function<void(QObject* Sender, int player)>;
using TLudrimNotifyEvent = std::function<void(QObject* Sender)>;

// The board's random numbers: a 32-bit linear congruential sequence.
class TLudrimRandom {
public:
    std::uint32_t Seed() const { return FSeed; }
    void SetSeed(std::uint32_t seed) { FSeed = seed; }
    // Seeds from the UTC time of day in milliseconds.
    void SeedFromClock();
    // A number in 0 .. n-1.
    int Random(int n);

private:
    std::uint32_t FSeed = 0;
};

// How many cells of each kind a board of the given side receives.
struct TLudrimValueMix {
    int Fifteens = 0; // cells "15"
    int Tens = 0;     // cells "10"
    int Neg = 0;      // cells of each value -9 .. -1
    int Pos = 0;      // cells of each value 1 .. 9
};
TLudrimValueMix LudrimValueMix(int side);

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
    static constexpr int NoValue = -100; // the computer's "no value" mark

    explicit TLudrim(QWidget* owner);
    ~TLudrim() override;

    // --- commands of the game window (ignored while a move is being made) ---
    void NewGame();
    void Resign();
    void SaveGame(const std::string& fileName);
    void LoadGame(const std::string& fileName);

    // --- properties ---
    bool GameInProgress() const { return FIsPlaying && FTotalMovesMade > 0; }
    TLudrimGameSize GameSize() const { return FGameSize; }
    // Changes the board size; while a game runs, only after the user confirms.
    void SetGameSize(TLudrimGameSize value);
    bool IsPlaying() const { return FIsPlaying; }
    int LastCellValue() const { return FLastCellValue; }
    TDateTime LastSaved() const { return FLastSaved; }
    TPlayerType Player1Type() const { return FPlayerTypes[0]; }
    void SetPlayer1Type(TPlayerType value) { FPlayerTypes[0] = value; }
    TPlayerType Player2Type() const { return FPlayerTypes[1]; }
    void SetPlayer2Type(TPlayerType value) { FPlayerTypes[1] = value; }
    int PossibleMoves() const { return FPossibleMoves; }
    TLudrimGamePreferences& Preferences() const { return *FPreferences; }
    int TotalMovesMade() const { return FTotalMovesMade; }

    int CurrentPlayer() const { return FCurrentPlayer; }
    int MarkerCol() const { return FMarkerCol; }
    int MarkerRow() const { return FMarkerRow; }
    int PlayerScore(int player) const { return FPlayerScores[player & 1]; }
    TLudrimGameResult GameResult() const { return FGameResult; }
    int BoardSide() const { return FBoardSide; }
    const TIntegerList& MoveGains() const { return *FMoveGains; }
    // True from the start of a move's flash until the turn has passed.
    bool MoveRunning() const { return FMoveRunning; }
    // True while a load shows the end of a saved game that was already over: not a new result.
    bool LoadingGame() const { return FLoadingGame; }
    const TTimer& FlashTimer() const { return *FFlashTimer; }
    const TTimer& ComputerTimer() const { return *FComputerTimer; }

    // Restoring a saved position (game file) and setting up positions by hand (tests).
    void SetCurrentPlayer(int player) { FCurrentPlayer = player & 1; }
    void SetMarkerPosition(int col, int row);
    void SetPlayerScore(int player, int score) { FPlayerScores[player & 1] = score; }
    void SetLastCellValue(int value) { FLastCellValue = value; }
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
    void ChooseCell(int Col, int Row);
    void MakeMove(int I);
    // Ends the game when the player to move has no cell left; true when it did.
    bool CheckGameOver();

    // --- the computer ---
    int ChooseComputerMove();
    int ChooseHorizontalMove();
    int ChooseVerticalMove();

    // --- events (called only when assigned, the engine as sender) ---
    TLudrimOnScoreEvent OnScore;
    TLudrimNotifyEvent OnNewGame;
    TLudrimOnTurnEvent OnTurn;
    TLudrimOnGameOverEvent OnGameOver;
    TLudrimNotifyEvent OnInvalidMove;
    TLudrimNotifyEvent OnSizeChanged;
    TLudrimNotifyEvent OnGameLoaded;
    TLudrimNotifyEvent OnGameSaved;

protected:
    void BoardMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Flashes the cell, then takes it; false when the engine was destroyed during the flash.
    bool TakeCell(int Col, int Row);
    void HighlightLine(bool On);
    void ShowMarker();
    void FinishTurn();
    void EndGame();
    void DecideResult();

    void ResetGame();
    void GenerateBoard();
    void ClearBoard();
    void FillBoard();
    void PlaceValue(const std::string& Text, int Count);

    void GrowMoveGains();

    void FlashTick();
    void ComputerMoveDue();
    void ScheduleComputerMove();

private:
    struct TMoveGuard;
    struct THandlerScope;

    // Waits in the event loop until the flash has run; false when the engine is gone.
    bool RunFlash(int Col, int Row);
    // Game file steps: the saved board size (false when the user kept the running game),
    // the saved position, and the saved game running again.
    bool TakeSavedSize(int side);
    void RestorePosition(const TLudrimGameFileData& data);
    void ResumeLoadedGame();
    void FireTurn();
    void FireScore();
    bool ComputerToMove() const;
    int ChooseLineMove(bool vertical);
    void ScoreCandidates(bool vertical, int fixed, int skip);
    int PickCandidate(bool vertical, int fixed);

    std::unique_ptr<TTimer> FComputerTimer;
    int FMarkerCol = 0;
    int FMarkerRow = 0;
    int FFlashCount = 0;
    std::unique_ptr<TTimer> FFlashTimer;
    TLudrimGameResult FGameResult = lgrNotPlayed;
    int FBoardSide = 0;
    int FLastCellValue = 0;
    int FFlashCol = 0;
    int FFlashRow = 0;
    int FCurrentPlayer = 0;
    TPlayerType FPlayerTypes[2] = {ptHuman, ptComputer};
    bool FIsPlaying = false;
    std::unique_ptr<TIntegerList> FMoveGains;
    int FPlayerScores[2] = {0, 0};
    std::unique_ptr<TLudrimGamePreferences> FPreferences;
    TLudrimGameSize FGameSize = lgs5x5;
    TDateTime FLastSaved = 0;
    int FPossibleMoves = 0;
    int FTotalMovesMade = 0;

    TLudrimRandom FRandom;
    bool FMoveRunning = false;
    bool FLoadingGame = false;
    bool FDestroying = false;
    int FHandlerDepth = 0;
};
