/*
 * Mirrors a tree of MenuModel and MenuItem objects in Qt's own menus and keeps the two in step.
 * Each item gets a QAction, recorded in m_Actions, and each model shown in a QMenu is recorded in
 * m_Menus, where the slots find the menu by their sender. Building goes through
 * handleRowsInserted, which links every item to its action and descends into submodels by way of
 * createMenu. The cleanUp overloads take the same structure apart. State flows from item to
 * action, while a click travels back from action to item.
 */
#include "Utils/Menu/Model/menu_adapter.h"

#include "Utils/Menu/Bar/menu_action_details.h"
#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/utils/property_notifier.h"
#include "zelcor/utils/property_setter.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

namespace Utils {
namespace Menu {
namespace {

// The target's property keeps the watched object's value of the same name.
void follow(QObject* watched, QObject* target, const char* property, QMetaType::Type type, QObject* owner)
{
    auto* notifier = new Zelcor::Utils::PropertyNotifier(watched, property, type, owner);
    new Zelcor::Utils::PropertySetter(notifier, target, property);
}

// Takes the action out of every menu at once, so that neither it nor its shortcut is reachable
// until its deferred deletion.
void retire(QAction* action)
{
    // The list is taken before the loop because removeAction changes the action's associations.
    const QList<QWidget*> widgets = action->associatedWidgets();
    for (QWidget* widget : widgets)
        widget->removeAction(action);
    action->setShortcut(QKeySequence());
    // A menu's own action goes with its menu.
    QMenu* menu = action->menu();
    if (menu && menu->menuAction() == action)
        menu->deleteLater();
    else
        action->deleteLater();
}

} // namespace

// The adapter is a child of the model. For a QMenu the model's row signals are watched from here
// on; for a menu bar the rows are built once below, and only the menus under it follow their
// models.
MenuAdapter::MenuAdapter(MenuModel* model, QObject* menuOrMenuBar, int windowContext)
    : QObject(model)
    , m_WindowContext(windowContext)
    , m_MenuObject(menuOrMenuBar)
{
    CHECKED_CONNECT(menuOrMenuBar, &QObject::destroyed, this, &MenuAdapter::onMenuObjectDestroyed);
    if (auto* menu = qobject_cast<QMenu*>(menuOrMenuBar)) {
        if (model)
            connectAndAddMenu(model, menu);
    } else {
        ASSERT_RETURN(qobject_cast<QMenuBar*>(menuOrMenuBar));
    }
    ASSERT_RETURN(model);
    handleRowsInserted(model, menuOrMenuBar, 0, model->rowCount() - 1);
}

// A null item passes on a null model, and the main constructor then stops at its assertion without
// building rows. Otherwise the rows are built first, and afterwards the item itself is tied to the
// menu's own action, so its text and state appear wherever that menu is placed.
MenuAdapter::MenuAdapter(MenuItem* menuItem, QMenu* menu, int windowContext)
    : MenuAdapter(menuItem ? menuItem->getCreateMenuModel(false) : nullptr, menu, windowContext)
{
    if (menuItem && menu)
        linkToAction(menuItem, menu->menuAction());
}

MenuAdapter::~MenuAdapter()
{
    // When the menu object goes first, onMenuObjectDestroyed empties the map, so actions without a
    // menu object would mean broken bookkeeping.
    ASSERT_RETURN(m_MenuObject || m_Actions.isEmpty());
    if (!qobject_cast<QMenuBar*>(m_MenuObject.data()))
        return;
    // Role actions may sit in the application menu outside the bar: they go now.
    for (const QPointer<QAction>& action : qAsConst(m_Actions)) {
        ASSERT_CONTINUE(action);
        action->setShortcut(QKeySequence());
        if (action->menuRole() != QAction::NoRole)
            delete action.data();
    }
}

void MenuAdapter::connectAndAddMenu(MenuModel* model, QMenu* menu)
{
    // The slots connected below look up their menu by the sending model, so the entry has to exist
    // for as long as the connections do.
    m_Menus.insert(model, menu);
    CHECKED_CONNECT(model, &MenuModel::rowsInserted, this, &MenuAdapter::onRowsInserted);
    // Removal and reset are handled before they happen, while the model can still hand out the
    // items whose actions must go.
    CHECKED_CONNECT(model, &MenuModel::rowsAboutToBeRemoved, this, &MenuAdapter::onRowsRemoved);
    CHECKED_CONNECT(model, &MenuModel::rowsMoved, this, &MenuAdapter::onRowsMoved);
    CHECKED_CONNECT(model, &MenuModel::modelAboutToBeReset, this, &MenuAdapter::onModelReseted);
}

void MenuAdapter::onRowsInserted(const QModelIndex&, int first, int last)
{
    auto* model = qobject_cast<MenuModel*>(sender());
    handleRowsInserted(model, m_Menus.value(model).data(), first, last);
}

void MenuAdapter::handleRowsInserted(MenuModel* model, QObject* menuOrMenuBar, int first, int last)
{
    ASSERT_RETURN(model && menuOrMenuBar);
    auto* bar = qobject_cast<QMenuBar*>(menuOrMenuBar);
    auto* menu = qobject_cast<QMenu*>(menuOrMenuBar);
    for (int row = first; row <= last; ++row) {
        MenuItem* item = model->getItemAt(row);
        ASSERT_CONTINUE(item);
        // Drops a connection the item may already have, so one change of its submodel is handled
        // once.
        disconnect(item, &MenuItem::menuModelAboutToChange, this, &MenuAdapter::onMenuModelAboutToChange);
        CHECKED_CONNECT(item, &MenuItem::menuModelAboutToChange, this, &MenuAdapter::onMenuModelAboutToChange);
        QAction* action = nullptr;
        if (bar) {
            // A bar holds menus only: an item of another type is logged but still gets a menu.
            if (item->getLayoutItemType() != MenuBar::ItemType::EMenu)
                LOG_ERROR << "item->getLayoutItemType() == MenuBar::ItemType::EMenu failed";
            auto* barMenu = new QMenu(bar);
            bar->addMenu(barMenu);
            action = barMenu->menuAction();
        } else {
            // The menu becomes the action's parent, which createMenu later uses as parent widget
            // for a submenu.
            action = new QAction(menu);
            menu->insertAction(actionBefore(model, row), action);
        }
        linkToAction(item, action);
        if (MenuModel* subModel = item->getMenuModel())
            createMenu(subModel, action);
    }
}

QAction* MenuAdapter::actionBefore(MenuModel* model, int row) const
{
    // The first later row already built: rows of one insertion are built in order.
    for (int next = row + 1; next < model->rowCount(); ++next) {
        // If rows 1 and 2 are inserted before an existing row 3, row 1 finds no action for row 2
        // yet and goes before that of row 3. Row 2 then does the same and lands between them.
        if (QAction* action = m_Actions.value(model->getItemAt(next)))
            return action;
    }
    // insertAction appends when it is given null, which is right for the last row.
    return nullptr;
}

void MenuAdapter::linkToAction(MenuItem* item, QAction* action)
{
    ASSERT_RETURN(item && action);
    m_Actions.insert(item, action);
    action->setSeparator(item->isSeparator());
    // Only a checkable action can show a check mark, so this comes before the checked state is
    // followed below.
    action->setCheckable(item->isCheckable());
    CHECKED_CONNECT(action, &QAction::triggered, item, &MenuItem::trigger);

    // The notifiers live with the action, so a menu built again and again leaves nothing behind.
    follow(item, action, "text", QMetaType::QString, action);
    follow(item, action, "checked", QMetaType::Bool, action);
    follow(item, action, "enabled", QMetaType::Bool, action);
    follow(item, action, "visible", QMetaType::Bool, action);
    // Writes the item's enabled value to the action again after each visibility change, so showing
    // or hiding the entry cannot leave the action with a different one.
    CHECKED_CONNECT(
        item, &MenuItem::isVisibleChanged, action, [item, action]() { action->setEnabled(item->isEnabled()); });

    // Both contexts are bit masks: 6 & 2 is 2, so such an item gets its shortcut here, while 4 & 2
    // is 0 and the entry appears without one.
    if (item->getWindowContext() & m_WindowContext)
        Functor::connectAndExec(
            [item, action]() { action->setShortcut(item->getShortcut()); }, action, item, &MenuItem::shortcutChanged);
    Functor::connectAndExec(
        [item, action]() {
            // The leading colon makes the source a Qt resource path: "/a.png" is loaded from
            // ":/a.png".
            if (!item->getIconSource().isEmpty())
                action->setIcon(QIcon(QStringLiteral(":%1").arg(item->getIconSource())));
        },
        action, item, &MenuItem::iconSourceChanged);
    if (item->getLayoutItemType() != MenuBar::ItemType::EInvalid)
        setActionDetails(item, action);
}

void MenuAdapter::createMenu(MenuModel* model, QAction* action)
{
    auto* parentWidget = qobject_cast<QWidget*>(action->parent());
    if (!parentWidget)
        LOG_ERROR << "actionParent failed";
    // The action of a menu-bar entry comes from a QMenu made in handleRowsInserted, and that menu
    // is filled. Only an action without a menu gets a new one.
    QMenu* menu = action->menu();
    if (!menu) {
        menu = new QMenu(parentWidget);
        action->setMenu(menu);
    }
    follow(action, menu, "enabled", QMetaType::Bool, menu);
    // Registered before the rows are built, so the menu can be found by its model as soon as
    // nested changes arrive.
    connectAndAddMenu(model, menu);
    handleRowsInserted(model, menu, 0, model->rowCount() - 1);
}

void MenuAdapter::onRowsRemoved(const QModelIndex&, int first, int last)
{
    auto* model = qobject_cast<MenuModel*>(sender());
    QMenu* menu = m_Menus.value(model);
    ASSERT_RETURN(model && menu);
    for (int row = first; row <= last; ++row)
        cleanUp(model->getItemAt(row));
}

void MenuAdapter::onRowsMoved(const QModelIndex&, int first, int last, const QModelIndex&, int row)
{
    auto* model = qobject_cast<MenuModel*>(sender());
    QMenu* menu = m_Menus.value(model);
    ASSERT_RETURN(model && menu);
    const QList<QAction*> actions = menu->actions();
    // The model has already moved its rows but the menu still has the old order, and the target
    // row counts in that old order. Moving row 0 to 3 in A B C D takes D as anchor and gives B C A
    // D. A target past the end yields a null anchor, which appends.
    QAction* anchor = actions.value(row);
    for (int index = first; index <= last && index < actions.size(); ++index) {
        menu->removeAction(actions.at(index));
        menu->insertAction(anchor, actions.at(index));
    }
}

void MenuAdapter::onModelReseted()
{
    auto* model = qobject_cast<MenuModel*>(sender());
    ASSERT_RETURN(model);
    // Only the items' actions go: the menu stays registered and connected, so rows inserted after
    // the reset are built into it.
    const QList<MenuItem*> items = model->getMenuItems();
    for (MenuItem* item : items)
        cleanUp(item);
}

void MenuAdapter::onMenuModelAboutToChange(MenuModel* oldModel, MenuModel* newModel)
{
    QAction* action = m_Actions.value(qobject_cast<MenuItem*>(sender()));
    ASSERT_RETURN(action);
    QMenu* oldMenu = oldModel ? m_Menus.value(oldModel).data() : nullptr;
    if (oldMenu && oldMenu->menuAction() == action) {
        // The entry's action belongs to the menu itself (a menu-bar menu, the adapted menu):
        // keep the menu and fill it from the new model.
        cleanUp(oldModel, false);
        // cleanUp with false leaves the old model's registration and connections alone, so both
        // are undone here before the same menu is registered for the new model.
        m_Menus.remove(oldModel);
        disconnect(oldModel, nullptr, this, nullptr);
        if (newModel) {
            connectAndAddMenu(newModel, oldMenu);
            handleRowsInserted(newModel, oldMenu, 0, newModel->rowCount() - 1);
        }
        return;
    }
    // Detached first, so the entry no longer refers to a menu that cleanUp is about to hide and
    // delete.
    action->setMenu(nullptr);
    if (oldModel)
        cleanUp(oldModel, true);
    if (newModel)
        createMenu(newModel, action);
}

void MenuAdapter::onMenuObjectDestroyed()
{
    m_MenuObject = nullptr;
    // Actions owned by the menus go with them, so neither map may be used again. Empty maps also
    // satisfy the destructor's assertion.
    m_Actions.clear();
    m_Menus.clear();
    deleteLater();
}

void MenuAdapter::cleanUp(MenuItem* menuItem)
{
    ASSERT_RETURN(menuItem);
    disconnect(menuItem, &MenuItem::menuModelAboutToChange, this, &MenuAdapter::onMenuModelAboutToChange);
    // Taken out of the map before it is retired, so actionBefore can no longer choose it as an
    // anchor.
    const QPointer<QAction> action = m_Actions.take(menuItem);
    if (!action)
        LOG_ERROR << "condition: ( m_Actions.take( menuItem ) ) failed";
    else
        retire(action);
    // Descends into submenus, so no item further down keeps an entry in m_Actions.
    if (MenuModel* subModel = menuItem->getMenuModel())
        cleanUp(subModel, true);
}

// With removeMenu false only the items' actions go, and the caller keeps the menu for another
// model. With true the model is also disconnected and its menu deleted.
void MenuAdapter::cleanUp(MenuModel* menuModel, bool removeMenu)
{
    ASSERT_RETURN(menuModel);
    const QList<MenuItem*> items = menuModel->getMenuItems();
    for (MenuItem* item : items)
        cleanUp(item);
    if (!removeMenu)
        return;
    disconnect(menuModel, nullptr, this, nullptr);
    const QPointer<QMenu> menu = m_Menus.take(menuModel);
    ASSERT_RETURN_LOGGING(menu, "condition: ( m_Menus.take( menuModel ) ) failed");
    // Deletion waits for the event loop, so a menu that is open at this moment is closed at once.
    menu->hide();
    menu->deleteLater();
}

} // namespace Menu
} // namespace Utils
