// The engine's state on screen: the game's move shown and painted on the board, and the passing of the turn.
#include "engine/LudrimUn.h"

#include "controls/GenLibUn.h"

#include <QObject>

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

void TLudrim::RunHandler(const std::function<void()>& Handler)
{
    THandlerScope scope(this);
    Handler();
}

TLudrim::TLudrim(QWidget* owner) : TCustomGameGrid(owner)
{
    SetHeight(241);
    SetWidth(241);
    FGame = std::make_unique<TLudrimGame>(10, MakeClock());
    FGame->SetComputerDelay(FComputerTimer->Interval());
    FGame->SetPlayer(0, std::make_shared<TLudrimPerson>());
    FGame->SetPlayer(1, MakeComputer());
    // The preferences say each computer's level when its turn begins.
    FGame->LevelOf = [this](int side) { return FPreferences->PlayerLevel(side); };
    FGame->OnShowMove = [this](int col, int row) { ShowMove(col, row); };
    FGame->OnMovePlayed = [this](const TLudrimMoveOutcome& move) { MovePlayed(move); };
    FGame->OnShowPosition = [this](TLudrimShown why) { ShowPosition(why); };
    FGame->OnComputerTurn = [this](int) { ScheduleComputerMove(); };
    FGame->OnGameOver = [this](TLudrimGameResult) { EndGame(); };
    SetColCount(10);
    SetRowCount(10);
    SetBorderStyle(bsNone);
    InitCells("00", clSilver, clGray, -1, 0, false, true);
    FMoveGains = std::make_unique<TIntegerList>();
    FPreferences = std::make_unique<TLudrimGamePreferences>();
    GrowMoveGains(10);
    FFlashTimer = std::make_unique<TTimer>();
    FFlashTimer->SetEnabled(false);
    FFlashTimer->SetInterval(100);
    FFlashTimer->OnTimer = [this](TTimer*) {
        THandlerScope scope(this);
        FlashTick();
    };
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
    FHinter.reset();
    FFlashTimer->SetEnabled(false);
    FGame->DropView(); // the clock stops, a search under way is cancelled
    if (FMoveRunning || FHandlerDepth > 0 || FGame->Busy()) {
        // Destroyed from inside one of our own moves, timer handlers or the game's calls: the game
        // or a timer may still be on the stack, so they go once control is back in the event loop.
        FFlashTimer.release()->deleteLater();
        // Deferred as deleteLater is: not inside a nested loop deeper than this one.
        TLudrimGame* game = FGame.release();
        auto* keeper = new QObject;
        QObject::connect(keeper, &QObject::destroyed, [game] { delete game; });
        keeper->deleteLater();
    }
}

void TLudrim::SetPlayerType(int Side, TPlayerType Type)
{
    if (FGame->Player(Side).Kind() == Type)
        return; // a computer keeps its search from move to move
    if (Type == ptComputer)
        FGame->SetPlayer(Side, MakeComputer());
    else
        FGame->SetPlayer(Side, std::make_shared<TLudrimPerson>());
}

void TLudrim::SetMarkerPosition(int col, int row)
{
    TLudrimPosition position = Pos();
    position.SetMarker(col, row);
    FGame->SetPosition(position);
    FFlashCol = col;
    FFlashRow = row;
}

void TLudrim::SetCurrentPlayer(int player)
{
    TLudrimPosition position = Pos();
    position.SetMover(player);
    FGame->SetPosition(position);
    FTurnPassing = false;
}

void TLudrim::SetPlayerScore(int player, int score)
{
    TLudrimPosition position = Pos();
    position.SetScore(player, score);
    FGame->SetPosition(position);
}

void TLudrim::TakePositionFromCells()
{
    TLudrimPosition position = Pos();
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r) {
            const std::string text = GetCellText(c, r);
            TLudrimCell cell = 0;
            if (!LudrimTryCellOfText(text, cell))
                cell = StrToInt(text); // raises the conversion error, or is out of a value's range
            position.SetCell(c, r, cell);
        }
    FGame->SetPosition(position);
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
    if (FMoveRunning || !PersonPlaysHere(Pos().Mover()) || Col < 0 || Row < 0 || Col >= BoardSide() ||
        Row >= BoardSide())
        return false;
    const bool inLine = Pos().Mover() == 0 ? Row == MarkerRow() : Col == MarkerCol();
    return inLine && FGame->MayPlay(Pos().Mover() == 0 ? Col : Row);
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
    FGame->Make(I); // shown by ShowMove, whoever is to move
}

// The game chose a move (a person's, the computer's or one made for a side): the move runs from
// here until its turn has passed on screen, and MakeMove returns only after it.
void TLudrim::ShowMove(int Col, int Row)
{
    const TAlive alive(this);
    TMoveGuard guard(this);
    if (!HideHint() || !FireHistory())
        return;
    if (!TakeCell(Col, Row))
        return;
    if (alive && Notify(OnMoveFinished))
        Tell(&TFollower::AfterMoveFinished);
}

bool TLudrim::TakeCell(int Col, int Row)
{
    if (!RunFlash(Col, Row))
        return false;
    CellValue(Col, Row); // a cell that holds no value raises the conversion error here
    const TAlive alive(this);
    FGame->MoveShown(); // the game plays it: MovePlayed paints it and passes the turn
    return static_cast<bool>(alive);
}

void TLudrim::MovePlayed(const TLudrimMoveOutcome& Move)
{
    const TLudrimUndo& undo = Move.Undo;
    FTurnPassing = true;
    SetCell(undo.OldMarkerCol, undo.OldMarkerRow, kTakenText, ValueColour(kTakenText), clSilver);
    if (!FireScore())
        return;
    HighlightLine(false);
    FinishTurn();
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
    if (Pos().Cell(FFlashCol, FFlashRow) != kCellMarker) {
        TLudrimPosition position = Pos(); // a board laid out by hand
        position.SetCell(FFlashCol, FFlashRow, kCellMarker);
        FGame->SetPosition(position);
    }
    SetCell(FFlashCol, FFlashRow, kMarkerText, ValueColour(kMarkerText), colour);
    FPossibleMoves = CountPossibleMoves();
    return FireTurn();
}

void TLudrim::FinishTurn()
{
    FTurnPassing = false; // the game passed the turn when the cell was taken
    if (!ShowMarker())
        return;
    // The turn has passed: from here on the board is whole again and may take commands.
    FMoveRunning = false;
    if (!FireHistory())
        return;
    // The end is shown here; otherwise the game goes on with the next turn (a computer's:
    // ScheduleComputerMove, then its delay on the game's clock).
    CheckGameOver();
}

bool TLudrim::CheckGameOver()
{
    // The count is shown (each cell of the line blinks aqua); the game alone says whether it ends,
    // and reports the end through EndGame.
    const TLudrimLine line = CurrentLine();
    CountAvailableInLine(line.Col, line.Row, line.DCol, line.DRow);
    return FGame->EndIfOver();
}

// The game has ended (a move, a resignation, a stop, a loaded game already over).
bool TLudrim::EndGame()
{
    if (!HideHint())
        return false;
    return FireHistory() && Tell(&TFollower::BeforeGameOver) && Notify(OnGameOver, GameResult());
}

void TLudrim::Resign()
{
    if (FMoveRunning)
        return;
    FGame->Resign(); // given up by a person, stopped when the computer is to move
}

void TLudrim::SetGameSize(TLudrimGameSize value)
{
    if (FMoveRunning)
        return;
    if (IsPlaying()) {
        // No computer move may start while the question is open: the game's clock waits.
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
    if (!HideHint())
        return;
    const int side = BoardSideOf(value);
    // The new board is shown without a game; a running one ends as stopped once it is drawn.
    const bool wasPlaying = IsPlaying();
    FGame->SetBoard(DrawBoard(Pos(), side));
    ResizeGrid(side);
    if (!GenerateBoard())
        return;
    const TAlive alive(this);
    if (wasPlaying)
        FGame->Stop(); // reported through EndGame
    if (alive && Tell(&TFollower::BeforeSizeChanged))
        Notify(OnSizeChanged);
}

void TLudrim::ResizeGrid(int Side)
{
    FGameSize = static_cast<TLudrimGameSize>(Side - 5);
    SetColCount(Side);
    SetRowCount(Side);
    InitCells("00", clSilver, clGray, -1, 0, false, true);
    GrowMoveGains(Side);
}

bool TLudrim::ComputerToMove() const
{
    return IsPlaying() && Session().PlayerType(CurrentPlayer()) == ptComputer;
}

void TLudrim::GrowMoveGains(int Side)
{
    while (FMoveGains->Count() < Side)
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
