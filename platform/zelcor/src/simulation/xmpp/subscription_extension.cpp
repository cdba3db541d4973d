/*
 * Carries presence subscriptions from one user's request to the other's answer. handleStanza()
 * picks out the four subscription types and passes a request to request(), which stores it for a
 * contact with an account or has answerForWorld() decide at once for any other address. Answers
 * and withdrawals both end in settle(). The shared state is the host's Subscriptions, which has to
 * be changed before pushItem() runs, since the pushed item is read back from it. Addresses are cut
 * to their bare form on entry, and connected clients are matched by that form.
 */
#include "simulation/xmpp/subscription_extension.h"

#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"

#include "simulation/simulation_log.h"
#include "simulation/xmpp/client_presences.h"
#include "simulation/xmpp/encodable_stanza.h"
#include "simulation/xmpp/subscriptions.h"

#include <QDomElement>
#include <QXmppPresence.h>
#include <QXmppRosterIq.h>
#include <QXmppServer.h>
#include <QXmppUtils.h>

namespace Zelcor {
namespace Simulation {

using Zelcor::Utils::bareJid;

SubscriptionExtension::SubscriptionExtension(XmppHost* host)
    : WorldExtension(host)
{ }

bool SubscriptionExtension::handleStanza(const QDomElement& stanza)
{
    if (stanza.tagName() != QLatin1String("presence"))
        return false;
    // Ordinary presence, with no type or another one, is left to other handlers by returning
    // false.
    const QString type = stanza.attribute(QStringLiteral("type"));
    const bool subscription = type == QLatin1String("subscribe") || type == QLatin1String("subscribed")
        || type == QLatin1String("unsubscribe") || type == QLatin1String("unsubscribed");
    const QString to = bareJid(stanza.attribute(QStringLiteral("to")));
    if (!subscription || QXmppUtils::jidToUser(to).isEmpty())
        return false;
    // An answer may go to someone outside the server (a request that waited in the data); a
    // request to someone outside is none of this server's business.
    const bool local = QXmppUtils::jidToDomain(to) == host()->domain();
    if (!local && (type == QLatin1String("subscribe") || type == QLatin1String("unsubscribe")))
        return false;
    // Reported as handled, so that a subscription stanza from a sender who is not signed in goes
    // no further.
    if (senderAccount(stanza).isEmpty())
        return true;
    QXmppPresence presence;
    presence.parse(stanza);
    const QString from = bareJid(stanza.attribute(QStringLiteral("from")));
    recorder()->record(QStringLiteral("presence subscription"), { { "to", to }, { "type", type } });
    // settle() takes the one who watches first and the one watched second. When anna sends
    // "unsubscribe" to ben, anna is the watcher and the order is from, to; when ben sends
    // "subscribed" to anna, the watcher is the addressee, so the two change places.
    if (type == QLatin1String("subscribe"))
        request(from, to, presence.statusText());
    else if (type == QLatin1String("unsubscribe"))
        settle(from, to, false);
    else
        settle(to, from, type == QLatin1String("subscribed"));
    return true;
}

// Leaves the subscription state as it is: the asker's item is pushed with its present state and
// marked as asking, and the state changes only once an answer reaches settle(). The request is
// stored before it is routed, so it waits for the contact even when no client of theirs is
// connected.
void SubscriptionExtension::request(const QString& from, const QString& contact, const QString& text)
{
    const QString account = host()->accountWithAddress(contact);
    if (account.isEmpty()) {
        answerForWorld(contact, from);
        return;
    }
    PresenceRequest waiting;
    waiting.fromId = host()->directoryIdOf(from);
    // The asker is identified either by directory id or, when the directory does not know the
    // address, by the address itself, never by both. settle() removes the request by the same
    // choice.
    waiting.jid = waiting.fromId.isEmpty() ? from : QString();
    waiting.displayName = waiting.fromId.isEmpty() ? QString() : world()->directory().user(waiting.fromId).displayName;
    waiting.text = text;
    waiting.time = QDateTime::currentDateTimeUtc();
    world()->contacts().addPresenceRequest(account, waiting);
    pushItem(from, contact, true);
    QXmppPresence subscribe(QXmppPresence::Subscribe);
    subscribe.setFrom(from);
    subscribe.setTo(contact);
    subscribe.setStatusText(text);
    route(subscribe);
}

// Serves both the contact's answer and the subscriber's own withdrawal. In either case the
// subscriber gets a presence from the contact's address, and each side with an account here gets
// its changed roster item.
void SubscriptionExtension::settle(const QString& subscriber, const QString& contact, bool approved)
{
    // Settling ends a waiting request whichever way it goes. A contact without an account has none
    // stored.
    if (const QString account = host()->accountWithAddress(contact); !account.isEmpty()) {
        const QString id = host()->directoryIdOf(subscriber);
        world()->contacts().removePresenceRequest(account, id.isEmpty() ? subscriber : id);
    }
    // Comes before the pushes below, which read the new state from here.
    host()->subscriptions().approve(subscriber, contact, approved);
    // The answer first, then the changed items of both rosters (RFC 6121, 3.1.6).
    QXmppPresence answer(approved ? QXmppPresence::Subscribed : QXmppPresence::Unsubscribed);
    answer.setFrom(contact);
    answer.setTo(subscriber);
    route(answer);
    pushItem(subscriber, contact);
    pushItem(contact, subscriber);
    // The subscriber hears the contact's presence now, or that it is gone.
    host()->clientPresences().sendResourcesTo(contact, subscriber, approved);
    // Besides the contact's connected clients, the directory itself has a presence for a known
    // user, sent from a resource of its own. It goes to each connected client of the subscriber
    // separately.
    const QString contactId = host()->directoryIdOf(contact);
    if (!contactId.isEmpty()) {
        for (const QString& client : host()->connectedClients()) {
            if (bareJid(client) == subscriber)
                sendWorldPresence(contactId, client, approved);
        }
    }
}

// Answers for an address without an account: a directory user approves at once, an address the
// directory does not know refuses. A refusal returns early, with no state changed and no item
// pushed.
void SubscriptionExtension::answerForWorld(const QString& contact, const QString& from)
{
    const QString contactId = host()->directoryIdOf(contact);
    QXmppPresence answer(contactId.isEmpty() ? QXmppPresence::Unsubscribed : QXmppPresence::Subscribed);
    answer.setFrom(contact);
    answer.setTo(from);
    sendEncodable(server(), answer);
    if (contactId.isEmpty())
        return;
    host()->subscriptions().approve(from, contact, true);
    pushItem(from, contact);
    for (const QString& client : host()->connectedClients()) {
        if (bareJid(client) == from)
            sendWorldPresence(contactId, client, true);
    }
}

// The state is looked up from the owner's side, so the same pair gives different items: after a
// one-way approval the subscriber's item for the contact says "to" and the contact's item for the
// subscriber says "from".
void SubscriptionExtension::pushItem(const QString& owner, const QString& contact, bool asking)
{
    // An owner without an account here has no roster to push to, for instance the directory user
    // in answerForWorld() or an asker from another domain.
    if (host()->accountWithAddress(owner).isEmpty())
        return;
    QXmppRosterIq::Item item;
    item.setBareJid(contact);
    const QString contactId = host()->directoryIdOf(contact);
    if (!contactId.isEmpty())
        item.setName(world()->directory().user(contactId).displayName);
    const Subscriptions::State state = host()->subscriptions().state(owner, contact);
    item.setSubscriptionType(state == Subscriptions::Both ? QXmppRosterIq::Item::Both
            : state == Subscriptions::To                  ? QXmppRosterIq::Item::To
            : state == Subscriptions::From                ? QXmppRosterIq::Item::From
                                                          : QXmppRosterIq::Item::None);
    if (asking)
        item.setSubscriptionStatus(QStringLiteral("subscribe"));
    for (const QString& client : host()->connectedClients()) {
        if (bareJid(client) != owner)
            continue;
        // A new stanza for each client, as each push is addressed to one full address.
        QXmppRosterIq push;
        push.setType(QXmppIq::Set);
        push.setTo(client);
        push.addItem(item);
        sendEncodable(server(), push);
    }
}

// An addressee on another domain is skipped without notice; the caller's changes to state and
// rosters stand all the same.
void SubscriptionExtension::route(const QXmppPresence& presence)
{
    // Every stream of the bare address; the stanza is not kept for one that is not connected.
    if (QXmppUtils::jidToDomain(presence.to()) == host()->domain())
        sendEncodable(server(), presence);
}

} // namespace Simulation
} // namespace Zelcor
