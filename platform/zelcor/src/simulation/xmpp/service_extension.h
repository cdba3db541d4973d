#pragma once
// What the server says of itself: service discovery (its identity, the features the simulated
// server implements and the rooms service), ping, and its software's name and version, with no
// word of the system it runs on. Any other request to the server is left to the default answer
// (feature not implemented).

#include "simulation/xmpp/world_extension.h"

class QXmppDiscoveryIq;

namespace Zelcor {
namespace Simulation {

class ServiceExtension : public WorldExtension
{
    Q_OBJECT
public:
    explicit ServiceExtension(XmppHost* host);

    QString extensionName() const override { return QStringLiteral("service"); }
    bool handleStanza(const QDomElement& stanza) override;

    // The features the server advertises: only those its extensions answer.
    static QStringList features();

private:
    void answerDiscovery(const QXmppDiscoveryIq& request);
};

} // namespace Simulation
} // namespace Zelcor
