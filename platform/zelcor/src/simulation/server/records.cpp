/*
 * Keeps the call and chat history and the voicemail of each account, and signals what changed.
 * Both lists live in the ServerStore's AccountData and are reached through two members bound to
 * its history and voicemail fields. A new record gets the current UTC time if it has none, then
 * its number, and is signalled once it is stored; chat messages are folded into one history entry
 * per peer and day.
 */
#include "zelcor/simulation/server/records.h"

#include <QDateTime>

#include <algorithm>

namespace Zelcor {
namespace Simulation {

namespace {

// A record the server makes now, unless it came with its own time.
template <typename Record> Record stamped(Record record)
{
    if (!record.time.isValid())
        record.time = QDateTime::currentDateTimeUtc();
    return record;
}

} // namespace

Records::Records(ServerStore& store, QObject* parent)
    : QObject(parent)
    , m_History(store, &AccountData::history)
    , m_Voicemail(store, &AccountData::voicemail)
{ }

int Records::addHistoryEntry(const QString& account, const HistoryEntry& entry)
{
    // An entry that names neither a peer nor an address is turned away with 0; the state reader
    // refuses such an entry too, and with it the whole file.
    if (entry.peerId.isEmpty() && entry.address.isEmpty())
        return 0;
    const int id = m_History.addNumbered(account, stamped(entry));
    // An id of 0 counts as not stored, so no signal goes out for it.
    if (id)
        emit historyEntryAdded(account, id);
    return id;
}

bool Records::setHistorySeen(const QString& account, int id, bool seen)
{
    return told(m_History.set(account, id, &HistoryEntry::seen, seen), [&] { emit historyEntryChanged(account, id); });
}

bool Records::removeHistoryEntry(const QString& account, int id)
{
    if (!m_History.remove(account, id))
        return false;
    emit historyEntryRemoved(account, id);
    return true;
}

// Keeps one chat entry per peer and local day: the first message of the day adds it, later ones
// overwrite its direction, time and text. Returns the id of that entry, or 0 without a peer.
int Records::noteChatMessage(const QString& account, const QString& peerId, Direction direction, const QString& text)
{
    if (peerId.isEmpty())
        return 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Days are compared in local time: messages at 23:50 and 00:10 local time give two entries,
    // even where both fall on one UTC date.
    const QDate today = now.toLocalTime().date();
    int todaysEntry = 0;
    QDateTime latest;
    const QList<HistoryEntry> entries = m_History.all(account);
    for (const HistoryEntry& entry : entries) {
        // Should several entries of today fit, the latest is taken; with equal times, >= picks the
        // one further down the list.
        if (entry.kind == HistoryKind::Chat && entry.peerId == peerId && entry.time.toLocalTime().date() == today
            && (!todaysEntry || entry.time >= latest)) {
            todaysEntry = entry.id;
            latest = entry.time;
        }
    }
    if (!todaysEntry) {
        HistoryEntry entry;
        entry.kind = HistoryKind::Chat;
        entry.direction = direction;
        entry.peerId = peerId;
        entry.time = now;
        entry.text = text;
        entry.seen = direction == Direction::Outgoing;
        return addHistoryEntry(account, entry);
    }
    told(m_History.edit(account, todaysEntry,
             [&](HistoryEntry& entry) {
                 entry.direction = direction;
                 entry.time = now;
                 entry.text = text;
                 // An incoming message makes the day's entry unseen again, even if the user had
                 // already seen it; an outgoing one marks it seen.
                 entry.seen = direction == Direction::Outgoing;
                 return true;
             }),
        [&] { emit historyEntryChanged(account, todaysEntry); });
    return todaysEntry;
}

int Records::unreadVoicemailCount(const QString& account) const
{
    const QList<Voicemail> messages = m_Voicemail.all(account);
    return static_cast<int>(
        std::count_if(messages.begin(), messages.end(), [](const Voicemail& message) { return !message.read; }));
}

int Records::addVoicemail(const QString& account, const Voicemail& message)
{
    const int id = m_Voicemail.addNumbered(account, stamped(message));
    if (id)
        emit voicemailAdded(account, id);
    return id;
}

bool Records::setVoicemailRead(const QString& account, int id, bool read)
{
    return told(m_Voicemail.set(account, id, &Voicemail::read, read), [&] { emit voicemailChanged(account, id); });
}

bool Records::deleteVoicemail(const QString& account, int id)
{
    if (!m_Voicemail.remove(account, id))
        return false;
    emit voicemailRemoved(account, id);
    return true;
}

} // namespace Simulation
} // namespace Zelcor
