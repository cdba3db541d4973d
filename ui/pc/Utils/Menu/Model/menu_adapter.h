#pragma once
// Shows a menu model as a native QMenu (or the menus of a QMenuBar): one QAction per row, one
// QMenu per sub-menu, kept in step with the model's inserts, removes, moves, resets and sub-menu
// swaps and with every entry's text, checked, enabled, visible, shortcut and icon. Triggering a
// native action triggers its entry. The adapter is a child of the model and goes when its top
// menu object is destroyed.

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace Utils {
namespace Menu {

class MenuItem;
class MenuModel;

class MenuAdapter : public QObject
{
    Q_OBJECT
public:
    // windowContext: entries whose context shares a bit with it carry their shortcuts (-1: all).
    MenuAdapter(MenuModel* model, QObject* menuOrMenuBar, int windowContext);
    // Fills the menu from the entry's sub-menu model (made when missing); the menu's title,
    // enabled and visible state follow the entry.
    MenuAdapter(MenuItem* menuItem, QMenu* menu, int windowContext);
    ~MenuAdapter() override;

private slots:
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onRowsMoved(const QModelIndex& parent, int first, int last, const QModelIndex& destination, int row);
    void onModelReseted();
    void onMenuModelAboutToChange(Utils::Menu::MenuModel* oldModel, Utils::Menu::MenuModel* newModel);
    void onMenuObjectDestroyed();

private:
    void connectAndAddMenu(MenuModel* model, QMenu* menu);
    void handleRowsInserted(MenuModel* model, QObject* menuOrMenuBar, int first, int last);
    QAction* actionBefore(MenuModel* model, int row) const;
    void linkToAction(MenuItem* item, QAction* action);
    void createMenu(MenuModel* model, QAction* action);
    void cleanUp(MenuItem* menuItem);
    void cleanUp(MenuModel* menuModel, bool removeMenu);

    int m_WindowContext;
    QPointer<QObject> m_MenuObject;
    QHash<MenuItem*, QPointer<QAction>> m_Actions;
    QHash<MenuModel*, QPointer<QMenu>> m_Menus;
};

} // namespace Menu
} // namespace Utils
