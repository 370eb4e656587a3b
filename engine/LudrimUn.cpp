// The engine's state on screen, a move of the session painted on the board, and the passing of the turn.
#include "engine/LudrimUn.h"

#include "controls/GenLibUn.h"

namespace {
const char* const kMarkerText = "<?>";
const char* const kTakenText = "--";
const char* const kSizeQuestion = QT_TRANSLATE_NOOP(
    "TLudrim", "Are you sure you wish to change the size of the game - This will reset your game!");
}

// Marks a move as running; the mark is cleared on every way out, unless the engine is gone.
struct TLudrim::TMoveGuard {
    explicit TMoveGuard(TLudrim* engine) : Engine(engine) { engine->FMoveRunning = true; }
    ~TMoveGuard()
    {
        if (Engine)
            Engine->FMoveRunning = false;
    }
    TAlive Engine;
};

// Counts the engine's own timer handlers on the stack; the count is left alone once the engine is gone.
struct TLudrim::THandlerScope {
    explicit THandlerScope(TLudrim* engine) : Engine(engine) { ++engine->FHandlerDepth; }
    ~THandlerScope()
    {
        if (Engine)
            --Engine->FHandlerDepth;
    }
    TAlive Engine;
};

TLudrim::TLudrim(QWidget* owner) : TCustomGameGrid(owner)
{
    SetHeight(241);
    SetWidth(241);
    Pos().SetSide(10);
    SetColCount(10);
    SetRowCount(10);
    SetBorderStyle(bsNone);
    InitCells("00", clSilver, clGray, -1, 0, false, true);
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
    FSession.SetPlayerType(0, ptHuman);
    FSession.SetPlayerType(1, ptComputer);
    for (auto& computer : FComputers)
        computer = std::make_unique<TLudrimComputerPlayer>();
    OnMouseDown = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        if (!Tell(&TFollower::BeforeMouseDown))
            return;
        const TAlive alive(this);
        BoardMouseDown(s, b, sh, x, y);
        if (alive)
            Tell(&TFollower::AfterMouseDown);
    };
}

TLudrim::~TLudrim()
{
    FDestroying = true;
    for (auto& computer : FComputers)
        computer.reset();
    FHinter.reset();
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
    Pos().SetMarker(col, row);
    FFlashCol = col;
    FFlashRow = row;
}

void TLudrim::SetCurrentPlayer(int player)
{
    Pos().SetMover(player);
    FTurnPassing = false;
}

void TLudrim::TakePositionFromCells()
{
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r) {
            const std::string text = GetCellText(c, r);
            TLudrimCell cell = 0;
            if (!LudrimTryCellOfText(text, cell))
                cell = StrToInt(text); // raises the conversion error, or is out of a value's range
            Pos().SetCell(c, r, cell);
        }
}

TColor TLudrim::ValueColour(std::string_view text)
{
    return LudrimValueColour(text);
}

void TLudrim::CheckCell(int Col, int Row) const
{
    if (Col < 0 || Row < 0 || Col >= BoardSide() || Row >= BoardSide())
        GetCellText(Col, Row);
}

bool TLudrim::IsCellAvailable(int Col, int Row) const
{
    CheckCell(Col, Row);
    return Pos().IsAvailable(Col, Row);
}

int TLudrim::CellValue(int Col, int Row) const
{
    if (IsCellAvailable(Col, Row))
        return Pos().Cell(Col, Row);
    return StrToInt(GetCellText(Col, Row)); // "<?>" and "--" are no number
}

TLudrimLine TLudrim::CurrentLine() const
{
    if (CurrentPlayer() == 0)
        return {0, MarkerRow(), 1, 0};
    return {MarkerCol(), 0, 0, 1};
}

int TLudrim::CountAvailableInLine(int Col, int Row, int DCol, int DRow)
{
    int count = 0;
    for (int i = 0; i < BoardSide(); ++i, Col += DCol, Row += DRow) {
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
    for (int i = 0; i < BoardSide(); ++i)
        if (IsCellAvailable(line.Col + i * line.DCol, line.Row + i * line.DRow))
            ++count;
    return count;
}

bool TLudrim::MayTakeCell(int Col, int Row) const
{
    if (FMoveRunning || !IsPlaying() || !FSession.PersonToMove() || !PersonPlaysHere(Pos().Mover()) || Col < 0 ||
        Row < 0 || Col >= BoardSide() || Row >= BoardSide())
        return false;
    const bool inLine = Pos().Mover() == 0 ? Row == MarkerRow() : Col == MarkerCol();
    return inLine && Pos().IsLegal(Pos().Mover() == 0 ? Col : Row);
}

void TLudrim::BoardMouseDown(QObject*, TMouseButton, TShiftState, int X, int Y)
{
    const TGridCoord cell = CellAtPoint(X, Y);
    if (MayTakeCell(cell.Col, cell.Row))
        ChooseCell(cell.Col, cell.Row);
}

void TLudrim::ChooseCell(int Col, int Row)
{
    if (!IsCellAvailable(Col, Row))
        return;
    if (!IsPlaying()) {
        Notify(OnInvalidMove);
        return;
    }
    int index = -1;
    if (CurrentPlayer() == 0 && Row == MarkerRow())
        index = Col;
    else if (CurrentPlayer() == 1 && Col == MarkerCol())
        index = Row;
    if (index < 0 || (OnPersonMove && !OnPersonMove(index)))
        return;
    MakeMove(index);
}

void TLudrim::MakeMove(int I)
{
    if (FMoveRunning)
        return; // one move at a time
    const TAlive alive(this);
    TMoveGuard guard(this);
    if (!HideHint() || !FireHistory())
        return;
    // The session takes the cell, moves the marker, scores and counts the move in TakeCell.
    if (!TakeCell(Pos().LineCol(I), Pos().LineRow(I)) || !FireScore())
        return;
    HighlightLine(false);
    FinishTurn();
    if (alive && Notify(OnMoveFinished))
        Tell(&TFollower::AfterMoveFinished);
}

bool TLudrim::TakeCell(int Col, int Row)
{
    if (!RunFlash(Col, Row))
        return false;
    CellValue(Col, Row); // a cell that holds no value raises the conversion error here
    // The end is shown once the turn has passed, by CheckGameOver.
    const TLudrimMoveOutcome move = FSession.Play(CurrentPlayer() == 0 ? Col : Row, false);
    const TLudrimUndo& undo = move.Undo;
    FTurnPassing = true;
    SetCell(undo.OldMarkerCol, undo.OldMarkerRow, kTakenText, ValueColour(kTakenText), clSilver);
    return true;
}

void TLudrim::HighlightLine(bool On)
{
    const TLudrimLine line = CurrentLine();
    for (int i = 0; i < BoardSide(); ++i) {
        const int c = line.Col + i * line.DCol;
        const int r = line.Row + i * line.DRow;
        if (Pos().Cell(c, r) == kCellTaken)
            SetCellColour(c, r, clGray);
        else
            SetCellColour(c, r, On ? clYellow : clSilver);
    }
}

bool TLudrim::ShowMarker()
{
    const TColor colour = CurrentPlayer() == 0 ? FPreferences->Player1Colour() : FPreferences->Player2Colour();
    HighlightLine(true);
    Pos().SetCell(FFlashCol, FFlashRow, kCellMarker);
    SetCell(FFlashCol, FFlashRow, kMarkerText, ValueColour(kMarkerText), colour);
    FPossibleMoves = CountPossibleMoves();
    return FireTurn();
}

void TLudrim::FinishTurn()
{
    FTurnPassing = false; // the session passed the turn when the cell was taken
    if (!ShowMarker())
        return;
    // The turn has passed: from here on the board is whole again and may take commands.
    FMoveRunning = false;
    if (!FireHistory())
        return;
    // A game ended here is finished with; one started inside its game-over event schedules itself.
    if (CheckGameOver())
        return;
    if (ComputerToMove())
        ScheduleComputerMove();
}

bool TLudrim::CheckGameOver()
{
    // The count is shown (each cell of the line blinks aqua); the session alone says whether it ends.
    const TLudrimLine line = CurrentLine();
    CountAvailableInLine(line.Col, line.Row, line.DCol, line.DRow);
    if (!FSession.EndIfOver())
        return false;
    EndGame();
    return true;
}

bool TLudrim::EndGame()
{
    FSession.End();
    FComputerTimer->SetEnabled(false);
    if (!StopThinking())
        return false;
    return FireHistory() && Tell(&TFollower::BeforeGameOver) && Notify(OnGameOver, GameResult());
}

void TLudrim::Resign()
{
    if (FMoveRunning)
        return;
    FSession.Resign(); // given up by a person, stopped when the computer is to move
    EndGame();
}

void TLudrim::SetGameSize(TLudrimGameSize value)
{
    if (FMoveRunning)
        return;
    if (IsPlaying()) {
        // No computer move may start while the question is open.
        FComputerTimer->SetEnabled(false);
        const TAlive alive(this);
        const bool confirmed = ConfirmAction(tr(kSizeQuestion).toStdString());
        if (!alive)
            return; // closed while the question was open
        if (!confirmed) {
            if (ComputerToMove())
                FComputerTimer->SetEnabled(true);
            return;
        }
    }
    if (!StopThinking())
        return;
    ResizeBoard(BoardSideOf(value));
    if (!GenerateBoard())
        return;
    FSession.ClearRecord();
    const bool wasPlaying = IsPlaying();
    FSession.Stop();
    if (wasPlaying && !EndGame())
        return;
    if (Tell(&TFollower::BeforeSizeChanged))
        Notify(OnSizeChanged);
}

void TLudrim::ResizeBoard(int Side)
{
    FGameSize = static_cast<TLudrimGameSize>(Side - 5);
    Pos().SetSide(Side);
    SetColCount(BoardSide());
    SetRowCount(BoardSide());
    InitCells("00", clSilver, clGray, -1, 0, false, true);
    GrowMoveGains();
}

bool TLudrim::ComputerToMove() const
{
    return IsPlaying() && FSession.PlayerType(CurrentPlayer()) == ptComputer;
}

void TLudrim::GrowMoveGains()
{
    while (FMoveGains->Count() < BoardSide())
        FMoveGains->Add(0);
}

bool TLudrim::FireTurn()
{
    const int player = CurrentPlayer();
    return Notify(OnTurn, player) && Tell(&TFollower::AfterTurn, player);
}

void TLudrim::Follow(QObject* Owner, TFollower Follower)
{
    FFollowers.emplace_back(Owner, std::move(Follower));
}

bool TLudrim::FireScore()
{
    return Notify(OnScore, PlayerScore(0), PlayerScore(1), LastCellValue()) && Tell(&TFollower::AfterScore);
}
