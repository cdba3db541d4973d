/*
 * Builds a two-level tree of contact groups and the contacts in them. A group index has a null
 * internal pointer and a contact index points to the Node of its group, which is how the levels
 * are told apart. Membership and the full contact list come from two callbacks: fillMembers reads
 * both for whole groups, while updateContact asks only for the groups of one contact. The model
 * deletes its Nodes but leaves the groups and contacts they point to alone.
 */
#include "zelcor/models/groups.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/utils/flat_hash.h"

#include <QHash>

#include <algorithm>

namespace Zelcor {
namespace Models {

using Contacts::IContact;
using Contacts::IGroup;

// A group row and its contact rows; child indexes point at their node, which stays put while
// groups come and go.
struct Groups::Node
{
    IGroup* group;
    QList<IContact*> members;
    // The row of each member.
    Utils::FlatHash<const IContact*, int> rows;

    // Gives -1 for a contact that is not in this group.
    int rowOf(const IContact* contact) const { return rows.value(contact, -1); }
    void append(IContact* contact)
    {
        // The size before the append is the row the contact is about to take, so the hash has to
        // be filled first.
        rows.insert(contact, members.size());
        members.append(contact);
    }
    void removeAt(int row)
    {
        // Members behind the removed one move up, so their stored rows are written again: taking
        // row 1 out of three members gives the third one row 1.
        rows.take(members.takeAt(row));
        for (int i = row; i < members.size(); ++i)
            rows.insert(members.at(i), i);
    }
    void clear()
    {
        members.clear();
        rows.clear();
    }
};

Groups::Groups(Membership groupsOf, AllContacts contacts, QObject* parent)
    : QAbstractItemModel(parent)
    , m_GroupsOf(std::move(groupsOf))
    , m_AllContacts(std::move(contacts))
{ }

Groups::~Groups()
{
    qDeleteAll(m_Nodes);
}

QModelIndex Groups::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, column, nullptr);
    return createIndex(row, column, m_Nodes.at(parent.row()));
}

QModelIndex Groups::parent(const QModelIndex& child) const
{
    auto* node = child.isValid() ? static_cast<Node*>(child.internalPointer()) : nullptr;
    if (!node)
        return QModelIndex();
    // Searched for each time, because groups added or removed ahead of this one shift its row.
    return createIndex(m_Nodes.indexOf(node), 0, nullptr);
}

int Groups::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_Nodes.size();
    // Contacts have no children, and only column 0 of a group does.
    if (parent.internalPointer() || parent.column() != 0)
        return 0;
    return m_Nodes.at(parent.row())->members.size();
}

int Groups::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant Groups::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // value() yields null for a row out of range, where at() would not check it in a release
    // build.
    if (auto* node = static_cast<Node*>(index.internalPointer()))
        return ContactListModel::contactData(node->members.value(index.row()), role);
    const IGroup* group = m_Nodes.at(index.row())->group;
    switch (role) {
    case Qt::DisplayRole:
        return group->name();
    case Roles::ItemType:
        return ItemTypes::Group;
    case Roles::Group:
        return QVariant::fromValue<QObject*>(const_cast<IGroup*>(group));
    case Roles::ContactId:
        return group->id();
    default:
        return QVariant();
    }
}

const IContact* Groups::contactOfRow(const QModelIndex& index) const
{
    const auto* node = index.isValid() ? static_cast<const Node*>(index.internalPointer()) : nullptr;
    return node ? node->members.value(index.row()) : nullptr;
}

QHash<int, QByteArray> Groups::roleNames() const
{
    QHash<int, QByteArray> names = ContactListModel::contactRoleNames();
    names.insert(Roles::Group, "group");
    return names;
}

void Groups::setFilter(int filter)
{
    if (filter == m_Filter)
        return;
    // A user's choice, not a data change: the whole list is laid out again once.
    beginResetModel();
    m_Filter = filter;
    // fillMembers only adds, so without clearing first, contacts that the new filter hides would
    // stay listed.
    for (Node* node : qAsConst(m_Nodes))
        node->clear();
    fillMembers(m_Nodes);
    endResetModel();
}

bool Groups::showsContact(const IContact* contact) const
{
    // With HideOffline set, a contact without presence data counts as offline.
    if (!(m_Filter & HideOffline))
        return true;
    const Presence::PresenceData* presence = contact->getPresenceData();
    return presence && presence->online();
}

// Sends no row signals, so the nodes must either be outside the model still, as in addGroups, or
// be filled within a reset, as in setFilter.
void Groups::fillMembers(const QList<Node*>& nodes) const
{
    if (nodes.isEmpty())
        return;
    // Looking nodes up by id lets a single pass over the contacts fill all the groups.
    QHash<int, Node*> byId;
    for (Node* node : nodes)
        byId.insert(node->group->id(), node);
    for (IContact* contact : m_AllContacts()) {
        const QList<int> ids = m_GroupsOf(contact);
        // The filter's answer for this contact, worked out at most once however many groups it is
        // in: -1 not asked yet, 0 hidden, 1 shown.
        int shown = -1;
        for (int id : ids) {
            Node* node = byId.value(id);
            if (!node)
                continue;
            // The requests are answered whether or not the asking contact is online.
            if (id != IGroup::PendingRequests) {
                if (shown < 0)
                    shown = showsContact(contact) ? 1 : 0;
                if (!shown)
                    continue;
            }
            // A contact naming a group twice is listed once.
            if (node->rowOf(contact) < 0)
                node->append(contact);
        }
    }
}

int Groups::insertionRow(const IGroup* group) const
{
    // Favourites first, the account's groups in their order, then My Contacts and the requests.
    if (group->id() == IGroup::Favorites)
        return 0;
    if (group->id() == IGroup::PendingRequests)
        return m_Nodes.size();
    // Among the account's groups, by their order values (equal values keep their arrival order).
    for (int row = 0; row < m_Nodes.size(); ++row) {
        const IGroup* other = m_Nodes.at(row)->group;
        const int id = other->id();
        // Puts other groups ahead of My Contacts, and My Contacts itself ahead of the requests.
        if (id == IGroup::PendingRequests || (id == IGroup::MyContacts && group->id() != IGroup::MyContacts))
            return row;
        if (!group->isBuiltIn() && !other->isBuiltIn() && other->qValue() > group->qValue())
            return row;
    }
    return m_Nodes.size();
}

void Groups::addGroup(IGroup* group)
{
    addGroups({ group });
}

void Groups::addGroups(const QList<IGroup*>& groups)
{
    QList<Node*> added;
    for (IGroup* group : groups) {
        // Catches a group repeated within the batch; rowOfGroup below catches one already in the
        // model.
        const bool listed
            = std::any_of(added.cbegin(), added.cend(), [group](const Node* node) { return node->group == group; });
        if (group && !listed && rowOfGroup(group) < 0)
            added.append(new Node { group, {}, {} });
    }
    // Done before the insertion, so a group row appears with its contacts in place and they need
    // no insert signals of their own.
    fillMembers(added);
    for (Node* node : qAsConst(added)) {
        // Asked anew for each node, as the insertion before it may have moved the place.
        const int row = insertionRow(node->group);
        beginInsertRows(QModelIndex(), row, row);
        m_Nodes.insert(row, node);
        endInsertRows();
    }
}

void Groups::removeGroup(IGroup* group)
{
    const int row = rowOfGroup(group);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Child indexes hold the address of this node, so it is deleted only after beginRemoveRows has
    // told the views to let go of them.
    delete m_Nodes.takeAt(row);
    endRemoveRows();
}

// Brings each group into line with the contact's present membership and visibility: the contact is
// appended where it is missing, taken out where it no longer belongs, and reported as changed
// where it stays.
void Groups::updateContact(IContact* contact)
{
    const QList<int> ids = m_GroupsOf(contact);
    const bool online = showsContact(contact);
    for (int row = 0; row < m_Nodes.size(); ++row) {
        Node* node = m_Nodes.at(row);
        const QModelIndex parent = index(row, 0);
        const int at = node->rowOf(contact);
        const int id = node->group->id();
        // As in fillMembers, the requests disregard the filter, so an offline contact that is
        // asking stays listed.
        const bool show = ids.contains(id) && (online || id == IGroup::PendingRequests);
        if (at < 0 && show) {
            const int end = node->members.size();
            beginInsertRows(parent, end, end);
            node->append(contact);
            endInsertRows();
        } else if (at >= 0 && !show) {
            beginRemoveRows(parent, at, at);
            node->removeAt(at);
            endRemoveRows();
        } else if (at >= 0) {
            const QModelIndex changed = index(at, 0, parent);
            emit dataChanged(changed, changed);
        }
    }
}

// Goes by the listed rows and does not ask the membership callback, so it works for a contact the
// callback no longer knows.
void Groups::removeContact(const IContact* contact)
{
    for (int row = 0; row < m_Nodes.size(); ++row) {
        Node* node = m_Nodes.at(row);
        const int at = node->rowOf(contact);
        if (at < 0)
            continue;
        beginRemoveRows(index(row, 0), at, at);
        node->removeAt(at);
        endRemoveRows();
    }
}

void Groups::clear()
{
    // An empty list would make the removal range run from 0 to -1, which beginRemoveRows does not
    // accept.
    if (m_Nodes.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_Nodes.size() - 1);
    qDeleteAll(m_Nodes);
    m_Nodes.clear();
    endRemoveRows();
}

IGroup* Groups::groupAt(int row) const
{
    return row >= 0 && row < m_Nodes.size() ? m_Nodes.at(row)->group : nullptr;
}

int Groups::rowOfGroup(const IGroup* group) const
{
    for (int row = 0; row < m_Nodes.size(); ++row) {
        if (m_Nodes.at(row)->group == group)
            return row;
    }
    return -1;
}

} // namespace Models
} // namespace Zelcor
