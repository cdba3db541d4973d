#pragma once
// The directory over XMPP: every signed-in account's roster is the directory, each item with the
// account's subscription as it stands, its initial presence
// is answered with the directory users' presence (and the other clients' and the requests to see
// its own that waited), later changes (Directory::presenceChanged) are pushed to those who see the
// user, and a vCard request for a directory user is answered from the directory.

#include "simulation/xmpp/roster_items.h"
#include "simulation/xmpp/world_extension.h"
#include "zelcor/utils/paced_queue.h"

#include <QFuture>
#include <QSet>
#include <QXmppVCardIq.h>

namespace Zelcor {
namespace Simulation {

class DirectoryExtension : public WorldExtension
{
    Q_OBJECT
public:
    explicit DirectoryExtension(XmppHost* host);
    ~DirectoryExtension() override;

    QString extensionName() const override { return QStringLiteral("directory"); }
    bool handleStanza(const QDomElement& stanza) override;

private:
    void answerRoster(const QDomElement& stanza);
    QByteArray ownItems(const QString& account, const RosterItems& items) const;
    QSet<QString> askedBy(const QString& owner) const;
    void answerVCard(const QDomElement& stanza);
    QXmppVCardIq cardOf(const DirectoryUser& user) const;
    // The chat address of the personal meeting room of the account that is the user; empty
    // when none is.
    QString personalRoomOf(const QString& directoryId) const;
    void sendAllPresence(const QString& to);
    void sendWaitingRequests(const QString& to);
    void sendPresence(const QString& directoryId, const QString& jid, const QString& to);
    void pushPresence(const QString& directoryId);

    // The initial presence of a large directory goes out a few milliseconds a turn.
    Utils::PacedQueue m_InitialPresence;
    // The roster's items, written in a worker for the first answer.
    QFuture<RosterItems> m_PreparedItems;
};

} // namespace Simulation
} // namespace Zelcor
