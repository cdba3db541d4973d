#pragma once
// Base of the simulated server's XMPP extensions: the host they serve and the replies they share.

#include "zelcor/simulation/xmpp_host.h"

#include <QXmppServerExtension.h>
#include <QXmppStanza.h>

class QDomElement;
class QXmppIq;
class QXmppPresence;

namespace Zelcor {
namespace Simulation {

class Recorder;

class WorldExtension : public QXmppServerExtension
{
    Q_OBJECT
public:
    explicit WorldExtension(XmppHost* host);

protected:
    XmppHost* host() const { return m_Host; }
    Server* world() const;
    Recorder* recorder() const;
    // The account of the stanza's sender; empty (logged) when the sender is not signed in here.
    QString senderAccount(const QDomElement& stanza) const;
    // `reply` gets the request's id and addresses turned round, as a result.
    void turnRound(const QXmppIq& request, QXmppIq& reply) const;
    // `reply` gets the request's id and addresses turned round, and goes.
    void replyResult(const QXmppIq& request, QXmppIq& reply);
    void replyError(const QDomElement& request, QXmppStanza::Error::Type type, QXmppStanza::Error::Condition condition);
    // A stanza written already (encodable, UTF-8), to the client stream of `to` (every stream of
    // a bare address); false when none is connected.
    bool sendWritten(const QString& to, const QByteArray& xml);
    // The directory user's presence as the directory has it, from the "world" resource, to `to`:
    // nothing while the user is offline; unavailable when not `available`.
    void sendWorldPresence(const QString& directoryId, const QString& to, bool available = true);

private:
    XmppHost* m_Host;
};

// Presence state numbers of the directory carried on an XMPP presence.
namespace PresenceMapping {
// The resource the directory users' presence comes from.
extern const char* const WorldResource;
extern const char* const Namespace;
// 2 is offline, 7 away, 19 busy; every other state is available.
void apply(int state, const QString& statusText, QXmppPresence& presence);
} // namespace PresenceMapping

} // namespace Simulation
} // namespace Zelcor
