// The program's start, the front screen, the size dialog and the way between front screen and
// game window.
#include "tests/app/app_fixture.h"

#include "app/frmAboutUn.h"
#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/HelpViewerUn.h"
#include "toolkit/gui/ShellUn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace apptest {
namespace {

// Drives the front screen through the fixture: Play and its size dialog, the help lookup, the web
// links, and leaving the program while a game still runs in the hidden window. Modal boxes block
// the call that opens them, so an answer or a TModalSpy is set up before the action that might
// bring one. The help tests point the desktop's data folders at a temporary folder before the
// windows are created, and several tests rely on a game without moves surviving the close of its
// window.
TEST_F(AppTest, StartsOnTheFrontScreenWithTheGameWindowHidden)
{
    EXPECT_TRUE(Front->isVisible());
    EXPECT_FALSE(Game->isVisible());
    EXPECT_EQ(Front->windowTitle(), "About Ludrim");
    EXPECT_EQ(Game->windowTitle(), "Ludrim");
    EXPECT_EQ(Front->SelectedSize(), lgs10x10);
    EXPECT_FALSE(Engine->IsPlaying());
    EXPECT_EQ(Text("txtScore1"), "000");
    EXPECT_EQ(Text("txtLastCellValue"), "???");
}

TEST_F(AppTest, PlayOffersTheLastSizeAcceptedAndCancelChangesNothing)
{
    // Play returns the index the dialog offered, and a negative item cancels it. In this file's
    // cases the index is the board side less 5: 5 is 10 x 10, 2 is 7 x 7 and 3 is 8 x 8.
    EXPECT_EQ(Play(-1), 5) << "the first Play offers 10 x 10";
    EXPECT_TRUE(Front->isVisible());
    EXPECT_FALSE(Game->isVisible());
    EXPECT_EQ(Front->SelectedSize(), lgs10x10);

    // Still 5, because the Cancel before it stored nothing. OK on index 2 is what changes the next
    // offer.
    EXPECT_EQ(Play(2), 5);
    EXPECT_TRUE(Game->isVisible());
    EXPECT_FALSE(Front->isVisible()) << "exactly one of the two is visible";
    EXPECT_EQ(Game->windowTitle(), "Ludrim [7 x 7]");
    EXPECT_EQ(Engine->BoardSide(), 7);

    Game->close(); // no move yet: no question
    EXPECT_TRUE(Front->isVisible());
    EXPECT_FALSE(Game->isVisible());
    EXPECT_EQ(Play(-1), 2) << "after OK on 7 x 7 the next Play offers 7 x 7";
    EXPECT_EQ(Play(-1), 2) << "a Cancel keeps the last size accepted";
    EXPECT_FALSE(Game->isVisible());
}

TEST_F(AppTest, EachPlayMakesAFreshSizeDialogAndReleasesIt)
{
    Play(-1);
    Play(-1);
    // Objects released with deleteLater go only when their deferred delete event is handled. The
    // test body is not run by an event loop that would do so, so the events are sent by hand
    // before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The one made at program start stays; the two of the Plays are gone.
    EXPECT_EQ(Front->findChildren<TfrmSelectGameSize*>().size(), 1);
}

TEST_F(AppTest, SecondPlayDuringAGameWithoutMovesLetsTheEngineAsk)
{
    StartHumanGame(lgs5x5);
    // No move was made, so closing asks nothing and the 5 x 5 game stays alive behind the front
    // screen. That running game is what makes the next Play bring a question.
    Game->close();
    QString question;
    std::shared_ptr<bool> asked;
    // The answer is armed just before OK is clicked, since the question opens inside that click
    // and would block it.
    Play(3, [&] { asked = AnswerMessageBox("Yes", &question); });
    // Null when the size dialog never reached OK, so this check must precede the dereference.
    ASSERT_TRUE(asked);
    EXPECT_TRUE(*asked);
    EXPECT_EQ(question, "Are you sure you wish to change the size of the game - This will reset your game!");
    EXPECT_EQ(Engine->BoardSide(), 8);
    EXPECT_TRUE(Engine->IsPlaying());
    EXPECT_TRUE(Game->isVisible());
}

TEST_F(AppTest, HelpFileBesideTheExecutableEnablesHowToPlay)
{
    const QString expected = QDir(QCoreApplication::applicationDirPath()).filePath("Help.hlp");
    ASSERT_TRUE(QFileInfo::exists(expected)) << "the build copies Help.hlp beside the executables";
    EXPECT_TRUE(Front->HelpAvailable());
    EXPECT_TRUE(FrontAction("actHowToPlay")->isEnabled());
    EXPECT_EQ(TApplication::Instance()->HelpFile(), expected);

    ExecuteAction(FrontAction("actHowToPlay"));
    ASSERT_NE(TApplication::Instance()->HelpViewer(), nullptr);
    EXPECT_TRUE(TApplication::Instance()->HelpViewer()->isVisible());
}

TEST_F(AppTest, HelpFileIsLookedForBesideTheExecutableNotInTheWorkingFolder)
{
    QTemporaryDir elsewhere;
    QFile stray(QDir(elsewhere.path()).filePath("Help.hlp"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    const QString start = QDir::currentPath();
    // The working folder belongs to the whole process. It is changed only while the front screen
    // is constructed and restored before the checks, so later tests and the removal of the
    // temporary folder are unaffected.
    QDir::setCurrent(elsewhere.path());
    TfrmSplash front;
    QDir::setCurrent(start);
    EXPECT_TRUE(front.HelpAvailable());
    EXPECT_EQ(TApplication::Instance()->HelpFile(),
              QDir(QCoreApplication::applicationDirPath()).filePath("Help.hlp"));
}

// The data folders of the desktop, pointed at a temporary folder for one test.
class HelpPlaces : public AppTest {
protected:
    QTemporaryDir Root;
    // Both values are read when the test object is constructed, which is before SetUp replaces
    // them.
    QByteArray SavedHome = qgetenv("XDG_DATA_HOME");
    QByteArray SavedDirs = qgetenv("XDG_DATA_DIRS");

    void SetUp() override
    {
        // Set before the base SetUp, because creating the windows already looks for the help file.
        qputenv("XDG_DATA_HOME", Root.filePath("home-data").toUtf8());
        qputenv("XDG_DATA_DIRS", Root.filePath("system-data").toUtf8());
        AppTest::SetUp();
    }
    void TearDown() override
    {
        AppTest::TearDown();
        // A variable that was unset comes back as an empty one, which the desktop's rules for
        // these folders treat alike.
        qputenv("XDG_DATA_HOME", SavedHome);
        qputenv("XDG_DATA_DIRS", SavedDirs);
    }
    QString Put(const QString& relative)
    {
        const QString path = Root.filePath(relative);
        // Opening a file for writing does not create its folders, so they are made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body><a name=\"2\">How to play</a></body></html>");
        return path;
    }
};

TEST_F(HelpPlaces, HelpIsFoundBesideTheProgramInItsDataFoldersOrCompiledIn)
{
    // Files are added from the weakest place to the strongest and none is removed. Each new result
    // therefore shows that the latest place outranks all those before it.
    const QString bin = Root.filePath("prefix/bin");
    QDir().mkpath(bin);
    EXPECT_EQ(LocateHelpFile(bin), kHelpResource) << "nothing on disk: the compiled-in copy";
    const QString system = Put("system-data/ludrim/Help.hlp");
    EXPECT_EQ(LocateHelpFile(bin), system);
    const QString home = Put("home-data/ludrim/Help.hlp");
    EXPECT_EQ(LocateHelpFile(bin), home) << "the user's data folder comes before the system's";
    // Reached from the program's folder: prefix/bin leads to prefix/share/ludrim.
    const QString installed = Put("prefix/share/ludrim/Help.hlp");
    EXPECT_EQ(LocateHelpFile(bin), installed) << "the program's own installation comes first";
    const QString beside = Put("prefix/bin/Help.hlp");
    EXPECT_EQ(LocateHelpFile(bin), beside) << "a copy beside the program wins";
    // The help in the program's language wherever it stands, the English file as the fallback.
    EXPECT_EQ(LocateHelpFile(bin, kHelpResource, "de"), ":/help/Help_de.hlp") << "compiled in";
    EXPECT_EQ(LocateHelpFile(bin, kHelpResource, "pt"), beside) << "no help in that language";
    const QString german = Put("system-data/ludrim/Help_de.hlp");
    // Language counts before place: the German file in the system folder, the weakest place on
    // disk, is chosen over the English one beside the program.
    EXPECT_EQ(LocateHelpFile(bin, kHelpResource, "de"), german);
    EXPECT_EQ(LocateHelpFile(bin, kHelpResource, "fr"), ":/help/Help_fr.hlp");
    EXPECT_EQ(LocateHelpFile(bin, kHelpResource, ""), beside);
}

TEST_F(HelpPlaces, TheCompiledInHelpOpensAtHowToPlay)
{
    QTemporaryDir empty;
    // Neither this folder nor the redirected data folders hold a help file, so only the
    // compiled-in copy is left.
    Front->CheckHelpFileIn(empty.path());
    ASSERT_TRUE(Front->HelpAvailable());
    ExecuteAction(FrontAction("actHowToPlay"));
    THelpViewer* viewer = TApplication::Instance()->HelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->Browser()->toPlainText().contains("Ludrim"));
}

TEST_F(HelpPlaces, MissingHelpIsSaidByHowToPlayAndKeepsTheOtherHelpCommandsSilent)
{
    QTemporaryDir empty;
    // The help file name lives in the application object and was set when the windows were
    // created, so it is cleared before the new lookup.
    TApplication::Instance()->SetHelpFile(QString());
    // The second argument replaces the compiled-in copy as the last resort, so the lookup finds
    // nothing at all.
    Front->CheckHelpFileIn(empty.path(), QString());
    EXPECT_FALSE(Front->HelpAvailable());
    // The command stays enabled without help because it is the one that tells the user which file
    // is missing.
    EXPECT_TRUE(FrontAction("actHowToPlay")->isEnabled());
    EXPECT_TRUE(TApplication::Instance()->HelpFile().isEmpty());
    QString text;
    auto answered = AnswerMessageBox("OK", &text);
    ExecuteAction(FrontAction("actHowToPlay"));
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(text.contains("Help.hlp")) << text.toStdString();
    ExecuteAction(Act("actContents"));
    EXPECT_EQ(TApplication::Instance()->HelpViewer(), nullptr) << "no help file: help shows nothing";
}

TEST_F(AppTest, LogoAddressAndCopyrightOpenTheSameWebPage)
{
    std::vector<std::string> opened;
    SetShellOpenHook([&opened](const std::string& document, const std::string& parameters) {
        opened.push_back(document + "|" + parameters);
        return 2; // a failure: shows nothing
    });
    const QPoint middle(20, 7);
    QTest::mouseDClick(Front->findChild<QLabel*>("imgLogo"), Qt::LeftButton, {}, middle);
    QTest::mouseClick(Front->findChild<QLabel*>("Label2"), Qt::LeftButton, {}, middle);
    QTest::mouseClick(Front->findChild<QLabel*>("lblCopyright"), Qt::LeftButton, {}, middle);
    // The hook refers to the local list, so it is removed before the list goes out of scope.
    SetShellOpenHook(nullptr);

    const std::string page = TfrmSplash::WebPage().toStdString() + "|";
    // Three equal entries, each ending in the separator because no parameters are passed. A
    // missing or an extra opening would fail the comparison too.
    EXPECT_EQ(opened, std::vector<std::string>(3, page));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Front->isVisible());
    EXPECT_EQ(Front->findChild<QLabel*>("imgLogo")->toolTip(),
              "double-click to visit our web site: " + TfrmSplash::WebPageWithoutScheme());
    EXPECT_FALSE(TfrmSplash::WebPageWithoutScheme().contains("://"));
}

TEST_F(AppTest, FrontPreferencesDoNothingWhileTheHiddenGameRuns)
{
    StartHumanGame();
    Game->close(); // before the first move: the game keeps running in the hidden window
    ASSERT_TRUE(Engine->IsPlaying());
    EXPECT_FALSE(Game->PreferencesAction()->isEnabled());
    // Should a dialog open, the spy closes it, so the test fails on Seen instead of hanging inside
    // the action.
    TModalSpy shown;
    ExecuteAction(FrontAction("actPreferences"));
    EXPECT_FALSE(shown.Seen) << "the preferences dialog must not open";
    EXPECT_TRUE(Front->isVisible());
}

TEST_F(AppTest, ExitEndsTheProgramAtOnceEvenWithARunningGame)
{
    StartHumanGame();
    Game->close(); // before the first move: the game keeps running in the hidden window
    ASSERT_TRUE(Engine->IsPlaying());
    QSignalSpy closed(Front, &TfrmSplash::closed);
    TModalSpy asked;
    ExecuteAction(FrontAction("actExit"));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Front->isVisible());
    EXPECT_FALSE(asked.Seen) << "nothing is asked";
    EXPECT_TRUE(Results.empty()) << "the running game is not ended or recorded";
    // Destroys the windows here, with the game still running, so that this is part of what the
    // test covers. The reset in TearDown then has nothing left to do.
    Windows.reset();
}

// Regression: the program may end while a move is still flashing in the hidden game window.
TEST_F(AppTest, ClosingTheFrontScreenDuringAFlashCrashesNothing)
{
    // Long enough for the 1 ms poll below to fire during a flash, which the fixture's 1 ms flash
    // would leave to chance.
    Engine->SetFlashInterval(20);
    // The computers wait until the game window is closed: a move made while the window comes up
    // would turn the close into the resign question, and nobody here answers it.
    Engine->SetComputerDelay(60000);
    SetPlayers(true, true);
    StartHumanGame();
    ASSERT_EQ(Engine->TotalMovesMade(), 0);
    Game->close(); // no move yet: no question, the computers play on behind the front screen
    // Only now may the computers move, with the game window already closed.
    Engine->SetComputerDelay(1);
    QSignalSpy closed(Front, &TfrmSplash::closed);
    bool closedDuringFlash = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The poll fires from the event loop that runs during the flash. The test on the signal
        // count keeps it from closing the front screen twice.
        if (Engine->MoveRunning() && closed.isEmpty()) {
            closedDuringFlash = true;
            Front->close();
        }
    });
    poll.start(1);
    ASSERT_TRUE(WaitFor([&] { return !closed.isEmpty(); }));
    poll.stop();
    EXPECT_TRUE(closedDuringFlash);
    // The move under way is left to finish before the windows and their engine are destroyed.
    EXPECT_TRUE(WaitFor([this] { return !Engine->MoveRunning(); }));
    Windows.reset();
}

TEST(AboutBox, ShowsNameVersionAndCloses)
{
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(240, 160));
    EXPECT_EQ(about.findChild<QLabel*>("Label1")->text(), "Dudeza Ludrim");
    EXPECT_EQ(about.findChild<QLabel*>("Label2")->text(), "v1.10");
    // Armed first, because exec returns only once the box is closed. The button must end it with
    // Accepted, which a plain close would not give.
    auto closed = WhenModal([](QWidget* w) { w->findChild<QPushButton*>("Button1")->click(); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_TRUE(*closed);
}

} // namespace
} // namespace apptest
