/*
 * Shows the program's front screen and passes the user on to a game, the preferences, the help or
 * the web page. The constructor builds the fixed layout from nested panels, with the four command
 * buttons made from the table kCommands, and then looks for the help file. Play asks for a size
 * and hands it to the window that FGameWindow returns, after which this screen hides. Leaving goes
 * through close(), and an accepted close emits closed(); hiding for a game does not.
 */
#include "app/frmSplashUn.h"

#include "app/HelpFileUn.h"
#include "app/PicturesUn.h"
#include "controls/WidgetKitUn.h"
#include "app/frmFrontUn.h"
#include "app/frmSelectGameSizeUn.h"
#include "controls/GenLibUn.h"
#include "toolkit/gui/PlacementUn.h"
#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/GraphicsUn.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>

#ifndef LUDRIM_WEB_PAGE
// A build may define its own page. It has to be a string literal, because WebPage pastes it into
// QStringLiteral.
#define LUDRIM_WEB_PAGE "https://www.dudeza-games.example/"
#endif

namespace {

const QString kArial = QStringLiteral("Arial");
const QSize kButtonPicture(32, 32);

bool IsAsciiLetter(QChar c)
{
    // Compares with the ASCII ranges on purpose: QChar::isLetter would also accept accented and
    // non-Latin letters, which a URL scheme may not contain.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Only marked for translation here; tr() looks it up when the message is shown. The context has to
// stay the class name, as that is where tr() searches.
const char* const kHelpMissing = QT_TRANSLATE_NOOP(
    "TfrmSplash", "The help file \"Help.hlp\" could not be found. Reinstall Dudeza Ludrim to restore it.");

// The four commands of the front screen, each with its flat button in its own panel.
struct TSplashCommand {
    // Becomes the action's object name, by which BuildButtons finds actHowToPlay again.
    const char* Action;
    const char* Caption;
    const char* Hint;
    const char* Picture;
    // A pointer to the member function that carries out the command; it receives the action as its
    // sender.
    void (TfrmSplash::*Handler)(QObject*);
    const char* Panel;
    const char* Button;
    const char* ButtonHint;
    // Measured within the surrounding panel. The steps are 112 and the panels 99 wide, which
    // leaves 13 between neighbours; the last one ends at 352 + 99 = 451 of 465.
    int PanelLeft;
};

// The texts are only marked here and translated when the buttons are built. The order of the rows
// is the order in which the buttons are created, and so their default tab order.
const TSplashCommand kCommands[] = {
    {"actHowToPlay", QT_TRANSLATE_NOOP("TfrmSplash", "&How To Play"),
     QT_TRANSLATE_NOOP("TfrmSplash", "click to display instructions on how to play Dudeza Ludrim"),
     "howtoplay", &TfrmSplash::actHowToPlayExecute, "pnlHowToPlay", "btnHowToPlay",
     QT_TRANSLATE_NOOP("TfrmSplash", "shows instructions on how to play Dudeza Ludrim"), 16},
    {"actPlay", QT_TRANSLATE_NOOP("TfrmSplash", "&Play"), QT_TRANSLATE_NOOP("TfrmSplash", "click to play a game"),
     "play", &TfrmSplash::actPlayExecute, "pnlPlayBtn", "btnPlay",
     QT_TRANSLATE_NOOP("TfrmSplash", "click to play the game"), 128},
    {"actPreferences", QT_TRANSLATE_NOOP("TfrmSplash", "Pre&ferences"),
     QT_TRANSLATE_NOOP("TfrmSplash", "show game preferences"), "preferences",
     &TfrmSplash::actPreferencesExecute, "pnlPreference", "btnPreferences",
     QT_TRANSLATE_NOOP("TfrmSplash", "show games preferences"), 240},
    {"actExit", QT_TRANSLATE_NOOP("TfrmSplash", "&Exit"), QT_TRANSLATE_NOOP("TfrmSplash", "close Ludrim"),
     "exit", &TfrmSplash::actExitExecute, "pnlExitBtn", "btnExit",
     QT_TRANSLATE_NOOP("TfrmSplash", "close Dudeza Ludrim"), 352},
};

// The front screen is a plain widget that is a window: a screen reader is to see it as the
// program's window (a frame that is active), not as a filler, or it reads nothing inside it.
QAccessibleInterface* SplashAccessible(const QString& className, QObject* object)
{
    // Qt asks the factory about other classes as well; null leaves those to the other factories.
    // The widget test is what makes the cast below valid.
    if (className != QLatin1String("TfrmSplash") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // A static local is initialised once per process, so a second front screen does not install
    // the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(SplashAccessible);
        return true;
    }();
    (void)factoryInstalled;
    // Comes ahead of the window icon, the logo and the button icons, which are all asked for
    // further on in construction.
    LoadPictures();
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("About Ludrim"));
    setWindowIcon(ProgramIcon());
    setFont(PixelFont(kArial, 11));
    setFixedSize(479, 296);
    BuildLayout();
    FormCreate();
}

QString TfrmSplash::WebPage()
{
    return QStringLiteral(LUDRIM_WEB_PAGE);
}

// Cuts off the scheme only when the text before "://" is a well-formed one: a letter, then
// letters, digits, plus, dot or hyphen. For an https page end is 5 and the result starts at index
// 8. Anything else is returned whole.
QString TfrmSplash::WebPageWithoutScheme()
{
    // A plain scan: a regular expression here would load its library at start for one address.
    const QString page = WebPage();
    const qsizetype end = page.indexOf(QLatin1String("://"));
    // Covers both a missing separator (-1) and one with nothing before it (0). It also guards
    // at(0), which must not be called on an empty string.
    if (end <= 0 || !IsAsciiLetter(page.at(0)))
        return page;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = page.at(i);
        if (!IsAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'.' && c != u'-')
            return page;
    }
    return page.mid(end + 3);
}

void TfrmSplash::BuildLayout()
{
    QFrame* surround = MakePanel(this, "pnlSurround", QRect(8, 8, 465, 281), TBevel::Lowered);
    BuildInfoPanels(surround);
    BuildNotices(surround);
    BuildButtons(surround);
}

void TfrmSplash::BuildInfoPanels(QWidget* surround)
{
    QFrame* logoPanel = MakePanel(surround, "Panel2", QRect(8, 8, 203, 126), TBevel::Single);
    // Without this a child widget does not paint its own background, and the white palette would
    // have no effect.
    logoPanel->setAutoFillBackground(true);
    logoPanel->setPalette(QPalette(Qt::white, Qt::white));
    QLabel* logo = MakeLabel(logoPanel, "imgLogo", QRect(6, 6, 187, 110), QString());
    // Drawn for the screen's density, so that it stays sharp at any scale factor.
    logo->setPixmap(Picture(QStringLiteral("logo"), logo->size(), qApp->devicePixelRatio()));
    logo->setCursor(Qt::PointingHandCursor);
    logo->setToolTip(tr("double-click to visit our web site: ") + WebPageWithoutScheme());
    logo->setStatusTip(logo->toolTip());
    logo->setAccessibleName(tr("Dudeza Ludrim logo"));
    logo->setAccessibleDescription(logo->toolTip());
    OnClick(logo, [this, logo]() { imgLogoDblClick(logo); }, true);

    QFrame* titlePanel = MakePanel(surround, "Panel3", QRect(216, 8, 233, 126), TBevel::Single);
    QLabel* title = MakeStaticText(titlePanel, "StaticText1", QRect(8, 8, 213, 33), QStringLiteral("Dudeza Ludrim"));
    title->setFont(PixelFont(kArial, 24, true));
    MakeLabel(titlePanel, "Label1", QRect(16, 48, 193, 33),
              tr("An intriguing mathematical game of skill for all age ranges"))
        ->setWordWrap(true);
    MakeLabel(titlePanel, "Label3", QRect(8, 80, 209, 14), tr("version 1.10"));
    QLabel* copyright = MakeLabel(titlePanel, "lblCopyright", QRect(8, 102, 209, 14),
                                  QStringLiteral("\u00A9 2026 Dudeza Games"));
    copyright->setCursor(Qt::PointingHandCursor);
    copyright->setToolTip(tr("click to visit our web site: ") + WebPageWithoutScheme());
    copyright->setStatusTip(copyright->toolTip());
    OnClick(copyright, [this, copyright]() { imgLogoDblClick(copyright); });
}

void TfrmSplash::BuildNotices(QWidget* surround)
{
    // The rows are placed by hand between the info panels, which end at 8 + 126 = 134, and the
    // buttons, which start at 192. The address ends at 190, so another line of text would need the
    // buttons moved.
    MakeLabel(surround, "lblMsg1", QRect(8, 140, 449, 14),
              tr("Dudeza Ludrim is free: play it, share it and enjoy it with family and friends."));
    MakeLabel(surround, "lblMsg2", QRect(8, 160, 449, 14),
              tr("For more board and puzzle games, visit our web site:"));
    QLabel* address = MakeLabel(surround, "Label2", QRect(8, 176, 449, 14), WebPage());
    QFont font = address->font();
    font.setUnderline(true);
    address->setFont(font);
    SetTextColour(address, 0xFF0000);
    address->setCursor(Qt::PointingHandCursor);
    OnClick(address, [this, address]() { imgLogoDblClick(address); });
}

void TfrmSplash::BuildButtons(QWidget* surround)
{
    for (const TSplashCommand& command : kCommands) {
        auto action = new QAction(PictureIcon(QString::fromLatin1(command.Picture), kButtonPicture),
                                  tr(command.Caption), this);
        action->setObjectName(QString::fromLatin1(command.Action));
        action->setStatusTip(tr(command.Hint));
        const auto handler = command.Handler;
        // The lambda holds its own copy of the member pointer and hands the action to the handler
        // as its sender.
        OnTriggered(action, this, [this, action, handler] { (this->*handler)(action); });
        QFrame* panel = MakePanel(surround, command.Panel, QRect(command.PanelLeft, 192, 99, 73),
                                  TBevel::RaisedInLowered);
        auto button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(command.Button));
        button->setGeometry(2, 2, 95, 69);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(kButtonPicture);
        BindButton(button, action);
        // Set after the binding, so that the button's own hint replaces whatever the binding may
        // have put there.
        button->setStatusTip(tr(command.ButtonHint));
    }
    // Works because the action is a child of this window and carries the name from the table; if
    // the two names part, the result is null.
    actHowToPlay = findChild<QAction*>(QStringLiteral("actHowToPlay"));
    auto contents = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 asks for help context 1, whereas the How To Play button asks for 2. This signal is
    // connected directly, not with OnTriggered, so it goes through Guard itself.
    connect(contents, &QShortcut::activated, this, [this] { TApplication::Guard([this] { ShowHelp(1); }); });
}

void TfrmSplash::FormCreate()
{
    CheckHelpFile();
    // Only the first proposal: Execute writes each accepted choice back here, so the next Play
    // opens on the size chosen last.
    FSelectedSize = lgs10x10;
}

void TfrmSplash::CheckHelpFile()
{
    CheckHelpFileIn(QCoreApplication::applicationDirPath());
}

void TfrmSplash::CheckHelpFileIn(const QString& folder, const QString& resource)
{
    const QString path = LocateHelpFile(folder, resource);
    // Availability depends on the file alone. The application learns the path only when there is
    // one, and may itself be absent, hence the second test.
    FHelpAvailable = !path.isEmpty();
    if (FHelpAvailable && TApplication::Instance())
        TApplication::Instance()->SetHelpFile(path);
}

void TfrmSplash::actHowToPlayExecute(QObject*)
{
    ShowHelp(2);
}

void TfrmSplash::ShowHelp(int context)
{
    // A copy without its help says so rather than leaving the button dead.
    if (!FHelpAvailable) {
        QMessageBox::information(this, QStringLiteral("Dudeza Ludrim"), tr(kHelpMissing));
        return;
    }
    if (TApplication::Instance())
        TApplication::Instance()->HelpContext(context);
}

void TfrmSplash::actPlayExecute(QObject*)
{
    bool started = false;
    {
        // A fresh dialog for every Play; it goes when this block is left, also on an error.
        TfrmSelectGameSize dialog(this);
        // The dialog comes first in the condition, so an accepted size is remembered even when no
        // game window has been set.
        if (dialog.Execute(FSelectedSize) && FGameWindow) {
            FGameWindow()->StartGame(FSelectedSize);
            started = true;
        }
    }
    // Hiding waits until the dialog, a child of this window, is destroyed. If StartGame throws,
    // this is not reached and the front screen stays visible.
    if (started)
        hide();
}

void TfrmSplash::actPreferencesExecute(QObject*)
{
    // The preferences belong to the game window, so its action is run from here without starting a
    // game; with no game window set, nothing happens.
    if (FGameWindow)
        ExecuteAction(FGameWindow()->PreferencesAction());
}

void TfrmSplash::actExitExecute(QObject*)
{
    // Takes the same path as the title bar's close button, so closeEvent runs and closed() is
    // emitted from one place.
    close();
}

void TfrmSplash::imgLogoDblClick(QObject*)
{
    // A page that cannot be opened shows nothing.
    OpenDocument(WebPage().toStdString(), std::string());
}

void TfrmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs at each show, so the screen is centred again when it comes back after being hidden.
    CentreOnDesktop(this);
}

void TfrmSplash::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The base class has its say first; a close that was refused must not be announced, as the
    // window is still open.
    if (event->isAccepted())
        emit closed();
}
