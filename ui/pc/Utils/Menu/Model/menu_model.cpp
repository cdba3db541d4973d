/*
 * Keeps the rows of one menu as a list model and derives state from them. Each insertion or
 * removal, and each enabled or visible change of a connected entry, leads to a new count whose
 * result the model's voter passes to the entry that holds this menu. Triggers travel up the same
 * chain, from sub-menu model to parent model. Separators are adjusted later, by a timer that
 * changes of rows and visibility restart. An entry may stand in several rows, so connections and
 * deletion depend on its first and last row.
 */
#include "Utils/Menu/Model/menu_model.h"

#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_item_adapter.h"
#include "Utils/app_logging.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace Utils {
namespace Menu {
namespace {

// Separator passes wait for the end of a burst of changes.
constexpr int separatorUpdateDelayMs = 5;

bool isLabel(const MenuItem* item)
{
    return item->getLayoutItemType() == MenuBar::ItemType::EText;
}

} // namespace

MenuModel::MenuModel(QObject* parent, int windowContext)
    : QAbstractListModel(parent)
    , m_WindowContext(windowContext)
    , m_Voter(new AggregationVoter(static_cast<QObject*>(this)))
    , m_DelayedSeparatorUpdateTimer(new QTimer(this))
{
    m_DelayedSeparatorUpdateTimer->setSingleShot(true);
    m_DelayedSeparatorUpdateTimer->setInterval(separatorUpdateDelayMs);
    // The slot ignores its argument, so the count only serves as a cue to vote again.
    CHECKED_CONNECT(this, &MenuModel::countChanged, this, &MenuModel::onCheckItems);
    CHECKED_CONNECT(m_DelayedSeparatorUpdateTimer, &QTimer::timeout, this, &MenuModel::updateSeparatorVisibility);
    onCheckItems(false);
}

MenuModel::~MenuModel()
{
    // Entries can outlive this body, so their signals are cut first and none calls back into a
    // model that is being taken down.
    for (MenuItem* item : qAsConst(m_Items))
        disconnect(item, nullptr, this, nullptr);
}

// Descends into sub-menus by calling itself. The actions are read once: those added to the QMenu
// later get no row.
MenuModel* MenuModel::createModelFromQMenu(QMenu* menu, QObject* parent)
{
    ASSERT_RETURN_VALUE(menu, nullptr);
    auto* model = new MenuModel(parent, -1);
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        MenuItem* item = model->createMenuItem(action->text());
        new MenuItemAdapter(item, action);
        // Set before the entry is added, so addMenuItem() finds the sub-menu and connects its
        // triggers. The entry is the sub-model's parent and so owns it.
        if (QMenu* subMenu = action->menu())
            item->setMenuModel(createModelFromQMenu(subMenu, item));
        model->addMenuItem(item);
    }
    return model;
}

MenuItem* MenuModel::createMenuItem(const QString& text)
{
    // Being a child of this model is what lets takeRow() delete the entry when its last row goes.
    return new MenuItem(text, this, m_WindowContext);
}

MenuItem* MenuModel::addMenuItem(MenuItem* item, int index)
{
    ASSERT_RETURN_VALUE(item, nullptr);
    // Anything out of range appends: with 3 rows, both -1 and 7 become 3.
    if (index < 0 || index > m_Items.size())
        index = m_Items.size();
    // An item in more than one row is connected once.
    if (!m_Items.contains(item)) {
        CHECKED_CONNECT(item, &MenuItem::aboutToBeDestroyed, this, &MenuModel::onMenuItemDestroyed);
        // Separators get no further connections: updateSeparatorVisibility() changes their visible
        // state itself and would otherwise restart its own timer. The flag therefore has to be set
        // before the entry is added.
        if (!item->isSeparator()) {
            connectMenuModel(item->getMenuModel());
            // A sub-menu given later forwards its triggers too.
            CHECKED_CONNECT(item, &MenuItem::menuModelChanged, this, &MenuModel::connectMenuModel);
            CHECKED_CONNECT(item, &MenuItem::triggered, this, &MenuModel::onMenuItemTriggered);
            CHECKED_CONNECT(item, &MenuItem::isVisibleChanged, this, &MenuModel::onItemVisibleChanged);
            CHECKED_CONNECT(item, &MenuItem::isEnabledChanged, this, &MenuModel::onCheckItems);
        }
    }
    beginInsertRows(QModelIndex(), index, index);
    m_Items.insert(index, item);
    endInsertRows();
    emit countChanged(rowCount());
    // Starting a running timer begins its delay anew, so a burst of additions ends in one
    // separator pass.
    m_DelayedSeparatorUpdateTimer->start();
    return item;
}

MenuItem* MenuModel::addSeparator(int index)
{
    MenuItem* item = createMenuItem(QString());
    item->setIsSeparator(true);
    return addMenuItem(item, index);
}

MenuItem* MenuModel::addLabel(const QString& text, int index)
{
    // Built through a layout node because isLabel() tests the layout type, which only
    // fromLayoutItem() sets.
    const MenuBarLayoutItem label(0, MenuBar::ItemType::EText, MenuItem::NoId, KeyboardShortcuts::sNone,
        unsigned(MenuBar::WindowContext::EAllContexts), MenuBar::Context::EInvalid);
    MenuItem* item = MenuItem::fromLayoutItem(label, this);
    ASSERT_RETURN_VALUE(item, nullptr);
    item->setText(text);
    return addMenuItem(item, index);
}

void MenuModel::removeMenuItem(int index)
{
    ASSERT_RETURN(index >= 0 && index < rowCount());
    removeRow(index, true);
}

void MenuModel::removeMenuItem(MenuItem* item)
{
    removeMenuItem(indexOf(item));
}

void MenuModel::moveItem(int fromIndex, int toIndex)
{
    ASSERT_RETURN(fromIndex >= 0 && fromIndex < rowCount());
    ASSERT_RETURN(toIndex >= 0 && toIndex < rowCount());
    if (fromIndex == toIndex)
        return;
    // Qt counts the destination before the row is taken out. Moving row 1 to 3 needs destination
    // 4, while moving row 3 to 1 needs 1. The equality test above keeps out the move onto itself,
    // which beginMoveRows() refuses.
    const int destination = fromIndex < toIndex ? toIndex + 1 : toIndex;
    beginMoveRows(QModelIndex(), fromIndex, fromIndex, QModelIndex(), destination);
    m_Items.move(fromIndex, toIndex);
    endMoveRows();
    m_DelayedSeparatorUpdateTimer->start();
}

void MenuModel::moveItem(MenuItem* item, int toIndex)
{
    moveItem(indexOf(item), toIndex);
}

void MenuModel::clear()
{
    beginResetModel();
    // takeRow() sends no row signals, as the surrounding reset covers all rows; the count is
    // announced once, after the reset has ended.
    while (!m_Items.isEmpty())
        takeRow(0, true);
    endResetModel();
    emit countChanged(rowCount());
}

int MenuModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no rows.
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

int MenuModel::indexOfLayoutItemType(int layoutItemType, int start) const
{
    // A negative start counts as 0; passing the last hit plus one finds the next match.
    for (int row = qMax(0, start); row < m_Items.size(); ++row) {
        if (m_Items.at(row) && m_Items.at(row)->getLayoutItemType() == layoutItemType)
            return row;
    }
    return -1;
}

bool MenuModel::isEmpty(bool strict) const
{
    // The quick count may stop before it meets a label or separator, but only at an ordinary
    // entry, which already settles the answer. A menu with just a separator is empty, yet not when
    // strict is set.
    const Census census = takeCensus(true);
    return census.noActionable && !(strict && census.labelsOrSeparators);
}

MenuModel::Census MenuModel::takeCensus(bool quick) const
{
    Census census;
    for (const MenuItem* item : m_Items) {
        if (!item)
            continue;
        if (isLabel(item) || item->isSeparator()) {
            census.labelsOrSeparators = true;
            continue;
        }
        census.noActionable = false;
        if (quick)
            break;
        if (item->isVisible()) {
            census.anyVisible = true;
            // Enabled counts only together with visible: a hidden enabled entry beside a visible
            // disabled one leaves the menu visible but not enabled.
            census.enabledAndVisible = census.enabledAndVisible || item->isEnabled();
        }
        if (census.enabledAndVisible && census.anyVisible)
            break;
    }
    return census;
}

void MenuModel::onCheckItems(bool)
{
    const Census census = takeCensus(false);
    // The votes may change the parent entry's own state, which its model then counts in turn, so a
    // change deep down can reach the outer menus.
    m_Voter->setEnabled(census.enabledAndVisible);
    m_Voter->setVisible(census.anyVisible);
}

void MenuModel::onItemVisibleChanged(bool)
{
    onCheckItems(false);
    m_DelayedSeparatorUpdateTimer->start();
}

void MenuModel::updateSeparatorVisibility()
{
    // The rows a reader sees, with every separator whatever its own visibility.
    QList<MenuItem*> shown;
    bool anySeparator = false;
    for (MenuItem* item : qAsConst(m_Items)) {
        ASSERT_CONTINUE(item);
        if (item->isSeparator()) {
            anySeparator = true;
            shown.append(item);
        } else if (item->isVisible()) {
            shown.append(item);
        }
    }
    if (!anySeparator)
        return;
    // A separator shows only right after a non-separator and with some non-separator further on.
    // For separator, A, separator, separator, B, separator only the third row shows: the first has
    // nothing before it, the fourth follows a separator and the last has nothing after it.
    for (int k = 0; k < shown.size(); ++k) {
        MenuItem* separator = shown.at(k);
        if (!separator->isSeparator())
            continue;
        bool visible = k > 0 && !shown.at(k - 1)->isSeparator();
        if (visible) {
            visible = std::any_of(
                shown.cbegin() + k + 1, shown.cend(), [](const MenuItem* item) { return !item->isSeparator(); });
        }
        // Cast as this model's vote, so the next pass replaces it and leaves other senders' votes
        // alone.
        separator->getAggregator()->setVisibleBySender(visible, this);
    }
}

void MenuModel::onMenuItemDestroyed()
{
    auto* item = static_cast<MenuItem*>(sender());
    // Runs backwards so that a removal does not shift rows still to be checked: for an entry in
    // rows 1 and 3, row 3 goes first and row 1 stays where it was.
    for (int row = m_Items.size() - 1; row >= 0; --row) {
        if (m_Items.at(row) == item)
            removeRow(row, false);
    }
}

void MenuModel::onMenuItemTypeChanged()
{
    auto* item = qobject_cast<MenuItem*>(sender());
    ASSERT_RETURN(item);
    connectMenuModel(item->getMenuModel());
    for (int row = 0; row < m_Items.size(); ++row) {
        if (m_Items.at(row) == item)
            emit dataChanged(index(row), index(row));
    }
}

void MenuModel::onMenuItemTriggered(bool)
{
    onMenuMenuItemTriggered(qobject_cast<MenuItem*>(sender()));
}

// Reached from own entries and from sub-menu models alike, so every model up the chain reports the
// entry that was triggered at the bottom.
void MenuModel::onMenuMenuItemTriggered(MenuItem* item)
{
    ASSERT_RETURN(item);
    emit triggered(item);
}

void MenuModel::connectMenuModel(MenuModel* subModel)
{
    if (!subModel)
        return;
    // Once per sub-menu, however often it is met.
    disconnect(subModel, &MenuModel::triggered, this, &MenuModel::onMenuMenuItemTriggered);
    CHECKED_CONNECT(subModel, &MenuModel::triggered, this, &MenuModel::onMenuMenuItemTriggered);
}

// Wraps takeRow() in the row signals and the recount; clear() calls takeRow() directly because it
// resets instead.
void MenuModel::removeRow(int index, bool disconnectItem)
{
    beginRemoveRows(QModelIndex(), index, index);
    takeRow(index, disconnectItem);
    endRemoveRows();
    emit countChanged(rowCount());
    m_DelayedSeparatorUpdateTimer->start();
}

void MenuModel::takeRow(int index, bool disconnectItem)
{
    MenuItem* item = m_Items.takeAt(index);
    // An entry that still stands in another row keeps its connections and stays alive.
    if (!item || m_Items.contains(item))
        return;
    // A destroyed item is already on its way.
    if (!disconnectItem)
        return;
    // Once disconnected, the later deletion no longer reaches onMenuItemDestroyed(). It is
    // deferred because the removal may be running inside one of the entry's own signals; entries
    // with another parent are left to it.
    disconnect(item, nullptr, this, nullptr);
    if (item->parent() == this)
        item->deleteLater();
}

} // namespace Menu
} // namespace Utils
