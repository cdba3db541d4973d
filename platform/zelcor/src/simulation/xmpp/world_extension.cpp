/*
 * Shared ground for the extensions: finding the account behind a stanza, addressing replies, and
 * sending a directory user's presence. Replies are built from the request's id and swapped
 * addresses and go out through sendEncodable(), while sendWritten() puts finished bytes straight
 * onto the client streams. PresenceMapping turns the directory's state numbers into XMPP presence
 * and is used by sendWorldPresence(). The world and its recorder are reached through the host on
 * each call, so the host must outlive the extension.
 */
#include "simulation/xmpp/world_extension.h"

#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"

#include "simulation/simulation_log.h"
#include "simulation/xmpp/encodable_stanza.h"

#include <QDomElement>
#include <QXmppElement.h>
#include <QXmppIncomingClient.h>
#include <QXmppIq.h>
#include <QXmppPresence.h>
#include <QXmppServer.h>

namespace Zelcor {
namespace Simulation {

WorldExtension::WorldExtension(XmppHost* host)
    : m_Host(host)
{ }

Server* WorldExtension::world() const
{
    return m_Host->server();
}

Recorder* WorldExtension::recorder() const
{
    return world()->recorder();
}

// Callers must test for an empty result before acting for the sender.
QString WorldExtension::senderAccount(const QDomElement& stanza) const
{
    const QString account = m_Host->accountOf(stanza.attribute(QStringLiteral("from")));
    if (account.isEmpty())
        SIMULATION_LOG_WARNING << "XMPP stanza from '" << stanza.attribute(QStringLiteral("from"))
                               << "', who is not signed in here, ignored";
    return account;
}

void WorldExtension::turnRound(const QXmppIq& request, QXmppIq& reply) const
{
    reply.setType(QXmppIq::Result);
    reply.setId(request.id());
    // What the server itself answers for the account carries no sender, as the client expects.
    reply.setFrom(request.to() == server()->domain() ? QString() : request.to());
    reply.setTo(request.from());
}

// Overwrites the type, id and addresses of the reply, so callers need to fill in only its payload.
void WorldExtension::replyResult(const QXmppIq& request, QXmppIq& reply)
{
    turnRound(request, reply);
    sendEncodable(server(), reply);
}

bool WorldExtension::sendWritten(const QString& to, const QByteArray& xml)
{
    bool sent = false;
    for (QXmppIncomingClient* stream : server()->findChildren<QXmppIncomingClient*>()) {
        // A bare address reaches every stream of the account, as the server routes it.
        if (stream->isConnected() && (stream->jid() == to || Zelcor::Utils::bareJid(stream->jid()) == to))
            sent = stream->sendData(xml) || sent;
    }
    return sent;
}

// Does nothing for an id the directory does not hold or a user without a chat address, since there
// would be no sender to name.
void WorldExtension::sendWorldPresence(const QString& directoryId, const QString& to, bool available)
{
    const DirectoryUser* user = world()->directory().held(directoryId);
    if (!user || user->jid.isEmpty())
        return;
    const Presence state = world()->directory().presence(directoryId);
    // An offline user has no presence to announce, but the unavailable form still goes out when
    // asked for, so that a client can be told the presence has ended.
    if (state.state == 2 && available)
        return;
    QXmppPresence presence;
    presence.setFrom(
        Zelcor::Utils::bareJid(user->jid) + QLatin1Char('/') + QLatin1String(PresenceMapping::WorldResource));
    presence.setTo(to);
    if (available)
        PresenceMapping::apply(state.state, state.statusText, presence);
    else
        presence.setType(QXmppPresence::Unavailable);
    sendEncodable(server(), presence);
}

// Works on the raw element, so a request can be refused without being parsed first. Unlike
// turnRound(), it keeps the server's domain as the sender if the request was addressed to it.
void WorldExtension::replyError(
    const QDomElement& request, QXmppStanza::Error::Type type, QXmppStanza::Error::Condition condition)
{
    QXmppIq reply(QXmppIq::Error);
    reply.setId(request.attribute(QStringLiteral("id")));
    reply.setFrom(request.attribute(QStringLiteral("to")));
    reply.setTo(request.attribute(QStringLiteral("from")));
    reply.setError(QXmppStanza::Error(type, condition));
    sendEncodable(server(), reply);
}

namespace PresenceMapping {

const char* const Namespace = "urn:velmora:presence-state";
const char* const WorldResource = "world";

// XMPP's own fields cannot tell all the states apart, so the number travels along as an extra
// element. State 7 becomes Away and carries 7; a state such as 3 becomes plain Available, and only
// the element still says 3.
void apply(int state, const QString& statusText, QXmppPresence& presence)
{
    if (state == 2) {
        presence.setType(QXmppPresence::Unavailable);
    } else {
        presence.setType(QXmppPresence::Available);
        if (state == 7)
            presence.setAvailableStatusType(QXmppPresence::Away);
        else if (state == 19)
            presence.setAvailableStatusType(QXmppPresence::DND);
    }
    presence.setStatusText(statusText);
    QXmppElement number;
    number.setTagName(QStringLiteral("state"));
    number.setAttribute(QStringLiteral("xmlns"), QString::fromLatin1(Namespace));
    number.setValue(QString::number(state));
    // Replaces the presence's whole list of extensions, so a caller that adds its own has to do so
    // after this call and keep this element.
    presence.setExtensions({ number });
}

} // namespace PresenceMapping

} // namespace Simulation
} // namespace Zelcor
