/*
 * Keeps chat contexts and their messages in memory. getContextId() finds or creates a context from
 * the chat type and peers, and the id it returns is what the other methods work with. Unknown ids
 * change nothing.
 */
#include "zelcor/databases/comms.h"

#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <algorithm>

namespace Zelcor {
namespace Databases {

Comms::Comms(Simulation::Server* server, QObject* parent)
    : QObject(parent)
    , m_Server(server)
{ }

qint64 Comms::getContextId(const QString& jid, int chatType, bool create)
{
    return getContextId(QStringList { jid }, chatType, create);
}

qint64 Comms::getContextId(const QStringList& jids, int chatType, bool create)
{
    QStringList peers;
    for (const QString& jid : jids)
        peers << jid.trimmed().toLower();
    // Sorting, after trimming and lower-casing, makes the key independent of order and spelling.
    // With chat type 1, " Bob@x", "amy@x" and "bob@x" give "1|amy@x,bob@x", the same context as
    // "amy@x", "bob@x".
    std::sort(peers.begin(), peers.end());
    peers.removeDuplicates();
    peers.removeAll(QString());
    // With no peer left after blanks are removed, -1 is returned even when create is true.
    if (peers.isEmpty())
        return -1;
    const QString key = QString::number(chatType) + QLatin1Char('|') + peers.join(QLatin1Char(','));
    const auto found = m_Contexts.constFind(key);
    if (found != m_Contexts.cend())
        return found.value();
    if (!create)
        return -1;
    const qint64 id = m_NextId++;
    m_Contexts.insert(key, id);
    m_Messages.insert(id, {});
    m_Peers.insert(id, peers);
    m_ChatTypes.insert(id, chatType);
    // Emitted after all the maps are filled, so a slot can use the new id at once.
    emit contextAdded(id, chatType);
    return id;
}

QList<qint64> Comms::contextIds(int chatType) const
{
    QList<qint64> ids;
    for (auto it = m_ChatTypes.cbegin(); it != m_ChatTypes.cend(); ++it) {
        if (it.value() == chatType)
            ids << it.key();
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void Comms::addMessage(qint64 contextId, const Data::Message::Data& message)
{
    if (!hasContext(contextId)) {
        ZELCOR_LOG_WARNING << "No chat context " << contextId << "; message not kept";
        return;
    }
    m_Messages[contextId].append(message);
}

void Comms::setMessages(qint64 contextId, const QList<Data::Message::Data>& messages)
{
    if (hasContext(contextId))
        m_Messages[contextId] = messages;
}

void Comms::deleteHistory(qint64 contextId)
{
    if (!hasContext(contextId))
        return;
    if (m_Server)
        m_Server->recorder()->record(QStringLiteral("chat history deleted"), { { "context", contextId } });
    // Only the messages go; the context and its id stay usable.
    m_Messages[contextId].clear();
    emit historyDeleted(contextId);
}

} // namespace Databases
} // namespace Zelcor
