/*
 * Gives a session's participants conference controls while its call is a running conference, and
 * takes them away afterwards. A change of call leads to followCall, which moves the signal
 * connections to the new call; its type and state changes lead to update, which creates, adjusts
 * or removes the handler. The handler's presence marks an active conference, and the own mute
 * state is copied only while it exists.
 */
#include "controllers/session_conference.h"

#include "zelcor/communications/call_actions_handler.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Controllers {

using MediaEngine::CallBasePtr;

SessionConference::SessionConference(CommunicationSession* session, Simulation::Server* server)
    : QObject(session)
    , m_Session(session)
    , m_Server(server)
{
    connect(session, &CommunicationSession::callChanged, this, &SessionConference::followCall);
    followCall();
}

void SessionConference::followCall()
{
    CallBasePtr* call = m_Session->getCall();
    if (call == m_Call)
        return;
    // Without this, a replaced call that still lives could go on triggering updates for the new
    // one.
    if (m_Call)
        disconnect(m_Call.data(), nullptr, this, nullptr);
    m_Call = call;
    if (call) {
        connect(call, &CallBasePtr::callTypeChanged, this, &SessionConference::update);
        connect(call, &CallBasePtr::callStateChanged, this, &SessionConference::update);
        connect(call, &CallBasePtr::microphoneMutedChanged, this, &SessionConference::followOwnMute);
    }
    // The new call may already be a conference, or there may be none, so the controls are settled
    // without waiting for a signal.
    update();
}

void SessionConference::update()
{
    Models::CommsSessionParticipants* participants = m_Session->getParticipants();
    const bool conference = m_Call && m_Call->isConferenceCall() && !m_Call->isEnded();
    if (!conference) {
        if (!m_Handler)
            return;
        // The participants let go of the handler before it is deleted, so they are not left
        // pointing at a dead object.
        participants->setCallActionsHandler(nullptr);
        delete m_Handler.data();
        return;
    }
    // A conference call the server did not make of an earlier call belongs to whoever placed it.
    const bool host = m_Call->getConferenceUri().isEmpty() ? !m_Call->isIncoming() : m_Call->isConferenceHost();
    if (m_Handler) {
        m_Handler->setModerator(host);
        return;
    }
    m_Handler = new Communications::CallActionsHandler(participants, host, this);
    m_Handler->setServer(m_Server);
    participants->setCallActionsHandler(m_Handler);
    // Microphone changes before this point were ignored for lack of a handler, so the present
    // state is copied now.
    followOwnMute();
}

void SessionConference::followOwnMute()
{
    Data::CommsSessionParticipant* self = m_Session->getParticipants()->getOwnParticipant();
    if (self && m_Call && m_Handler)
        self->setCallMuted(m_Call->microphoneMuted());
}

} // namespace Controllers
} // namespace Zelcor
