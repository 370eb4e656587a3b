// What the windows say, in each language: no two items of a window or a menu share an
// accelerator letter, the Game menu keeps its order, and long names fit the banners.
#include "tests/app/app_fixture.h"

#include "app/LanguageUn.h"
#include "app/PicturesUn.h"
#include "app/frmAnalysisUn.h"
#include "app/frmNetGameUn.h"
#include "controls/TitleBlockUn.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

namespace apptest {
namespace {

void Install(const char* language)
{
    InstallTranslators(QCoreApplication::applicationDirPath(), {QString::fromLatin1(language)});
}

// The letter Alt (or, in an open menu, the letter alone) reaches: the first '&' not doubled.
QChar Accelerator(const QString& text)
{
    for (qsizetype k = 0; k + 1 < text.size(); ++k)
        if (text[k] == QLatin1Char('&')) {
            if (text[k + 1] != QLatin1Char('&'))
                return text[k + 1].toUpper();
            ++k;
        }
    return {};
}

// Everything a letter reaches in a window: its shown buttons, group boxes and labels with a
// buddy, and the titles of its menu bar. A hidden button's letter does nothing.
QStringList WindowTexts(QWidget* window)
{
    QStringList texts;
    for (auto* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && button->window() == window)
            texts << button->text();
    for (auto* group : window->findChildren<QGroupBox*>())
        if (group->isVisibleTo(window) && group->window() == window)
            texts << group->title();
    for (auto* label : window->findChildren<QLabel*>())
        if (label->buddy() && label->isVisibleTo(window) && label->window() == window)
            texts << label->text();
    for (auto* bar : window->findChildren<QMenuBar*>())
        for (QAction* title : bar->actions())
            texts << title->text();
    return texts;
}

QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* item : menu->actions())
        if (!item->isSeparator() && item->isVisible())
            texts << item->text();
    return texts;
}

// The letters more than one text claims, each with those texts.
QMap<QChar, QStringList> Clashes(const QStringList& texts)
{
    QMap<QChar, QStringList> byLetter;
    for (const QString& text : texts)
        if (const QChar letter = Accelerator(text); !letter.isNull())
            byLetter[letter] << text;
    QMap<QChar, QStringList> clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            clashes.insert(it.key(), it.value());
    return clashes;
}

struct TScope {
    QString Name;
    QStringList Texts;
};

// Every window and menu of the program, as a person meets them in the running program.
QList<TScope> Scopes(TApplicationWindows& windows)
{
    QList<TScope> scopes;
    TfrmLudrimGame* game = windows.GameWindow();
    TLudrimGamePreferences& prefs = game->UserPreferences();
    prefs.SetPlayer1IsComputer(false);
    prefs.SetPlayer2IsComputer(false);
    game->StartGame(lgs5x5);
    scopes.append({QStringLiteral("game window during a game"), WindowTexts(game)});
    for (QMenu* menu : game->findChildren<QMenu*>())
        scopes.append({QStringLiteral("menu ") + menu->objectName(), MenuTexts(menu)});
    // Resign before the first move starts a new game; with a move made it ends the game.
    game->Engine()->MakeMove(game->Engine()->Position().LegalMoves()[0]);
    WaitFor([game] { return !game->Engine()->MoveRunning(); });
    auto closed = WhenModal([](QWidget* w) { w->close(); });
    game->Engine()->Resign();
    WaitFor([&closed] { return *closed; }, 2000);
    scopes.append({QStringLiteral("game window between games"), WindowTexts(game)});
    game->hide();

    scopes.append({QStringLiteral("front screen"), WindowTexts(windows.FrontScreen())});
    TfrmSelectGameSize sizes(windows.FrontScreen());
    scopes.append({QStringLiteral("size dialog"), WindowTexts(&sizes)});
    scopes.append({QStringLiteral("preferences"),
                   WindowTexts(game->findChild<TfrmPreferences*>(QStringLiteral("PreferencesWindow")))});
    scopes.append({QStringLiteral("score board"), WindowTexts(windows.GameBoard())});
    TfrmHostGame host(QStringLiteral("Ann"), 47170, game);
    scopes.append({QStringLiteral("host dialog"), WindowTexts(&host)});
    TfrmJoinGame join(QStringLiteral("Ann"), 47170, {}, game);
    scopes.append({QStringLiteral("join dialog"), WindowTexts(&join)});
    TfrmAnalysis analysis(game);
    scopes.append({QStringLiteral("analysis"), WindowTexts(&analysis)});
    return scopes;
}

// Within one window or menu each accelerator letter leads to one item, in every language. English
// keeps the one clash its layout has always had: the preferences' Details group and Defaults.
TEST(Accelerators, NoTwoItemsOfAWindowOrMenuShareALetter)
{
    struct TKept {
        const char* Language;
        const char* Scope;
        QChar Letter;
    };
    const TKept kept[] = {{"en", "preferences", QLatin1Char('D')}};
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        Install(language);
        QTemporaryDir folder;
        TApplicationWindows windows(folder.path().toStdString() + "/");
        const QList<TScope> scopes = Scopes(windows);
        EXPECT_GE(scopes.size(), 14) << "every window and the menus File, Game, Size, Network Game, Help";
        for (const TScope& scope : scopes) {
            QMap<QChar, QStringList> clashes = Clashes(scope.Texts);
            for (const TKept& k : kept) {
                if (QLatin1String(k.Language) == QLatin1String(language) && scope.Name == QLatin1String(k.Scope)) {
                    EXPECT_EQ(clashes.take(k.Letter).size(), 2) << scope.Name.toStdString() << ": the clash kept";
                }
            }
            for (auto it = clashes.cbegin(); it != clashes.cend(); ++it)
                ADD_FAILURE() << scope.Name.toStdString() << ": Alt+" << QString(it.key()).toStdString()
                              << " for " << it.value().join(QStringLiteral(", ")).toStdString();
        }
    }
    Install("en");
}

// The Game menu as it has always been, Resign first and Preferences last; commands added since
// come between them, never after Preferences.
TEST(Menus, TheGameMenuKeepsItsItemsInOrderWithPreferencesLast)
{
    QTemporaryDir folder;
    TApplicationWindows windows(folder.path().toStdString() + "/");
    const QMenu* menu = windows.GameWindow()->findChild<QMenu*>(QStringLiteral("mnuGame"));
    ASSERT_NE(menu, nullptr);
    const QStringList original{"actResign", "mnuN2", "mnuSize", "mnuN3", "actGameBoard", "actPreferences"};
    QStringList names;
    for (QAction* item : menu->actions())
        names << (item->menu() ? item->menu()->objectName() : item->objectName());
    QStringList kept;
    for (const QString& name : names)
        if (original.contains(name))
            kept << name;
    EXPECT_EQ(kept, original) << names.join(' ').toStdString();
    EXPECT_EQ(names.first(), "actResign");
    EXPECT_EQ(names.last(), "actPreferences");
    EXPECT_TRUE(names.contains("mnuNetwork")) << names.join(' ').toStdString();
}

// Names of twelve letters, wide ones among them, fit every banner of the score board and the
// game window's messages whole, in every language.
TEST(Banners, ATwelveLetterNameFitsInEveryLanguage)
{
    const QString one = QString::fromUtf8("Bartholomäus");
    const QString two = QStringLiteral("Maximilienne");
    ASSERT_EQ(one.size(), 12);
    ASSERT_EQ(two.size(), 12);
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        Install(language);
        QTemporaryDir folder;
        TApplicationWindows windows(folder.path().toStdString() + "/");
        TfrmLudrimGame* game = windows.GameWindow();
        TLudrimGamePreferences& prefs = game->UserPreferences();
        prefs.SetPlayer1Name(one.toStdString());
        prefs.SetPlayer2Name(two.toStdString());
        prefs.SetPlayer1IsComputer(false);
        prefs.SetPlayer2IsComputer(false);
        game->StartGame(lgs8x8);

        TfrmGameBoard* board = windows.GameBoard();
        const auto* banner = board->findChild<TTitleBlock*>(QStringLiteral("tbWinnerMsg"));
        ASSERT_NE(banner, nullptr);
        for (TLudrimGameResult result : {lgrPlayer1Won, lgrPlayer2Won, lgrPlayer1GivenUp, lgrPlayer2GivenUp, lgrDraw}) {
            board->RecordGameResult(lgs8x8, result);
            const QString caption = banner->Caption();
            EXPECT_FALSE(caption.isEmpty());
            // The caption's room: the banner less its top and bottom strips' inset on each side.
            const int room = banner->width() - 8;
            EXPECT_LE(QFontMetrics(banner->Font()).horizontalAdvance(caption), room) << caption.toStdString();
        }

        // The message panel: a title and a text of up to four lines under it.
        const QLabel* message = game->findChild<QLabel*>(QStringLiteral("lblMessage"));
        ASSERT_NE(message, nullptr);
        const char* const messages[] = {"%1 plays horizontal, %2 plays vertical", "%1 drawn with %2", "%1 beat %2",
                                        "%1 has resigned"};
        for (const char* text : messages) {
            const QString pattern = QCoreApplication::translate("TfrmLudrimGame", text);
            const QString shown = pattern.contains(QLatin1String("%2")) ? pattern.arg(one, two) : pattern.arg(one);
            const QRect needed = QFontMetrics(message->font())
                                     .boundingRect(QRect(0, 0, message->width(), 1000), Qt::TextWordWrap, shown);
            EXPECT_LE(needed.height(), message->height()) << shown.toStdString();
            EXPECT_LE(needed.width(), message->width()) << shown.toStdString();
        }
    }
    Install("en");
}

// The logo's words ("a game of numbers") come in the program's language.
TEST(Pictures, TheFrontScreensLogoSpeaksTheLanguage)
{
    struct TCase {
        const char* Language;
        const char* Logo;
    } cases[] = {{"en", "logo"}, {"de", "logo_de"}, {"fr", "logo_fr"}};
    QImage english;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Language);
        Install(c.Language);
        QTemporaryDir folder;
        TApplicationWindows windows(folder.path().toStdString() + "/");
        const auto* logo = windows.FrontScreen()->findChild<QLabel*>(QStringLiteral("imgLogo"));
        ASSERT_NE(logo, nullptr);
        const QImage shown = logo->pixmap().toImage();
        EXPECT_EQ(shown, Picture(QString::fromLatin1(c.Logo), QSize(187, 110), shown.devicePixelRatio()).toImage());
        if (english.isNull()) {
            english = shown;
        } else {
            EXPECT_NE(shown, english);
        }
    }
    Install("en");
}

} // namespace
} // namespace apptest
