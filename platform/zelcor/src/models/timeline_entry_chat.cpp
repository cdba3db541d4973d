/*
 * Represents a chat in the timeline and resolves its members to contacts, falling back to the
 * single peer when no members are listed.
 */
#include "zelcor/models/timeline_entry_chat.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"

namespace Zelcor {
namespace Models {

TimelineEntryChat::TimelineEntryChat(QObject* parent)
    : TimelineEntry(Chat, Audio, parent)
{ }

QList<Utils::SharedPointer<Contacts::IContact>> TimelineEntryChat::getContacts() const
{
    if (details().memberIds.isEmpty())
        return { getContact() };
    QList<Utils::SharedPointer<Contacts::IContact>> members;
    // A member without a contact adds a null pointer, so the result keeps the length and order of
    // memberIds.
    for (const QString& memberId : details().memberIds)
        members.append(contacts() ? contacts()->getContactByKey(memberId) : Utils::SharedPointer<Contacts::IContact>());
    return members;
}

} // namespace Models
} // namespace Zelcor
