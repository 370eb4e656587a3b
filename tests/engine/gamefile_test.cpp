// The game file: its bytes, every refusal of the load, and saves that never lose the old file.
#include "engine/LudrimFileUn.h"
#include "stream/TypeStreamUn.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Offsets of the header's integers: tag at the offset, value after it.
constexpr int kPlayerAt = 29, kSideAt = 39, kScore1At = 44, kScore2At = 49, kColAt = 54, kRowAt = 59;
// The bytes before this are a 12-byte magic text, an 8-byte version text, a 9-byte double and
// seven integers of 5 bytes each: 12 + 8 + 9 + 35 = 64.
constexpr int kCellsAt = 64;

// A 5 x 5 board as generation leaves it: the marker, the nine negatives ("-0" and a digit) and
// fifteen two-character texts, with the mover's line and the marker filled.
TLudrimGameFileData FreshFiveByFive()
{
    // Ten of these texts have three characters and fifteen have two. The 649-byte size checked
    // below depends on that mix.
    const char* texts[25] = {"-01", "05", "00", "-02", "10", "03", "-03", "15", "01", "-04",
                             "07", "-05", "<?>", "02", "00", "-06", "04", "09", "-07", "08",
                             "06", "-08", "00", "-09", "10"};
    TLudrimGameFileData d;
    d.SavedAt = 46006.5;
    d.BoardSide = 5;
    d.MarkerCol = 2;
    d.MarkerRow = 2;
    for (int i = 0; i < 25; ++i)
        d.Cells.push_back({texts[i], -1, clBlack, i % 5 == 2 ? clYellow : clSilver});
    // Must follow the loop, which gave index 12 (2 * 5 + 2, the marker) the yellow of its line: 2,
    // 7, 12, 17 and 22 all have i % 5 == 2.
    d.Cells[12].FillColour = clRed;
    return d;
}

// A board of any side with uniform cells. The header comes from the 5 x 5 board, so the marker
// stays at (2, 2) and the side must be at least 3 for the position to lie on the board.
TLudrimGameFileData Board(int side)
{
    TLudrimGameFileData d = FreshFiveByFive();
    d.BoardSide = side;
    d.Cells.assign(static_cast<std::size_t>(side * side), {"--", -1, clBlack, clSilver});
    return d;
}

// Header fields are compared as doubles, which hold 32-bit integers exactly. Cell counts are
// compared before the loop, so indexing b by a's size stays in range.
bool SameData(const TLudrimGameFileData& a, const TLudrimGameFileData& b)
{
    auto header = [](const TLudrimGameFileData& d) {
        return std::vector<double>{d.SavedAt, double(d.CurrentPlayer), double(d.LastCellValue),
                                   double(d.BoardSide), double(d.Score1), double(d.Score2),
                                   double(d.MarkerCol), double(d.MarkerRow)};
    };
    if (header(a) != header(b) || a.Cells.size() != b.Cells.size())
        return false;
    for (std::size_t i = 0; i < a.Cells.size(); ++i) {
        const TLudrimFileCell &x = a.Cells[i], &y = b.Cells[i];
        if (x.Text != y.Text || x.ImageIndex != y.ImageIndex || x.FontColour != y.FontColour ||
            x.FillColour != y.FillColour)
            return false;
    }
    return true;
}

// A file that cannot be opened gives an empty string, not an error, so callers notice it only
// through their size or content checks.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are written out before a
// caller opens the file again.
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Overwrites the four bytes after the tag, lowest byte first, and leaves the tag alone: 5 becomes
// 05 00 00 00 and -5 becomes FB FF FF FF. The string must already reach past tagAt + 4.
void PutInt(std::string& bytes, int tagAt, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(tagAt + 1 + i)] = static_cast<char>(value >> (8 * i));
}

class GameFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    // The bytes of a valid fresh 5 x 5 file, for damaging.
    std::string ValidBytes()
    {
        std::string name = Path("valid.lgf");
        WriteLudrimGameFile(name, FreshFiveByFive());
        return ReadFile(name);
    }

    // Turns a load into a comparable string. Only ELudrimFileException is caught, so an exception
    // of any unrelated type escapes and fails the test.
    std::string LoadMessage(const std::string& bytes)
    {
        std::string name = Path("damaged.lgf");
        WriteFile(name, bytes);
        try {
            ReadLudrimGameFile(name);
        } catch (const ELudrimFileException& e) {
            return e.Message();
        }
        return "(loaded)";
    }

    // Hidden entries are listed too, so a temporary copy with a dot name would also show up as
    // left behind.
    QStringList FolderEntries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    // GoogleTest builds a new fixture for each test, so every test starts with its own empty
    // folder, removed when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(GameFileTest, FreshFiveByFiveIs649BytesWithTheFixedHeader)
{
    std::string bytes = ValidBytes();
    ASSERT_EQ(bytes.size(), 649u); // 64 + 10 x 24 + 15 x 23
    // The length 20 is given because the text holds zero bytes. The literal is split before "11"
    // since \011 would otherwise be read as one octal character.
    const std::string head("\x53\x07\0\0\0LUDRIM\0\x53\x03\0\0\0" "11\0", 20);
    EXPECT_EQ(bytes.substr(0, 20), head);
    EXPECT_EQ(bytes[20], 'D');
    EXPECT_EQ(bytes[kSideAt], 'I');
    EXPECT_EQ(bytes[kSideAt + 1], 5);
    // The first cell, column 0 row 0: "-01", image -1, black text, silver fill.
    const std::string cell("S\x04\0\0\0-01\0I\xFF\xFF\xFF\xFFI\0\0\0\0I\xC0\xC0\xC0\0", 24);
    EXPECT_EQ(bytes.substr(kCellsAt, 24), cell);
}

TEST_F(GameFileTest, RoundTripAndTxtNameGiveTheSameBytes)
{
    TLudrimGameFileData saved = FreshFiveByFive();
    saved.CurrentPlayer = 1;
    saved.LastCellValue = -9;
    saved.Score1 = -23; // play can take a score below 0, and the load must take it back
    saved.Score2 = 41;
    saved.Cells[7].ImageIndex = 3;
    saved.Cells[7].FontColour = static_cast<TColor>(0x80000008);
    WriteLudrimGameFile(Path("game.lgf"), saved);
    WriteLudrimGameFile(Path("game.txt"), saved);
    EXPECT_EQ(ReadFile(Path("game.lgf")), ReadFile(Path("game.txt")));
    EXPECT_TRUE(SameData(ReadLudrimGameFile(Path("game.txt")), saved));
}

TEST_F(GameFileTest, SavingOverALongerFileLeavesExactlyTheNewFile)
{
    std::string name = Path("over.lgf");
    WriteLudrimGameFile(name, Board(12));
    WriteLudrimGameFile(name, FreshFiveByFive());
    // The size check is needed beside the data check: the load ignores bytes after the last cell,
    // so leftovers of the 12 x 12 file would not show in SameData.
    EXPECT_EQ(ReadFile(name).size(), 649u);
    EXPECT_TRUE(SameData(ReadLudrimGameFile(name), FreshFiveByFive()));
}

TEST_F(GameFileTest, TailAfterTheLastCellIsIgnoredAndTextsAreCutToFive)
{
    std::string bytes = ValidBytes();
    // Old saves over a longer file left such a tail; it stays loadable.
    EXPECT_EQ(LoadMessage(bytes + std::string(300, 'x')), "(loaded)");
    TLudrimGameFileData wide = FreshFiveByFive();
    wide.Cells[0].Text = "abcdefgh";
    WriteLudrimGameFile(Path("wide.lgf"), wide);
    // Eight characters go in and five come back. This pins the result of the round trip, not
    // whether the save or the load does the cutting.
    EXPECT_EQ(ReadLudrimGameFile(Path("wide.lgf")).Cells[0].Text, "abcde");
}

TEST_F(GameFileTest, EveryRefusalOfTheLoadReachesTheCallerWithItsMessage)
{
    const std::string valid = ValidBytes();
    // For side 5 the limit is 5 * 5 * 15 = 375, so the cases below try 376 and -376, the first
    // values outside it.
    const int side = 5, limit = side * side * 15;
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        std::string message;
    };
    // The inner lambda captures by copy because at and v are gone once setInt has returned.
    auto setInt = [](int at, std::int32_t v) { return [=](std::string& b) { PutInt(b, at, v); }; };
    const std::vector<Case> cases = {
        {"lower-case magic", [](std::string& b) { b.replace(5, 6, "ludrim"); }, "Not a valid LUDRIM game file"},
        {"version 12", [](std::string& b) { b[18] = '2'; }, "Invalid game file or game player too old"},
        {"version 10", [](std::string& b) { b[18] = '0'; }, "Invalid game file or game player too old"},
        {"version not a number", [](std::string& b) { b[18] = 'x'; }, "Invalid game file or game player too old"},
        {"player 2", setInt(kPlayerAt, 2), "Invalid player value"},
        {"player -1", setInt(kPlayerAt, -1), "Invalid player value"},
        {"side 13", setInt(kSideAt, 13), "Invalid game type"},
        {"side 4", setInt(kSideAt, 4), "Invalid game type"},
        {"score 1 beyond any game", setInt(kScore1At, limit + 1), "Invalid score value"},
        {"score 2 below any game", setInt(kScore2At, -limit - 1), "Invalid score value"},
        {"column equal to the side", setInt(kColAt, side), "Invalid current position value"},
        {"row below 0", setInt(kRowAt, -1), "Invalid current position value"},
        {"cut inside the cells", [](std::string& b) { b.resize(400); }, "Invalid cell details found in game file"},
        {"wrong tag in a cell", [](std::string& b) { b[kCellsAt + 9] = 'S'; }, "Invalid cell details found in game file"},
        {"huge cell text count", setInt(kCellsAt, 0x7FFFFFFF), "Invalid cell details found in game file"},
        {"negative cell text count", setInt(kCellsAt, -5), "Invalid cell details found in game file"},
        {"cut inside the header", [](std::string& b) { b.resize(30); }, "Stream read error"},
        {"wrong tag in the header", [](std::string& b) { b[kSideAt] = 'S'; }, "Invalid datatype expected (1)"},
        {"empty file", [](std::string& b) { b.clear(); }, "Stream read error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own copy, so one case's damage cannot cause the next one's
        // message.
        std::string bytes = valid;
        c.damage(bytes);
        EXPECT_EQ(LoadMessage(bytes), c.message);
    }
}

TEST_F(GameFileTest, ScoresAnyGameCanReachAreAccepted)
{
    const std::string valid = ValidBytes();
    // 375 is exactly the limit for a 5 x 5 board, so this also shows that the upper bound is
    // inclusive.
    for (int score : {-225, -1, 0, 375}) {
        std::string bytes = valid;
        PutInt(bytes, kScore1At, score);
        PutInt(bytes, kScore2At, score);
        EXPECT_EQ(LoadMessage(bytes), "(loaded)") << score;
    }
}

TEST_F(GameFileTest, MissingFileKeepsTheStreamsMessage)
{
    std::string name = Path("x.lgf");
    try {
        ReadLudrimGameFile(name);
        FAIL();
    } catch (const ELudrimFileException& e) {
        EXPECT_EQ(e.Message(), "File \"" + name + "\" does not exist");
    }
}

// Returns the outcome as text rather than asserting, so the forked child below can send it to its
// parent through a pipe.
std::string SaveMessage(const std::string& name, const TLudrimGameFileData& data)
{
    try {
        WriteLudrimGameFile(name, data);
    } catch (const ELudrimFileException& e) {
        return e.Message();
    }
    return "(saved)";
}

TEST_F(GameFileTest, SaveThatCannotOpenItsFileNamesTheChosenFile)
{
    std::string folder = Path("a-folder");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    std::string missing = Path("no-such-folder/game.lgf");
    // Two ways an open can fail: the name is itself a folder, or its parent folder does not exist.
    for (const std::string& name : {folder, missing})
        EXPECT_EQ(SaveMessage(name, FreshFiveByFive()), "Cannot save game. Cannot open file " + name);
    EXPECT_EQ(FolderEntries(), QStringList{"a-folder"}) << "a save left something behind";
}

// Guards against a full disk (here a file-size limit) leaving a truncated file reported as saved
// or destroying the previous save.
TEST_F(GameFileTest, ShortWriteFailsTheSaveAndKeepsThePreviousFileByteForByte)
{
    std::string name = Path("keep.lgf");
    WriteLudrimGameFile(name, FreshFiveByFive());
    const std::string before = ReadFile(name);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The file-size limit applies to a whole process, and a lowered hard limit cannot normally be
    // raised again, so the save runs in a child.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit, which skips destructors; otherwise it would remove the
    // temporary folder the parent still checks.
    if (child == 0) {
        // By default this signal kills the process at the limit. Ignored, it lets the write fail
        // with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 300 bytes is well below the 12 x 12 file, 64 + 144 * 23 = 3376 bytes, so the write is
        // stopped partway.
        rlimit limit{300, 300};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string message = SaveMessage(name, Board(12));
        (void)!::write(pipeFds[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char buffer[256] = {};
    // The parent has closed its own write end, so if the child dies without writing, this returns
    // 0 instead of blocking and the message compares as empty.
    ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer - 1);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // False if a signal ended the child, which separates a crash from a save that failed with a
    // message.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0u), "Cannot save game. Stream write error");
    EXPECT_EQ(ReadFile(name), before);
    EXPECT_EQ(FolderEntries(), QStringList{"keep.lgf"}) << "the half-written copy stayed behind";
}

TEST_F(GameFileTest, SaveThroughALinkReplacesTheFileItPointsTo)
{
    std::string real = Path("real.lgf"), link = Path("link.lgf");
    WriteLudrimGameFile(real, Board(12));
    ::chmod(real.c_str(), 0640);
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    WriteLudrimGameFile(link, FreshFiveByFive());
    struct stat st;
    // lstat looks at the link itself, while the stat below follows it to the real file. Together
    // they show the link survived and its target kept its mode.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the saved file lost its permissions";
    EXPECT_EQ(ReadFile(real).size(), 649u);
}
