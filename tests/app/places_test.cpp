// Every window opens at its place, reached the way a player reaches it, and lies whole on the
// screen: the front screen, the game window, the score board, the confirmation and error boxes
// and the help window in the middle of the desktop; the size dialog on the front screen; the
// About box on the front screen's place; the preferences on the game window's place, also
// while that window is hidden; the file dialogs on the game window.
#include "tests/app/app_fixture.h"

#include "app/frmAboutUn.h"
#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/HelpViewerUn.h"
#include "toolkit/gui/PlacementUn.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include <cstdlib>

namespace apptest {
namespace {

QRect Desktop()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Twice the middle, so that odd sizes need no rounding.
QPoint DoubleCentre(const QRect& r)
{
    return {2 * r.left() + r.width(), 2 * r.top() + r.height()};
}

// The window's frame stands in the middle of around (to half a pixel) and whole on the screen.
::testing::AssertionResult CentredOn(const QRect& frame, const QRect& around)
{
    const QPoint off = DoubleCentre(frame) - DoubleCentre(around);
    if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1)
        return ::testing::AssertionFailure() << "frame " << frame.x() << "," << frame.y() << " " << frame.width()
                                             << "x" << frame.height() << " is off the middle of " << around.x()
                                             << "," << around.y() << " " << around.width() << "x" << around.height();
    if (!Desktop().contains(frame))
        return ::testing::AssertionFailure() << "frame leaves the screen";
    return ::testing::AssertionSuccess();
}

class PlacesTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        const QByteArray screen = qgetenv("LUDRIM_TEST_SCREEN");
        const QSize size = QGuiApplication::primaryScreen()->size();
        if (!screen.isEmpty()) {
            ASSERT_EQ(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), QString::fromLatin1(screen))
                << "the screen of this run";
        }
    }

    // Opens what open() brings up modally and returns the frame it had while open; the box is
    // then closed as the close box closes it (No to a question).
    QRect FrameOfModal(const std::function<void()>& open)
    {
        QRect frame;
        auto seen = WhenModal([&frame](QWidget* w) {
            frame = w->frameGeometry();
            w->close();
        });
        open();
        EXPECT_TRUE(*seen);
        return frame;
    }

    // A game that has ended by resignation, so that the preferences are open to the player.
    void FinishAGame()
    {
        StartHumanGame();
        ASSERT_TRUE(HumanMove());
        auto yes = AnswerMessageBox(QStringLiteral("Yes"));
        Press(Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(*yes);
        ASSERT_FALSE(Engine->IsPlaying());
    }
};

TEST_F(PlacesTest, FrontScreenOnTheDesktopAndTheSizeDialogOnTheFrontScreen)
{
    EXPECT_TRUE(CentredOn(Front->frameGeometry(), Desktop()));
    Front->move(Desktop().topLeft() + QPoint(30, 40)); // the player moves it
    const QRect dialog = FrameOfModal([this] { ExecuteAction(FrontAction("actPlay")); });
    EXPECT_TRUE(CentredOn(dialog, Front->frameGeometry()));
}

TEST_F(PlacesTest, GameWindowAndWhatItOpens)
{
    const QRect front = Front->frameGeometry();
    StartHumanGame();
    EXPECT_TRUE(CentredOn(Game->frameGeometry(), Desktop()));
    Game->move(Desktop().topLeft() + QPoint(200, 150)); // the player moves it

    EXPECT_TRUE(CentredOn(FrameOfModal([this] { ExecuteAction(Act("actAbout")); }), front))
        << "About: on the front screen's place";
    Press(Qt::Key_F3);
    EXPECT_EQ(ScoreBoardShown, 1);
    EXPECT_TRUE(CentredOn(Windows->GameBoard()->frameGeometry(), Desktop())) << "score board";
    EXPECT_TRUE(CentredOn(FrameOfModal([this] { ExecuteAction(Act("actSaveGame")); }), Game->frameGeometry()))
        << "file dialog: on the game window";

    ASSERT_TRUE(HumanMove());
    EXPECT_TRUE(CentredOn(FrameOfModal([this] { Press(Qt::Key_R, Qt::ControlModifier); }), Desktop()))
        << "confirmation box";

    ExecuteAction(Act("actContents"));
    THelpViewer* help = TApplication::Instance()->HelpViewer();
    ASSERT_TRUE(help && help->isVisible());
    EXPECT_TRUE(CentredOn(help->frameGeometry(), Desktop())) << "help window";
    help->close();
}

TEST_F(PlacesTest, ErrorBoxOnTheDesktop)
{
    StartHumanGame();
    const QString path = Folder.filePath(QStringLiteral("broken.lgf"));
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a game");
    broken.close();
    QRect error;
    auto chosen = WhenModal([this, path, &error](QWidget* w) {
        auto dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        WhenModal([&error](QWidget* box) {
            if (qobject_cast<QMessageBox*>(box))
                error = box->frameGeometry();
            box->close();
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(*chosen);
    ASSERT_FALSE(error.isNull()) << "the error box opened";
    EXPECT_TRUE(CentredOn(error, Desktop()));
}

// The preferences open on the game window's place by every way there is to them.
TEST_F(PlacesTest, PreferencesOnTheGameWindowFromEveryPath)
{
    // Before any game: the game window has never been shown, and its place is the desktop's middle.
    QRect prefs = FrameOfModal([this] { ExecuteAction(FrontAction("actPreferences")); });
    EXPECT_TRUE(CentredOn(Game->frameGeometry(), Desktop()));
    EXPECT_TRUE(CentredOn(prefs, Game->frameGeometry())) << "front screen, game window never shown";

    FinishAGame();
    Game->move(Desktop().topLeft() + QPoint(40, 50)); // the player moves it
    prefs = FrameOfModal([this] { Press(Qt::Key_F2); });
    EXPECT_TRUE(CentredOn(prefs, Game->frameGeometry())) << "F2";

    ScoreBoardWatch.stop(); // this time the score board stays open for its own button
    auto board = WhenModal([&prefs](QWidget* w) {
        auto scoreBoard = qobject_cast<TfrmGameBoard*>(w);
        ASSERT_TRUE(scoreBoard);
        auto seen = WhenModal([&prefs](QWidget* p) {
            prefs = p->frameGeometry();
            p->close();
        });
        scoreBoard->btnPreferences->click(); // the preferences open on top of the score board
        EXPECT_TRUE(*seen);
        scoreBoard->close();
    });
    prefs = QRect();
    ExecuteAction(Act("actGameBoard")); // the Game Board menu item
    EXPECT_TRUE(*board);
    EXPECT_TRUE(CentredOn(prefs, Game->frameGeometry())) << "score board's Preferences";

    const QRect gameWindow = Game->frameGeometry();
    Game->close(); // no game in progress: no question
    ASSERT_TRUE(Front->isVisible());
    prefs = FrameOfModal([this] { ExecuteAction(FrontAction("actPreferences")); });
    EXPECT_TRUE(CentredOn(prefs, gameWindow)) << "front screen, game window hidden";
}

TEST_F(PlacesTest, AWindowCentredOnAnOwnerNearTheEdgeStaysOnTheScreen)
{
    FinishAGame();
    const QRect desktop = Desktop();
    Game->move(desktop.right() - 150, desktop.bottom() - 100); // mostly off the screen
    const QRect prefs = FrameOfModal([this] { Press(Qt::Key_F2); });
    EXPECT_TRUE(desktop.contains(prefs));
    EXPECT_EQ(prefs.right(), desktop.right());
    EXPECT_EQ(prefs.bottom(), desktop.bottom());
}

TEST(CentredFrame, StaysInsideTheArea)
{
    const QRect area(0, 0, 1024, 768);
    const struct {
        QRect Around;
        QSize Frame;
        QRect Expected;
    } cases[] = {
        {area, {457, 345}, {283, 211, 457, 345}},                  // the middle of the screen
        {{100, 100, 21, 11}, {10, 10}, {105, 100, 10, 10}},        // odd room: half a pixel up-left
        {{-200, -100, 100, 100}, {300, 200}, {0, 0, 300, 200}},    // owner off the top-left
        {{1000, 700, 100, 100}, {300, 200}, {724, 568, 300, 200}}, // owner off the bottom-right
        {area, {1200, 900}, {0, 0, 1200, 900}},                    // larger than the screen: its top-left
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentredFrame(c.Frame, c.Around, area), c.Expected);
}

} // namespace
} // namespace apptest
