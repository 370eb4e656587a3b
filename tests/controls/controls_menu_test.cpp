// A menu command's accessible item: its name, and its shortcut in the key binding a screen reader reads.
#include "controls/MenuAccessibleUn.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

TEST(MenuAccessible, ACommandWithAShortcutGivesItAsTheKeyBindingsLastPart)
{
    InstallMenuAccessibility();
    QWidget window;
    QMenu menu(&window);
    auto load = menu.addAction(QStringLiteral("&Load Game"));
    load->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    window.addAction(load); // the window holds it too, for its shortcut
    menu.addSeparator();
    auto rock = menu.addAction(QStringLiteral("Rock && Roll"));
    rock->setShortcut(QKeySequence(Qt::Key_F5));
    menu.addAction(QStringLiteral("&About"));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 4);
    QAccessibleInterface* item = list->child(0);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Load Game"));
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), 0);
    ASSERT_NE(item->actionInterface(), nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    // Joined with ';' on the bus: "L;;Ctrl+L", Orca's "mnemonic;path;shortcut".
    EXPECT_EQ(item->actionInterface()->keyBindingsForAction(press),
              (QStringList{QStringLiteral("L"), QString(), QStringLiteral("Ctrl+L")}));
    EXPECT_EQ(list->child(1)->role(), QAccessible::Separator);
    QAccessibleInterface* second = list->child(2);
    EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("Rock & Roll"));
    EXPECT_EQ(second->actionInterface()->keyBindingsForAction(press),
              (QStringList{QString(), QString(), QStringLiteral("F5")}));
    // Pressing the item runs the command, unless it is disabled.
    int runs = 0;
    QObject::connect(load, &QAction::triggered, [&runs] { ++runs; });
    item->actionInterface()->doAction(press);
    load->setEnabled(false);
    EXPECT_TRUE(item->state().disabled);
    item->actionInterface()->doAction(press);
    EXPECT_EQ(runs, 1);
}
