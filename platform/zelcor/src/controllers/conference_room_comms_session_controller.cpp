#include "zelcor/controllers/conference_room_comms_session_controller.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

namespace {
constexpr int callAction = 4;
constexpr int videoCallAction = 5;
} // namespace

ConferenceRoomCommsSessionController::ConferenceRoomCommsSessionController(Simulation::Server* server,
    const QString& account, const Configuration::Config* config, MediaEngine::CallController* calls,
    const Utils::SharedPointer<Contacts::Contacts>& contacts, QObject* parent)
    : CommsSessionController(server, account, config, calls, contacts, parent)
{
    connect(this, &CommsSessionController::sessionCreated, this,
        [this](CommunicationSession* session, bool incoming) { onSessionCreated(session, incoming); });
    connect(this, &CommsSessionController::sessionDestroyed, this,
        [this](CommunicationSession* session) { onSessionGone(session); });
}

bool ConferenceRoomCommsSessionController::isIncomingCallRinging() const
{
    const MediaEngine::CallBasePtr* call = m_Current ? m_Current->getCall() : nullptr;
    if (!call || !call->isIncoming())
        return false;
    const int state = call->getCallState();
    return state == MediaEngine::CallBasePtr::Incoming || state == MediaEngine::CallBasePtr::IncomingWaiting;
}

bool ConferenceRoomCommsSessionController::isSessionActive() const
{
    return m_Current && m_Current->getState() != CommunicationSession::None && !isIncomingCallRinging();
}

void ConferenceRoomCommsSessionController::onSessionCreated(CommunicationSession* session, bool incoming)
{
    setCurrent(session);
    if (incoming && isIncomingCallRinging())
        emit startRinging();
}

void ConferenceRoomCommsSessionController::onSessionGone(CommunicationSession* session)
{
    if (session != m_Current)
        return;
    // The newest session still open takes the screen.
    CommunicationSession* next = nullptr;
    for (CommunicationSession* open : commsList()) {
        if (open != session && open->getState() != CommunicationSession::None)
            next = open;
    }
    setCurrent(next);
}

void ConferenceRoomCommsSessionController::setCurrent(CommunicationSession* session)
{
    if (m_Current == session)
        return;
    if (m_Current)
        disconnect(m_Current, nullptr, this, nullptr);
    m_Current = session;
    if (session) {
        for (auto change : { &CommunicationSession::stateChanged, &CommunicationSession::callChanged })
            connect(session, change, this, &ConferenceRoomCommsSessionController::currentSessionChanged);
        connect(session, &CommunicationSession::callStateChanged, this,
            &ConferenceRoomCommsSessionController::currentSessionChanged);
        connect(session, &CommunicationSession::sessionStateChanged, this,
            [this, session](CommunicationSession*, uint, uint newState) {
                if (newState == CommunicationSession::None)
                    onSessionGone(session);
            });
    }
    emit currentSessionChanged();
}

QObject* ConferenceRoomCommsSessionController::currentCommsSessionObject() const
{
    return m_Current.data();
}

bool ConferenceRoomCommsSessionController::joinRoom(QObject* contact, bool callIfNoJoinRoomAction)
{
    auto* person = qobject_cast<Contacts::IContact*>(contact);
    // A contact's room is joined on its conference bridge; without a room, a plain call only
    // when the screen asked for one.
    const QString room = person ? person->conferenceNumber() : QString();
    if (!room.isEmpty() && createCall(room, callAction))
        return true;
    const QString address = person && callIfNoJoinRoomAction ? person->callAddress() : QString();
    if (!address.isEmpty() && createCall(address, callAction))
        return true;
    ZELCOR_LOG_INFO << "No room to join for the picked contact";
    emit errorJoiningRoom(person);
    return false;
}

void ConferenceRoomCommsSessionController::addCallToCurrentSession(int actionType)
{
    Contacts::IContact* contact = m_Current ? m_Current->getContact() : nullptr;
    const QString address = contact ? contact->callAddress() : QString();
    if (address.isEmpty())
        return;
    createCall(address, actionType == videoCallAction ? videoCallAction : callAction);
}

} // namespace Controllers
} // namespace Zelcor
