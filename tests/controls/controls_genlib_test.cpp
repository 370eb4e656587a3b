/*
 * Tests opening documents through the shell and asking the user to confirm. OpenDocument is run
 * against a hook that returns a chosen code, to check how codes become error texts.
 * DesktopShellOpen takes the opener as an argument, so a fake can record the URL it is handed and
 * say whether the desktop accepted it. ConfirmAction is run with real message boxes, whose answers
 * must be arranged before the call because it blocks until the box closes.
 */
#include "controls/GenLibUn.h"
#include "toolkit/gui/ShellUn.h"
#include "tests/support/ModalHelper.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {
// Routes the shell's open to a fixed code for the length of a test.
class ShellHook : public ::testing::Test {
protected:
    void Answer(int code)
    {
        // Setting the hook again replaces the former one, so a test can call Answer repeatedly.
        // The lambda holds this, which is why TearDown has to remove it before the fixture goes.
        SetShellOpenHook([this, code](const std::string& doc, const std::string& params) {
            FDocument = doc;
            FParameters = params;
            return code;
        });
    }
    void TearDown() override { SetShellOpenHook(nullptr); }
    std::string FDocument, FParameters;
};
} // namespace

TEST_F(ShellHook, OpenDocumentTurnsEveryCodeIntoItsText)
{
    // Codes of 33 and above mean success and give an empty text; 32 is the last error. Numbers in
    // between without a text of their own, such as 4 or 25, and negative ones give "unknown
    // error". The lowest int is written as a difference because 2147483648 alone does not fit an
    // int.
    const std::vector<std::pair<int, std::string>> table{
        {0, "The operating system is out of memory or resources"},
        {2, "The specified file was not found"},
        {3, "The specified path was not found"},
        {5, "The operating system denied access to the specified file"},
        {8, "There was not enough memory to complete the operation"},
        {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)"},
        {26, "A sharing violation occurred"},
        {27, "The filename association is incomplete or invalid"},
        {28, "The DDE transaction could not be completed because the request timed out"},
        {29, "The DDE transaction failed"},
        {30, "The DDE transaction could not be completed because other DDE transactions were being processed"},
        {31, "There is no application associated with the given filename extension"},
        {32, "The specified dynamic-link library was not found"},
        {1, "unknown error"}, {4, "unknown error"}, {12, "unknown error"}, {25, "unknown error"},
        {-1, "unknown error"}, {-2147483647 - 1, "unknown error"},
        {33, ""}, {42, ""}, {100000, ""},
    };
    for (const auto& [code, text] : table) {
        Answer(code);
        const TOpenResult result = OpenDocument("https://example.org/", "");
        EXPECT_EQ(result.Code, code);
        EXPECT_EQ(result.ErrorText, text) << "code " << code;
    }
}

TEST_F(ShellHook, OpenDocumentHandsDocumentAndParametersToTheShell)
{
    // 42 is a success code, so only the handing over is tested: the spaces must arrive unquoted
    // and unescaped.
    Answer(42);
    OpenDocument("https://example.org/a b", "-x y");
    EXPECT_EQ(FDocument, "https://example.org/a b");
    EXPECT_EQ(FParameters, "-x y");
}

namespace {
// One input with the code expected for it; opened says whether the opener should have been called
// at all.
struct DesktopCase {
    std::string document;
    int code;
    bool opened;
};

int OpenOnFakeDesktop(const std::string& document, bool desktopSays, QUrl* seen)
{
    // The opener writes to seen only when it is called, so a URL that is still invalid afterwards
    // means the document was turned away earlier.
    return DesktopShellOpen(document, "", [&](const QUrl& url) {
        *seen = url;
        return desktopSays;
    });
}
} // namespace

// Only an address or an existing file reaches the desktop; nothing else is run or opened.
TEST(DesktopShellOpen, OpensAddressesAndExistingFilesOnly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.html"));
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(file).open(QIODevice::WriteOnly);
    // Three results are told apart: 42 for what was opened, 2 for an empty, missing or
    // command-like name, which is looked up as a file, and 31 for the javascript and smb
    // addresses.
    const std::vector<DesktopCase> cases{
        {"https://example.org/games", 42, true},
        {"mailto:someone@example.org", 42, true},
        {file.toStdString(), 42, true},
        {QUrl::fromLocalFile(file).toString().toStdString(), 42, true},
        {"", 2, false},
        {dir.filePath(QStringLiteral("missing.html")).toStdString(), 2, false},
        {"; rm -rf /tmp/x", 2, false},
        {"$(touch /tmp/x)", 2, false},
        {"file:///no/such/file", 2, false},
        {"javascript:alert(1)", 31, false},
        {"smb://host/share", 31, false},
    };
    for (const auto& c : cases) {
        // A fresh URL for each case, or one left by an earlier success would look like a call.
        QUrl seen;
        EXPECT_EQ(OpenOnFakeDesktop(c.document, true, &seen), c.code) << c.document;
        EXPECT_EQ(seen.isValid(), c.opened) << c.document;
    }
    QUrl seen;
    OpenOnFakeDesktop(file.toStdString(), true, &seen);
    // A plain path reaches the desktop as a file URL, not as the bare text.
    EXPECT_EQ(seen, QUrl::fromLocalFile(file));
}

TEST(DesktopShellOpen, ARefusingDesktopGivesNoAssociation)
{
    QUrl seen;
    // A refusal by the desktop gives 31, the same code as a rejected scheme. The recorded URL
    // shows that here the desktop really was asked.
    EXPECT_EQ(OpenOnFakeDesktop("https://example.org/", false, &seen), 31);
    EXPECT_EQ(seen, QUrl(QStringLiteral("https://example.org/")));
}

TEST(ConfirmAction, YesNoAndEscape)
{
    QString text, title;
    auto answered = AnswerMessageBox(QStringLiteral("Yes"), &text, &title);
    EXPECT_TRUE(ConfirmAction("Are you sure you want to resign?"));
    EXPECT_TRUE(*answered);
    EXPECT_EQ(title, QStringLiteral("Confirm"));
    EXPECT_EQ(text, QStringLiteral("Are you sure you want to resign?"));

    answered = AnswerMessageBox(QStringLiteral("No"));
    EXPECT_FALSE(ConfirmAction("Again?"));
    EXPECT_TRUE(*answered);

    // Escape is sent to the box itself and must count as No.
    answered = WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_FALSE(ConfirmAction("Escape?"));
    EXPECT_TRUE(*answered);
}

TEST(ConfirmAction, YesIsTheDefaultButton)
{
    // Return presses the default button, so a true result shows that Yes is the default.
    auto answered = WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_TRUE(ConfirmAction("Enter?"));
    EXPECT_TRUE(*answered);
}
