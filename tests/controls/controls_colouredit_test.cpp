/*
 * Checks how an edit field chooses its background and font from focus, read-only state and typing.
 * The fixture shows two edits in an active window; the second is there to take the focus away from
 * the first. Color() gives the colour in force, while ShownBackground() reads a painted pixel, so
 * a value that is stored but not drawn would be noticed. The order of setter calls matters, since
 * writing the read-only colour does not by itself change the colour in force.
 */
#include "controls/ColourEditUn.h"
#include "toolkit/gui/GraphicsUn.h"
#include "tests/support/ModalHelper.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {
// Two edits in a shown, active window, set up as the preferences window sets up its name fields.
class ColourEditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.resize(300, 100);
        // The window is the Qt parent and deletes both edits, so the fixture keeps plain pointers.
        Edit = new TColourEdit(&Window);
        Edit->setGeometry(10, 10, 137, 21);
        Edit->SetActiveColour(clInfoBk);
        Edit->SetInactiveColour(clWindow);
        // Active and read-only colours are equal here, so a test that must tell them apart sets
        // the read-only one to clRed.
        Edit->SetReadOnlyColour(clInfoBk);
        Other = new TColourEdit(&Window);
        Other->setGeometry(10, 50, 137, 21);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Focus(Other); // the window gives the first edit the focus
    }
    // Focus may arrive only after events have run, hence the wait. A failed ASSERT leaves just
    // this helper; the calling test goes on.
    void Focus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(WaitFor([w] { return w->hasFocus(); }));
    }
    // Samples six pixels in from the right edge at half height, x 131 and y 10 in a 137 by 21
    // edit, clear of the frame and of short text at the left.
    QRgb ShownBackground() const { return Edit->grab().toImage().pixel(Edit->width() - 6, Edit->height() / 2); }

    QWidget Window;
    TColourEdit* Edit = nullptr;
    TColourEdit* Other = nullptr;
};
} // namespace

TEST(ColourEdit, ANewEditShowsTheInactiveCaptionTextColour)
{
    TColourEdit edit;
    EXPECT_EQ(edit.Color(), clInactiveCaptionText);
    EXPECT_EQ(edit.ActiveColour(), clWindow);
    EXPECT_EQ(edit.InactiveColour(), clInactiveCaptionText);
    EXPECT_EQ(edit.ReadOnlyColour(), clInfoBk);
    EXPECT_FALSE(edit.ReadOnly());
    EXPECT_FALSE(edit.HasFocus());
}

TEST_F(ColourEditFixture, TheColourFollowsTheFocus)
{
    EXPECT_EQ(Edit->Color(), clWindow);
    Focus(Edit);
    EXPECT_EQ(Edit->Color(), clInfoBk);
    EXPECT_EQ(ShownBackground(), ToQColor(clInfoBk).rgb());
    Focus(Other);
    EXPECT_EQ(Edit->Color(), clWindow);
    EXPECT_EQ(ShownBackground(), ToQColor(clWindow).rgb());
}

TEST_F(ColourEditFixture, ReadOnlyShowsItsColourAndTypingStaysPlain)
{
    // Set before SetReadOnly, so that switching to read-only applies red at once.
    Edit->SetReadOnlyColour(clRed);
    Edit->SetReadOnly(true);
    EXPECT_EQ(Edit->Color(), clRed);
    Focus(Edit);
    EXPECT_EQ(Edit->Color(), clRed);
    EXPECT_EQ(ShownBackground(), qRgb(255, 0, 0));
    QTest::keyClicks(Edit, QStringLiteral("ab"));
    EXPECT_EQ(Edit->text(), QString());
    EXPECT_FALSE(Edit->font().bold());
}

TEST_F(ColourEditFixture, ReadOnlyColourWrittenAloneWaitsForTheNextRepaint)
{
    Edit->SetReadOnly(true);
    // The edit is already read-only, so this only stores red; clInfoBk stays in force until
    // Repaint() picks the colour again.
    Edit->SetReadOnlyColour(clRed);
    EXPECT_EQ(Edit->Color(), clInfoBk);
    Edit->Repaint();
    EXPECT_EQ(Edit->Color(), clRed);
}

// A read-only edit keeps its focus flag on exit, so writable again it shows the active colour.
TEST_F(ColourEditFixture, LosingFocusWhileReadOnlyKeepsTheFocusFlag)
{
    Focus(Edit);
    Edit->SetReadOnly(true);
    Focus(Other);
    // HasFocus() is the edit's own flag. Qt's hasFocus() is already false here, as Focus(Other)
    // waited for the other edit to get the focus.
    EXPECT_TRUE(Edit->HasFocus());
    Edit->SetReadOnly(false);
    EXPECT_EQ(Edit->Color(), clInfoBk);
    // Entering and leaving once more while writable clears the flag, and the inactive colour
    // returns.
    Focus(Edit);
    Focus(Other);
    EXPECT_EQ(Edit->Color(), clWindow);
}

TEST_F(ColourEditFixture, TypingMakesTheTextBold)
{
    Focus(Edit);
    // Text set from code does not count as typing, and neither does the End key, which only moves
    // the cursor. The font turns bold with the first typed character.
    Edit->setText(QStringLiteral("Ann"));
    EXPECT_FALSE(Edit->font().bold());
    QTest::keyClick(Edit, Qt::Key_End);
    EXPECT_FALSE(Edit->font().bold());
    QTest::keyClicks(Edit, QStringLiteral("e"));
    EXPECT_EQ(Edit->text(), QStringLiteral("Anne"));
    EXPECT_TRUE(Edit->font().bold());
    EXPECT_FALSE(Edit->font().italic());
}

TEST_F(ColourEditFixture, ASwallowingKeyPressHandlerLeavesTextAndFontPlain)
{
    int calls = 0;
    Edit->OnKeyPress = [&](QObject* sender, QChar& key) {
        EXPECT_EQ(sender, Edit);
        ++calls;
        // A null character tells the edit to drop the key. The handler is still called for each of
        // the three keys.
        key = QChar();
    };
    Focus(Edit);
    QTest::keyClicks(Edit, QStringLiteral("abc"));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Edit->text(), QString());
    EXPECT_FALSE(Edit->font().bold());
}

TEST_F(ColourEditFixture, AKeyPressHandlerMayChangeTheCharacter)
{
    // The character is passed by reference, so what the handler writes is what gets inserted.
    Edit->OnKeyPress = [](QObject*, QChar& key) { key = key.toUpper(); };
    Focus(Edit);
    QTest::keyClicks(Edit, QStringLiteral("ab"));
    EXPECT_EQ(Edit->text(), QStringLiteral("AB"));
}

TEST_F(ColourEditFixture, ModifiedSetsTheStyleButNotTheColour)
{
    Edit->SetModified(true);
    EXPECT_TRUE(Edit->Modified());
    EXPECT_TRUE(Edit->font().bold());
    EXPECT_EQ(Edit->Color(), clWindow);
    Edit->SetModified(false);
    EXPECT_FALSE(Edit->font().bold());
    EXPECT_EQ(Edit->Color(), clWindow);

    Edit->SetReadOnly(true);
    // The modified flag is stored even while read-only, but the bold style is held back.
    Edit->SetModified(true);
    EXPECT_TRUE(Edit->Modified());
    EXPECT_FALSE(Edit->font().bold());
}

TEST_F(ColourEditFixture, EnterAndExitEventsFire)
{
    std::vector<std::string> seen;
    Edit->OnEnter = [&](QObject* s) { seen.push_back(s == Edit ? "enter" : "?"); };
    Edit->OnExit = [&](QObject* s) { seen.push_back(s == Edit ? "exit" : "?"); };
    // SetUp left the focus on the other edit, so this is a real entry and fires OnEnter.
    Focus(Edit);
    Focus(Other);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"}));
}
