/*
 * Holds one group chat in either of two forms, a set of participants or a room. Each setter clears
 * the address field of the other form and emits changed only when something differs.
 */
#include "zelcor/models/group_chat_entry.h"

namespace Zelcor {
namespace Models {

GroupChatEntry::GroupChatEntry(QObject* parent)
    : QObject(parent)
{ }

void GroupChatEntry::setParticipants(const QStringList& names, const QStringList& jids)
{
    if (names == m_Names && jids == m_Jids && m_RoomJid.isEmpty())
        return;
    m_Names = names;
    m_Jids = jids;
    m_RoomJid.clear();
    emit changed();
}

void GroupChatEntry::setRoom(const QString& roomJid, const QString& name)
{
    // A room without a name goes by its address.
    const QStringList names { name.isEmpty() ? roomJid : name };
    if (roomJid == m_RoomJid && names == m_Names && m_Jids.isEmpty())
        return;
    m_RoomJid = roomJid;
    m_Names = names;
    m_Jids.clear();
    emit changed();
}

} // namespace Models
} // namespace Zelcor
