/*
 * Exercises the application object's channels for errors, help and hints, mostly from inside a
 * running event loop. Exceptions raised in handlers must end up as text in OnShowException, which
 * the fixture points at its Shown list; with no such handler a message box appears instead. Help
 * needs SetHelpFile before HelpContext, and the viewer's scroll position shows which anchor was
 * reached. The object comes from Instance() and the fixture does not own it, so what one test
 * installs has to be taken off again in TearDown.
 */
#include "toolkit/SysUtilsUn.h"
#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/HelpViewerUn.h"
#include "tests/support/ModalHelper.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {
// Captures what the error display would show.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = TApplication::Instance();
        ASSERT_NE(App, nullptr);
        // The message arrives without an exception object, so tests compare plain text in the
        // order it was reported.
        App->OnShowException = [this](const std::string& m) { Shown.push_back(m); };
    }
    void TearDown() override
    {
        // The handlers capture the fixture or locals of a test body. Left installed, they would
        // refer to destroyed objects when the next error or hint came.
        App->OnShowException = nullptr;
        App->OnHint = nullptr;
        App->SetHelpFile(QString());
    }
    TApplication* App = nullptr;
    std::vector<std::string> Shown;
};
} // namespace

TEST_F(AppFixture, AnErrorLeavingATimerHandlerIsShownAndTheLoopGoesOn)
{
    bool later = false;
    // Nothing here catches the exception: it leaves the slot and enters the event loop that
    // WaitFor runs, unlike the Guarded handlers in the next test.
    QTimer::singleShot(0, [] { throw EListError("List index out of bounds (9)"); });
    // Due 5 ms later, this timer can only fire if the loop survived the throw.
    QTimer::singleShot(5, [&] { later = true; });
    ASSERT_TRUE(WaitFor([&] { return later; }));
    EXPECT_EQ(Shown, std::vector<std::string>{"List index out of bounds (9)"});
}

TEST_F(AppFixture, GuardedButtonAndShortcutHandlersShowTheirErrors)
{
    QWidget window;
    auto button = new QPushButton(QStringLiteral("Go"), &window);
    QObject::connect(button, &QPushButton::clicked, Guarded([] { throw Exception("Unable to write to /x"); }));
    auto action = new QAction(QStringLiteral("Act"), &window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    window.addAction(action);
    // A standard exception, where the button throws the toolkit's Exception: Guarded has to report
    // both kinds.
    QObject::connect(action, &QAction::triggered, Guarded([] { throw std::runtime_error("from an action"); }));
    window.show();
    // Qt matches a window's shortcuts only while that window is active, so Ctrl+K would be lost
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(Shown, (std::vector<std::string>{"Unable to write to /x", "from an action"}));
    // A second click adds a third message, so a throw does not disconnect the handler.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Shown.size(), 3u);
}

TEST_F(AppFixture, TheDefaultDisplayIsAnErrorBoxCaptionedWithTheTitle)
{
    App->OnShowException = nullptr;
    App->SetTitle(QStringLiteral("Dudeza Ludrim"));
    EXPECT_EQ(App->Title(), QStringLiteral("Dudeza Ludrim"));
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The answer must be arranged before ShowException, because the box runs its own modal loop
    // and the call returns only once OK is pressed.
    auto answered = WhenModal([&](QWidget* w) {
        auto box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    App->ShowException(Exception("Stream read error"));
    EXPECT_TRUE(*answered);
    EXPECT_EQ(text, QStringLiteral("Stream read error"));
    // Only the start is compared, so the caption may carry more after the title.
    EXPECT_TRUE(title.startsWith(QStringLiteral("Dudeza Ludrim")));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(AppFixture, HelpWithoutAFileDoesNothing)
{
    App->HelpContext(2);
    // Null means that no window was even built. GoogleTest runs tests in order of definition, and
    // this one stands before the test that opens help.
    EXPECT_EQ(App->HelpViewer(), nullptr);
}

TEST_F(AppFixture, HelpShowsTheDocumentAtTheContextAnchorInOneWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Help.hlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray html = "<html><body><a name=\"1\"></a><h1>Contents</h1>";
    // The filler makes the text far taller than the window, so the two anchors give clearly
    // different scroll positions.
    for (int i = 0; i < 200; ++i)
        html += "<p>filler line</p>";
    html += "<a name=\"2\"></a><h1>How to play</h1><p>Take a cell.</p></body></html>";
    file.write(html);
    file.close();

    App->SetHelpFile(path);
    App->HelpContext(2);
    THelpViewer* viewer = App->HelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->Browser()->toPlainText().contains(QStringLiteral("How to play")));
    QScrollBar* bar = viewer->Browser()->verticalScrollBar();
    // The second anchor stands far down the long document; the first at its top margin.
    ASSERT_TRUE(WaitFor([&] { return bar->value() > bar->maximum() / 2; }));

    // Hiding first shows that the next request brings back the same viewer object and moves it to
    // the other anchor.
    viewer->hide();
    App->HelpContext(1);
    EXPECT_EQ(App->HelpViewer(), viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(WaitFor([&] { return bar->value() < 20; }));
}

TEST_F(AppFixture, TheHintFollowsThePointer)
{
    QWidget window;
    auto button = new QPushButton(QStringLiteral("Go"), &window);
    button->setStatusTip(QStringLiteral("click to play a game"));
    std::vector<QString> hints;
    App->OnHint = [&](QObject* sender) {
        EXPECT_EQ(sender, App);
        hints.push_back(App->Hint());
    };
    window.show();
    // Enter and Leave are sent straight to the button, so the result does not depend on where the
    // real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(App->Hint(), QStringLiteral("click to play a game"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(App->Hint(), QString());
    // Exactly two calls are expected: one with the tip on entering and one with an empty text on
    // leaving.
    EXPECT_EQ(hints, (std::vector<QString>{QStringLiteral("click to play a game"), QString()}));
}
