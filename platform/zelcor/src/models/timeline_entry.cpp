/*
 * Holds what the timeline's entries share: their details, the new mark and the lookup of the other
 * party among the contacts. Changes are announced through changed(), which is passed on as
 * actionsChanged because the offered actions depend on the details.
 */
#include "zelcor/models/timeline_entry.h"

#include "actions/party_actions.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"

namespace Zelcor {
namespace Models {

namespace {
// Contact property keys the other party is looked up by.
const int JidField = 34;
const int WorkPhoneField = 20;
} // namespace

TimelineEntry::TimelineEntry(int type, int subType, QObject* parent)
    : Actions::Source(parent)
    , m_Type(type)
    , m_SubType(subType)
{
    connect(this, &TimelineEntry::changed, this, &Source::actionsChanged);
}

QList<Actions::ActionData> TimelineEntry::getActions()
{
    // A known contact supplies its own actions; otherwise they are built from the bare address and
    // jid.
    if (Contacts::IContact* contact = getContact().data())
        return contact->getActions();
    return Actions::PartyActions::ofAddress(m_Details.address, m_Details.peerJid);
}

void TimelineEntry::setHasNewComms(bool hasNew)
{
    if (hasNew == m_HasNewComms)
        return;
    m_HasNewComms = hasNew;
    emit changed();
}

void TimelineEntry::setDetails(const TimelineEntryDetails& details)
{
    m_Details = details;
    // Emitted on each call, even with equal details, unlike setHasNewComms().
    emit changed();
}

// Tries the jid first, then the peer id, then the address as a work phone, and stops at the first
// match. Empty values are skipped, so they cannot match a contact with an empty field. The result
// is null without contacts or a match.
Utils::SharedPointer<Contacts::IContact> TimelineEntry::getContact() const
{
    Utils::SharedPointer<Contacts::IContact> contact;
    if (!m_Contacts)
        return contact;
    if (!m_Details.peerJid.isEmpty())
        contact = m_Contacts->getContactByFieldValue(JidField, m_Details.peerJid);
    if (!contact && !m_Details.peerId.isEmpty())
        contact = m_Contacts->getContactByKey(m_Details.peerId);
    if (!contact && !m_Details.address.isEmpty())
        contact = m_Contacts->getContactByFieldValue(WorkPhoneField, m_Details.address);
    return contact;
}

TimelineEntryCall::TimelineEntryCall(int direction, bool missed, bool redirectedToHuntGroup, QObject* parent)
    : TimelineEntryCall(direction, missed, redirectedToHuntGroup, false, parent)
{ }

TimelineEntryCall::TimelineEntryCall(
    int direction, bool missed, bool redirectedToHuntGroup, bool video, QObject* parent)
    : TimelineEntry(Call, video ? Video : Audio, parent)
    , m_Direction(direction)
    , m_Missed(missed)
    , m_RedirectedToHuntGroup(redirectedToHuntGroup)
{ }

} // namespace Models
} // namespace Zelcor
