#pragma once
// The communication sessions of the meeting-guest variant (run mode 4): those of a plain session,
// and the one meeting the guest is in.

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/sessions/live_meeting_session.h"

#include <QPointer>

namespace Zelcor {
namespace Controllers {

class LiveMeetingCommsSessionController : public CommsSessionController
{
    Q_OBJECT
public:
    using CommsSessionController::CommsSessionController;

    // The meeting the guest is in; null before one is joined and once it is gone.
    Sessions::LiveMeetingSession* getLiveMeetingSession() const { return m_LiveMeetingSession.data(); }
    // The meeting joined (not owned).
    void setLiveMeetingSession(Sessions::LiveMeetingSession* session);

signals:
    void liveMeetingSessionChanged();

private:
    QPointer<Sessions::LiveMeetingSession> m_LiveMeetingSession;
};

} // namespace Controllers
} // namespace Zelcor
