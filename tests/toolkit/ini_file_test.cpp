/*
 * Checks how TIniFile reads an INI file and how it rewrites one, down to the exact bytes left on
 * disk. The fixture tests work in a temporary folder of their own: they put raw text in place with
 * WriteAll, drive a TIniFile bound to that path, and compare the answers or the whole file read
 * back with ReadAll. Comparing whole files means that a change to a line the write had no business
 * with fails too. The later tests provoke refused writes and check the message, the old contents
 * and, after a short write, the folder's entries.
 */
#include "tests/support/ini_testfiles.h"
#include "toolkit/IniFileUn.h"
#include "toolkit/SysUtilsUn.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using initest::ReadAll;
using initest::TempFolder;
using initest::WriteAll;

namespace {

// One file with every oddity the reader has to live with.
const std::string kOddFile =
    "\xEF\xBB\xBF" "Stray=before any section\r\n"
    "[Details]\r\n"
    "  Name =  Ann Lee  \r\n"
    "Quoted=\"  two blanks  \"\r\n"
    "Empty=\r\n"
    "a line with no equals sign\r\n"
    "Eq=a=b\r\n"
    "NAME=second of a duplicate key\r\n"
    "[ details ]\r\n"
    "Hidden=in a duplicate section\r\n"
    "[Numbers]\n"
    "dec=-42\n"
    "plus=+7\n"
    "dollar=$ff\n"
    "hex=0x0000FF\n"
    "bare=0x\n"
    "word=abc\n"
    "over=2147483648\n"
    "min=-2147483648\n"
    "allbits=$FFFFFFFF\n"
    "toolong=$100000000\n"
    "two=2\n"
    "minus=-1\n"
    "zero=0\n"
    "yes=yes";

// The order of the members matters: path is made from temp, and ini from path, so each must be
// declared after the one it uses. The file does not exist until a test writes it, which some tests
// rely on.
class IniFileTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::string path = temp.Path("test.ini");
    TIniFile ini{path};
};

TEST_F(IniFileTest, ReadsStringsByTheRulesOfTheTextForm)
{
    WriteAll(path, kOddFile);
    struct Case { const char* section; const char* key; const char* expected; };
    const Case cases[] = {
        {"Details", "Name", "Ann Lee"},             // blanks around names and value dropped
        {"DETAILS", "name", "Ann Lee"},             // case does not matter; first key wins
        {"Details", "Quoted", "  two blanks  "},    // quotes keep the blanks
        {"Details", "Empty", ""},                   // present but empty is not the default
        {"Details", "Eq", "a=b"},                   // split at the first "="
        {"Details", "Hidden", "<default>"},         // a duplicate section is not read
        {"Details", "Stray", "<default>"},          // text before the first section belongs nowhere
        {"Details", "a line with no equals sign", "<default>"},
        {"Nowhere", "Name", "<default>"},
        {"Numbers", "yes", "yes"},                  // last line without a line end
    };
    // The default is a text that no value in the file has, so a key that is present but empty can
    // be told from one that was not found.
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected) << c.section << "/" << c.key;
}

TEST_F(IniFileTest, ReadsIntegersAndBooleans)
{
    WriteAll(path, kOddFile);
    struct Case { const char* key; int expected; };
    // The value 99 is the default and marks a text that is not accepted as a number. Decimal
    // 2147483648 is one more than an int holds and gives 99, while $FFFFFFFF is taken as a 32-bit
    // pattern and gives -1; $100000000 needs 33 bits and gives 99 again. The lowest int is spelled
    // as a subtraction because the literal 2147483648 does not fit an int.
    const Case integers[] = {
        {"dec", -42}, {"plus", 7}, {"dollar", 255}, {"hex", 255}, {"bare", 99}, {"word", 99},
        {"over", 99}, {"min", -2147483647 - 1}, {"allbits", -1}, {"toolong", 99}, {"missing", 99},
    };
    for (const Case& c : integers)
        EXPECT_EQ(ini.ReadInteger("Numbers", c.key, 99), c.expected) << c.key;
    // An integer other than zero counts as true, even a negative one. The word "yes" is no
    // integer, so it yields whichever default is passed; asking with both defaults proves that the
    // word itself is not understood.
    EXPECT_TRUE(ini.ReadBool("Numbers", "two", false));
    EXPECT_TRUE(ini.ReadBool("Numbers", "minus", false));
    EXPECT_FALSE(ini.ReadBool("Numbers", "zero", true));
    EXPECT_TRUE(ini.ReadBool("Numbers", "yes", true));
    EXPECT_FALSE(ini.ReadBool("Numbers", "yes", false));
    EXPECT_FALSE(ini.ReadBool("Numbers", "missing", false));
}

TEST_F(IniFileTest, MissingFileOrFolderReadsDefaults)
{
    // Nothing has been written to path here, so these calls meet a file that does not exist.
    EXPECT_EQ(ini.ReadString("Details", "Name", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadInteger("Details", "Name", 5), 5);
    EXPECT_FALSE(ini.SectionExists("Details"));
    EXPECT_TRUE(ini.ReadSection("Details").empty());
    // The path now exists but is a folder, which has to read like a missing file instead of
    // raising.
    TIniFile folder(temp.dir.path().toStdString());
    EXPECT_EQ(folder.ReadString("Details", "Name", "dflt"), "dflt");
}

TEST_F(IniFileTest, ReadsAtMost2047CharactersOfAValue)
{
    // The limit counts characters, not bytes: 2047 accented letters take 4094 bytes. A cut at 2047
    // bytes would fall in the middle of a letter.
    std::string accented;
    for (int i = 0; i < 2100; ++i)
        accented += "\xC3\xA9"; // two bytes, one character
    WriteAll(path, "[S]\nlong=" + std::string(3000, 'x') + "\naccented=" + accented + "\n");
    EXPECT_EQ(ini.ReadString("S", "long", ""), std::string(2047, 'x'));
    EXPECT_EQ(ini.ReadString("S", "accented", ""), accented.substr(0, 2 * 2047));
}

TEST(IniValue, EveryValueReadsBackAsWritten)
{
    for (std::string value : {"", "plain", " lead", "trail ", "  ", "\"quoted\"", "\"", "\"\"", "a=b",
                              "say \"hi\"", "\ttab"}) {
        // The values that look like quoted text are the hard ones: since reading strips a
        // surrounding pair of quotes, a value of two quotes written as it stands would come back
        // empty.
        EXPECT_EQ(IniValueFromText(IniTextFromValue(value)), value) << "[" << value << "]";
        EXPECT_EQ(IniTextFromValue(value).find('\n'), std::string::npos);
    }
    // The carriage return and the line feed each become a blank, hence two blanks between the
    // words.
    EXPECT_EQ(IniTextFromValue("two\r\nlines"), "two  lines"); // a line break cannot be carried
    EXPECT_EQ(IniTextFromValue("Ann"), "Ann");
}

TEST_F(IniFileTest, WritesInPlaceAtSectionEndAndAtFileEnd)
{
    // The expected text depends on all four writes. The line "  two = 2" keeps what stands up to
    // its equals sign and loses the blank after it, giving "  two =22". Lookups ignore case, so
    // "a" and "TWO" find the existing section and key and add no second ones.
    WriteAll(path, "; notes\n[A]\nOne=1\n  two = 2\n\n[B]\nx=y\n");
    ini.WriteString("a", "TWO", "22");   // replaced where it stands, the line's own name kept
    ini.WriteInteger("A", "Three", -3);  // after the section's last key, before the spacing
    ini.WriteBool("C", "Flag", true);    // new section at the end
    ini.WriteString("B", "x", "");
    EXPECT_EQ(ReadAll(path), "; notes\n[A]\nOne=1\n  two =22\nThree=-3\n\n[B]\nx=\n[C]\nFlag=1\n");
}

TEST_F(IniFileTest, CreatesAMissingFile)
{
    ini.WriteString("Details", "Player1Name", " Ann ");
    // The blanks around the name would be dropped on reading, so the value is written in quotes.
    EXPECT_EQ(ReadAll(path), "[Details]\nPlayer1Name=\" Ann \"\n");
    EXPECT_EQ(ini.ReadString("Details", "Player1Name", ""), " Ann ");
}

TEST_F(IniFileTest, KeepsByteOrderMarkAndCrLfLines)
{
    // The mark has to stay at the very start without hiding the [A] header behind it. Added lines
    // take the CR LF ending that the file already uses, both inside a section and in a new one at
    // the end.
    WriteAll(path, "\xEF\xBB\xBF[A]\r\nk=1\r\n");
    ini.WriteString("A", "k", "2");
    ini.WriteString("A", "new", "3");
    ini.WriteString("Z", "z", "4");
    EXPECT_EQ(ReadAll(path), "\xEF\xBB\xBF[A]\r\nk=2\r\nnew=3\r\n[Z]\r\nz=4\r\n");
}

TEST_F(IniFileTest, WriteReplacesTheFirstOfDuplicates)
{
    WriteAll(path, "[A]\nk=1\nK=2\n[a]\nk=3\nonly=4\n");
    ini.WriteString("A", "k", "9");
    ini.WriteString("A", "only", "5"); // not the duplicate section's key: added to the first
    EXPECT_EQ(ReadAll(path), "[A]\nk=9\nK=2\nonly=5\n[a]\nk=3\nonly=4\n");
    // The listing covers the first section of that name only, and k and K count as one key, shown
    // in the spelling that comes first.
    EXPECT_EQ(ini.ReadSection("a"), (std::vector<std::string>{"k", "only"}));
}

TEST_F(IniFileTest, SectionsCanBeListedAndErased)
{
    // The line before the first header belongs to no section and must survive the erasing.
    WriteAll(path, "top=0\n[A]\nk=1\n[B]\nb=2\n[a]\nk=3\n");
    EXPECT_TRUE(ini.SectionExists("b"));
    EXPECT_FALSE(ini.SectionExists("C"));
    ini.EraseSection("A"); // every section of that name
    EXPECT_EQ(ReadAll(path), "top=0\n[B]\nb=2\n");
    TIniFile absent(temp.Path("absent.ini"));
    absent.EraseSection("A");
    EXPECT_EQ(temp.Entries(), QStringList{"test.ini"}); // erasing does not create a file
}

TEST_F(IniFileTest, EachCallSeesTheFileAsItIsNow)
{
    // The same object writes, then the file is changed behind its back. A copy kept from the first
    // write would return the old value and would lose the "other" line at the next write.
    ini.WriteString("A", "k", "1");
    WriteAll(path, "[A]\nk=changed\nother=kept\n");
    EXPECT_EQ(ini.ReadString("A", "k", ""), "changed");
    ini.WriteString("A", "k", "2");
    EXPECT_EQ(ReadAll(path), "[A]\nk=2\nother=kept\n");
}

TEST_F(IniFileTest, RefusedWriteNamesTheFullPath)
{
    const std::string inMissingFolder = temp.Path("missing/test.ini");
    const std::string isAFolder = temp.dir.path().toStdString();
    // Two different causes must give the same message: the folder to hold the file is missing, or
    // the target is itself a folder.
    for (const std::string& target : {inMissingFolder, isAFolder}) {
        TIniFile refused(target);
        try {
            refused.WriteString("A", "k", "1");
            ADD_FAILURE() << target;
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Message(), "Unable to write to " + target);
        }
    }
    // The refused write must not have put a file in the folder's place.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(isAFolder)).isDir());
}

TEST_F(IniFileTest, RelativePathIsReportedInFull)
{
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QString previous = QDir::currentPath();
    QDir::setCurrent(temp.dir.path());
    TIniFile relative("missing/rel.ini");
    try {
        relative.WriteString("A", "k", "1");
        ADD_FAILURE();
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + temp.Path("missing/rel.ini"));
    }
    QDir::setCurrent(previous);
}

TEST_F(IniFileTest, ReadOnlyFileRefusesTheWrite)
{
    // Permission bits do not hold root back, so the refusal could not be seen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes any file";
    WriteAll(path, "[A]\nk=1\n");
    // Only the file is read-only; its folder still allows a new file to be renamed over it. The
    // refusal therefore has to come from the file's own permissions.
    QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner);
    EXPECT_THROW(ini.WriteString("A", "k", "2"), EIniFileException);
    EXPECT_EQ(ReadAll(path), "[A]\nk=1\n");
}

// A child process may write at most 64 bytes to any file: the rewrite is cut short.
int WriteInLimitedChild(TIniFile& ini, const std::string& expectedMessage)
{
    // The limit applies to a whole process, so it is set in a child and the test program stays
    // free of it.
    pid_t child = fork();
    if (child == 0) {
        // By default this signal kills a process that passes the limit; once ignored, the write
        // reports an error that the code under test can handle.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            ini.WriteString("A", "long", std::string(200, 'x'));
        } catch (const EIniFileException& e) {
            // Leaving by _exit runs no destructors or exit handlers, so the child does not delete
            // the temporary folder the parent still needs. Code 0 means refused with the expected
            // message, 2 another message and 1 no refusal.
            _exit(e.Message() == expectedMessage ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal gives 100 plus its number, for example 111 for signal 11, which cannot be
    // mistaken for the child's own codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(IniFileTest, ShortWriteIsRefusedAndLeavesTheOldFile)
{
    const std::string old = "[A]\nk=1\n";
    WriteAll(path, old);
    // The old text has 8 bytes and the new one would have 214, well past the limit of 64, so the
    // write fails partway.
    EXPECT_EQ(WriteInLimitedChild(ini, "Unable to write to " + path), 0);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(temp.Entries(), QStringList{"test.ini"}); // no temporary file left behind
}

} // namespace
