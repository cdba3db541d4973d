/*
 * Reads a menu through its list of actions, either turned into strings or searched for the first
 * entry with a given text. The sub-menu functions first find the action that carries the menu and
 * then pass that menu to the plain ones. menuTexts accepts a null menu; the others need a real
 * one.
 */
#include "menu_entries.h"

#include <QAction>
#include <QMenu>

QStringList menuEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // Open, a separator and a sub-menu Recent give "Open", "-", "menu:Recent".
        if (action->menu())
            entries << QStringLiteral("menu:") + action->menu()->title();
        else if (action->isSeparator())
            entries << QStringLiteral("-");
        else
            entries << action->text();
    }
    return entries;
}

QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    if (!menu)
        return texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

QAction* menuEntry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        // The comparison is exact and QAction::text keeps the mnemonic's ampersand, so an entry
        // set up as "&Open" is not found as "Open".
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

static const QMenu* subMenu(const QMenu* menu, const QString& title)
{
    for (const QAction* action : menu->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QAction* subMenuEntry(const QMenu* menu, const QString& title, const QString& text)
{
    const QMenu* sub = subMenu(menu, title);
    return sub ? menuEntry(sub, text) : nullptr;
}

QStringList subMenuEntries(const QMenu* menu, const QString& title)
{
    const QMenu* sub = subMenu(menu, title);
    // The placeholder tells a missing sub-menu from an empty one, which gives an empty list.
    return sub ? menuEntries(sub) : QStringList { QStringLiteral("<no sub-menu>") };
}
