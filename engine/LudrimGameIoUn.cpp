// Saving and loading a game: the session goes through the game-file codec with the cells as they
// look, and a loaded game goes on where it was saved.
#include "engine/LudrimFileUn.h"
#include "engine/LudrimUn.h"


namespace {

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
    std::vector<TLudrimFileCell> cells;
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r)
            cells.push_back({GetCellText(c, r), GetCellImageIndex(c, r), GetCellFontColour(c, r), GetCellColour(c, r)});
    TLudrimGameFileData data = LudrimGameFileDataOf(Session(), std::move(cells), savedAt);
    data.CurrentPlayer = CurrentPlayer(); // the turn as the board shows it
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
        if (!TakeSavedSize(data.BoardSide) || !HideHint())
            return;
        TLudrimSession loaded = Session();
        loaded.GoOnFrom(LudrimFilePosition(data));
        LudrimTakeFileRecord(loaded, data);
        RestoreCells(data);
        FGame->Load(loaded); // shown by ResumeLoadedGame
    }, nullptr);
}

bool TLudrim::TakeSavedSize(int side)
{
    const bool wasPlaying = IsPlaying();
    const TAlive alive(this);
    SetGameSize(static_cast<TLudrimGameSize>(side - 5));
    if (!alive)
        return false;
    // Declined: the running game and its board stay as they were.
    return !(wasPlaying && IsPlaying()) && BoardSide() == side;
}

// The cells show what the file says, looks included.
void TLudrim::RestoreCells(const TLudrimGameFileData& data)
{
    FLastSaved = data.SavedAt;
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
}

// The saved game runs again with the saved player to move. A position in which the mover has no
// cell left shows its result; the window knows it from LoadingGame() and does not count that game
// again.
bool TLudrim::ResumeLoadedGame()
{
    if (!FireScore() || !Notify(OnNewGame) || !Tell(&TFollower::AfterNewGame))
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
    return FireHistory() && Notify(OnGameLoaded);
}
