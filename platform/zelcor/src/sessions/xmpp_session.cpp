#include "zelcor/sessions/xmpp_session.h"

#include "zelcor/services/xmpp/xmpp_contact_data_service.h"

#include <QXmppClient.h>

namespace Zelcor {
namespace Sessions {

XmppSession::XmppSession(int id, bool enabled, const QString& host, Simulation::Server* server, QObject* parent)
    : SubSession(XMPP, id, enabled, host, parent)
    , m_Client(new QXmppClient(this))
    , m_ContactDataService(new Services::Xmpp::XmppContactDataService(server, this))
{ }

XmppSession::~XmppSession() = default;

Services::Xmpp::XmppContactDataService* XmppSession::getXmppContactDataService() const
{
    return getState() == Connected ? m_ContactDataService : nullptr;
}

} // namespace Sessions
} // namespace Zelcor
