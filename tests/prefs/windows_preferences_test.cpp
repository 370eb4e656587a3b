/*
 * Drives the real preferences window together with the program data and the score board, over a
 * temporary folder. Create stands for the program's start, ExecuteWith for one use of the dialog,
 * and Close for the program's end with its last save. Window and board share the one preferences
 * object owned by the data. Tallies reach the file before the dialog opens and are read again
 * after OK, so a change of players swaps them. Most tests look at the controls from inside the
 * modal dialog and at the preferences, board or files afterwards.
 */
#include "controls/ColourEditUn.h"
#include "data/LudrimProgramDataUn.h"
#include "prefs/frmPrefUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/GraphicsUn.h"
#include "tests/support/ModalHelper.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace testsupport;

namespace {
// A file that cannot be opened gives empty bytes, so a check on its contents fails instead of
// crashing.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's pair of windows and its data over a temporary program folder; errors are captured.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before anything runs under Guard, so that messages land in Errors instead of
        // on the screen.
        TApplication::Instance()->OnShowException = [this](const std::string& m) { Errors.push_back(m); };
        Folder = Dir.path().toStdString() + "/";
    }
    void TearDown() override
    {
        // Close comes first, because its last save may still report an error to the handler. The
        // handler points at this fixture and must be gone before the fixture is. After a test's
        // own Close there is no data left, so nothing is saved twice.
        Close();
        TApplication::Instance()->OnShowException = nullptr;
    }
    // The data read as at the program's start, and the window over it as the game window makes it.
    void Create()
    {
        // Folder is read here, so a test that wants another one has to change it before calling
        // Create.
        Data = std::make_unique<TLudrimProgramData>(Board.Model(), Folder);
        TApplication::Guard([this] { Data->Load(); });
        Prefs = std::make_unique<TfrmPreferences>(nullptr, Data->Preferences());
        // These two hooks carry the tallies across a change of players: the old pairing is saved
        // before anything can be edited, and the new one is loaded once OK has stored the names.
        Prefs->OnBeforeEdit = [this] { Data->SaveScoreBoard(); };
        Prefs->OnAccepted = [this] { Data->LoadScoreBoard(); };
    }
    // The program's end: the window goes and the data makes its last save.
    void Close()
    {
        // The window works on preferences that belong to Data, so it has to go first.
        Prefs.reset();
        if (Data)
            TApplication::Guard([this] { Data->Save(); });
        Data.reset();
    }
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

    // Runs Execute; inside the dialog, edit does its changes and then the dialog closes with
    // OK (accept) or through its close box.
    bool ExecuteWith(const std::function<void(TfrmPreferences&)>& edit, bool accept)
    {
        // The answer is set up before Execute, which does not return until the dialog has closed;
        // the callback runs inside that wait.
        auto answered = WhenModal([this, edit, accept](QWidget* w) {
            EXPECT_EQ(w, Prefs.get());
            edit(*Prefs);
            if (accept)
                Prefs->BitBtn1->click();
            else
                Prefs->close();
        });
        const bool result = Prefs->Execute();
        // Shows that the callback really ran; without this, the checks inside edit could be
        // skipped unnoticed.
        EXPECT_TRUE(*answered);
        return result;
    }

    QTemporaryDir Dir;
    std::string Folder;
    std::vector<std::string> Errors;
    TfrmGameBoard Board;
    // Declared after Board because it uses the board's model: members are destroyed in reverse
    // order, so the model outlives the data.
    std::unique_ptr<TLudrimProgramData> Data;
    std::unique_ptr<TfrmPreferences> Prefs;
};
} // namespace

TEST_F(PrefsFixture, LayoutStandsAtItsPlaces)
{
    Create();
    EXPECT_EQ(Prefs->windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(Prefs->size(), QSize(448, 249));
    // Places are relative to the parent widget, which is why the two name boxes, each in its own
    // group box, share the same rectangle.
    const std::vector<std::pair<const char*, QRect>> places{
        {"GroupBox1", QRect(8, 8, 337, 233)},  {"GroupBox2", QRect(8, 24, 321, 89)},
        {"GroupBox3", QRect(8, 120, 321, 81)}, {"Label2", QRect(8, 24, 41, 13)},
        {"coledName1", QRect(56, 24, 137, 21)}, {"Label1", QRect(208, 24, 41, 13)},
        {"pnlColour1", QRect(256, 24, 57, 25)}, {"cbxPlayer1IsComputer", QRect(56, 56, 153, 17)},
        {"coledName2", QRect(56, 24, 137, 21)}, {"pnlColour2", QRect(256, 24, 57, 25)},
        {"cbxSavePlayerDetails", QRect(8, 208, 129, 17)}, {"cbxScoreBoard", QRect(168, 208, 129, 17)},
        {"BitBtn1", QRect(360, 24, 81, 25)},   {"btnDefaults", QRect(360, 64, 81, 25)},
    };
    for (const auto& [name, place] : places) {
        auto w = Prefs->findChild<QWidget*>(QString::fromLatin1(name));
        // Stops the test here, since the next line would go through a null pointer.
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->geometry(), place) << name;
    }
    EXPECT_EQ(Prefs->GroupBox2->title(), QStringLiteral("Player &1"));
    EXPECT_EQ(Prefs->cbxScoreBoard->text(), QStringLiteral("&Save Score &Board"));
    EXPECT_EQ(Prefs->btnDefaults->statusTip(), QStringLiteral("clear details and use system defaults"));
    EXPECT_EQ(Prefs->findChild<QLabel*>(QStringLiteral("Label2"))->buddy(), Prefs->coledName1);
    EXPECT_EQ(Prefs->findChild<QLabel*>(QStringLiteral("Label3"))->buddy(), nullptr);
    EXPECT_EQ(Prefs->coledName1->ActiveColour(), clInfoBk);
    EXPECT_EQ(Prefs->coledName1->InactiveColour(), clWindow);
}

TEST_F(PrefsFixture, CreationReadsTheSettingsAndLoadsTheScoreBoard)
{
    QFile settings(Path("Settings.dat"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Details]\nPlayer1Name=Ann\nPlayer2Name=Bob\n");
    settings.close();
    QFile scores(Path("ScoreBrd.dat"));
    ASSERT_TRUE(scores.open(QIODevice::WriteOnly));
    // The v1 entry counts wins of the first player and the v2 entry those of the second, so the
    // 7x7 row has to show 3 and 5.
    scores.write("[HC7x7]\nAnn v1 Bob=3\nAnn v2 Bob=5\n[Last Game]\nGame Size=2\nGame Result=6\n");
    scores.close();
    Create();
    EXPECT_EQ(Prefs->Preferences()->Player1Name(), "Ann");
    // Compares pointers: the board must use the same object as the window, not an equal copy.
    EXPECT_EQ(Board.Preferences(), Prefs->Preferences());
    EXPECT_EQ(Board.FileName(), Path("ScoreBrd.dat").toStdString());
    EXPECT_EQ(Board.lblPlayerName2->text(), QStringLiteral("Bob"));
    EXPECT_EQ(Board.txtScore1[lgs7x7]->text(), QStringLiteral("3"));
    EXPECT_EQ(Board.txtScore2[lgs7x7]->text(), QStringLiteral("5"));
    EXPECT_TRUE(Errors.empty());
}

TEST_F(PrefsFixture, DestructionWritesSettingsThenScoreBoard)
{
    Create();
    // The result exists only in memory until Close; the first player's win becomes the v1 entry
    // with the value 1.
    Board.RecordGameResult(lgs6x6, lgrPlayer1Won);
    Close();
    const QByteArray settings = ReadFile(Path("Settings.dat"));
    EXPECT_TRUE(settings.contains("Player1Name=Player 1"));
    EXPECT_TRUE(settings.contains("SaveDetails=1"));
    EXPECT_TRUE(ReadFile(Path("ScoreBrd.dat")).contains("Player 1 v1 Player 2=1"));
    EXPECT_TRUE(Errors.empty());
}

TEST_F(PrefsFixture, ARefusedWriteAtTheEndIsShownAndSkipsTheScoreBoard)
{
    Folder = Dir.path().toStdString() + "/missing/";
    Create();
    // Missing files are no error when reading, so the folder that does not exist first matters at
    // the save.
    EXPECT_TRUE(Errors.empty());
    Close();
    // The one message names the settings file, so that file is written first; its exception leaves
    // Data->Save() before the score board is reached.
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "Unable to write to " + Folder + "Settings.dat");
}

TEST_F(PrefsFixture, ARefusedScoreBoardSaveKeepsTheDialogClosed)
{
    Folder = Dir.path().toStdString() + "/missing/";
    Create();
    // Were the dialog shown, this would close it, and Execute would return only after.
    bool shown = false;
    QTimer guard;
    guard.setInterval(10);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    guard.start();
    // The save in OnBeforeEdit runs here without a Guard, so its exception passes straight through
    // Execute to the caller.
    EXPECT_THROW(Prefs->Execute(), Exception);
    EXPECT_FALSE(shown);
}

TEST_F(PrefsFixture, TheCloseBoxKeepsThePreferencesButSavesTheTallies)
{
    Create();
    // Only recorded in memory at this point; the save that starts Execute puts it in the file,
    // whichever way the dialog is closed.
    Board.RecordGameResult(lgs5x5, lgrPlayer2Won);
    const bool accepted = ExecuteWith([](TfrmPreferences& p) {
        EXPECT_EQ(p.coledName1->text(), QStringLiteral("Player 1"));
        EXPECT_EQ(p.PanelColour(1), clGreen);
        EXPECT_TRUE(p.cbxPlayer2IsComputer->isChecked());
        EXPECT_TRUE(p.cbxScoreBoard->isChecked());
        // These edits stay in the controls, because only OK copies them into the preferences.
        p.coledName1->setText(QStringLiteral("Zed"));
        p.cbxPlayer1IsComputer->setChecked(true);
    }, false);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(Prefs->Preferences()->Player1Name(), "Player 1");
    EXPECT_FALSE(Prefs->Preferences()->Player1IsComputer());
    EXPECT_TRUE(ReadFile(Path("ScoreBrd.dat")).contains("Player 1 v2 Player 2=1"));
}

TEST_F(PrefsFixture, OkStoresTheControlsAndLoadsTheNewPairing)
{
    Create();
    Board.RecordGameResult(lgs5x5, lgrPlayer2Won);
    ASSERT_TRUE(ExecuteWith([](TfrmPreferences& p) {
        p.coledName1->setText(QStringLiteral(" Ann "));
        p.cbxPlayer2IsComputer->setChecked(false);
        p.cbxSavePlayerDetails->setChecked(false);
    }, true));
    const TLudrimGamePreferences& prefs = *Prefs->Preferences();
    EXPECT_EQ(prefs.Player1Name(), " Ann ");
    EXPECT_FALSE(prefs.Player2IsComputer());
    EXPECT_FALSE(prefs.SaveDetails());
    EXPECT_TRUE(prefs.SaveScoreBoard());
    // The new pairing has no stored tally and starts at 0. The win recorded above was saved under
    // the old pairing before the dialog opened.
    EXPECT_EQ(Board.txtScore2[lgs5x5]->text(), QStringLiteral("0"));

    // Back to the old pairing: its tally comes back from the file.
    ASSERT_TRUE(ExecuteWith([](TfrmPreferences& p) {
        p.coledName1->setText(QStringLiteral("Player 1"));
        p.cbxPlayer2IsComputer->setChecked(true);
    }, true));
    EXPECT_EQ(Board.txtScore2[lgs5x5]->text(), QStringLiteral("1"));
}

// A settings file from elsewhere may hold Latin-1 names: OK without an edit keeps their bytes, so
// the score board still finds the pair; an edited name is stored as typed.
TEST_F(PrefsFixture, ALatin1NameIsShownAsSuchAndKeptUnlessEdited)
{
    QFile settings(Path("Settings.dat"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // In these bytes each accented letter is a single byte, which is not valid UTF-8.
    settings.write("[Details]\nPlayer1Name=Jos\xE9\nPlayer2Name=Zo\xEB\n");
    settings.close();
    Create();
    ASSERT_TRUE(ExecuteWith([](TfrmPreferences& p) {
        EXPECT_EQ(p.coledName1->text(), QStringLiteral("Jos\u00E9"));
        EXPECT_EQ(p.coledName2->text(), QStringLiteral("Zo\u00EB"));
        p.coledName2->setText(p.coledName2->text() + QStringLiteral("!"));
    }, true));
    // The untouched name keeps its single byte E9, while the edited one is stored as UTF-8, where
    // the same kind of letter takes two bytes, C3 AB.
    EXPECT_EQ(Prefs->Preferences()->Player1Name(), "Jos\xE9");
    EXPECT_EQ(Prefs->Preferences()->Player2Name(), "Zo\xC3\xAB!");
    Board.ApplyPreferences(Prefs->Preferences()); // as the game window applies them
    EXPECT_EQ(Board.lblPlayerName1->text(), QStringLiteral("Jos\u00E9"));
}

TEST_F(PrefsFixture, AnEmptyNameIsKeptAsEmpty)
{
    Create();
    ASSERT_TRUE(ExecuteWith([](TfrmPreferences& p) { p.coledName2->clear(); }, true));
    EXPECT_EQ(Prefs->Preferences()->Player2Name(), "");
    Board.ApplyPreferences(Prefs->Preferences()); // as the game window applies them
    EXPECT_EQ(Board.lblPlayerName2->text(), QString());
    Board.RecordGameResult(lgs11x11, lgrPlayer2Won);
    // Applying the preferences again must not lose the win recorded for a player whose name is
    // empty.
    Board.ApplyPreferences(Prefs->Preferences());
    EXPECT_EQ(Board.txtScore2[lgs11x11]->text(), QStringLiteral("1"));
}

TEST_F(PrefsFixture, DefaultsReachThePreferencesOnlyWithOk)
{
    Create();
    // Three rounds follow: values other than the defaults are stored, then the defaults are chosen
    // but dismissed, then chosen and confirmed.
    ASSERT_TRUE(ExecuteWith([](TfrmPreferences& p) {
        p.coledName1->setText(QStringLiteral("Ann"));
        p.cbxPlayer1IsComputer->setChecked(true);
        p.cbxScoreBoard->setChecked(false);
    }, true));

    EXPECT_FALSE(ExecuteWith([](TfrmPreferences& p) { p.btnDefaults->click(); }, false));
    EXPECT_EQ(Prefs->Preferences()->Player1Name(), "Ann");
    EXPECT_TRUE(Prefs->Preferences()->Player1IsComputer());

    ASSERT_TRUE(ExecuteWith([](TfrmPreferences& p) {
        // The reopened dialog has to show the stored values, not the defaults left in its controls
        // by the dismissed round.
        EXPECT_EQ(p.coledName1->text(), QStringLiteral("Ann"));
        EXPECT_FALSE(p.cbxScoreBoard->isChecked());
        p.btnDefaults->click();
    }, true));
    const TLudrimGamePreferences& prefs = *Prefs->Preferences();
    EXPECT_EQ(prefs.Player1Name(), "Player 1");
    EXPECT_EQ(prefs.Player2Name(), "Player 2");
    EXPECT_EQ(prefs.Player1Colour(), clGreen);
    EXPECT_EQ(prefs.Player2Colour(), clBlue);
    EXPECT_FALSE(prefs.Player1IsComputer());
    EXPECT_TRUE(prefs.Player2IsComputer());
    EXPECT_TRUE(prefs.SaveDetails());
    EXPECT_TRUE(prefs.SaveScoreBoard());
}

namespace {
// Clicks a colour panel; the colour dialog that opens is answered with colour, or cancelled.
void ClickPanelAndAnswer(TfrmPreferences& p, QFrame* panel, std::optional<QColor> colour, QColor* offered)
{
    // Set up before the click, because the click does not return until the colour dialog has
    // closed. That also keeps the caller's offered variable alive for as long as the callback
    // needs it.
    auto answered = WhenModal([&p, colour, offered](QWidget* w) {
        EXPECT_EQ(w, p.ColorDialog1);
        *offered = p.ColorDialog1->currentColor();
        if (!colour) {
            p.ColorDialog1->reject();
            return;
        }
        p.ColorDialog1->setCurrentColor(*colour);
        p.ColorDialog1->accept();
    });
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_TRUE(*answered);
}
} // namespace

TEST_F(PrefsFixture, TheColourDialogChangesAPanelOnlyWhenConfirmed)
{
    Create();
    QColor offered;
    ASSERT_TRUE(ExecuteWith([&](TfrmPreferences& p) {
        // Cancelled: the dialog starts from the panel's own colour, and the panel must keep it.
        ClickPanelAndAnswer(p, p.pnlColour2, std::nullopt, &offered);
        EXPECT_EQ(offered, QColor(0, 0, 255));
        EXPECT_EQ(p.PanelColour(2), clBlue);
        ClickPanelAndAnswer(p, p.pnlColour1, QColor(255, 0, 0), &offered);
        EXPECT_EQ(offered, QColor(0, 128, 0));
        EXPECT_EQ(p.PanelColour(1), clRed);
        // The panel measures 57 by 25, so this is its middle pixel; it shows that the colour is
        // painted and not merely stored.
        EXPECT_EQ(p.pnlColour1->grab().toImage().pixel(28, 12), qRgb(255, 0, 0));
    }, true));
    EXPECT_EQ(Prefs->Preferences()->Player1Colour(), clRed);
    EXPECT_EQ(Prefs->Preferences()->Player2Colour(), clBlue);
    // The board keeps the old green after OK, since OnAccepted only loads tallies.
    EXPECT_EQ(Board.shpPlayer1->grab().toImage().pixel(60, 2), qRgb(0, 128, 0)); // applied by the game window
}

TEST_F(PrefsFixture, TheColourBoxesTakeTheFocusAndOpenTheDialogWithSpaceOrEnter)
{
    Create();
    ASSERT_TRUE(ExecuteWith([&](TfrmPreferences& p) {
        p.coledName1->setFocus();
        QTest::keyClick(p.coledName1, Qt::Key_Tab);
        ASSERT_EQ(p.focusWidget(), p.pnlColour1) << "Tab reaches the colour box";
        // Return and Enter would normally press the dialog's default button, so the colour box has
        // to consume them itself.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            // Set up anew for each key, before the press that opens the colour dialog and waits
            // for it.
            auto answered = WhenModal([&p](QWidget* w) {
                EXPECT_EQ(w, p.ColorDialog1);
                p.ColorDialog1->reject();
            });
            QTest::keyClick(p.pnlColour1, key);
            EXPECT_TRUE(*answered) << key;
            EXPECT_TRUE(p.isVisible()) << "the key did not reach the default button";
        }
    }, true));
}
