// The game window's layout, its table of actions and its menu.
#include "controls/WidgetKitUn.h"
#include "app/frmFrontUn.h"
#include "toolkit/gui/GraphicsUn.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

// Every command of the game window, declared once; the size commands share one handler.
struct TGameAction {
    // Becomes the action's object name and its key in FActions. The menu tables find the action by
    // this text, so a changed name must be changed there too.
    const char* Name;
    const char* Category;
    // Caption and Hint are only marked for translation here and translated by tr() in
    // BuildActions. The context given in the mark must be the class name, or tr() would not find
    // the translation.
    const char* Caption;
    const char* Hint;
    // Text that QKeySequence can read, such as "Ctrl+N"; an empty string gives the action no
    // shortcut.
    const char* Shortcut;
    // Stored as the action's data. The size commands count from 0 in steps of one, so the board
    // side is Tag + 5: 7 x 7 has 2 and 12 x 12 has 7. The other commands have 0.
    int Tag;
    // Called with the action itself as the argument, which lets the one handler of the eight sizes
    // tell which of them was chosen.
    void (TfrmLudrimGame::*Handler)(QObject*);
};

// The order here does not show in the window, as menus and buttons pick actions by name. Names
// must differ: a second entry with the same name would replace the first in FActions. The Host and
// Join commands are not in this table; BuildNetActions makes them.
const TGameAction kActions[] = {
    {"actNewGame", "file", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&New Game"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "start a new game"), "Ctrl+N", 0, &TfrmLudrimGame::actNewGameExecute},
    {"actLoadGame", "file", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&Load Game"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "load a previous game"), "Ctrl+L", 0, &TfrmLudrimGame::actLoadGameExecute},
    {"actSaveGame", "file", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&Save Game"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "save game to disk"), "Ctrl+S", 0, &TfrmLudrimGame::actSaveGameExecute},
    {"actQuitGame", "file", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&Close"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "exit Ludrim game"), "Ctrl+Q", 0, &TfrmLudrimGame::actQuitGameExecute},
    {"actResign", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&Resign"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "resign and stop game"), "Ctrl+R", 0, &TfrmLudrimGame::actResignExecute},
    {"actUndoMove", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "Undo Move"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "take back the last move"), "Ctrl+Z", 0, &TfrmLudrimGame::actUndoMoveExecute},
    {"actRedoMove", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "Redo Move"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "play the move taken back again"), "Ctrl+Shift+Z", 0,
     &TfrmLudrimGame::actRedoMoveExecute},
    {"actHint", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "Hint"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "frame the cell the best search would take"), "H", 0, &TfrmLudrimGame::actHintExecute},
    {"actAnalyseGame", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "Analyse Game"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "set every move of the game against the best move the search finds"), "",
     0, &TfrmLudrimGame::actAnalyseGameExecute},
    {"actGameSize5x5", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&5 X 5"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "change to 5 x 5 game"), "F5", 0, &TfrmLudrimGame::actGameSize5x5Execute},
    {"actGameSize6x6", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&6 X 6"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "change to 6 x 6 game"), "F6", 1, &TfrmLudrimGame::actGameSize5x5Execute},
    {"actGameSize7x7", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "7 X 7"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "change to 7 x 7 game"), "F7", 2, &TfrmLudrimGame::actGameSize5x5Execute},
    {"actGameSize8x8", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&8 x 8"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "change to 8 x 8 game"), "F8", 3, &TfrmLudrimGame::actGameSize5x5Execute},
    {"actGameSize9x9", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&9 x 9"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "change to 9 x 9 game"), "F9", 4, &TfrmLudrimGame::actGameSize5x5Execute},
    {"actGameSize10x10", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "1&0 x 10"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "change to 10 x 10 game"), "F10", 5,
     &TfrmLudrimGame::actGameSize5x5Execute},
    {"actGameSize11x11", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&11 x 11"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "change to 11 x 11 game"), "F11", 6,
     &TfrmLudrimGame::actGameSize5x5Execute},
    {"actGameSize12x12", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "1&2 x 12"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "change to 12 x 12 game"), "F12", 7,
     &TfrmLudrimGame::actGameSize5x5Execute},
    {"actGameBoard", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&Game Board"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "show ludrim game board"), "F3", 0, &TfrmLudrimGame::actGameBoardExecute},
    {"actGames", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "Games..."),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "every finished game, to look at again, and the players' ratings"), "Ctrl+G",
     0, &TfrmLudrimGame::actGamesExecute},
    {"actPreferences", "game", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&Preferences..."),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "edit game preferences"), "F2", 0,
     &TfrmLudrimGame::actPreferencesExecute},
    {"actAbout", "help", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&About Ludrim..."),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "about this game"), "", 0, &TfrmLudrimGame::actAboutExecute},
    {"actHowToUse", "help", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&How To Use Ludrim"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "Ludrim tutorial"), "", 0, &TfrmLudrimGame::actHowToUseExecute},
    {"actContents", "help", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&Contents"),
     QT_TRANSLATE_NOOP("TfrmLudrimGame", "view the help file"), "F1", 0, &TfrmLudrimGame::actContentsExecute},
};

// The main menu: each item names its action; a name starting with '-' is a separator, and
// "mnuSize" opens the submenu of the eight sizes.
struct TMenuDef {
    const char* Name;
    const char* Caption;
    // The list only points at its strings' array. That array lives as long as kMenus because the
    // table is initialised in place at namespace scope; a TMenuDef filled in inside a function and
    // kept longer would be left pointing at nothing.
    std::initializer_list<const char*> Items;
};

// Menus and items appear in the order given. actNewGame is in none of them: it is reached by its
// button and its shortcut.
const TMenuDef kMenus[] = {
    {"mnuFile", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&File"), {"actLoadGame", "actSaveGame", "-mnuN1", "actQuitGame"}},
    // The commands added since the first version sit with Resign; Preferences stays last.
    {"mnuGame", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&Game"),
     {"actResign", "actUndoMove", "actRedoMove", "actHint", "actAnalyseGame", "actGames", "mnuNetwork", "-mnuN2",
      "mnuSize", "-mnuN3", "actGameBoard", "actPreferences"}},
    {"mnuHelp", QT_TRANSLATE_NOOP("TfrmLudrimGame", "&Help"), {"actContents", "actHowToUse", "-N1", "actAbout"}},
};

// The order of the Size submenu. A new size needs an entry both here and in kActions.
const char* const kSizeActions[] = {"actGameSize5x5",   "actGameSize6x6",   "actGameSize7x7",
                                    "actGameSize8x8",   "actGameSize9x9",   "actGameSize10x10",
                                    "actGameSize11x11", "actGameSize12x12"};

// Makes a button that runs the given action. Its place is fixed, so the Resign and New Game
// buttons lie exactly on top of each other, and one shows only where the other is hidden or below
// it.
QToolButton* MakePlayButton(QWidget* parent, const char* name, QAction* action)
{
    auto button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(4, 4, 69, 21);
    button->setAutoRaise(true);
    button->setAutoFillBackground(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BindButton(button, action);
    // Copied once, so a status tip later changed on the action would not reach the button by this
    // line.
    button->setStatusTip(action->statusTip());
    return button;
}

// The rectangle gives only the position; adjustSize then fits the label to its caption. Whoever
// sets a new text later must call adjustSize again, as ApplyNetNames does, or a longer name is cut
// off.
QLabel* MakeNameLabel(QWidget* parent, const char* name, int top, const QString& caption)
{
    QLabel* label = MakeLabel(parent, name, QRect(8, top, 0, 0), caption, Qt::AlignLeft | Qt::AlignTop);
    label->adjustSize();
    return label;
}

} // namespace

// BuildActions must have run before this, because the two play buttons are bound to actResign and
// actNewGame.
void TfrmLudrimGame::BuildLayout()
{
    auto client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The fixed size is the sum of its two panes: 280 for the grid and 169 for the right pane make
    // 449 across, both 280 high.
    client->setFixedSize(449, 280);
    setCentralWidget(client);

    pnlGrid = MakePanel(client, "pnlGrid", QRect(0, 0, 280, 280), TBevel::None);
    pnlRightPane = MakePanel(client, "pnlRightPane", QRect(280, 0, 169, 280), TBevel::Raised);
    BuildScores(pnlRightPane);

    // Fits the play buttons with a margin of 4 on each side: 4 + 69 + 4 is 77 wide and 4 + 21 + 4
    // is 29 high. It sits between the scores, which end at 105, and the message panel, which
    // starts at 144.
    QFrame* buttons = MakePanel(pnlRightPane, "pnlPlayButtons", QRect(45, 110, 77, 29), TBevel::Lowered);
    buttons->setAutoFillBackground(true);
    QPalette palette = buttons->palette();
    // The panel is filled with the window colour, so taking the highlight colour for it puts a
    // coloured border around the button.
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    buttons->setPalette(palette);
    btnResign = MakePlayButton(buttons, "btnResign", actResign);
    btnNewGame = MakePlayButton(buttons, "btnNewGame", actNewGame);

    BuildMessagePanel(pnlRightPane);
}

// Lays out three rows 24 apart, each with a caption on the left and its number at 112. The numbers
// are placeholders until a game fills them in.
void TfrmLudrimGame::BuildScores(QWidget* pane)
{
    auto group = new QGroupBox(tr("scores"), pane);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(8, 8, 153, 97);
    lblPlayerName1 = MakeNameLabel(group, "lblPlayerName1", 24, tr("Player 1"));
    lblPlayerName2 = MakeNameLabel(group, "lblPlayerName2", 48, tr("Player 2"));
    // Kept in a local only, since its caption stays the same; the two name labels are members
    // because the players' names replace their texts.
    QLabel* label = MakeNameLabel(group, "Label1", 72, tr("Last Cell Value"));
    txtScore1 = MakeStaticText(group, "txtScore1", QRect(112, 24, 33, 17), QStringLiteral("000"));
    txtScore2 = MakeStaticText(group, "txtScore2", QRect(112, 48, 33, 17), QStringLiteral("000"));
    txtLastCellValue = MakeStaticText(group, "txtLastCellValue", QRect(112, 72, 33, 17), QStringLiteral("???"));
    // A screen reader goes through the group line by line: each name, then its number.
    for (QLabel* w : {lblPlayerName1, txtScore1, lblPlayerName2, txtScore2, label, txtLastCellValue})
        w->raise();
}

// Stacks a bold title, the message and the turn text. The texts given here are placeholders, and
// the width is fixed at 137, so the two longer texts wrap instead of being cut off.
void TfrmLudrimGame::BuildMessagePanel(QWidget* pane)
{
    QFrame* panel = MakePanel(pane, "pnlGameOver", QRect(8, 144, 153, 127), TBevel::Lowered);
    lblTitleMessage = MakeLabel(panel, "lblTitleMessage", QRect(8, 8, 137, 13), QStringLiteral("lblTitleMessage"));
    QFont bold = lblTitleMessage->font();
    bold.setBold(true);
    lblTitleMessage->setFont(bold);
    lblMessage = MakeLabel(panel, "lblMessage", QRect(8, 32, 137, 57), QStringLiteral("?"),
                           Qt::AlignHCenter | Qt::AlignTop);
    lblMessage->setWordWrap(true);
    lblTurn = MakeLabel(panel, "lblTurn", QRect(8, 88, 137, 33), QStringLiteral("lblTurn"),
                        Qt::AlignHCenter | Qt::AlignTop);
    lblTurn->setWordWrap(true);
}

// Turns the table into QActions owned by the window and enters each in FActions. It must run
// before BuildLayout and BuildMenu, which both use the actions made here.
void TfrmLudrimGame::BuildActions()
{
    for (const TGameAction& def : kActions) {
        auto action = new QAction(tr(def.Caption), this);
        action->setObjectName(QString::fromLatin1(def.Name));
        action->setStatusTip(tr(def.Hint));
        action->setShortcut(QKeySequence(QString::fromLatin1(def.Shortcut)));
        action->setData(def.Tag);
        action->setProperty("category", QString::fromLatin1(def.Category));
        const auto handler = def.Handler;
        // The lambda holds its own copies of the action and the handler pointer, as the loop's
        // variables are gone by the time the command is triggered.
        OnTriggered(action, this, [this, action, handler] { (this->*handler)(action); });
        addAction(action); // its shortcut works whether or not a menu item shows it
        FActions[action->objectName()] = action;
    }
    // These members point at the same objects as FActions, for the code that enables or binds them
    // directly; the other actions are fetched by name.
    actNewGame = Action(QStringLiteral("actNewGame"));
    actResign = Action(QStringLiteral("actResign"));
    actGameBoard = Action(QStringLiteral("actGameBoard"));
    actPreferences = Action(QStringLiteral("actPreferences"));
    actUndoMove = Action(QStringLiteral("actUndoMove"));
    actRedoMove = Action(QStringLiteral("actRedoMove"));
    actHint = Action(QStringLiteral("actHint"));
    actAnalyseGame = Action(QStringLiteral("actAnalyseGame"));
    // Sets actHostGame and actJoinGame, which BuildMenu adds through these members and not by
    // name.
    BuildNetActions();
}

// Each item's text decides what it becomes: a leading '-' makes a separator, the two names
// "mnuNetwork" and "mnuSize" make submenus, and anything else is taken as the name of an action.
void TfrmLudrimGame::BuildMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    for (const TMenuDef& def : kMenus) {
        QMenu* menu = menuBar()->addMenu(tr(def.Caption));
        menu->setObjectName(QString::fromLatin1(def.Name));
        for (const char* item : def.Items) {
            const QString name = QString::fromLatin1(item);
            if (name.startsWith(QLatin1Char('-'))) {
                // The dash is dropped from the object name, so "-mnuN1" gives a separator called
                // "mnuN1".
                menu->addSeparator()->setObjectName(name.mid(1));
            } else if (name == QLatin1String("mnuNetwork")) {
                QMenu* network = menu->addMenu(tr("&Network Game"));
                network->setObjectName(name);
                network->addAction(actHostGame);
                network->addAction(actJoinGame);
            } else if (name == QLatin1String("mnuSize")) {
                QMenu* sizes = menu->addMenu(tr("&Size"));
                sizes->setObjectName(name);
                for (const char* size : kSizeActions)
                    sizes->addAction(Action(QString::fromLatin1(size)));
            } else {
                // The name must be one that BuildActions has entered, so a new menu item needs its
                // row in kActions first.
                menu->addAction(Action(name));
            }
        }
    }
}

void TfrmLudrimGame::BuildStatusBar()
{
    // As the main window's status bar it also shows the status tips of actions and buttons under
    // the mouse. The size grip is off because the client area has a fixed size.
    sbInfo = new QStatusBar(this);
    sbInfo->setObjectName(QStringLiteral("sbInfo"));
    sbInfo->setSizeGripEnabled(false);
    sbInfo->setFixedHeight(19);
    setStatusBar(sbInfo);
}
