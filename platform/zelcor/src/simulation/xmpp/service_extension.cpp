/*
 * Answers ping, software version and service discovery requests addressed to the server's domain.
 * handleStanza() tells them apart by their content, parses the request and sends a result through
 * answer(), which fills in type, id and addresses just before sending. Discovery goes through
 * answerDiscovery(), the one path that can also end in an error. A stanza that fits none of these
 * is left unhandled by returning false.
 */
#include "simulation/xmpp/service_extension.h"

#include "simulation/xmpp/encodable_stanza.h"

#include <QDomElement>
#include <QXmppDiscoveryIq.h>
#include <QXmppPingIq.h>
#include <QXmppServer.h>
#include <QXmppVersionIq.h>

namespace Zelcor {
namespace Simulation {

namespace {
const QString DiscoInfoNamespace = QStringLiteral("http://jabber.org/protocol/disco#info");
const QString DiscoItemsNamespace = QStringLiteral("http://jabber.org/protocol/disco#items");
const QString VersionNamespace = QStringLiteral("jabber:iq:version");
const QString SoftwareName = QStringLiteral("Velmora simulated service");
const QString SoftwareVersion = QStringLiteral("1.0");

// The server's own answers carry its address: a client matches a reply to its request by it.
void answer(QXmppServer* server, const QXmppIq& request, QXmppIq& reply)
{
    reply.setType(QXmppIq::Result);
    reply.setId(request.id());
    reply.setFrom(server->domain());
    reply.setTo(request.from());
    sendEncodable(server, reply);
}

// Told by the namespace of the query child; a stanza without that child yields a null element,
// whose namespace is empty and does not match.
bool isVersionQuery(const QDomElement& stanza)
{
    return stanza.firstChildElement(QStringLiteral("query")).namespaceURI() == VersionNamespace;
}
} // namespace

ServiceExtension::ServiceExtension(XmppHost* host)
    : WorldExtension(host)
{ }

QStringList ServiceExtension::features()
{
    // Clients decide from this list what to ask for, so a namespace belongs here only while
    // something on the server answers it.
    return { DiscoInfoNamespace, DiscoItemsNamespace, QStringLiteral("urn:xmpp:ping"), VersionNamespace,
        QStringLiteral("jabber:iq:roster"), QStringLiteral("vcard-temp") };
}

bool ServiceExtension::handleStanza(const QDomElement& stanza)
{
    // The address must equal the domain exactly: a request without one, or with a user or resource
    // in it, is not taken here, and neither is a set.
    if (stanza.tagName() != QLatin1String("iq") || stanza.attribute(QStringLiteral("to")) != host()->domain()
        || stanza.attribute(QStringLiteral("type")) != QLatin1String("get"))
        return false;
    if (QXmppPingIq::isPingIq(stanza)) {
        QXmppIq request;
        request.parse(stanza);
        // A pong has no payload; the client recognises it by the id and sender that answer() sets.
        QXmppIq pong;
        answer(server(), request, pong);
        return true;
    }
    if (isVersionQuery(stanza)) {
        QXmppVersionIq request;
        request.parse(stanza);
        QXmppVersionIq version;
        version.setName(SoftwareName);
        version.setVersion(SoftwareVersion);
        answer(server(), request, version);
        return true;
    }
    if (QXmppDiscoveryIq::isDiscoveryIq(stanza)) {
        QXmppDiscoveryIq request;
        request.parse(stanza);
        answerDiscovery(request);
        return true;
    }
    return false;
}

void ServiceExtension::answerDiscovery(const QXmppDiscoveryIq& request)
{
    // No discovery nodes exist here, so a query naming one is refused with item-not-found instead
    // of getting the server's own details as if they were the node's.
    if (!request.queryNode().isEmpty()) {
        QXmppIq refusal(QXmppIq::Error);
        refusal.setId(request.id());
        refusal.setFrom(server()->domain());
        refusal.setTo(request.from());
        refusal.setError(QXmppStanza::Error(QXmppStanza::Error::Cancel, QXmppStanza::Error::ItemNotFound));
        sendEncodable(server(), refusal);
        return;
    }
    QXmppDiscoveryIq reply;
    // The query type decides which of the two discovery namespaces the reply is written in, so it
    // has to follow the request.
    reply.setQueryType(request.queryType());
    if (request.queryType() == QXmppDiscoveryIq::InfoQuery) {
        QXmppDiscoveryIq::Identity identity;
        identity.setCategory(QStringLiteral("server"));
        identity.setType(QStringLiteral("im"));
        identity.setName(SoftwareName);
        reply.setIdentities({ identity });
        reply.setFeatures(features());
    } else {
        // The rooms domain is the single item listed; a client finds the chat rooms by querying
        // that address next.
        QXmppDiscoveryIq::Item rooms;
        rooms.setJid(host()->roomDomain());
        reply.setItems({ rooms });
    }
    answer(server(), request, reply);
}

} // namespace Simulation
} // namespace Zelcor
