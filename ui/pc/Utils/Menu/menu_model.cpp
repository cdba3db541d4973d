/*
 * Holds menu entries as the rows of a flat list model and passes their triggers on. Entries come
 * in through addMenuItem, which connects their signals, and go out through takeRow, whose callers
 * announce the change to the views. A trigger of an entry, or of a sub-menu's model, leaves as
 * this model's own triggered signal, so it climbs level by level to the outermost model.
 */
#include "Utils/Menu/menu_model.h"

#include "Utils/Menu/menu_item.h"
#include "Utils/app_logging.h"

#include <QAction>
#include <QMenu>

namespace Utils {
namespace Menu {

MenuModel::MenuModel(QObject* parent, int windowContext)
    : QAbstractListModel(parent)
    , m_WindowContext(windowContext)
{ }

MenuModel::~MenuModel()
{
    // Entries that are children of the model are deleted in QObject's destructor, after m_Items is
    // gone; cut off here, they can no longer reach onMenuItemDestroyed.
    for (MenuItem* item : qAsConst(m_Items))
        disconnect(item, nullptr, this, nullptr);
}

// The copy is taken once: a later change to an action's text or state does not reach its entry.
MenuModel* MenuModel::createModelFromQMenu(QMenu* menu, QObject* parent)
{
    ASSERT_RETURN_VALUE(menu, nullptr);
    auto* model = new MenuModel(parent, -1);
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        MenuItem* item = model->createMenuItem(action->text());
        item->setSeparator(action->isSeparator());
        item->setCheckable(action->isCheckable());
        item->setChecked(action->isChecked());
        item->setEnabled(action->isEnabled());
        item->setVisible(action->isVisible());
        item->setShortcut(action->shortcut());
        // Triggering the entry runs the action's receivers; the action itself is not toggled.
        CHECKED_CONNECT(item, &MenuItem::triggered, action, &QAction::triggered);
        // The sub-model has to be set before addMenuItem, which connects its triggered signal only
        // at insertion.
        if (QMenu* subMenu = action->menu())
            item->setMenuModel(createModelFromQMenu(subMenu, item));
        model->addMenuItem(item);
    }
    return model;
}

MenuItem* MenuModel::createMenuItem(const QString& text)
{
    return new MenuItem(text, this, m_WindowContext);
}

MenuItem* MenuModel::addMenuItem(MenuItem* item, int index)
{
    ASSERT_RETURN_VALUE(item, nullptr);
    // With three rows, index 3 appends, and so do -1 and 7, which both become 3.
    if (index < 0 || index > m_Items.size())
        index = m_Items.size();
    // The same entry may stand in several rows; its signals are connected with the first one only,
    // so one trigger is reported once.
    if (!m_Items.contains(item)) {
        CHECKED_CONNECT(
            item, &MenuItem::aboutToBeDestroyed, this, &MenuModel::onMenuItemDestroyed, Qt::UniqueConnection);
        if (!item->isSeparator())
            CHECKED_CONNECT(item, &MenuItem::triggered, this, &MenuModel::onMenuItemTriggered, Qt::UniqueConnection);
        if (MenuModel* subModel = item->menuModel()) {
            CHECKED_CONNECT(
                subModel, &MenuModel::triggered, this, &MenuModel::onMenuMenuItemTriggered, Qt::UniqueConnection);
        }
    }
    beginInsertRows(QModelIndex(), index, index);
    m_Items.insert(index, item);
    endInsertRows();
    emit countChanged(rowCount());
    return item;
}

MenuItem* MenuModel::addSeparator(int index)
{
    MenuItem* item = createMenuItem(QString());
    item->setSeparator(true);
    return addMenuItem(item, index);
}

void MenuModel::removeMenuItem(int index)
{
    ASSERT_RETURN(index >= 0 && index < rowCount());
    beginRemoveRows(QModelIndex(), index, index);
    takeRow(index, true);
    endRemoveRows();
    emit countChanged(rowCount());
}

void MenuModel::clear()
{
    // One reset covers all the removals, so views are not told row by row.
    beginResetModel();
    while (!m_Items.isEmpty())
        takeRow(0, true);
    endResetModel();
    emit countChanged(0);
}

int MenuModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Items.size();
}

QVariant MenuModel::data(const QModelIndex& index, int role) const
{
    ASSERT_RETURN_VALUE(index.row() >= 0 && index.row() < rowCount(), QVariant());
    if (role != MenuItemRole)
        return QVariant();
    return QVariant::fromValue(m_Items.at(index.row()));
}

QHash<int, QByteArray> MenuModel::roleNames() const
{
    return { { MenuItemRole, "menuItem" } };
}

MenuItem* MenuModel::getItemAt(int index) const
{
    return index >= 0 && index < m_Items.size() ? m_Items.at(index) : nullptr;
}

bool MenuModel::isEmpty(bool strict) const
{
    if (strict)
        return m_Items.isEmpty();
    for (MenuItem* item : m_Items) {
        // A menu of one label and two separators is empty here, though not with strict. Hidden or
        // disabled entries still count as content.
        if (item && !item->isSeparator() && item->itemType() != ItemType::ELabel)
            return false;
    }
    return true;
}

void MenuModel::onMenuItemDestroyed()
{
    auto* item = static_cast<MenuItem*>(sender());
    // Goes from the last row down, so a removal does not shift the rows still to be checked: an
    // entry in rows 1 and 3 loses row 3 first, then row 1.
    for (int row = m_Items.size() - 1; row >= 0; --row) {
        if (m_Items.at(row) != item)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        // The entry is already being destroyed, so it is neither disconnected nor deleted again.
        takeRow(row, false);
        endRemoveRows();
        emit countChanged(rowCount());
    }
}

void MenuModel::onMenuItemTriggered(bool)
{
    onMenuMenuItemTriggered(qobject_cast<MenuItem*>(sender()));
}

// Also receives the sub-models' triggered signal; the item passed on is the entry that was chosen,
// not the one that opens the sub-menu.
void MenuModel::onMenuMenuItemTriggered(MenuItem* item)
{
    ASSERT_RETURN(item);
    emit triggered(item);
}

// Must be called between the begin and end calls of a row removal or a model reset, as it sends no
// notice itself.
void MenuModel::takeRow(int index, bool disconnectItem)
{
    MenuItem* item = m_Items.takeAt(index);
    // While another row still shows the entry, it keeps its connections and stays alive.
    if (m_Items.contains(item))
        return;
    if (disconnectItem)
        disconnect(item, nullptr, this, nullptr);
    // Only entries owned by the model are deleted, and not at once, since the removal may come
    // from a slot the entry's own signal is running.
    if (disconnectItem && item->parent() == this)
        item->deleteLater();
}

} // namespace Menu
} // namespace Utils
