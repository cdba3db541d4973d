/*
 * Finds the earliest session for an address or a directory user without going through all
 * sessions. Each session is filed under its jid, its uri and the directory id of its uri, with the
 * order number given by the caller. An entry remembers the keys used, so a session can be taken
 * out after its addresses change; it has to be put again for the new ones to be found.
 */
#include "controllers/session_index.h"

#include "zelcor/controllers/communication_session.h"

#include <utility>

namespace Zelcor {
namespace Controllers {

SessionIndex::SessionIndex(std::function<QString(const QString&)> directoryIdOf)
    : m_DirectoryIdOf(std::move(directoryIdOf))
{ }

void SessionIndex::addTo(QHash<QString, Bucket>& index, const QString& key, CommunicationSession* session, int order)
{
    if (!key.isEmpty())
        index[key].insert(session, order);
}

void SessionIndex::removeFrom(QHash<QString, Bucket>& index, const QString& key, CommunicationSession* session)
{
    const auto bucket = index.find(key);
    if (bucket == index.end())
        return;
    bucket->remove(session);
    // Empty buckets go, so the index does not grow with addresses no longer in use.
    if (bucket->isEmpty())
        index.erase(bucket);
}

void SessionIndex::put(CommunicationSession* session, int order)
{
    remove(session);
    Entry entry;
    entry.jid = session->jid().toCaseFolded();
    entry.uri = session->uri().toCaseFolded();
    // The directory does not change while the program runs, so the user an address names stays.
    entry.directoryId = m_DirectoryIdOf ? m_DirectoryIdOf(session->uri()) : QString();
    entry.order = order;
    // When jid and uri are equal, the second insert replaces the first in the same bucket; on
    // removal the second call then finds nothing left to do.
    addTo(m_ByAddress, entry.jid, session, order);
    addTo(m_ByAddress, entry.uri, session, order);
    addTo(m_ByParty, entry.directoryId, session, order);
    m_Entries.insert(session, entry);
}

void SessionIndex::remove(CommunicationSession* session)
{
    const auto found = m_Entries.find(session);
    if (found == m_Entries.end())
        return;
    removeFrom(m_ByAddress, found->jid, session);
    removeFrom(m_ByAddress, found->uri, session);
    removeFrom(m_ByParty, found->directoryId, session);
    m_Entries.erase(found);
}

void SessionIndex::takeEarliest(
    const QHash<QString, Bucket>& index, const QString& key, CommunicationSession** best, int* bestOrder)
{
    const auto bucket = index.constFind(key);
    if (bucket == index.constEnd())
        return;
    for (auto it = bucket->constBegin(); it != bucket->constEnd(); ++it) {
        // The lowest order wins, across both lookups of find: with order 5 by address and 2 by
        // directory id, the session with 2 is returned.
        if (!*best || it.value() < *bestOrder) {
            *best = it.key();
            *bestOrder = it.value();
        }
    }
}

CommunicationSession* SessionIndex::find(const QString& address, const QString& directoryId) const
{
    CommunicationSession* best = nullptr;
    int bestOrder = 0;
    // Addresses are case-folded as in put, while directory ids have to match exactly.
    if (!address.isEmpty())
        takeEarliest(m_ByAddress, address.toCaseFolded(), &best, &bestOrder);
    if (!directoryId.isEmpty())
        takeEarliest(m_ByParty, directoryId, &best, &bestOrder);
    return best;
}

} // namespace Controllers
} // namespace Zelcor
