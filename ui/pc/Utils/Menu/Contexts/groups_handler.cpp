/*
 * Lists the user's groups in rising order of q-value, each as a menu item with a sub-menu of group
 * actions. m_Groups and the menu run in parallel, index i in one being row i in the other, so each
 * insertion, move and removal must be made in both. A new group is put straight into its place,
 * while a changed q-value only starts a timer whose handler sorts the list. Changes of position go
 * through updateThisAndNeighbourGroups, which has updateActions rebuild the affected sub-menus.
 */
#include "Utils/Menu/Contexts/groups_handler.h"

#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_item_adapter.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/igroup.h"

#include <QAction>
#include <QEvent>
#include <QSet>
#include <QTimer>

namespace Utils {

using Zelcor::Contacts::IGroup;

GroupsHandler::GroupsHandler(Menu::MenuModel* menu,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsManager, Providers::Factory* providersFactory,
    QObject* parent)
    : QObject(parent)
    , m_Menu(menu)
    , m_ActionsHelper(std::make_unique<ActionsHelper>(contactsManager, providersFactory))
    , m_GroupQChangeTimer(new QTimer(this))
{
    LOG_INFO << "handler: " << static_cast<const void*>(this);
    ASSERT_RETURN(m_Menu);
    Zelcor::Contacts::Contacts* cm = contactsManager.data();
    ASSERT_RETURN(cm);
    CHECKED_CONNECT(cm, &Zelcor::Contacts::Contacts::groupAdded, this, &GroupsHandler::onGroupAdded);
    CHECKED_CONNECT(cm, &Zelcor::Contacts::Contacts::groupRemoved, this, &GroupsHandler::onGroupRemoved);
    // A single shot of zero length gathers changes: if one operation alters the q-values of
    // several groups, each change restarts the timer and one sort runs when control returns to the
    // event loop.
    m_GroupQChangeTimer->setSingleShot(true);
    m_GroupQChangeTimer->setInterval(0);
    CHECKED_CONNECT(m_GroupQChangeTimer, &QTimer::timeout, this, &GroupsHandler::onGroupQChangeTimerTimeout);
    // Groups that already exist take the same path as later ones, so filtering and ordering are
    // the same for both.
    for (IGroup* group : cm->groupList(true))
        onGroupAdded(group);
}

GroupsHandler::~GroupsHandler()
{
    LOG_INFO << "handler: " << static_cast<const void*>(this);
}

// A group destroyed before its removal is announced appears as null, which keeps the positions
// equal to the menu rows.
QList<IGroup*> GroupsHandler::groups() const
{
    QList<IGroup*> result;
    for (const Shown& shown : m_Groups)
        result.append(shown.group.data());
    return result;
}

// A group that no longer exists counts as 0, so sorting can go on until its slot is removed.
int GroupsHandler::qValueAt(int index) const
{
    const IGroup* group = m_Groups.at(index).group.data();
    return group ? group->qValue() : 0;
}

void GroupsHandler::onGroupAdded(IGroup* group)
{
    IGroup* gPtr = group;
    ASSERT_RETURN(gPtr);
    ASSERT_RETURN(m_Menu);
    // My Contacts, Favorites and the other built-in lists are no user groups.
    if (group->isBuiltIn())
        return;
    // The cast selects start() without an argument, which keeps the interval set in the
    // constructor.
    CHECKED_CONNECT(
        group, &IGroup::qValueChanged, m_GroupQChangeTimer, static_cast<void (QTimer::*)()>(&QTimer::start));
    // Stops at the first group whose q-value is not lower: with 1, 3, 5 in the list, a new 3 gets
    // index 1, ahead of the old 3.
    int index = 0;
    while (index < m_Groups.size() && qValueAt(index) < group->qValue())
        ++index;
    // The id is kept beside the pointer because removal is announced by id, when the group object
    // may no longer be there to ask.
    m_Groups.insert(index, Shown { group, group->getId() });
    Menu::MenuItem* item = m_Menu->createMenuItem(QString());
    m_Menu->addMenuItem(item, index);
    // The name is the user's own text: an "&" in it is shown, not taken as a mnemonic.
    item->setText(ActionsHelper::literalMenuText(group->name()));
    CHECKED_CONNECT(group, &IGroup::nameChanged, item,
        [item](const QString& name) { item->setText(ActionsHelper::literalMenuText(name)); });
    // Must follow both insertions, since updateActions uses the group's list index as its menu
    // row.
    updateThisAndNeighbourGroups({ index }, false);
    // The name is personal data: the log names the group by its id only.
    LOG_DEBUG << "added ( " << static_cast<const void*>(group) << " ) with id: " << group->getId();
}

void GroupsHandler::onGroupRemoved(int groupId)
{
    int index = -1;
    for (int i = 0; i < m_Groups.size(); ++i) {
        if (m_Groups.at(i).id == groupId)
            index = i;
    }
    LOG_DEBUG << "removed ( " << groupId << " )";
    // A group never shown (a built-in one) leaves the menu as it is.
    if (index < 0)
        return;
    // The list slot goes last: the neighbours' sub-menus are rebuilt, and the menu row removed,
    // while list indexes still match the rows.
    updateThisAndNeighbourGroups({ index }, true);
    m_Groups.removeAt(index);
}

void GroupsHandler::onGroupQChangeTimerTimeout()
{
    ASSERT_RETURN(m_Menu);
    if (m_Groups.size() != m_Menu->rowCount())
        LOG_ERROR << "m_Groups.count() == m_Menu->rowCount() failed";
    LOG_DEBUG << "groups: " << m_Groups.size() << " / " << m_Menu->rowCount();
    if (m_Groups.isEmpty())
        return;
    // Moving the highest group to the end first saves moves when one group was sent down. For
    // q-values 5, 1, 2 this single move gives 1, 2, 5, where the pass below alone would need two.
    int highest = 0;
    for (int i = 1; i < m_Groups.size(); ++i) {
        if (qValueAt(i) > qValueAt(highest))
            highest = i;
    }
    if (highest != m_Groups.size() - 1)
        moveGroup(highest, m_Groups.size() - 1);
    // Everything before position is already in order; the lowest of the rest is moved there, and
    // the others shift by one. Equal values cause no move here.
    for (int position = 0; position < m_Groups.size(); ++position) {
        int lowest = position;
        for (int i = position + 1; i < m_Groups.size(); ++i) {
            if (qValueAt(i) < qValueAt(lowest))
                lowest = i;
        }
        if (lowest != position)
            moveGroup(lowest, position);
    }
}

// Both containers take the item out at from and put it back at to; changing only one would attach
// later updates to the wrong groups.
void GroupsHandler::moveGroup(int from, int to)
{
    m_Groups.move(from, to);
    m_Menu->moveItem(from, to);
    updateThisAndNeighbourGroups({ from, to }, false);
}

void GroupsHandler::updateThisAndNeighbourGroups(const QList<int>& indexes, bool removed)
{
    // A set, because neighbourhoods overlap: indexes 1 and 2 in a list of four cover 0 to 2 and 1
    // to 3, yet each group is rebuilt once.
    QSet<IGroup*> toUpdate;
    for (int index : indexes) {
        ASSERT_CONTINUE(index != -1);
        // Every given index is rebuilt (a group inserted inside the list needs its entries too);
        // its neighbours may have become or stopped being first or last.
        for (int i = index - 1; i <= index + 1; ++i) {
            if (i < 0 || i >= m_Groups.size() || (removed && i == index))
                continue;
            if (IGroup* group = m_Groups.at(i).group.data())
                toUpdate.insert(group);
        }
    }
    for (IGroup* group : toUpdate)
        updateActions(group);
    if (!removed)
        return;
    // Menu rows are removed only after the rebuilds above, which look them up by index.
    for (int index : indexes) {
        if (index >= 0 && index < m_Menu->rowCount())
            m_Menu->removeMenuItem(index);
    }
}

void GroupsHandler::updateActions(IGroup* group)
{
    int row = -1;
    for (int i = 0; i < m_Groups.size(); ++i) {
        if (m_Groups.at(i).group == group)
            row = i;
    }
    Menu::MenuItem* menuItem = m_Menu ? m_Menu->getItemAt(row) : nullptr;
    ASSERT_RETURN(menuItem);
    Menu::MenuModel* menuModel = menuItem->getCreateMenuModel(false);
    ASSERT_RETURN(menuModel);
    // The sub-menu is emptied and refilled as a whole, so no entry from the group's former
    // position remains.
    menuModel->clear();
    ASSERT_RETURN(m_ActionsHelper);
    for (QAction* action : m_ActionsHelper->createGroupActions(group, nullptr, false)) {
        Menu::MenuItem* entry = menuModel->createMenuItem(QString());
        // As a child of the entry, the action is deleted together with it when the entry goes.
        action->setParent(entry);
        new Menu::MenuItemAdapter(entry, action);
        menuModel->addMenuItem(entry, -1);
    }
}

bool GroupsHandler::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The sub-menus are rebuilt for the new language; the group names are the user's own text
        // and stay as they are.
        for (const Shown& shown : m_Groups) {
            if (shown.group)
                updateActions(shown.group.data());
        }
    }
    return QObject::event(event);
}

} // namespace Utils
