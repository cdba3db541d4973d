/*
 * Presents a list of rooms under the roles of group conversations, so both kinds of list can be
 * read alike. Rows map one to one onto the source model, and each read takes the address and name
 * from there.
 */
#include "zelcor/models/group_chat_rooms_model.h"

#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/models/group_chat_entry.h"
#include "zelcor/models/group_messaging_model.h"

namespace Zelcor {
namespace Models {

GroupChatRoomsModel::GroupChatRoomsModel(ChatRoomsModel* rooms, QObject* parent)
    : QIdentityProxyModel(parent)
{
    setSourceModel(rooms);
}

QVariant GroupChatRoomsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const QModelIndex room = mapToSource(index);
    const QString jid = room.data(ChatRoomsModel::JidRole).toString();
    const QString listed = room.data(ChatRoomsModel::NameRole).toString();
    const QString name = listed.isEmpty() ? jid : listed;
    switch (role) {
    case Qt::DisplayRole:
        return name;
    case GroupMessagingModel::JidsRole:
        // A room holds no picked contacts: a pick of contacts leaves it out.
        return QStringList();
    case Roles::ItemType:
        return ItemTypes::GroupMessaging;
    case Roles::Contact:
        return QVariant::fromValue(entryOf(jid, name));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> GroupChatRoomsModel::roleNames() const
{
    return GroupMessagingModel::groupChatRoleNames();
}

QObject* GroupChatRoomsModel::entryOf(const QString& roomJid, const QString& name) const
{
    // A reference into the map: the assignment below stores the new entry there, and later reads
    // for the same room hand out the same object.
    GroupChatEntry*& entry = m_Entries[roomJid];
    if (!entry)
        entry = new GroupChatEntry(const_cast<GroupChatRoomsModel*>(this));
    // Runs on each read, so a renamed room shows up in its existing entry; setRoom stays silent
    // when nothing differs.
    entry->setRoom(roomJid, name);
    return entry;
}

} // namespace Models
} // namespace Zelcor
