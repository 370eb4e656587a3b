// Feeds arbitrary bytes, as a file on disk, to the game-file reader and then to the engine's
// load, with the save date formatted as the status bar shows it: each must refuse or load,
// never crash, hang, leak or allocate more than the file's size justifies. A game that loads
// must show a date, and after one more move it must save and load again.
#include "engine/LudrimFileUn.h"
#include "engine/LudrimUn.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

char gScratch[] = "/tmp/fuzz_gamefile.XXXXXX";

const char* ScratchFile()
{
    static const bool made = [] {
        int fd = ::mkstemp(gScratch);
        if (fd < 0)
            std::abort();
        ::close(fd);
        std::atexit([] {
            ::unlink(gScratch);
            ::unlink((std::string(gScratch) + ".again").c_str());
        });
        return true;
    }();
    (void)made;
    return gScratch;
}

void Store(const char* path, const std::uint8_t* data, std::size_t size)
{
    int fd = ::open(path, O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0 || (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)))
        std::abort();
    ::close(fd);
}

// A load that succeeds hands back exactly one checked board.
void CheckCodec(const char* path)
{
    try {
        TLudrimGameFileData game = ReadLudrimGameFile(path);
        if (game.Cells.size() != static_cast<std::size_t>(game.BoardSide * game.BoardSide))
            std::abort();
        for (const TLudrimFileCell& cell : game.Cells)
            if (cell.Text.size() > 5)
                std::abort();
    } catch (const ELudrimFileException&) {
    }
}

// The first cell the player to move may take, or -1.
int FirstMove(TLudrim& engine)
{
    const TLudrimLine line = engine.CurrentLine();
    for (int k = 0; k < engine.BoardSide(); ++k)
        if (engine.IsCellAvailable(line.Col + k * line.DCol, line.Row + k * line.DRow))
            return k;
    return -1;
}

void CheckEngine(const char* path)
{
    TLudrim engine(nullptr);
    engine.SetPlayer1Type(ptHuman);
    engine.SetPlayer2Type(ptHuman);
    engine.SetFlashInterval(0);
    QString status;
    engine.OnGameLoaded = [&](QObject*) { status = "Game loaded. Saved on " + FormatLongDate(engine.LastSaved()); };
    try {
        engine.LoadGame(path);
    } catch (const ELudrimFileException&) {
        return;
    }
    if (status.endsWith(QLatin1String("on ")))
        std::abort(); // loaded without a date to show
    const int move = engine.IsPlaying() ? FirstMove(engine) : -1;
    if (move >= 0)
        engine.MakeMove(move);
    const std::string again = std::string(path) + ".again";
    engine.SaveGame(again);
    ReadLudrimGameFile(again); // a refusal escapes and ends the run
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* path = ScratchFile();
    Store(path, data, size);
    CheckCodec(path);
    CheckEngine(path);
    return 0;
}
