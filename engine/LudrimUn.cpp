// The engine's state, its rules for a move and the passing of the turn.
#include "engine/LudrimUn.h"

#include "controls/GenLibUn.h"

#include <QPointer>

namespace {
const char* const kMarkerText = "<?>";
const char* const kTakenText = "--";
const char* const kSizeQuestion =
    "Are you sure you wish to change the size of the game - This will reset your game!";
}

// Marks a move as running; the mark is cleared on every way out, unless the engine is gone.
struct TLudrim::TMoveGuard {
    explicit TMoveGuard(TLudrim* engine) : Engine(engine) { engine->FMoveRunning = true; }
    ~TMoveGuard()
    {
        if (Engine)
            Engine->FMoveRunning = false;
    }
    QPointer<TLudrim> Engine;
};

// Counts the engine's own timer handlers on the stack; the count is left alone once the engine is gone.
struct TLudrim::THandlerScope {
    explicit THandlerScope(TLudrim* engine) : Engine(engine) { ++engine->FHandlerDepth; }
    ~THandlerScope()
    {
        if (Engine)
            --Engine->FHandlerDepth;
    }
    QPointer<TLudrim> Engine;
};

TLudrim::TLudrim(QWidget* owner) : TCustomGameGrid(owner)
{
    SetHeight(241);
    SetWidth(241);
    FBoardSide = 10;
    SetColCount(10);
    SetRowCount(10);
    SetBorderStyle(bsNone);
    InitCells("00", clSilver, clGray, -1, 0, false, true);
    FIsPlaying = false;
    FMoveGains = std::make_unique<TIntegerList>();
    FPreferences = std::make_unique<TLudrimGamePreferences>();
    GrowMoveGains();
    FFlashTimer = std::make_unique<TTimer>();
    FFlashTimer->SetEnabled(false);
    FFlashTimer->SetInterval(100);
    FFlashTimer->OnTimer = [this](TTimer*) {
        THandlerScope scope(this);
        FlashTick();
    };
    FComputerTimer = std::make_unique<TTimer>();
    FComputerTimer->SetEnabled(false);
    FComputerTimer->OnTimer = [this](TTimer*) {
        THandlerScope scope(this);
        ComputerMoveDue();
    };
    FPlayerTypes[0] = ptHuman;
    FPlayerTypes[1] = ptComputer;
    OnMouseDown = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        BoardMouseDown(s, b, sh, x, y);
    };
}

TLudrim::~TLudrim()
{
    FDestroying = true;
    FFlashTimer->SetEnabled(false);
    FComputerTimer->SetEnabled(false);
    if (FMoveRunning || FHandlerDepth > 0) {
        // Destroyed from inside one of our own moves or timer handlers: a timer may still be
        // on the stack, so the timers go once control is back in the event loop.
        FFlashTimer.release()->deleteLater();
        FComputerTimer.release()->deleteLater();
    }
}

void TLudrim::SetMarkerPosition(int col, int row)
{
    FMarkerCol = col;
    FMarkerRow = row;
    FFlashCol = col;
    FFlashRow = row;
}

TColor TLudrim::ValueColour(std::string_view text)
{
    if (text == kTakenText)
        return clGray;
    int value = 0;
    if (!TryStrToInt(text, value))
        return clBlack;
    if (value < 0)
        return clTeal;
    if (value == 10)
        return clMaroon;
    if (value == 15)
        return clFuchsia;
    if (value == 0)
        return clGreen;
    return clBlue;
}

bool TLudrim::IsCellAvailable(int Col, int Row) const
{
    const std::string text = GetCellText(Col, Row);
    return text != kMarkerText && text != kTakenText;
}

int TLudrim::CellValue(int Col, int Row) const
{
    return StrToInt(GetCellText(Col, Row));
}

TLudrimLine TLudrim::CurrentLine() const
{
    if (FCurrentPlayer == 0)
        return {0, FMarkerRow, 1, 0};
    return {FMarkerCol, 0, 0, 1};
}

int TLudrim::CountAvailableInLine(int Col, int Row, int DCol, int DRow)
{
    int count = 0;
    for (int i = 0; i < FBoardSide; ++i, Col += DCol, Row += DRow) {
        const TColor old = GetCellColour(Col, Row);
        SetCellColour(Col, Row, clAqua);
        if (IsCellAvailable(Col, Row))
            ++count;
        SetCellColour(Col, Row, old);
    }
    return count;
}

int TLudrim::CountPossibleMoves() const
{
    const TLudrimLine line = CurrentLine();
    int count = 0;
    for (int i = 0; i < FBoardSide; ++i)
        if (IsCellAvailable(line.Col + i * line.DCol, line.Row + i * line.DRow))
            ++count;
    return count;
}

void TLudrim::BoardMouseDown(QObject*, TMouseButton, TShiftState, int X, int Y)
{
    if (FMoveRunning || !FIsPlaying || FPlayerTypes[FCurrentPlayer] != ptHuman)
        return;
    const TGridCoord cell = CellAtPoint(X, Y);
    if (cell.Col < 0 || cell.Row < 0)
        return;
    ChooseCell(cell.Col, cell.Row);
}

void TLudrim::ChooseCell(int Col, int Row)
{
    if (!IsCellAvailable(Col, Row))
        return;
    if (!FIsPlaying) {
        if (OnInvalidMove)
            OnInvalidMove(this);
        return;
    }
    if (FCurrentPlayer == 0 && Row == FMarkerRow)
        MakeMove(Col);
    else if (FCurrentPlayer == 1 && Col == FMarkerCol)
        MakeMove(Row);
}

void TLudrim::MakeMove(int I)
{
    if (FMoveRunning)
        return; // one move at a time
    QPointer<TLudrim> self(this);
    TMoveGuard guard(this);
    const int p = FCurrentPlayer;
    if (p == 0) {
        if (!TakeCell(I, FMarkerRow))
            return;
        FMarkerCol = I;
    } else {
        if (!TakeCell(FMarkerCol, I))
            return;
        FMarkerRow = I;
    }
    FPlayerScores[p] += FLastCellValue;
    ++FTotalMovesMade;
    FireScore();
    if (!self)
        return;
    HighlightLine(false);
    FinishTurn();
    if (self && OnMoveFinished)
        OnMoveFinished(this);
}

bool TLudrim::TakeCell(int Col, int Row)
{
    if (!RunFlash(Col, Row))
        return false;
    FLastCellValue = CellValue(Col, Row);
    SetCell(FMarkerCol, FMarkerRow, kTakenText, ValueColour(kTakenText), clSilver);
    return true;
}

void TLudrim::HighlightLine(bool On)
{
    const TLudrimLine line = CurrentLine();
    for (int i = 0; i < FBoardSide; ++i) {
        const int c = line.Col + i * line.DCol;
        const int r = line.Row + i * line.DRow;
        if (GetCellText(c, r) == kTakenText)
            SetCellColour(c, r, clGray);
        else
            SetCellColour(c, r, On ? clYellow : clSilver);
    }
}

void TLudrim::ShowMarker()
{
    const TColor colour = FCurrentPlayer == 0 ? FPreferences->Player1Colour() : FPreferences->Player2Colour();
    HighlightLine(true);
    SetCell(FFlashCol, FFlashRow, kMarkerText, ValueColour(kMarkerText), colour);
    FPossibleMoves = CountPossibleMoves();
    FireTurn();
}

void TLudrim::FinishTurn()
{
    QPointer<TLudrim> self(this);
    FCurrentPlayer = 1 - FCurrentPlayer;
    ShowMarker();
    if (!self)
        return;
    // The turn has passed: from here on the board is whole again and may take commands.
    FMoveRunning = false;
    // A game ended here is finished with; one started inside its game-over event schedules itself.
    if (CheckGameOver() || !self)
        return;
    if (FIsPlaying && FPlayerTypes[FCurrentPlayer] == ptComputer)
        ScheduleComputerMove();
}

bool TLudrim::CheckGameOver()
{
    const TLudrimLine line = CurrentLine();
    if (CountAvailableInLine(line.Col, line.Row, line.DCol, line.DRow) != 0)
        return false;
    EndGame();
    return true;
}

void TLudrim::EndGame()
{
    FIsPlaying = false;
    FComputerTimer->SetEnabled(false);
    if (FGameResult != lgrPlayer1GivenUp && FGameResult != lgrPlayer2GivenUp && FGameResult != lgrUserStoppedGame)
        DecideResult();
    if (OnGameOver)
        OnGameOver(this, FGameResult);
}

void TLudrim::DecideResult()
{
    if (FPlayerScores[0] > FPlayerScores[1])
        FGameResult = lgrPlayer1Won;
    else if (FPlayerScores[1] > FPlayerScores[0])
        FGameResult = lgrPlayer2Won;
    else
        FGameResult = lgrDraw;
}

void TLudrim::Resign()
{
    if (FMoveRunning)
        return;
    if (FPlayerTypes[FCurrentPlayer] == ptHuman)
        FGameResult = FCurrentPlayer == 0 ? lgrPlayer1GivenUp : lgrPlayer2GivenUp;
    else
        FGameResult = lgrUserStoppedGame;
    EndGame();
}

void TLudrim::SetGameSize(TLudrimGameSize value)
{
    if (FMoveRunning)
        return;
    if (FIsPlaying) {
        // No computer move may start while the question is open.
        FComputerTimer->SetEnabled(false);
        if (!ConfirmAction(kSizeQuestion)) {
            if (ComputerToMove())
                FComputerTimer->SetEnabled(true);
            return;
        }
    }
    FGameSize = value;
    FBoardSide = BoardSideOf(value);
    SetColCount(FBoardSide);
    SetRowCount(FBoardSide);
    InitCells("00", clSilver, clGray, -1, 0, false, true);
    GrowMoveGains();
    GenerateBoard();
    FGameResult = lgrUserStoppedGame;
    if (FIsPlaying)
        EndGame();
    if (OnSizeChanged)
        OnSizeChanged(this);
}

bool TLudrim::ComputerToMove() const
{
    return FIsPlaying && FPlayerTypes[FCurrentPlayer] == ptComputer;
}

void TLudrim::GrowMoveGains()
{
    while (FMoveGains->Count() < FBoardSide)
        FMoveGains->Add(0);
}

void TLudrim::FireTurn()
{
    if (OnTurn)
        OnTurn(this, FCurrentPlayer);
}

void TLudrim::FireScore()
{
    if (OnScore)
        OnScore(this, FPlayerScores[0], FPlayerScores[1], FLastCellValue);
}
