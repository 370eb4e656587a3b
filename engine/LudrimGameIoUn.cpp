// Saving and loading a game: the position goes through the game-file codec, and a loaded game
// goes on where it was saved.
#include "engine/LudrimFileUn.h"
#include "engine/LudrimUn.h"


namespace {
const std::string kTakenText = "--";

// Runs an event handler inside the file operation, so its failure reaches the caller as the
// file error; Prefix wraps the message ("Cannot save game. %s") or is empty for a load.
template <typename Handler>
void RunFileEvent(const Handler& handler, const char* prefix)
{
    try {
        handler();
    } catch (const ELudrimFileException&) {
        throw;
    } catch (const std::exception& e) {
        throw ELudrimFileException(prefix ? Format(prefix, std::string(e.what())) : std::string(e.what()));
    }
}
} // namespace

void TLudrim::SaveGame(const std::string& fileName)
{
    const TDateTime savedAt = Now();
    TLudrimGameFileData data;
    data.SavedAt = savedAt;
    data.CurrentPlayer = CurrentPlayer();
    data.LastCellValue = LastCellValue();
    data.BoardSide = BoardSide();
    data.Score1 = PlayerScore(0);
    data.Score2 = PlayerScore(1);
    data.MarkerCol = MarkerCol();
    data.MarkerRow = MarkerRow();
    data.HasRecord = !FStates.empty();
    if (data.HasRecord)
        data.Record = FileRecord();
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r)
            data.Cells.push_back({GetCellText(c, r), GetCellImageIndex(c, r), GetCellFontColour(c, r), GetCellColour(c, r)});
    WriteLudrimGameFile(fileName, data);
    FLastSaved = savedAt;
    RunFileEvent([this] { Notify(OnGameSaved); }, TrText("TLudrimFile", "Cannot save game. %s").c_str());
}

void TLudrim::LoadGame(const std::string& fileName)
{
    if (FMoveRunning)
        return; // the board belongs to the running move
    RunFileEvent([&] {
        // Everything is read and checked before the running game is touched.
        const TLudrimGameFileData data = ReadLudrimGameFile(fileName);
        if (!TakeSavedSize(data.BoardSide))
            return;
        if (!RestorePosition(data) || !ResumeLoadedGame())
            return;
        StartHistoryFromFile(data);
        if (FireHistory() && Notify(OnGameLoaded) && ComputerToMove())
            ScheduleComputerMove();
    }, nullptr);
}

bool TLudrim::TakeSavedSize(int side)
{
    const bool wasPlaying = FIsPlaying;
    const TAlive alive(this);
    SetGameSize(static_cast<TLudrimGameSize>(side - 5));
    if (!alive)
        return false;
    // Declined: the running game and its board stay as they were.
    return !(wasPlaying && FIsPlaying) && BoardSide() == side;
}

bool TLudrim::RestorePosition(const TLudrimGameFileData& data)
{
    FComputerTimer->SetEnabled(false);
    if (!StopThinking())
        return false;
    FLastSaved = data.SavedAt;
    FPosition.SetLastValue(data.LastCellValue);
    SetCurrentPlayer(data.CurrentPlayer);
    FPosition.SetMarker(data.MarkerCol, data.MarkerRow);
    FPosition.SetScore(0, data.Score1);
    FPosition.SetScore(1, data.Score2);
    BeginUpdate();
    std::size_t i = 0;
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r, ++i) {
            const TLudrimFileCell& cell = data.Cells[i];
            SetCellText(c, r, cell.Text);
            SetCellImageIndex(c, r, cell.ImageIndex);
            SetCellFontColour(c, r, cell.FontColour);
            SetCellColour(c, r, cell.FillColour);
        }
    EndUpdate();
    // The cells keep the texts as saved; the core reads their values from them.
    TakePositionFromCells();
    return true;
}

// The saved game runs again with the saved player to move. Each move leaves one "--" cell, so
// their count is the number of moves made. A position in which the mover has no cell left shows
// its result; the window knows it from LoadingGame() and does not count that game again.
bool TLudrim::ResumeLoadedGame()
{
    int taken = 0;
    for (int c = 0; c < BoardSide(); ++c)
        for (int r = 0; r < BoardSide(); ++r)
            taken += FPosition.Cell(c, r) == kCellTaken;
    FPosition.SetMovesMade(taken);
    FGameResult = lgrPlaying;
    FIsPlaying = true;
    if (!FireScore() || !Notify(OnNewGame))
        return false;
    FFlashCol = MarkerCol();
    FFlashRow = MarkerRow();
    if (!ShowMarker())
        return false;
    const TAlive alive(this);
    FLoadingGame = true;
    CheckGameOver();
    if (!alive)
        return false;
    FLoadingGame = false;
    return true;
}
