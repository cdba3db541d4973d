#pragma once
// The presence controller of a session that has a chat server: besides what every presence
// controller does, it tells the chat server the user's own location whenever it changes, so that
// chat contacts see it. A change made while the chat connection is down is sent once it is up.

#include "zelcor/controllers/ipresence_controller.h"

namespace Zelcor {
namespace Services {
namespace Xmpp {

class XmppPresenceController : public Controllers::IPresenceController
{
    Q_OBJECT
public:
    XmppPresenceController(
        Simulation::Server* server, const QString& account, Sessions::SubSession* chat, QObject* parent = nullptr);

public slots:
    // The own presence data holds a new location.
    void ownLocationChanged();

private:
    void sendPendingLocation();

    bool m_LocationPending = false;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
