/*
 * Keeps one account's calls, chats and voicemails as a single list model, newest first, mirrored
 * from the simulated server's records. Record signals and the full pass in synchronise() both end
 * in apply(), which makes or refreshes an entry and hands it to place(), where the rows are kept
 * in order. Requests to mark items seen or read, or to delete a voicemail, go the other way:
 * recorded, queued with Clock::later, then written to the records, with the rows left to follow
 * from the records. m_Entries must stay sorted by before(), since insertRow() searches it by
 * halves, and m_ById finds the same objects by id.
 */
#include "zelcor/models/timeline.h"

#include "models/timeline_entries.h"
#include "zelcor/controllers/qvi_call_history.h"
#include "zelcor/models/timeline_entry_voice_mail.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace Zelcor {
namespace Models {

using Simulation::Clock;
using Simulation::Records;
using Simulation::Server;

namespace {

// Newest first; entries of the same moment by kind, then by id, so the order never depends on
// the order the server told them in.
bool before(const TimelineEntry* left, const TimelineEntry* right)
{
    if (left->time() != right->time())
        return left->time() > right->time();
    if (left->type() != right->type())
        return left->type() < right->type();
    // Ids compare as numbers, higher first: of two calls at the same moment, call:12 goes above
    // call:9, which a text comparison would turn round. An entry compared with itself gives false,
    // as the sort and the binary search require.
    return serverIdOf(left->id()) > serverIdOf(right->id());
}

} // namespace

Timeline::Timeline(Sessions::SessionManagerBase* session, const Utils::SharedPointer<Contacts::Contacts>& contacts,
    int vvmType, bool chatEnabled, QObject* parent)
    : QAbstractListModel(parent)
    , m_Session(session)
    , m_Server(session ? session->server() : nullptr)
    , m_Account(session ? session->userName() : QString())
    , m_Contacts(contacts)
    , m_VvmType(vvmType)
    , m_ChatEnabled(chatEnabled)
{
    // Without a server nothing is connected and no first pass is queued, so the model keeps zero
    // rows. A null session ends here too, which is why session can be used unchecked further down.
    if (!m_Server) {
        ZELCOR_LOG_WARNING << "No server behind the session; the timeline stays empty";
        return;
    }
    // Turns an update method into a slot that first compares the account, because the records
    // signal for whichever account changed while this model shows just m_Account.
    auto forAccount = [this](void (Timeline::*update)(const QString&, int)) {
        return [this, update](const QString& account, int id) {
            if (account == m_Account)
                (this->*update)(account, id);
        };
    };
    connect(&m_Server->records(), &Records::historyEntryAdded, this, forAccount(&Timeline::updateHistoryEntry));
    connect(&m_Server->records(), &Records::historyEntryChanged, this, forAccount(&Timeline::updateHistoryEntry));
    connect(&m_Server->records(), &Records::voicemailAdded, this, forAccount(&Timeline::updateVoicemail));
    connect(&m_Server->records(), &Records::voicemailChanged, this, forAccount(&Timeline::updateVoicemail));
    // A removal names the id within the server's list; the kind is found among the rows.
    connect(&m_Server->records(), &Records::historyEntryRemoved, this, [this](const QString& account, int id) {
        if (account != m_Account)
            return;
        // Calls and chats share one id list on the server, so both possible names are tried;
        // removeEntry() ignores a name that has no row.
        removeEntry(QStringLiteral("call:%1").arg(id));
        removeEntry(QStringLiteral("chat:%1").arg(id));
    });
    connect(&m_Server->records(), &Records::voicemailRemoved, this, [this](const QString& account, int id) {
        if (account == m_Account)
            removeEntry(QStringLiteral("voicemail:%1").arg(id));
    });
    // Received call logs trigger a full pass, which is also how fetchCallLogs() gets its result
    // into the rows when the session has this object.
    if (Controllers::QviCallHistory* callLogs = session->qviCallHistory())
        connect(callLogs, &Controllers::QviCallHistory::qviCallLogsReceived, this, &Timeline::synchronise);
    // The first fill is handed to Clock::later instead of running inside the constructor. A record
    // signal that arrives before it simply adds its row, and the pass then merges with what is
    // there.
    Clock::later(this, [this] { synchronise(); });
}

Timeline::~Timeline()
{
    // The entries have no QObject parent (see adopt()), so the model must delete them itself.
    // Entries already given to deleteLater() have left m_Entries and are not deleted twice.
    qDeleteAll(m_Entries);
}

int Timeline::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_Entries.size();
}

namespace {
// The item type of a history entry among the core's list rows.
constexpr int HistoryEntryItem = 4;
} // namespace

QVariant Timeline::data(const QModelIndex& index, int role) const
{
    // Also rejects rows past the end, so the at() below stays within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    TimelineEntry* entry = m_Entries.at(index.row());
    // Null for chats and voicemails; for them the direction is an empty QVariant and missed reads
    // as false.
    const auto* call = qobject_cast<const TimelineEntryCall*>(entry);
    switch (role) {
    case Qt::DisplayRole:
        return entry->displayName();
    case EntryRole:
        return QVariant::fromValue<QObject*>(entry);
    case ItemTypeRole:
        return HistoryEntryItem;
    case IdRole:
        return entry->id();
    case TypeRole:
        return entry->type();
    case SubTypeRole:
        return entry->subType();
    case TimeRole:
        return entry->time();
    case AddressRole:
        return entry->address();
    case DirectionRole:
        return call ? call->direction() : QVariant();
    case MissedRole:
        return call ? call->isMissed() : false;
    case HasNewCommsRole:
        return entry->hasNewComms();
    case DurationRole:
        return entry->durationSeconds();
    case TextRole:
        return entry->text();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> Timeline::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({ { EntryRole, "entry" }, { ItemTypeRole, "itemType" }, { IdRole, "entryId" }, { TypeRole, "type" },
        { SubTypeRole, "subType" }, { TimeRole, "time" }, { AddressRole, "address" }, { DirectionRole, "direction" },
        { MissedRole, "missed" }, { HasNewCommsRole, "hasNewComms" }, { DurationRole, "duration" },
        { TextRole, "text" } });
    return names;
}

TimelineEntry* Timeline::entry(const QString& id) const
{
    return m_ById.value(id);
}

// Brings the rows in line with the server's lists by adding, refreshing and finally dropping
// entries. It can be run repeatedly, since entries are matched by id and known objects are kept.
void Timeline::synchronise()
{
    if (!m_Server)
        return;
    // One pass over the server's lists; the counts are told once at the end.
    m_Synchronising = true;
    // An empty model is filled in bulk: place() collects the new entries in m_Arriving and the
    // views are told of one insertion, not one per entry. A model that already has rows is updated
    // row by row.
    m_Filling = m_Entries.isEmpty();
    QSet<QString> present;
    const QList<Simulation::HistoryEntry> history = m_Server->records().history(m_Account);
    for (const Simulation::HistoryEntry& held : history) {
        // A skipped chat is not put in present either, so the last loop would drop a row for it.
        if (held.kind == Simulation::HistoryKind::Chat && !m_ChatEnabled)
            continue;
        present.insert(timelineId(held));
        apply(held);
    }
    if (m_VvmType != NoVisualVoiceMail) {
        const QList<Simulation::Voicemail> voicemails = m_Server->records().voicemails(m_Account);
        for (const Simulation::Voicemail& held : voicemails) {
            present.insert(timelineId(held));
            apply(held);
        }
    }
    if (m_Filling) {
        m_Filling = false;
        std::stable_sort(m_Arriving.begin(), m_Arriving.end(), before);
        // With nothing collected the last row would be -1, which is no valid range for
        // beginInsertRows(). Three entries are announced as rows 0 to 2.
        if (!m_Arriving.isEmpty()) {
            beginInsertRows(QModelIndex(), 0, m_Arriving.size() - 1);
            m_Entries = std::exchange(m_Arriving, {});
            endInsertRows();
        }
    }
    // Works on a copy of the list, because removeEntry() takes rows out of m_Entries during the
    // loop.
    const QList<TimelineEntry*> entries = m_Entries;
    for (const TimelineEntry* entry : entries) {
        if (!present.contains(entry->id()))
            removeEntry(entry->id());
    }
    // Cleared before the one count at the end; while it is set, place() and removeEntry() skip
    // their own counting.
    m_Synchronising = false;
    updateCounts();
}

// The signal carries just an id, so the record is searched for in the account's list. If it is no
// longer there, nothing happens.
void Timeline::updateHistoryEntry(const QString& account, int id)
{
    // A const list: iterating it does not copy the server's records.
    const QList<Simulation::HistoryEntry> history = m_Server->records().history(account);
    for (const Simulation::HistoryEntry& held : history) {
        if (held.id == id) {
            apply(held);
            return;
        }
    }
}

void Timeline::updateVoicemail(const QString& account, int id)
{
    if (m_VvmType == NoVisualVoiceMail)
        return;
    const QList<Simulation::Voicemail> voicemails = m_Server->records().voicemails(account);
    for (const Simulation::Voicemail& held : voicemails) {
        if (held.id == id) {
            apply(held);
            return;
        }
    }
}

// Refreshes the known object for this id, or makes one. Known entries go through place() as well,
// since a refresh may have changed the time they are sorted by.
void Timeline::apply(const Simulation::HistoryEntry& held)
{
    if (held.kind == Simulation::HistoryKind::Chat && !m_ChatEnabled)
        return;
    if (TimelineEntry* known = entry(timelineId(held))) {
        refreshEntry(known, held, *m_Server);
        place(known);
    } else {
        place(makeEntry(held, *m_Server));
    }
}

void Timeline::apply(const Simulation::Voicemail& held)
{
    if (TimelineEntry* known = entry(timelineId(held))) {
        refreshEntry(known, held, *m_Server);
        place(known);
    } else {
        TimelineEntryVoiceMail* made = makeEntry(held, *m_Server);
        // Connected just once, when the entry is made; doing it on a refresh too would send each
        // request twice.
        connectVoicemail(made, held.id);
        place(made);
    }
}

// Puts an entry at its sorted row, whether it is new, changed in place or changed so that it must
// move. The entry already carries its new details here, so its old row may no longer fit.
void Timeline::place(TimelineEntry* entry)
{
    if (m_Filling) {
        // An id that turns up twice in one fill is already in m_ById; apply() has refreshed that
        // object, and it must not be collected again.
        if (!m_ById.contains(entry->id())) {
            adopt(entry);
            m_Arriving.append(entry);
        }
        return;
    }
    const int row = m_Entries.indexOf(entry);
    if (row >= 0) {
        // The other rows are still sorted, so comparing with the two neighbours is enough. With
        // rows at 10:00, 9:00 and 8:00, changing the last to 9:30 puts it before its upper
        // neighbour, so it has to move; changing it to 8:30 leaves it where it is.
        const bool inOrder = (row == 0 || !before(entry, m_Entries.at(row - 1)))
            && (row == m_Entries.size() - 1 || !before(m_Entries.at(row + 1), entry));
        if (inOrder) {
            emit dataChanged(index(row), index(row));
            if (!m_Synchronising)
                updateCounts();
            return;
        }
        // The entry must be out of the list before insertRow() searches, as that needs a sorted
        // list. In the example above 10:00 and 9:00 remain, and 9:30 goes back in at row 1. The
        // object itself and its m_ById record are kept.
        beginRemoveRows(QModelIndex(), row, row);
        m_Entries.removeAt(row);
        endRemoveRows();
    } else {
        adopt(entry);
    }
    const int target = insertRow(entry);
    beginInsertRows(QModelIndex(), target, target);
    m_Entries.insert(target, entry);
    endInsertRows();
    if (!m_Synchronising)
        updateCounts();
}

// Takes over a new entry: registers its id, clears its parent so that the model alone deletes it,
// and gives it the contacts for its lookups. Called once per object, so the connection below is
// not doubled.
void Timeline::adopt(TimelineEntry* entry)
{
    m_ById.insert(entry->id(), entry);
    entry->setParent(nullptr);
    entry->setContacts(m_Contacts);
    connect(entry, &TimelineEntry::seenRequested, this, [this, entry] {
        // Voicemails are left out because their read state has its own path through
        // readStateRequested in connectVoicemail(). An entry with nothing new causes no request.
        if (entry->hasNewComms() && entry->type() != TimelineEntry::Voicemail)
            setHistorySeen(entry->type(), { serverIdOf(entry->id()) });
    });
}

int Timeline::insertRow(const TimelineEntry* entry) const
{
    // Finds the first row that does not sort before the entry, or the end of the list if they all
    // do.
    const auto position = std::lower_bound(m_Entries.begin(), m_Entries.end(), entry,
        [](const TimelineEntry* held, const TimelineEntry* added) { return before(held, added); });
    return static_cast<int>(position - m_Entries.begin());
}

// An id without an entry is ignored. Row and m_ById record go together, so if the server tells of
// the same id later, apply() makes a fresh object.
void Timeline::removeEntry(const QString& id)
{
    TimelineEntry* gone = entry(id);
    if (!gone)
        return;
    const int row = m_Entries.indexOf(gone);
    beginRemoveRows(QModelIndex(), row, row);
    m_Entries.removeAt(row);
    m_ById.remove(id);
    endRemoveRows();
    // Views and selections may still hold the object during this turn of the event loop.
    gone->deleteLater();
    if (!m_Synchronising)
        updateCounts();
}

// Links a voicemail's own requests to the server. The server id is captured by value, so the slots
// need not parse it from the entry's id.
void Timeline::connectVoicemail(TimelineEntryVoiceMail* entry, int serverId)
{
    connect(entry, &TimelineEntryVoiceMail::readStateRequested, this,
        [this, serverId](bool read) { setVoicemailsRead({ serverId }, read); });
    connect(entry, &TimelineEntryVoiceMail::mediaRequested, this, [this, serverId](const QString& what) {
        if (m_Server) {
            m_Server->recorder()->record(QStringLiteral("voicemail media"),
                { { QStringLiteral("id"), serverId }, { QStringLiteral("request"), what } });
        }
    });
    connect(entry, &TimelineEntryVoiceMail::mediaStateChanged, this, [this, entry](int state) {
        // One message plays at a time.
        if (state != TimelineEntryVoiceMail::MediaPlaying)
            return;
        for (TimelineEntry* other : qAsConst(m_Entries)) {
            auto* message = qobject_cast<TimelineEntryVoiceMail*>(other);
            // Pausing emits mediaStateChanged again and re-enters this slot, where the paused
            // state returns at once, so the loop does not nest further.
            if (message && message != entry)
                message->pauseMedia();
        }
    });
}

// Counts the entries marked as new from scratch, by kind, and signals just the totals that differ.
// If one of two missed calls is seen, calls goes from 2 to 1 and newCallsCountChanged alone is
// emitted.
void Timeline::updateCounts()
{
    int chats = 0;
    int calls = 0;
    int voiceMails = 0;
    for (const TimelineEntry* entry : qAsConst(m_Entries)) {
        if (!entry->hasNewComms())
            continue;
        // The conditional picks one of the three variables itself, and the increment applies to
        // that one.
        ++(entry->type() == TimelineEntry::Chat ? chats : entry->type() == TimelineEntry::Call ? calls : voiceMails);
    }
    const bool chatsChanged = chats != m_NewChats;
    const bool callsChanged = calls != m_NewCalls;
    const bool voiceMailsChanged = voiceMails != m_UnreadVoiceMails;
    // All three totals are stored before the first signal, so a slot that reads another count gets
    // the new value.
    m_NewChats = chats;
    m_NewCalls = calls;
    m_UnreadVoiceMails = voiceMails;
    if (chatsChanged)
        emit newChatsCountChanged();
    if (callsChanged)
        emit newCallsCountChanged();
    if (voiceMailsChanged)
        emit newVoiceMailsCountChanged();
}

void Timeline::fetchCallLogs()
{
    if (!m_Server)
        return;
    // With a QviCallHistory the rows are updated when it emits qviCallLogsReceived; without one, a
    // pass over the records is queued here.
    if (m_Session && m_Session->qviCallHistory()) {
        m_Session->qviCallHistory()->fetchCallLogs();
        return;
    }
    m_Server->recorder()->record(QStringLiteral("call logs requested"));
    Clock::later(this, [this] { synchronise(); });
}

void Timeline::setLastCallLogsVisitedTime(const QDateTime& time)
{
    m_LastCallLogsVisited = time;
}

void Timeline::setHistorySeen(int type)
{
    QList<int> ids;
    for (const TimelineEntry* entry : qAsConst(m_Entries)) {
        if (entry->type() == type && entry->hasNewComms())
            ids.append(serverIdOf(entry->id()));
    }
    setHistorySeen(type, ids);
}

// Marks the given history ids as seen on the server. The entries' own flags are not changed here;
// they are set again from the record when it is next applied. An empty list leaves no trace in the
// recorder.
void Timeline::setHistorySeen(int type, const QList<int>& ids)
{
    if (!m_Server || ids.isEmpty())
        return;
    m_Server->recorder()->record(QStringLiteral("history seen"),
        { { QStringLiteral("kind"), type == TimelineEntry::Chat ? QStringLiteral("chat") : QStringLiteral("call") },
            { QStringLiteral("count"), ids.size() } });
    // The ids are copied into the callback, which runs after this call's arguments may be gone.
    Clock::later(this, [this, ids] {
        if (!m_Server)
            return;
        for (int id : ids)
            m_Server->records().setHistorySeen(m_Account, id, true);
    });
}

void Timeline::setVoicemailsRead(const QList<int>& ids, bool read)
{
    if (!m_Server || ids.isEmpty())
        return;
    for (int id : ids) {
        m_Server->recorder()->record(
            QStringLiteral("voicemail read state"), { { QStringLiteral("id"), id }, { QStringLiteral("read"), read } });
    }
    Clock::later(this, [this, ids, read] {
        if (!m_Server)
            return;
        bool failed = false;
        // The call stands left of the ||, so the remaining ids are still tried after one has
        // failed. However many fail, the signal is emitted once for the batch.
        for (int id : ids)
            failed = !m_Server->records().setVoicemailRead(m_Account, id, read) || failed;
        if (failed)
            emit voicemailSetReadStatusFailed();
    });
}

void Timeline::clearMissedCalls()
{
    setHistorySeen(TimelineEntry::Call);
}

void Timeline::clearMissedChatItems()
{
    setHistorySeen(TimelineEntry::Chat);
}

void Timeline::clearUnreadVoiceMails()
{
    QList<int> ids;
    for (const TimelineEntry* entry : qAsConst(m_Entries)) {
        if (entry->type() == TimelineEntry::Voicemail && entry->hasNewComms())
            ids.append(serverIdOf(entry->id()));
    }
    setVoicemailsRead(ids, true);
}

void Timeline::clearMissedCallsAndVoiceMails()
{
    clearMissedCalls();
    clearUnreadVoiceMails();
}

void Timeline::clearMissedHistory()
{
    clearMissedCallsAndVoiceMails();
    clearMissedChatItems();
}

// Asks the server to delete a voicemail. The row stays until voicemailRemoved arrives or a full
// pass no longer finds the message; if the server refuses, the row stays and voicemailDeleteFailed
// is emitted.
void Timeline::deleteVoiceMail(const QString& id)
{
    if (!m_Server)
        return;
    // The call and chat ids have numbers of their own: without this check, call:7 would delete
    // voicemail 7.
    if (!isVoicemailId(id)) {
        ZELCOR_LOG_WARNING << "Not a voicemail: '" << id << "'";
        return;
    }
    const int serverId = serverIdOf(id);
    m_Server->recorder()->record(QStringLiteral("voicemail deleted"), { { QStringLiteral("id"), serverId } });
    Clock::later(this, [this, serverId] {
        if (!m_Server)
            return;
        if (!m_Server->records().deleteVoicemail(m_Account, serverId)) {
            ZELCOR_LOG_WARNING << "The server kept voicemail " << serverId;
            emit voicemailDeleteFailed();
        }
    });
}

// Returns the first playing voicemail in row order, or null. The mediaStateChanged slot pauses the
// others when one starts, so there is normally no second one.
TimelineEntryVoiceMail* Timeline::playingEntry() const
{
    for (TimelineEntry* entry : m_Entries) {
        auto* message = qobject_cast<TimelineEntryVoiceMail*>(entry);
        if (message && message->getMediaState() == TimelineEntryVoiceMail::MediaPlaying)
            return message;
    }
    return nullptr;
}

void Timeline::pauseMedia()
{
    if (TimelineEntryVoiceMail* playing = playingEntry())
        playing->pauseMedia();
}

void Timeline::mediaMuteChanged(bool muted)
{
    m_MediaMuted = muted;
}

void Timeline::mediaVolumeChanged(int volume)
{
    // Held within 0 to 100: 130 is stored as 100 and -5 as 0.
    m_MediaVolume = qBound(0, volume, 100);
}

} // namespace Models
} // namespace Zelcor
