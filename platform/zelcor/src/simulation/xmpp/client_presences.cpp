/*
 * Keeps the last available presence of each client by full address and decides who hears about
 * changes. An available presence enters the table through publish(), and an unavailable one or a
 * lost connection takes it out; both changes are broadcast. The two other senders replay the
 * stored presences to a newcomer or to a subscriber. Recipients are chosen by bare address, while
 * storage and delivery use full addresses.
 */
#include "simulation/xmpp/client_presences.h"

#include "zelcor/simulation/xmpp_host.h"
#include "zelcor/utils/bare_jid.h"

#include "simulation/xmpp/subscriptions.h"

namespace Zelcor {
namespace Simulation {

using Zelcor::Utils::bareJid;

ClientPresences::ClientPresences(XmppHost* host)
    : m_Host(host)
{ }

// The sequence available, away, unavailable, available returns true, false, false, true: away is
// still of type Available and just replaces the stored entry.
bool ClientPresences::publish(const QXmppPresence& presence)
{
    const QString from = presence.from();
    bool initial = false;
    if (presence.type() == QXmppPresence::Available) {
        initial = !m_Available.contains(from);
        m_Available.insert(from, presence);
    } else if (presence.type() == QXmppPresence::Unavailable) {
        // An unavailable presence from a client that is not in the table is not broadcast, as
        // nobody was told it was available.
        if (!m_Available.remove(from))
            return false;
    } else {
        return false;
    }
    broadcast(presence);
    return initial;
}

void ClientPresences::broadcast(const QXmppPresence& presence)
{
    const QString from = presence.from();
    const QString bare = bareJid(from);
    for (const QString& client : m_Host->connectedClients()) {
        if (client == from)
            continue;
        // A user's other resources hear it as well as those subscribed to the user.
        if (bareJid(client) == bare || m_Host->subscriptions().sees(bareJid(client), bare))
            sendTo(presence, client);
    }
}

void ClientPresences::sendOthersTo(const QString& to)
{
    const QString receiver = bareJid(to);
    for (auto it = m_Available.cbegin(); it != m_Available.cend(); ++it) {
        const QString sender = bareJid(it.key());
        // Here the newcomer is the one who sees, so the arguments run opposite to those in
        // broadcast(), where the other client does.
        if (it.key() != to && (sender == receiver || m_Host->subscriptions().sees(receiver, sender)))
            sendTo(it.value(), to);
    }
}

void ClientPresences::sendResourcesTo(const QString& contact, const QString& subscriber, bool available)
{
    const QString owner = bareJid(contact);
    for (auto it = m_Available.cbegin(); it != m_Available.cend(); ++it) {
        if (bareJid(it.key()) != owner)
            continue;
        QXmppPresence presence = it.value();
        if (!available) {
            // A fresh presence replaces the stored one, so no status text goes out with it; it
            // therefore needs its sender set again.
            presence = QXmppPresence(QXmppPresence::Unavailable);
            presence.setFrom(it.key());
        }
        for (const QString& client : m_Host->connectedClients()) {
            if (bareJid(client) == bareJid(subscriber))
                sendTo(presence, client);
        }
    }
}

void ClientPresences::dropped(const QString& fullJid)
{
    // A client that already said it was unavailable has no entry left, so its departure is not
    // announced twice.
    if (!m_Available.remove(fullJid))
        return;
    QXmppPresence gone(QXmppPresence::Unavailable);
    gone.setFrom(fullJid);
    broadcast(gone);
}

// The presence is taken by value, so setting the receiver leaves the stored entry unaddressed for
// the next recipient.
void ClientPresences::sendTo(QXmppPresence presence, const QString& to)
{
    presence.setTo(to);
    m_Host->send(presence);
}

} // namespace Simulation
} // namespace Zelcor
