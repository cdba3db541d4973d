#pragma once
// Presence subscriptions of a client. Every account's roster is the directory, each user in it
// subscribed both ways, so a request to a directory user is approved at once on the user's behalf,
// followed by the user's presence, as a server answers for a contact already subscribed; a request
// to an address that is no account here is answered "unsubscribed". The directory cannot be
// changed from a client: approvals and cancellations of a subscription are taken and logged.

#include "simulation/xmpp/world_extension.h"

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
    void answerRequest(const QString& contact, const QString& from);
};

} // namespace Simulation
} // namespace Zelcor
