#include "zelcor/models/groups.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/contact_list_model.h"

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
};

Groups::Groups(Membership isMember, AllContacts contacts, QObject* parent)
    : QAbstractItemModel(parent)
    , m_IsMember(std::move(isMember))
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
    return createIndex(m_Nodes.indexOf(node), 0, nullptr);
}

int Groups::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_Nodes.size();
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
    for (Node* node : qAsConst(m_Nodes))
        node->members = membersOf(node->group);
    endResetModel();
}

bool Groups::shows(const IGroup* group, const IContact* contact) const
{
    if (!m_IsMember(group, contact))
        return false;
    if (m_Filter & HideOffline && group->id() != IGroup::PendingRequests) {
        const Presence::PresenceData* presence = contact->getPresenceData();
        return presence && presence->online();
    }
    return true;
}

QList<IContact*> Groups::membersOf(const IGroup* group) const
{
    QList<IContact*> members;
    for (IContact* contact : m_AllContacts()) {
        if (shows(group, contact))
            members.append(contact);
    }
    return members;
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
        if (id == IGroup::PendingRequests || (id == IGroup::MyContacts && group->id() != IGroup::MyContacts))
            return row;
        if (!group->isBuiltIn() && !other->isBuiltIn() && other->qValue() > group->qValue())
            return row;
    }
    return m_Nodes.size();
}

void Groups::addGroup(IGroup* group)
{
    if (!group || rowOfGroup(group) >= 0)
        return;
    const int row = insertionRow(group);
    beginInsertRows(QModelIndex(), row, row);
    m_Nodes.insert(row, new Node { group, membersOf(group) });
    endInsertRows();
}

void Groups::removeGroup(IGroup* group)
{
    const int row = rowOfGroup(group);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    delete m_Nodes.takeAt(row);
    endRemoveRows();
}

void Groups::updateContact(IContact* contact)
{
    for (int row = 0; row < m_Nodes.size(); ++row) {
        Node* node = m_Nodes.at(row);
        const QModelIndex parent = index(row, 0);
        const int at = node->members.indexOf(contact);
        const bool show = shows(node->group, contact);
        if (at < 0 && show) {
            const int end = node->members.size();
            beginInsertRows(parent, end, end);
            node->members.append(contact);
            endInsertRows();
        } else if (at >= 0 && !show) {
            beginRemoveRows(parent, at, at);
            node->members.removeAt(at);
            endRemoveRows();
        } else if (at >= 0) {
            const QModelIndex changed = index(at, 0, parent);
            emit dataChanged(changed, changed);
        }
    }
}

void Groups::removeContact(const IContact* contact)
{
    for (int row = 0; row < m_Nodes.size(); ++row) {
        Node* node = m_Nodes.at(row);
        const int at = node->members.indexOf(const_cast<IContact*>(contact));
        if (at < 0)
            continue;
        beginRemoveRows(index(row, 0), at, at);
        node->members.removeAt(at);
        endRemoveRows();
    }
}

void Groups::clear()
{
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
