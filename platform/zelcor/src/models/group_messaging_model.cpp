/*
 * Lists the stored group conversations that have at least two peers besides the user. Only context
 * ids are kept; peers and names are looked up in the database and the contacts at each read.
 * Existing contexts are loaded in the constructor, later ones arrive through contextAdded, and
 * rows are only ever appended.
 */
#include "zelcor/models/group_messaging_model.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/chat_types.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/databases/comms.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/models/group_chat_entry.h"

namespace Zelcor {
namespace Models {

GroupMessagingModel::GroupMessagingModel(Databases::Comms* database, Contacts::Contacts* contacts,
    Controllers::Search::SearchController* searchController, const QString& ownJid, QObject* parent)
    : QAbstractListModel(parent)
    , m_Database(database)
    , m_Contacts(contacts)
    , m_SearchController(searchController)
    , m_OwnJid(ownJid.toLower())
{
    // Without a database the list stays empty, as there is nothing to load or listen to.
    if (!m_Database)
        return;
    for (qint64 contextId : m_Database->contextIds(Controllers::ChatType::GroupChat))
        addContext(contextId);
    connect(m_Database, &Databases::Comms::contextAdded, this, [this](qint64 contextId, int chatType) {
        if (chatType == Controllers::ChatType::GroupChat)
            addContext(contextId);
    });
}

void GroupMessagingModel::addContext(qint64 contextId)
{
    // A room is one address; a conversation with several people lists them all.
    QStringList peers = m_Database->contextPeers(contextId);
    peers.removeAll(m_OwnJid);
    // The user was taken out above, so a conversation between the user and two others leaves 2 and
    // is listed, while one other person leaves 1 and is not. The contains test gives a context
    // announced twice a single row.
    if (peers.size() < 2 || m_Contexts.contains(contextId))
        return;
    beginInsertRows(QModelIndex(), m_Contexts.size(), m_Contexts.size());
    m_Contexts.append(contextId);
    endInsertRows();
}

QStringList GroupMessagingModel::peersOf(int row) const
{
    if (row < 0 || row >= m_Contexts.size() || !m_Database)
        return QStringList();
    QStringList peers = m_Database->contextPeers(m_Contexts.at(row));
    peers.removeAll(m_OwnJid);
    return peers;
}

QStringList GroupMessagingModel::namesOf(const QStringList& peers) const
{
    QStringList names;
    for (const QString& jid : peers) {
        // With no contacts object, an unknown address or an empty display name, the address itself
        // is used. Each peer yields exactly one name, so names and addresses pair up by position.
        const Contacts::ContactPtr contact = m_Contacts ? m_Contacts->getContactByJid(jid) : Contacts::ContactPtr();
        names << (contact && !contact->displayName().isEmpty() ? contact->displayName() : jid);
    }
    return names;
}

QObject* GroupMessagingModel::entryOf(int row) const
{
    const qint64 context = m_Contexts.at(row);
    // Keyed by context id and stored through the reference, so repeated reads return the same
    // object and pointers held by a view stay current.
    GroupChatEntry*& entry = m_Entries[context];
    if (!entry)
        entry = new GroupChatEntry(const_cast<GroupMessagingModel*>(this));
    // Names follow the contacts as they are read now.
    const QStringList peers = peersOf(row);
    // A read can therefore make the entry emit changed, but only if a name or peer differs from
    // the previous read.
    entry->setParticipants(namesOf(peers), peers);
    return entry;
}

int GroupMessagingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Contexts.size();
}

QVariant GroupMessagingModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return namesOf(peersOf(index.row())).join(QStringLiteral(", "));
    case ContextIdRole:
        return m_Contexts.at(index.row());
    case JidsRole:
        return peersOf(index.row());
    case Models::Roles::ItemType:
        return ItemTypes::GroupMessaging;
    case Models::Roles::Contact:
        return QVariant::fromValue(entryOf(index.row()));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> GroupMessagingModel::roleNames() const
{
    return groupChatRoleNames();
}

// Shared with the room list and the filter, which return the same table, so a view can switch
// between these models without other role names.
QHash<int, QByteArray> GroupMessagingModel::groupChatRoleNames()
{
    return { { Qt::DisplayRole, "name" }, { ContextIdRole, "contextId" }, { JidsRole, "jids" },
        { Models::Roles::ItemType, "itemType" }, { Models::Roles::Contact, "contact" } };
}

} // namespace Models
} // namespace Zelcor
