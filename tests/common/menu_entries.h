#pragma once
// A menu as text, for comparing menus in one line.

#include <QStringList>

class QAction;
class QMenu;

// A submenu as "menu:" and its title, a separator as "-", an action as its text.
QStringList menuEntries(const QMenu* menu);
// The texts of the menu's entries, separators left out (none without a menu).
QStringList menuTexts(const QMenu* menu);
// The menu's entry of that text (a sub-menu's entry by its title); null when there is none.
QAction* menuEntry(const QMenu* menu, const QString& text);
// The entry of that text in the sub-menu of that title; null when either is missing.
QAction* subMenuEntry(const QMenu* menu, const QString& title, const QString& text);
// The entries of the sub-menu of that title, as menuEntries gives them; "<no sub-menu>" without it.
QStringList subMenuEntries(const QMenu* menu, const QString& title);
