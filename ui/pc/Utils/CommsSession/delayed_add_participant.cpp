/*
 * Keeps a session and a list of participant ids until addParticipants() hands them over or abort()
 * drops both, and signals which of the two happened.
 */
#include "Utils/CommsSession/delayed_add_participant.h"

#include "Utils/app_logging.h"
#include "zelcor/controllers/communication_session.h"

namespace Utils {

DelayedAddParticipant::DelayedAddParticipant(QObject* parent)
    : QObject(parent)
{ }

void DelayedAddParticipant::setSession(Zelcor::Controllers::CommunicationSession* session)
{
    m_Session = session;
}

void DelayedAddParticipant::addParticipants()
{
    // Null after abort() or once the session is destroyed; participantsAdded is then not emitted.
    if (!m_Session) {
        LOG_INFO << "The session ended before its participants were added";
        return;
    }
    m_Session->addParticipants(m_ParticipantIds, QString());
    emit participantsAdded();
}

void DelayedAddParticipant::abort()
{
    m_Session = nullptr;
    m_ParticipantIds.clear();
    emit aborted();
}

} // namespace Utils
