// Feeds arbitrary bytes, as a file on disk, to the game-file reader: it must refuse or load,
// never crash, hang, leak or allocate more than the file's size justifies.
#include "engine/LudrimFileUn.h"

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
        std::atexit([] { ::unlink(gScratch); });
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* path = ScratchFile();
    Store(path, data, size);
    try {
        TLudrimGameFileData game = ReadLudrimGameFile(path);
        // A load that succeeds hands back exactly one checked board.
        if (game.Cells.size() != static_cast<std::size_t>(game.BoardSide * game.BoardSide))
            std::abort();
        for (const TLudrimFileCell& cell : game.Cells)
            if (cell.Text.size() > 5)
                std::abort();
    } catch (const ELudrimFileException&) {
    }
    return 0;
}
