/*
 * Checks how the preferences travel between memory and the settings file, and which folder that
 * file lives in. The fixture gives each test a folder of its own; a test plants raw text or sets
 * values, runs a load or save, and then compares values or the exact file contents. Fresh
 * preference objects are used for reading back, so that a value left in memory cannot pass for one
 * that was stored. The folder tests work on the marker file and the environment instead.
 */
#include "prefs/RelaySettingsUn.h"
#include "prefs/SettingsUn.h"
#include "tests/support/ini_testfiles.h"
#include "tests/support/RewriteCounter.h"
#include "toolkit/IniFileUn.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

using initest::ReadAll;
using initest::TempFolder;
using initest::WriteAll;

namespace {

// The order of the members matters: folder and file are computed from temp, which must be
// constructed before them.
class SettingsTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::string folder = temp.Folder();
    std::string file = temp.Path("Settings.dat");
    TLudrimGamePreferences prefs;

    void Load() { LoadSettings(prefs, folder); }
};

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndSavingCreatesAllEightKeys)
{
    Load();
    EXPECT_EQ(prefs.Player1Name(), "Player 1");
    EXPECT_EQ(prefs.Player2Name(), "Player 2");
    // Colour numbers hold blue in the high byte, then green, then red: 32768 is 0x008000, a green
    // of 128, and 16711680 is 0xFF0000, full blue.
    EXPECT_EQ(prefs.Player1Colour(), 32768);
    EXPECT_EQ(prefs.Player2Colour(), 16711680);
    EXPECT_FALSE(prefs.Player1IsComputer());
    EXPECT_TRUE(prefs.Player2IsComputer());
    EXPECT_TRUE(prefs.SaveScoreBoard());
    EXPECT_TRUE(prefs.SaveDetails());
    SaveSettings(prefs, folder);
    // The whole text is compared, so the order of the keys counts too. No level keys appear, since
    // both levels are still Classic.
    EXPECT_EQ(ReadAll(file), "[Details]\nPlayer1Name=Player 1\nPlayer2Name=Player 2\n"
                             "Player1Colour=32768\nPlayer2Colour=16711680\nPlayer1IsComputer=0\n"
                             "Player2IsComputer=1\nSaveScoreBoard=1\nSaveDetails=1\n");
}

TEST_F(SettingsTest, UnreadableValuesTakeTheirDefaultsAndEmptyNamesStayEmpty)
{
    // Section and key names are matched whatever their case, and 0x0000FF is read as hexadecimal
    // 255. Player1IsComputer=2 gives true although its default is false, while "no" is not a
    // number and leaves Player2IsComputer at its default, true. An empty name is a value; only the
    // missing Player2Name takes the default.
    WriteAll(file, "[details]\nplayer1colour=0x0000FF\nPlayer2Colour=abc\nPlayer1Name=\n"
                   "Player1IsComputer=2\nPlayer2IsComputer=no\nSaveDetails=-1\nSaveScoreBoard=0\n");
    Load();
    EXPECT_EQ(prefs.Player1Colour(), 255);
    EXPECT_EQ(prefs.Player2Colour(), 16711680);
    EXPECT_EQ(prefs.Player1Name(), "");
    EXPECT_EQ(prefs.Player2Name(), "Player 2");
    EXPECT_TRUE(prefs.Player1IsComputer());
    EXPECT_TRUE(prefs.Player2IsComputer());
    EXPECT_TRUE(prefs.SaveDetails());
    EXPECT_FALSE(prefs.SaveScoreBoard());
}

TEST_F(SettingsTest, SaveDetailsOffRewritesOnlyTheTwoSwitches)
{
    const std::string stored = "[Details]\nPlayer1Name=Ann\nPlayer2Name=Bob\nPlayer1Colour=1\n"
                               "Player2Colour=2\nPlayer1IsComputer=0\nPlayer2IsComputer=0\n"
                               "SaveScoreBoard=1\nSaveDetails=0\n";
    WriteAll(file, stored);
    Load();
    EXPECT_FALSE(prefs.Player2IsComputer());
    EXPECT_FALSE(prefs.SaveDetails());
    prefs.SetPlayer1Name("Changed");
    prefs.SetPlayer2IsComputer(true);
    prefs.SetSaveScoreBoard(false);
    SaveSettings(prefs, folder);
    std::string expected = stored;
    // "SaveScoreBoard=1" is 16 characters long, so exactly that entry is swapped. The changed name
    // and computer switch must not show up in the file.
    expected.replace(expected.find("SaveScoreBoard=1"), 16, "SaveScoreBoard=0");
    EXPECT_EQ(ReadAll(file), expected);
    // Loading into the same object replaces the unsaved "Changed" with the stored name.
    Load();
    EXPECT_EQ(prefs.Player1Name(), "Ann");
    EXPECT_FALSE(prefs.SaveDetails());
}

// Levels are kept only once one is other than Classic; a missing or unknown one reads as Classic.
TEST_F(SettingsTest, LevelsRoundTripAndMissingOrUnknownLevelsAreClassic)
{
    WriteAll(file, "[Details]\nPlayer1Level=Grandmaster\n");
    Load();
    EXPECT_EQ(prefs.Player1Level(), TLudrimLevel::Classic);
    EXPECT_EQ(prefs.Player2Level(), TLudrimLevel::Classic);
    // The order of the cases matters: the last one returns to Classic when the file already holds
    // Expert for player 1. Leaving Classic out of the file at that point would bring Expert back
    // on the next load.
    const struct {
        TLudrimLevel One, Two;
    } cases[] = {{TLudrimLevel::Strong, TLudrimLevel::Expert}, {TLudrimLevel::Expert, TLudrimLevel::Classic}, {TLudrimLevel::Classic, TLudrimLevel::Classic}};
    for (const auto& c : cases) {
        prefs.SetPlayer1Level(c.One);
        prefs.SetPlayer2Level(c.Two);
        SaveSettings(prefs, folder);
        TLudrimGamePreferences loaded;
        LoadSettings(loaded, folder);
        EXPECT_EQ(loaded.Player1Level(), c.One);
        EXPECT_EQ(loaded.Player2Level(), c.Two);
    }
    EXPECT_NE(ReadAll(file).find("Player1Level=Classic"), std::string::npos);
}

TEST_F(SettingsTest, NamesComeBackExactlyAsTyped)
{
    // Each name holds something that ini text could mangle: outer blanks, an equals sign, quotes,
    // brackets, the " v1 " that score board keys use as a separator, or nothing at all.
    for (const std::string name : {" Ann ", "A=B", "\"Bob\"", "[x]", "x v1 y", ""}) {
        prefs.SetPlayer1Name(name);
        prefs.SetPlayer2Name(name + "2");
        // As a signed 32-bit number this is -2147483643, so the minus sign has to survive the trip
        // through text.
        prefs.SetPlayer1Colour(static_cast<TColor>(0x80000005)); // a system colour, negative
        // With this switch off, a save would leave the names and colours out.
        prefs.SetSaveDetails(true);
        SaveSettings(prefs, folder);
        TLudrimGamePreferences loaded;
        LoadSettings(loaded, folder);
        EXPECT_EQ(loaded.Player1Name(), name);
        EXPECT_EQ(loaded.Player2Name(), name + "2");
        EXPECT_EQ(loaded.Player1Colour(), static_cast<TColor>(0x80000005));
    }
}

TEST_F(SettingsTest, RefusedWriteNamesTheSettingsFile)
{
    Load();
    // This folder is never created, so the write has to fail. The slash is needed because the file
    // name is appended directly.
    const std::string missing = temp.Path("gone") + "/";
    try {
        SaveSettings(prefs, missing);
        FAIL();
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + missing + "Settings.dat");
    }
}

// Guards against the end of a run rewriting the file once per key.
TEST_F(SettingsTest, SaveRewritesTheFileOnce)
{
    Load();
    testsupport::TRewriteCounter rewrites(folder);
    SaveSettings(prefs, folder);
    EXPECT_EQ(rewrites.Count("Settings.dat"), 1);
    prefs.SetSaveDetails(false);
    SaveSettings(prefs, folder);
    // The expected count is 1 again, not 2: Count is taken to tell the rewrites since the previous
    // call. This second save goes the shorter way, with the details switched off.
    EXPECT_EQ(rewrites.Count("Settings.dat"), 1);
}

TEST(ProgramFolder, TheBuildTreeIsAPortableCopy)
{
    ASSERT_TRUE(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/ludrim.portable"))
        << "the build puts the marker beside its executables";
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath().toStdString() + "/");
}

// An installed copy writes into the configuration folder even when its own folder is writable
// (a prefix such as ~/.local); only the marker keeps the files beside the executable.
TEST(ProgramFolder, ConfigurationFolderUnlessTheMarkerStandsBesideTheExecutable)
{
    TempFolder home;
    // A null result means the variable was not set, as opposed to set but empty; the restore below
    // relies on that difference.
    QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.Path("config").c_str());
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const std::string writableBin = home.Path("bin");
    QDir().mkpath(QString::fromStdString(writableBin));
    // Asked before the marker is written, so that the same writable folder is seen first as
    // installed and then as portable.
    const std::string installed = SettingsFolderFor(writableBin);
    const std::string missing = SettingsFolderFor(home.Path("no-such-folder"));
    WriteAll(writableBin + "/ludrim.portable", "");
    const std::string portable = SettingsFolderFor(writableBin);
    // The environment belongs to the whole process, so it is put back before the results are
    // checked.
    if (previous.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
    EXPECT_TRUE(config.startsWith(QString::fromStdString(home.Path("config"))));
    EXPECT_EQ(installed, config.toStdString() + "/");
    EXPECT_EQ(missing, config.toStdString() + "/");
    // The test does not create this folder itself; SettingsFolderFor has to.
    EXPECT_TRUE(QFileInfo(config).isDir());
    EXPECT_EQ(portable, writableBin + "/");
}

} // namespace

TEST_F(SettingsTest, TheRelayIsKeptBesideTheOtherKeysAndBadValuesTakeTheirDefaults)
{
    // Port under [Network] is a different setting from BrokerPort: the relay must not pick up
    // 5000, and saving the relay must leave it in place.
    WriteAll(file, "[Details]\nPlayer1Name=Ann\n[Network]\nPort=5000\nBrokerPassword=written in the clear once\n");
    const TLudrimRelayPrefs defaults = LoadRelayPrefs(folder);
    EXPECT_EQ(defaults.Host, "broker.hivemq.com");
    EXPECT_EQ(defaults.Port, 8883);
    EXPECT_TRUE(defaults.Tls);
    TLudrimRelayPrefs mine;
    mine.Host = "broker.invalid";
    mine.Port = 1883;
    mine.Tls = false;
    mine.User = "ann";
    SaveRelayPrefs(mine, folder);
    const TLudrimRelayPrefs read = LoadRelayPrefs(folder);
    EXPECT_EQ(read.Host, "broker.invalid");
    EXPECT_EQ(read.Port, 1883);
    EXPECT_FALSE(read.Tls);
    EXPECT_EQ(read.User, "ann");
    // A password is never kept in the file: one written there before is blanked.
    EXPECT_EQ(ReadAll(file).find("clear"), std::string::npos) << ReadAll(file);
    EXPECT_NE(ReadAll(file).find("Player1Name=Ann\n"), std::string::npos);
    EXPECT_EQ(LoadNetSettings(folder).Port, 5000);
    // A host with a blank in it and a port above 65535 are both refused. Cut down to 16 bits,
    // 70000 would have become 4464 instead of the default.
    WriteAll(file, "[Network]\nBrokerHost=a b\nBrokerPort=70000\n");
    const TLudrimRelayPrefs bad = LoadRelayPrefs(folder);
    EXPECT_EQ(bad.Host, "broker.hivemq.com");
    EXPECT_EQ(bad.Port, 8883);
}
