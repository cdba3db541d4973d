/*
 * Translates the server's history entries and voicemails into timeline entries and gives them ids
 * that are unique across both lists. makeEntry() picks the class and the fixed traits, then uses
 * refreshEntry() for the rest, so new and updated entries get their details by the same route.
 * detailsOf() fills gaps in a record from the server's directory.
 */
#include "models/timeline_entries.h"

#include "zelcor/models/timeline_entry_chat.h"
#include "zelcor/models/timeline_entry_voice_mail.h"

namespace Zelcor {
namespace Models {

namespace {

// The prefix keeps numbers from separate lists apart, so call:7 and voicemail:7 can both be in the
// timeline. The text up to the colon must match what Timeline builds when an entry is removed.
const QLatin1String CallPrefix("call:");
const QLatin1String ChatPrefix("chat:");
const QLatin1String VoicemailPrefix("voicemail:");

// Combines the record's own data with the directory's. An address in the record wins; a missing
// one is taken from the user, as the jid for chats and the work phone otherwise.
TimelineEntryDetails detailsOf(const QString& id, const QString& peerId, const QString& address, const QDateTime& time,
    int durationSeconds, bool chat, const Simulation::Server& server)
{
    TimelineEntryDetails details;
    details.id = id;
    details.peerId = peerId;
    details.time = time;
    details.durationSeconds = durationSeconds;
    details.address = address;
    const Simulation::DirectoryUser user = server.directory().user(peerId);
    // An empty id is taken to mean that the directory does not know the peer; jid and name then
    // stay unset.
    if (!user.id.isEmpty()) {
        details.peerJid = user.jid;
        details.displayName = user.displayName;
        if (details.address.isEmpty())
            details.address = chat ? user.jid : user.workPhone;
    }
    // Must come after the address is settled. An unknown caller with address 200 is shown as 200.
    if (details.displayName.isEmpty())
        details.displayName = details.address;
    return details;
}

TimelineEntryDetails detailsOf(const Simulation::HistoryEntry& entry, const Simulation::Server& server)
{
    const bool chat = entry.kind == Simulation::HistoryKind::Chat;
    TimelineEntryDetails details
        = detailsOf(timelineId(entry), entry.peerId, entry.address, entry.time, entry.durationSeconds, chat, server);
    details.text = entry.text;
    details.memberIds = entry.memberIds;
    return details;
}

TimelineEntryDetails detailsOf(const Simulation::Voicemail& message, const Simulation::Server& server)
{
    return detailsOf(
        timelineId(message), message.fromId, message.number, message.time, message.durationSeconds, false, server);
}

// Decides what counts as new: an unseen incoming chat or an unseen missed call. An outgoing chat
// or an answered call is not new even if unseen.
bool isNew(const Simulation::HistoryEntry& entry)
{
    if (entry.seen)
        return false;
    return entry.kind == Simulation::HistoryKind::Chat ? entry.direction == Simulation::Direction::Incoming
                                                       : entry.missed;
}

} // namespace

QString timelineId(const Simulation::HistoryEntry& entry)
{
    const QLatin1String prefix = entry.kind == Simulation::HistoryKind::Chat ? ChatPrefix : CallPrefix;
    return prefix + QString::number(entry.id);
}

QString timelineId(const Simulation::Voicemail& message)
{
    return VoicemailPrefix + QString::number(message.id);
}

int serverIdOf(const QString& timelineId)
{
    const int colon = timelineId.indexOf(QLatin1Char(':'));
    // Text that is not a number also gives 0, since toInt() returns 0 on failure: call:42 gives
    // 42, call:x gives 0.
    return colon < 0 ? 0 : timelineId.midRef(colon + 1).toInt();
}

bool isVoicemailId(const QString& timelineId)
{
    return timelineId.startsWith(VoicemailPrefix) && serverIdOf(timelineId) > 0;
}

// The entry is returned without a parent; the caller takes it over, as Timeline::adopt() does.
TimelineEntry* makeEntry(const Simulation::HistoryEntry& entry, const Simulation::Server& server)
{
    TimelineEntry* made = nullptr;
    if (entry.kind == Simulation::HistoryKind::Chat)
        made = new TimelineEntryChat;
    else
        made = new TimelineEntryCall(static_cast<int>(entry.direction), entry.missed, false, entry.video);
    refreshEntry(made, entry, server);
    return made;
}

TimelineEntryVoiceMail* makeEntry(const Simulation::Voicemail& message, const Simulation::Server& server)
{
    // Fax is tested first, so a message marked as both fax and video becomes a fax.
    const int subType = message.fax ? TimelineEntry::Fax : message.video ? TimelineEntry::Video : TimelineEntry::Audio;
    auto* made = new TimelineEntryVoiceMail(subType, nullptr);
    refreshEntry(made, message, server);
    return made;
}

void refreshEntry(TimelineEntry* entry, const Simulation::HistoryEntry& from, const Simulation::Server& server)
{
    // Replaces the details as a whole, so a value that has gone from the record does not linger in
    // the entry.
    entry->setDetails(detailsOf(from, server));
    entry->setHasNewComms(isNew(from));
}

void refreshEntry(TimelineEntry* entry, const Simulation::Voicemail& from, const Simulation::Server& server)
{
    entry->setDetails(detailsOf(from, server));
    entry->setHasNewComms(!from.read);
}

} // namespace Models
} // namespace Zelcor
