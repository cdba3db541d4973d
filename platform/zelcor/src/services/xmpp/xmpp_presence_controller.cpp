#include "zelcor/services/xmpp/xmpp_presence_controller.h"

#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Services {
namespace Xmpp {

XmppPresenceController::XmppPresenceController(
    Simulation::Server* server, const QString& account, Sessions::SubSession* chat, QObject* parent)
    : IPresenceController(server, account, chat, parent)
{
    if (chat)
        connect(chat, &Sessions::SubSession::stateChanged, this, &XmppPresenceController::sendPendingLocation);
}

void XmppPresenceController::ownLocationChanged()
{
    m_LocationPending = true;
    sendPendingLocation();
}

void XmppPresenceController::sendPendingLocation()
{
    if (!m_LocationPending || !chatSession() || chatSession()->getState() != Sessions::SubSession::Connected)
        return;
    m_LocationPending = false;
    const Utils::Location::Info info = getOwnPresence()->getLocationInfo();
    Simulation::Recorder::recordOn(server(), QStringLiteral("location sent to chat"),
        { { "timeZone", info.timeZone }, { "manual", info.manualLocation }, { "city", info.city },
            { "country", info.country } });
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
