/*
 * Gives menu commands that have a shortcut an accessible object of their own, which hands the
 * shortcut to a screen reader as a key binding. InstallMenuAccessibility registers the factory
 * MenuItemAccessible, which Qt calls when an object's interface is asked for; a null answer leaves
 * that object to Qt's other handling. The TMenuItemAccessible it makes stores no texts or states
 * but reads them from the menu and the action at each call, so later changes to either show
 * without an update.
 */
#include "controls/MenuAccessibleUn.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace {

// The letter after the single '&' of a caption ("&New Game": "N"), "" when there is none.
QString MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        // A doubled ampersand is a literal one, so both characters are passed over: "Save &&
        // E&xit" gives "X". The loop's bound keeps i + 1 in range, and a lone '&' at the end
        // counts as no mnemonic.
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toUpper();
    }
    return QString();
}

QString WithoutAmpersands(QString text)
{
    // After a removal the next character slides into place i and the loop steps over it unchecked,
    // which turns "A && B" into "A & B".
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1); // "&&" keeps its second '&'
    return text;
}

// One command of a menu, read as Qt reads it, with its shortcut in the key binding.
class TMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TMenuItemAccessible(QMenu* owner, QAction* action) : FOwner(owner), FAction(action) {}

    // Both pointers are guarded and become null when Qt deletes the menu or the action, so an
    // interface that outlives either reports itself invalid.
    bool isValid() const override { return FOwner && FAction; }
    QObject* object() const override { return FAction; }
    QWindow* window() const override { return FOwner ? FOwner->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FOwner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return WithoutAmpersands(FAction->text());
        if (t == QAccessible::Accelerator)
            return FAction->shortcut().toString(QKeySequence::NativeText);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // actionGeometry is relative to the menu, while a screen reader expects screen
        // coordinates.
        const QRect r = FOwner->actionGeometry(FAction);
        return r.translated(FOwner->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        // The factory turns separators away, but an action can become one later, so it is still
        // checked here and below.
        return FAction && FAction->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !FOwner->isVisible() || !FAction->isVisible();
        s.focusable = true;
        // The menu's highlighted entry is reported as the focused one.
        s.focused = FOwner->activeAction() == FAction;
        s.hotTracked = FOwner->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        s.disabled = FAction->isSeparator() || !FAction->isEnabled();
        s.checkable = FAction->isCheckable();
        s.checked = FAction->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes the action part has its own address, which a
        // plain this would miss.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return isValid() && !FAction->isSeparator() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override
    {
        if (isValid() && name == pressAction() && FAction->isEnabled())
            FAction->trigger();
    }
    // Joined by the bridge with ';': "N;;Ctrl+N", the form Orca reads its shortcut from; the
    // shortcut as the menu shows it ("Strg+N" in German).
    QStringList keyBindingsForAction(const QString& name) const override
    {
        // The shortcut may have been cleared since the factory accepted the action, so it is
        // tested again.
        if (!isValid() || name != pressAction() || FAction->shortcut().isEmpty())
            return {};
        // The places are fixed: without a mnemonic the first string stays empty and the shortcut
        // is still third.
        return {MnemonicOf(FAction->text()), QString(), FAction->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QMenu> FOwner;
    QPointer<QAction> FAction;
};

// Only a command with a shortcut in a drop-down menu; a submenu's entry and a bar's menu title stay Qt's.
QAccessibleInterface* MenuItemAccessible(const QString& className, QObject* object)
{
    // Qt asks with the object's own class name first and then with those of its base classes, so
    // subclasses of QAction get here too.
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto action = qobject_cast<QAction*>(object);
    if (!action || action->menu() || action->isSeparator() || action->shortcut().isEmpty())
        return nullptr;
    // An action may also sit in a toolbar or other widget; the first menu found becomes the owner,
    // whose geometry and highlight are reported. An action in no menu is left to Qt.
    for (QObject* associated : action->associatedObjects())
        if (auto menu = qobject_cast<QMenu*>(associated))
            return new TMenuItemAccessible(menu, action);
    return nullptr;
}

} // namespace

void InstallMenuAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(MenuItemAccessible);
}
