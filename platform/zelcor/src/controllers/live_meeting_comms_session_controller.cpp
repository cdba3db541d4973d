/*
 * Holds the current live meeting session and signals a change only when a different one is set.
 */
#include "zelcor/controllers/live_meeting_comms_session_controller.h"

#include "zelcor/sessions/live_meeting_session.h"

namespace Zelcor {
namespace Controllers {

void LiveMeetingCommsSessionController::setLiveMeetingSession(Sessions::LiveMeetingSession* session)
{
    if (session == m_LiveMeetingSession)
        return;
    m_LiveMeetingSession = session;
    emit liveMeetingSessionChanged();
}

} // namespace Controllers
} // namespace Zelcor
