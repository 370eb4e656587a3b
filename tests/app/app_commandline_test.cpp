// The command line: --help and --version answer and end; a game file opens the game window.
#include "tests/app/app_fixture.h"

#include "app/CommandLineUn.h"
#include "toolkit/DateTimeUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QFile>
#include <QProcess>

namespace apptest {
namespace {

// Checks the command line at two levels. RunProgram starts the built executable as a child process
// and returns its exit code and both output streams, while ParseCommandLine is called directly in
// the test process. The GameFileArgument tests go one step further: they pass a path to
// OpenGameFile on a second set of windows, then compare that set with the fixture's own engine,
// which wrote the file or refused to load it.
struct TRun {
    int Code;
    QString Out;
    QString Err;
};

// noDisplay: as on a console, with no display and Qt's usual window system.
TRun RunProgram(const QStringList& arguments, bool noDisplay = false)
{
    QProcess program;
    // The test run may itself use another platform, so xcb is forced and both display variables
    // go. A QApplication cannot start like that, so the answer has to come before one is created.
    if (noDisplay) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        program.setProcessEnvironment(environment);
    }
    program.start(QCoreApplication::applicationDirPath() + "/ludrim", arguments);
    // False after 20 seconds or when the program could not start. The check does not return, so
    // the output is still read, and QProcess kills a child that is still running when it is
    // destroyed.
    EXPECT_TRUE(program.waitForFinished(20000)) << "the program ends by itself";
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplayAndMistakesWithTheUsage)
{
    const TRun version = RunProgram({"--version"}, true);
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Out, "ludrim 1.10\n");
    const TRun help = RunProgram({"--help"}, true);
    EXPECT_EQ(help.Code, 0);
    for (const char* part : {"--version", "--help", "game-file"})
        EXPECT_TRUE(help.Out.contains(part)) << part;
    for (const QStringList& wrong : {QStringList{"--no-such-option"}, QStringList{"a.lgf", "b.lgf"}}) {
        const TRun run = RunProgram(wrong);
        EXPECT_EQ(run.Code, 1) << wrong.join(' ').toStdString();
        EXPECT_TRUE(run.Err.contains("game-file")) << "the mistake comes with the usage";
    }
}

TEST(CommandLine, TheOnlyArgumentIsTheGameFile)
{
    EXPECT_EQ(ParseCommandLine({"ludrim", "saved game.lgf"}).GameFile, "saved game.lgf");
    EXPECT_FALSE(ParseCommandLine({"ludrim", "saved game.lgf"}).Exit);
    EXPECT_TRUE(ParseCommandLine({"ludrim"}).GameFile.isEmpty());
}

// The program as it starts with a file argument: fresh windows on their own data folder.
class GameFileArgument : public AppTest {
protected:
    // Separate from the fixture's Folder, so the two sets of windows do not share data files.
    QTemporaryDir StartFolder;

    std::unique_ptr<TApplicationWindows> Open(const QString& fileName)
    {
        Front->hide();
        auto windows = std::make_unique<TApplicationWindows>(StartFolder.path().toStdString() + "/");
        windows->GameWindow()->Engine()->SetComputerDelay(60000); // the position stays as loaded
        windows->OpenGameFile(fileName);
        return windows;
    }
};

TEST_F(GameFileArgument, AValidFileOpensTheGameWindowWithTheSavedGame)
{
    StartHumanGame();
    ASSERT_TRUE(HumanMove());
    const QString path = Folder.filePath("saved.lgf");
    Engine->SaveGame(path.toStdString());
    auto windows = Open(path);
    TLudrim* loaded = windows->GameWindow()->Engine();
    EXPECT_TRUE(windows->GameWindow()->isVisible());
    EXPECT_FALSE(windows->FrontScreen()->isVisible());
    EXPECT_TRUE(loaded->IsPlaying());
    // 5 is StartHumanGame's default size. A new game in fresh windows has side 10, as the next
    // test shows, so 5 must come from the file.
    EXPECT_EQ(loaded->BoardSide(), 5);
    EXPECT_EQ(loaded->MarkerCol(), Engine->MarkerCol());
    EXPECT_EQ(loaded->MarkerRow(), Engine->MarkerRow());
    EXPECT_EQ(loaded->PlayerScore(0), Engine->PlayerScore(0));
    EXPECT_EQ(windows->GameWindow()->StatusText(),
              "Game loaded. Saved on " + FormatLongDate(loaded->LastSaved()));
}

TEST_F(GameFileArgument, ADamagedFileShowsTheLoadsErrorThenANewGame)
{
    const QString path = Folder.filePath("damaged.lgf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is explicit because the data holds zero bytes, where a plain write would stop
    // after 2. The 12 bytes are 11 characters and the literal's closing zero.
    file.write("S\x07\0\0\0LUDRIX", 12);
    file.close();
    std::string expected;
    try {
        Engine->LoadGame(path.toStdString());
    } catch (const std::exception& e) {
        expected = e.what();
    }
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> shown;
    // The hook refers to the local list, so it must be cleared before the test returns.
    TApplication::Instance()->OnShowException = [&shown](const std::string& m) { shown.push_back(m); };
    auto windows = Open(path);
    TApplication::Instance()->OnShowException = nullptr;
    EXPECT_EQ(shown, std::vector<std::string>{expected});
    EXPECT_TRUE(windows->GameWindow()->isVisible());
    EXPECT_TRUE(windows->GameWindow()->Engine()->IsPlaying()) << "a new game instead";
    EXPECT_EQ(windows->GameWindow()->Engine()->BoardSide(), 10);
}

} // namespace
} // namespace apptest
