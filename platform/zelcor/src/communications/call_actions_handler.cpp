#include "zelcor/communications/call_actions_handler.h"

#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Communications {

CallActionsHandler::CallActionsHandler(Models::CommsSessionParticipants* participants, bool moderator, QObject* parent)
    : QObject(parent)
    , m_Participants(participants)
    , m_Moderator(moderator)
{ }

bool CallActionsHandler::allowed()
{
    if (m_Moderator)
        return true;
    ZELCOR_LOG_WARNING << "Conference request refused: the user does not moderate the conference";
    emit requestRefused(NotModerator);
    if (m_Participants)
        emit m_Participants->errorReceived(NotModerator);
    return false;
}

bool CallActionsHandler::belongs(const Data::CommsSessionParticipant* participant) const
{
    return participant && m_Participants
        && m_Participants->getParticipants().contains(const_cast<Data::CommsSessionParticipant*>(participant));
}

void CallActionsHandler::muteParticipants(const QList<Data::CommsSessionParticipant*>& participants, bool unmute)
{
    if (!allowed())
        return;
    for (Data::CommsSessionParticipant* participant : participants) {
        if (belongs(participant) && participant->inCall())
            participant->setCallMuted(!unmute);
    }
}

void CallActionsHandler::lockConference(bool lock)
{
    if (!allowed() || m_Locked == lock)
        return;
    m_Locked = lock;
    emit lockedChanged(lock);
}

void CallActionsHandler::dismissParticipants(const QList<Data::CommsSessionParticipant*>& participants)
{
    if (!allowed())
        return;
    for (Data::CommsSessionParticipant* participant : participants) {
        // The user's own leg is not dismissed by the user's own request.
        if (belongs(participant) && !participant->isOwnParticipant())
            participant->setInCall(false);
    }
}

} // namespace Communications
} // namespace Zelcor
