/*
 * Copies the state of a QAction into a menu entry and passes the entry's triggers back to the
 * action. Any change of the action copies the whole state again, and the entry's setters drop what
 * is equal, which ends the round trip between the two. Enabled and visible go in as votes in the
 * action's name, beside those of other voters.
 */
#include "Utils/Menu/Model/menu_item_adapter.h"

#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"

#include <QAction>
#include <QMenu>

namespace Utils {
namespace Menu {

MenuItemAdapter::MenuItemAdapter(MenuItem* menuItem, QAction* action)
    : QObject(menuItem)
    , m_MenuItem(menuItem)
{
    ASSERT_RETURN(menuItem);
    bind(action);
}

MenuItemAdapter::MenuItemAdapter(MenuItem* menuItem, QMenu* menu)
    : QObject(menuItem)
    , m_MenuItem(menuItem)
{
    ASSERT_RETURN(menuItem);
    bind(menu ? menu->menuAction() : nullptr);
    // No model is made here: the entry must have its sub-menu model already, or createSubItems()
    // stops at its assertion.
    createSubItems(menuItem->getMenuModel(), menu);
}

MenuItemAdapter::MenuItemAdapter(MenuModel* model, QWidget* widget)
    : QObject(model)
{
    createSubItems(model, widget);
}

void MenuItemAdapter::createSubItems(MenuModel* menuModel, QWidget* menu)
{
    ASSERT_RETURN(menu && menuModel);
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        MenuItem* item = menuModel->createMenuItem(QString());
        // Comes before addMenuItem(), which reads the separator flag to decide what to connect.
        // The entry owns the adapter.
        new MenuItemAdapter(item, action);
        menuModel->addMenuItem(item, -1);
    }
}

void MenuItemAdapter::bind(QAction* action)
{
    // Decided once, before the first copy: afterwards the action's shortcut would look like the
    // entry's own and later changes would be missed.
    m_TakeShortcut = m_MenuItem->getShortcut(true).isEmpty();
    CHECKED_CONNECT(action, &QAction::changed, this, &MenuItemAdapter::onQActionChanged);
    // The entry has toggled already: the action takes its state (so the next menu made from it
    // shows the tick) and its receivers run, without the action toggling once more.
    CHECKED_CONNECT(m_MenuItem, &MenuItem::triggered, action, [action](bool checked) {
        if (action->isCheckable())
            action->setChecked(checked);
        emit action->triggered(checked);
    });
    updateMenuItem(action);
}

void MenuItemAdapter::onQActionChanged()
{
    updateMenuItem(qobject_cast<QAction*>(sender()));
}

void MenuItemAdapter::updateMenuItem(QAction* action)
{
    ASSERT_RETURN(action);
    m_MenuItem->setIsSeparator(action->isSeparator());
    m_MenuItem->setIsCheckable(action->isCheckable());
    m_MenuItem->setIsChecked(action->isChecked());
    // An action without text leaves the entry the text it has.
    if (!action->text().isEmpty())
        m_MenuItem->setText(action->text());
    if (m_TakeShortcut)
        m_MenuItem->setShortcut(action->shortcut());
    m_MenuItem->getAggregator()->setEnabledBySender(action->isEnabled(), action);
    m_MenuItem->getAggregator()->setVisibleBySender(action->isVisible(), action);
}

} // namespace Menu
} // namespace Utils
