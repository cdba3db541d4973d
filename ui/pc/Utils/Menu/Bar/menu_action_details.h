#pragma once
// The platform details of a native action made from a menu-bar layout node: its menu role and,
// for a few entries, a standard shortcut, its shortcut context or the checkable flag.

class QAction;

namespace Utils {
namespace Menu {

class MenuItem;

void setActionDetails(const MenuItem* item, QAction* act);

} // namespace Menu
} // namespace Utils
