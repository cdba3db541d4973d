#include "zelcor/sessions/live_meeting_session.h"

namespace Zelcor {
namespace Sessions {

LiveMeetingSession::LiveMeetingSession(const QString& sessionName, const QString& participantId, QObject* parent)
    : QObject(parent)
    , m_SessionName(sessionName)
    , m_ParticipantId(participantId)
{ }

} // namespace Sessions
} // namespace Zelcor
