#pragma once
// Makes a menu entry mirror an existing QAction: the entry follows the action's text, flags,
// shortcut, enabled and visible state, and triggering the entry fires the action's triggered().

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace Utils {
namespace Menu {

class MenuItem;
class MenuModel;

class MenuItemAdapter : public QObject
{
    Q_OBJECT
public:
    // A child of the entry.
    MenuItemAdapter(MenuItem* menuItem, QAction* action);
    // The same with the menu's action; the entry's sub-menu model takes the menu's actions.
    MenuItemAdapter(MenuItem* menuItem, QMenu* menu);
    // A child of the model, which takes the widget's actions.
    MenuItemAdapter(MenuModel* model, QWidget* widget);

    // Appends one mirrored entry per action of the widget (sub-menus are not descended).
    static void createSubItems(MenuModel* menuModel, QWidget* menu);

private slots:
    void onQActionChanged();

private:
    void bind(QAction* action);
    void updateMenuItem(QAction* action);

    MenuItem* m_MenuItem = nullptr;
    // Only an entry without a shortcut of its own takes the action's.
    bool m_TakeShortcut = false;
};

} // namespace Menu
} // namespace Utils
