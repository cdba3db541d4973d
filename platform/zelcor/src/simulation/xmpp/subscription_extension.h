#pragma once
// Presence subscriptions between clients (RFC 6121). A request to a user who has an account here
// is the user's to answer: it waits on the server (with the account's presence requests) and goes
// to the user's clients, now or when they next come online. Their "subscribed" or "unsubscribed"
// answer settles it: the answer goes to the asker, both users' connected resources get a roster
// push of the changed item, and the asker hears the user's presence (or its end). A request to a
// directory user without an account is approved at once on the user's behalf, followed by the
// user's presence; one to an address nobody has here is answered "unsubscribed".

#include "simulation/xmpp/world_extension.h"

class QXmppPresence;

namespace Zelcor {
namespace Simulation {

class SubscriptionExtension : public WorldExtension
{
    Q_OBJECT
public:
    explicit SubscriptionExtension(XmppHost* host);

    QString extensionName() const override { return QStringLiteral("subscriptions"); }
    bool handleStanza(const QDomElement& stanza) override;

private:
    void request(const QString& from, const QString& contact, const QString& text);
    // `contact` lets `subscriber` see its presence (or no longer).
    void settle(const QString& subscriber, const QString& contact, bool approved);
    void answerForWorld(const QString& contact, const QString& from);
    // The owner's item of `contact`, pushed to every connected resource of the owner.
    void pushItem(const QString& owner, const QString& contact, bool asking = false);
    void route(const QXmppPresence& presence);
};

} // namespace Simulation
} // namespace Zelcor
