#pragma once
// The session's communications store: a context per conversation (one peer, or a set of peers,
// and a chat type) and the messages of each. Kept in memory for the session; deleting a
// conversation's history is a request to the server and recorded there.

#include "zelcor/data/message.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Databases {

class Comms : public QObject
{
    Q_OBJECT
public:
    explicit Comms(Simulation::Server* server = nullptr, QObject* parent = nullptr);

    // The context of a conversation with `jid` (letter case does not matter) of a chat type;
    // made when missing and `create`, else -1 when missing.
    qint64 getContextId(const QString& jid, int chatType, bool create = true);
    // The same for a group of peers; the order of the list does not matter.
    qint64 getContextId(const QStringList& jids, int chatType, bool create = true);
    bool hasContext(qint64 contextId) const { return m_Messages.contains(contextId); }
    // The contexts of a chat type, oldest first, and the peers (lower case, sorted) of one.
    QList<qint64> contextIds(int chatType) const;
    QStringList contextPeers(qint64 contextId) const { return m_Peers.value(contextId); }

    void addMessage(qint64 contextId, const Data::Message::Data& message);
    QList<Data::Message::Data> messages(qint64 contextId) const { return m_Messages.value(contextId); }
    void setMessages(qint64 contextId, const QList<Data::Message::Data>& messages);
    void deleteHistory(qint64 contextId);

signals:
    void historyDeleted(qint64 contextId);
    void contextAdded(qint64 contextId, int chatType);

private:
    QPointer<Simulation::Server> m_Server;
    QHash<QString, qint64> m_Contexts; // "type|jid,jid" -> id
    QHash<qint64, QList<Data::Message::Data>> m_Messages;
    QHash<qint64, QStringList> m_Peers;
    QHash<qint64, int> m_ChatTypes;
    qint64 m_NextId = 1;
};

} // namespace Databases
} // namespace Zelcor
