#pragma once
// The presence controller of a session that has a chat server: XMPP is where presence comes from
// and goes to. The contacts' presence and the requests to see the user's come from the chat
// server (ChatPresence on the session's client); the user's own presence and status text go to it
// whenever they change, and so does the own location, so that chat contacts see them. A change
// made while the chat connection is down is sent once it is up.

#include "zelcor/controllers/ipresence_controller.h"

#include <QPointer>

namespace Zelcor {
namespace Sessions {
class XmppSession;
}
namespace Services {
namespace Xmpp {

class XmppPresenceController : public Controllers::IPresenceController
{
    Q_OBJECT
public:
    XmppPresenceController(
        Simulation::Server* server, const QString& account, Sessions::SubSession* chat, QObject* parent = nullptr);

    ChatPresence* chatPresence() const override;
    XmppContactDataService* chatCards() const override;

public slots:
    // The own presence data holds a new location.
    void ownLocationChanged();

private:
    void sendPendingLocation();
    void sendOwnPresence();

    QPointer<ChatPresence> m_ChatPresence; // on the chat client, which owns it
    QPointer<Sessions::XmppSession> m_Session;
    bool m_LocationPending = false;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
