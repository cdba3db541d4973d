#pragma once
// A menu model as the user sees it, for tests of menu bars: entries found by their text.

#include <QString>
#include <QStringList>

namespace Utils {
namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu
} // namespace Utils

namespace TestSupport {

// The visible entries: a separator as "-", a sub-menu as its title and ">", an entry as its text.
QStringList shownEntries(const Utils::Menu::MenuModel* model);
// The visible entry with that text, or null.
Utils::Menu::MenuItem* menuEntry(const Utils::Menu::MenuModel* model, const QString& text);
// The sub-menu of the visible entry with that text, or null.
Utils::Menu::MenuModel* subMenu(const Utils::Menu::MenuModel* model, const QString& text);

} // namespace TestSupport
