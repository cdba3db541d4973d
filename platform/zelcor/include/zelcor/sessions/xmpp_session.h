#pragma once
// The XMPP sub-session: chat, presence and contact data of the session.

#include "zelcor/sessions/sub_session.h"

class QXmppClient;

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Services {
namespace Xmpp {
class XmppContactDataService;
}
} // namespace Services
namespace Sessions {

class XmppSession : public SubSession
{
    Q_OBJECT
public:
    XmppSession(int id, bool enabled, const QString& host, Simulation::Server* server, QObject* parent = nullptr);
    ~XmppSession() override;

    // The vCard service; null while the sub-session is not connected.
    Services::Xmpp::XmppContactDataService* getXmppContactDataService() const;
    // The stream object the XMPP console watches. The simulated server is in this process, so the
    // client never opens a network stream.
    QXmppClient* getXmppClient() const { return m_Client; }

private:
    QXmppClient* m_Client;
    Services::Xmpp::XmppContactDataService* m_ContactDataService;
};

} // namespace Sessions
} // namespace Zelcor
