#pragma once
// A menu as text, for comparing menus in one line.

#include <QStringList>

class QMenu;

// A submenu as "menu:" and its title, a separator as "-", an action as its text.
QStringList menuEntries(const QMenu* menu);
