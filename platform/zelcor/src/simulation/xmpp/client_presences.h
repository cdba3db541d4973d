#pragma once
// The presence of each client signed in to the simulated XMPP server, as RFC 6121 broadcasts it:
// a client's own presence goes to its other resources and to every client that is subscribed to
// it; a client that comes online hears the presence of the clients it is subscribed to; one that
// leaves without saying so is announced unavailable. The directory users' own presence (from the
// "world" resource) is the directory extension's.

#include <QHash>
#include <QString>
#include <QXmppPresence.h>

namespace Zelcor {
namespace Simulation {

class XmppHost;

class ClientPresences
{
public:
    explicit ClientPresences(XmppHost* host);

    // A client's own presence (addressed to nobody): kept and broadcast. True when it is the
    // client's initial presence (the first since it signed in, or since it was unavailable).
    bool publish(const QXmppPresence& presence);
    // The presence of every other client that `to` is subscribed to, to `to` (a full address).
    void sendOthersTo(const QString& to);
    // The presence of each resource of `contact` (a bare address) to every client of
    // `subscriber`: as it is when `available`, else unavailable.
    void sendResourcesTo(const QString& contact, const QString& subscriber, bool available);
    // The client went without an unavailable presence.
    void dropped(const QString& fullJid);

private:
    void broadcast(const QXmppPresence& presence);
    void sendTo(QXmppPresence presence, const QString& to);

    XmppHost* m_Host;
    QHash<QString, QXmppPresence> m_Available; // full address -> its last available presence
};

} // namespace Simulation
} // namespace Zelcor
