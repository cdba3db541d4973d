#include "simulation/xmpp/subscription_extension.h"

#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"

#include "simulation/simulation_log.h"
#include "simulation/xmpp/encodable_stanza.h"

#include <QDomElement>
#include <QXmppPresence.h>
#include <QXmppServer.h>
#include <QXmppUtils.h>

namespace Zelcor {
namespace Simulation {

namespace {
// The resource the directory users' presence comes from, as the directory's extension sends it.
const QString WorldResource = QStringLiteral("world");
} // namespace

SubscriptionExtension::SubscriptionExtension(XmppHost* host)
    : WorldExtension(host)
{ }

bool SubscriptionExtension::handleStanza(const QDomElement& stanza)
{
    if (stanza.tagName() != QLatin1String("presence"))
        return false;
    const QString type = stanza.attribute(QStringLiteral("type"));
    const bool subscription = type == QLatin1String("subscribe") || type == QLatin1String("subscribed")
        || type == QLatin1String("unsubscribe") || type == QLatin1String("unsubscribed");
    const QString to = Zelcor::Utils::bareJid(stanza.attribute(QStringLiteral("to")));
    if (!subscription || QXmppUtils::jidToDomain(to) != host()->domain() || QXmppUtils::jidToUser(to).isEmpty())
        return false;
    if (senderAccount(stanza).isEmpty())
        return true;
    const QString from = Zelcor::Utils::bareJid(stanza.attribute(QStringLiteral("from")));
    recorder()->record(QStringLiteral("presence subscription"), { { "to", to }, { "type", type } });
    if (type == QLatin1String("subscribe"))
        answerRequest(to, from);
    else
        SIMULATION_LOG_INFO << "Subscription '" << type << "' of " << from << " to " << to
                            << " taken: the roster is the directory";
    return true;
}

void SubscriptionExtension::answerRequest(const QString& contact, const QString& from)
{
    const QString contactId = host()->directoryIdOf(contact);
    QXmppPresence answer(contactId.isEmpty() ? QXmppPresence::Unsubscribed : QXmppPresence::Subscribed);
    answer.setFrom(contact);
    answer.setTo(from);
    sendEncodable(server(), answer);
    if (contactId.isEmpty())
        return;
    const Presence state = world()->directory().presence(contactId);
    if (state.state == 2)
        return;
    QXmppPresence presence;
    presence.setFrom(contact + QLatin1Char('/') + WorldResource);
    presence.setTo(from);
    PresenceMapping::apply(state.state, state.statusText, presence);
    sendEncodable(server(), presence);
}

} // namespace Simulation
} // namespace Zelcor
