// The program's language: German and French where the system asks for them, the program's own
// English texts otherwise; files and names read from them stay as they are.
#include "tests/app/app_fixture.h"

#include "app/LanguageUn.h"
#include "engine/LudrimFileUn.h"
#include "prefs/SettingsUn.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenuBar>
#include <QProcess>

namespace apptest {
namespace {

// Checks which language the program picks and that its windows, messages, settings and
// command-line output follow it. Most tests install catalogues from the program's own folder
// through this helper, then create windows or raise errors and compare their texts. Installed
// catalogues act on the whole process, so the order matters: install first, then make or read the
// text. The last test instead starts the real program with a chosen environment and reads what it
// prints.
QString Install(const QStringList& languages)
{
    return InstallTranslators(QCoreApplication::applicationDirPath(), languages);
}

// The list is walked in order: es-ES is not shipped, so fr-FR after it gives "fr", while en-GB
// ahead of de-DE ends the search with an empty result.
TEST(Language, TheFirstShippedLanguageWinsAndEnglishOrCEndsTheSearch)
{
    struct TCase {
        QStringList Languages;
        QString Installed;
    } cases[] = {
        {{"de-DE"}, "de"},          {{"fr-CA"}, "fr"},           {{"fr"}, "fr"},
        {{"es-ES", "fr-FR"}, "fr"}, {{"en-GB", "de-DE"}, ""},    {{"C"}, ""},
        {{"en-US"}, ""},            {{"pt-BR", "it"}, ""},
    };
    // All rows run in one process, so the empty results after "fr" also show that an earlier
    // catalogue is taken out again.
    for (const TCase& c : cases) {
        EXPECT_EQ(Install(c.Languages), c.Installed) << c.Languages.join(',').toStdString();
        EXPECT_EQ(ProgramLanguage(), c.Installed);
        // English leaves no catalogue behind: every text is the program's own.
        if (c.Installed.isEmpty()) {
            EXPECT_EQ(QCoreApplication::translate("TfrmSplash", "&Play"), "&Play");
        }
    }
}

// The windows made after the catalogues come in speak the language; Qt's own dialogs follow.
TEST(Language, GermanAndFrenchWindowsAndQtsOwnDialogs)
{
    struct TCase {
        const char* Language;
        const char* Play;
        const char* GameMenu;
        const char* Preferences;
        const char* Cancel;
    } cases[] = {
        {"de-DE", "&Spielen", "&Spiel", "Einstellungen", "Abbrechen"},
        {"fr-FR", "&Jouer", "&Partie", "Préférences", "Annuler"},
        {"en-GB", "&Play", "&Game", "Preferences", "Cancel"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Language);
        // Must come before the windows are built, since their texts are expected in the language
        // installed at that moment.
        Install({QString::fromLatin1(c.Language)});
        QTemporaryDir folder;
        TApplicationWindows windows(folder.path().toStdString() + "/");
        EXPECT_EQ(windows.FrontScreen()->findChild<QAction*>("actPlay")->text(), QString::fromUtf8(c.Play));
        EXPECT_EQ(windows.GameWindow()->findChild<QMenu*>("mnuGame")->title(), QString::fromUtf8(c.GameMenu));
        EXPECT_EQ(windows.GameWindow()->findChild<TfrmPreferences*>("PreferencesWindow")->windowTitle(), QString::fromUtf8(c.Preferences));
        QColorDialog colours;
        // A native dialog would bring the platform's own buttons; Qt's own version has a button
        // box that can be found and read.
        colours.setOption(QColorDialog::DontUseNativeDialog);
        auto buttons = colours.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(buttons);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.Cancel));
    }
}

// Names are the player's: a stored name reads the same in every language, so the score board's
// pairings hold; only a player with no stored name gets the default in the program's language.
TEST(Language, StoredNamesStayAndOnlyMissingNamesTakeTheLanguagesDefault)
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/";
    Install({"de-DE"});
    TLudrimGamePreferences prefs;
    LoadSettings(prefs, path);
    EXPECT_EQ(prefs.Player1Name(), "Spieler 1");
    EXPECT_EQ(prefs.Player2Name(), "Spieler 2");
    // The name equals an English default on purpose: once stored it is a name like any other and
    // must not be translated on loading.
    prefs.SetPlayer1Name("Player 1");
    SaveSettings(prefs, path);
    Install({"fr-FR"});
    TLudrimGamePreferences again;
    LoadSettings(again, path);
    EXPECT_EQ(again.Player1Name(), "Player 1");
    // Saving wrote the German default for the second player too, so the French load finds a stored
    // name and keeps it.
    EXPECT_EQ(again.Player2Name(), "Spieler 2");
    QFile file(QString::fromStdString(path) + "Settings.dat");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Details]\nPlayer1Name=Player 1\nPlayer2Name=Spieler 2\n")) << text.toStdString();
}

// A file that cannot be loaded is told in the program's language, the file's name unchanged.
TEST(Language, AGameFileThatCannotBeLoadedIsToldInTheLanguage)
{
    QTemporaryDir folder;
    // The first file is never created and the second holds 64 bytes of "x", which gives two
    // different failures: one on opening, one on the content.
    const std::string missing = folder.path().toStdString() + "/nowhere.lgf";
    const std::string notAGame = folder.path().toStdString() + "/note.lgf";
    {
        QFile file(QString::fromStdString(notAGame));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64, 'x'));
    }
    // Returns the exception's text, or an empty string if the file loads without error.
    auto messageOf = [](const std::string& path) {
        try {
            ReadLudrimGameFile(path);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    const QString englishMissing = messageOf(missing);
    const QString englishNotAGame = messageOf(notAGame);
    Install({"de-DE"});
    const QString germanMissing = messageOf(missing);
    EXPECT_NE(germanMissing, englishMissing);
    // The path must appear unchanged inside the translated sentence.
    EXPECT_TRUE(germanMissing.contains(QString::fromStdString(missing))) << germanMissing.toStdString();
    EXPECT_NE(messageOf(notAGame), englishNotAGame);
    Install({"fr-FR"});
    EXPECT_NE(messageOf(missing), englishMissing);
    EXPECT_NE(messageOf(missing), germanMissing);
}

struct TRun {
    int Code;
    QString Out;
};

// Runs the program from the tests' own folder and returns its exit code and standard output; error
// output is not part of the result.
TRun RunWithLanguage(const QString& lang, const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG, so one inherited from the tester's session would
    // override the language under test.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    environment.insert("LANG", lang);
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + "/ludrim", arguments);
    EXPECT_TRUE(program.waitForFinished(20000)) << "the program ends by itself";
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput())};
}

// The real program reads the system's language, as a person starts it.
TEST(Language, TheProgramsHelpFollowsLang)
{
    const QString english = "Dudeza Ludrim: an intriguing mathematical game of skill for all age ranges.";
    for (const char* lang : {"C", "en_GB.UTF-8"}) {
        const TRun run = RunWithLanguage(lang, {"--help"});
        EXPECT_EQ(run.Code, 0);
        EXPECT_TRUE(run.Out.contains(english)) << lang << ": " << run.Out.toStdString();
        // This is Qt's own description of the help option, so it shows that Qt's texts stay
        // English as well.
        EXPECT_TRUE(run.Out.contains("Displays help")) << lang;
    }
    const TRun german = RunWithLanguage("de_DE.UTF-8", {"--help"});
    EXPECT_TRUE(german.Out.contains(QString::fromUtf8("ein fesselndes Denkspiel mit Zahlen"))) << german.Out.toStdString();
    // The argument's placeholder in the usage line is translated too, not just the description.
    EXPECT_TRUE(german.Out.contains("[Spieldatei]"));
    const TRun french = RunWithLanguage("fr_FR.UTF-8", {"--help"});
    EXPECT_TRUE(french.Out.contains(QString::fromUtf8("un jeu de réflexion captivant"))) << french.Out.toStdString();
    // Compared whole, so the version line must be the same under a German system, with nothing
    // else printed.
    EXPECT_EQ(RunWithLanguage("de_DE.UTF-8", {"--version"}).Out, "ludrim 1.10\n");
}

} // namespace
} // namespace apptest
