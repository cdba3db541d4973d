#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Services {
namespace Xmpp {

XmppModeratedMyRoomHandler::XmppModeratedMyRoomHandler(
    Simulation::Server* server, const QString& account, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
{ }

void XmppModeratedMyRoomHandler::readModeratedMyRoomServerSettings()
{
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("moderated room settings requested"));
    Simulation::Clock::later(this, [this] {
        if (!m_Server)
            return;
        // The room's own settings when the account keeps it among its rooms; open otherwise.
        const Simulation::Room room
            = m_Server->rooms().room(m_Account, m_Server->callServices().myRoom(m_Account).roomId);
        emit serverSettingsReady(room.membersOnly, room.isPasswordProtected());
    });
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
