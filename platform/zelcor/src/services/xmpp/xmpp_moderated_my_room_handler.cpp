/*
 * Reads and changes who has to request access to the user's own room. The three setters each stand
 * for one choice and meet in changeAccess, which asks the server later, on the simulation clock.
 * Both reading and changing finish with serverSettingsReady, so listeners follow the server's
 * values and not the ones they asked for.
 */
#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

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
        const Simulation::MyRoom room = m_Server->callServices().myRoom(m_Account);
        emit serverSettingsReady(room.everyoneRequestsAccess, room.guestsRequestAccess);
    });
}

// The three choices exclude each other and map to the pair (everyone, guests): guests only is
// (false, true), everyone is (true, false) and no one is (false, false).
void XmppModeratedMyRoomHandler::setGuestJoinLocked(bool locked)
{
    changeAccess(locked, false, true);
}

void XmppModeratedMyRoomHandler::setAllJoinLocked(bool locked)
{
    changeAccess(locked, true, false);
}

void XmppModeratedMyRoomHandler::setNoOneJoinLocked(bool locked)
{
    changeAccess(locked, false, false);
}

void XmppModeratedMyRoomHandler::changeAccess(bool locked, bool everyone, bool guests)
{
    if (!m_Server)
        return;
    // Unlocking a choice changes nothing on the server, since the new choice arrives as its own
    // call with true; the current settings are just read again.
    if (!locked) {
        readModeratedMyRoomServerSettings();
        return;
    }
    m_Server->recorder()->record(QStringLiteral("moderated room access changed"),
        { { "everyoneRequestsAccess", everyone }, { "guestsRequestAccess", guests } });
    Simulation::Clock::later(this, [this, everyone, guests] {
        // The server may have gone between the request and this later step.
        if (!m_Server)
            return;
        const Simulation::ChangeResult result
            = m_Server->callServices().changeMyRoomAccess(m_Account, everyone, guests);
        // A refusal does not end the step: the settings below are still sent, so a view that
        // already showed the new choice returns to the old one.
        if (!result.accepted) {
            ZELCOR_LOG_WARNING << "Moderated room access change refused: " << result.text;
            emit settingsChangeRefused(result.code, result.text);
        }
        const Simulation::MyRoom room = m_Server->callServices().myRoom(m_Account);
        emit serverSettingsReady(room.everyoneRequestsAccess, room.guestsRequestAccess);
    });
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
