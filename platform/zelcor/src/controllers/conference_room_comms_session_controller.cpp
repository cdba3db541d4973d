/*
 * Keeps one session on the screen of a conference room and puts another open one in its place when
 * it ends. Created, closed and destroyed sessions lead to setCurrent, which moves the participants
 * model, the signal connections and the idle timer to the new session. A session without call or
 * share is closed after an idle wait and a grace period in which the user is asked. Dismissals
 * from the simulation driver end the room's call and show a message for a while.
 */
#include "zelcor/controllers/conference_room_comms_session_controller.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/conference_room_participants.h"
#include "zelcor/simulation/driver.h"
#include "zelcor_logging.h"

#include <QTimer>

namespace Zelcor {
namespace Controllers {

namespace {
// Both numbers are passed to createCall as the kind of call; addCallToCurrentSession also compares
// its callers' action type with the second.
constexpr int callAction = 4;
constexpr int videoCallAction = 5;
} // namespace

ConferenceRoomCommsSessionController::ConferenceRoomCommsSessionController(Simulation::Server* server,
    const QString& account, const Configuration::Config* config, MediaEngine::CallController* calls,
    const Utils::SharedPointer<Contacts::Contacts>& contacts, QObject* parent)
    : CommsSessionController(server, account, config, calls, contacts, parent)
    , m_Participants(new Models::ConferenceRoomParticipants(this))
    , m_IdleTimer(new QTimer(this))
    , m_TerminationTimer(new QTimer(this))
    , m_DismissMessageTimer(new QTimer(this))
{
    m_DismissMessageTimer->setSingleShot(true);
    m_DismissMessageTimer->setInterval(DismissMessageMs);
    connect(m_DismissMessageTimer, &QTimer::timeout, this, [this] { setDismissMessage(false, QString()); });
    // Without a driver for this server no dismissals arrive, and the rest of the controller works
    // the same.
    if (Simulation::Driver* driver = Simulation::Driver::forServer(server)) {
        connect(driver, &Simulation::Driver::callDismissed, this, [this, server](int callId, const QString& byId) {
            onDismissed(callId, byId.isEmpty() ? QString() : server->resolveParty(byId).displayName);
        });
        // A script's dismissal from the meeting with a user sends the room out of its call with them.
        connect(driver, &Simulation::Driver::dismissalRequested, this,
            [this, server, driver](const QString& withId, uint where, const QString& byId) {
                // The value is compared as a whole, not bit by bit, so a dismissal that combines
                // the meeting with another part is ignored here.
                if (where != Simulation::Driver::DismissedFromMeeting)
                    return;
                onDismissed(
                    driver->callWith(withId), byId.isEmpty() ? QString() : server->resolveParty(byId).displayName);
            });
    }
    m_IdleTimer->setSingleShot(true);
    m_IdleTimer->setInterval(DefaultIdleSessionMs);
    m_TerminationTimer->setSingleShot(true);
    m_TerminationTimer->setInterval(DefaultTerminationGraceMs);
    // First of two stages: the question appears and the grace period starts. Unless
    // resetSessionTerminateTimeout or a new call or share stops it, the second timer closes the
    // session.
    connect(m_IdleTimer, &QTimer::timeout, this, [this] {
        setAskingTermination(true);
        m_TerminationTimer->start();
    });
    connect(m_TerminationTimer, &QTimer::timeout, this, [this] {
        setAskingTermination(false);
        // The question is withdrawn first, and the session is checked because it may have gone in
        // the meantime.
        if (m_Current) {
            ZELCOR_LOG_INFO << "Closing the idle session " << m_Current->getId();
            m_Current->close();
        }
    });
    connect(this, &CommsSessionController::sessionCreated, this,
        [this](CommunicationSession* session, bool incoming) { onSessionCreated(session, incoming); });
    connect(this, &CommsSessionController::sessionDestroyed, this,
        [this](CommunicationSession* session) { onSessionGone(session); });
}

// Looks at the current session alone; a call ringing in another open session does not count.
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
    // Comes before the ringing test, which reads the call of m_Current.
    setCurrent(session);
    if (incoming && isIncomingCallRinging())
        emit startRinging();
}

// Reached both when a session's state becomes None and when it is destroyed. Whichever comes
// second finds that the session is no longer current and returns.
void ConferenceRoomCommsSessionController::onSessionGone(CommunicationSession* session)
{
    if (session != m_Current)
        return;
    // The newest session still open takes the screen.
    CommunicationSession* next = nullptr;
    // Each match overwrites the previous one, so the last open session in the list wins. With A, B
    // and C listed and C gone, B is taken if it is open; if none is open, next stays null and the
    // screen is empty.
    for (CommunicationSession* open : commsList()) {
        if (open != session && open->getState() != CommunicationSession::None)
            next = open;
    }
    setCurrent(next);
}

QAbstractItemModel* ConferenceRoomCommsSessionController::participantModel() const
{
    return m_Participants;
}

// Changing the interval of a running QTimer starts its wait again with the new length.
void ConferenceRoomCommsSessionController::setSessionTerminationTimes(int idleMs, int graceMs)
{
    m_IdleTimer->setInterval(idleMs);
    m_TerminationTimer->setInterval(graceMs);
    updateIdleTimer();
}

void ConferenceRoomCommsSessionController::resetSessionTerminateTimeout()
{
    m_TerminationTimer->stop();
    // Has to precede updateIdleTimer, which does not start the idle wait while the question is
    // still up.
    setAskingTermination(false);
    m_IdleTimer->stop();
    updateIdleTimer();
}

// A session is idle when it is open but has neither call nor share. One with just a chat is idle;
// adding a call to it stops both timers and withdraws the question.
void ConferenceRoomCommsSessionController::updateIdleTimer()
{
    const uint state = m_Current ? m_Current->getState() : 0;
    const bool idle = m_Current && state != CommunicationSession::None
        && !(state & (CommunicationSession::CallState | CommunicationSession::Share));
    if (!idle) {
        m_IdleTimer->stop();
        m_TerminationTimer->stop();
        setAskingTermination(false);
    } else if (!m_IdleTimer->isActive() && !m_AskingTermination) {
        // A timer that already runs is left alone, so a state change that keeps the session idle
        // does not lengthen the wait.
        m_IdleTimer->start();
    }
}

void ConferenceRoomCommsSessionController::setAskingTermination(bool asking)
{
    if (asking == m_AskingTermination)
        return;
    m_AskingTermination = asking;
    emit askingSessionTerminationChanged();
}

void ConferenceRoomCommsSessionController::onDismissed(int callId, const QString& byName)
{
    // The dismissal must match the call on the screen and that call must still run. One that
    // arrives late or concerns another call is logged and changes nothing.
    MediaEngine::CallBasePtr* call = m_Current ? m_Current->getCall() : nullptr;
    if (!call || call->getCallId() != callId || call->isEnded()) {
        ZELCOR_LOG_WARNING << "Ignored a dismissal from call " << callId << ": the room is not in it";
        return;
    }
    ZELCOR_LOG_INFO << "The room was dismissed from call " << callId;
    // Ending the call can close the session and bring another one to the screen, and setCurrent
    // clears the message then. The message is therefore set after this step, or it would be lost.
    call->applyState(MediaEngine::CallBasePtr::Disconnected, MediaEngine::CallBasePtr::RemoteHangUp);
    setDismissMessage(true, byName);
    // Starting a running timer begins its wait anew, so a second dismissal gets the full time on
    // the screen.
    m_DismissMessageTimer->start();
}

void ConferenceRoomCommsSessionController::setDismissMessage(bool shown, const QString& byName)
{
    if (shown == m_ShowDismissMessage && byName == m_DismissedBy)
        return;
    m_ShowDismissMessage = shown;
    m_DismissedBy = byName;
    emit dismissMessageChanged();
}

void ConferenceRoomCommsSessionController::setCurrent(CommunicationSession* session)
{
    if (m_Current == session)
        return;
    // A new session removes the message of an earlier dismissal. Going to no session leaves it up,
    // so that it can still be read after the dismissed session has closed.
    if (session) {
        m_DismissMessageTimer->stop();
        setDismissMessage(false, QString());
    }
    // Without this the previous session would go on driving the idle timer and the screen.
    if (m_Current)
        disconnect(m_Current, nullptr, this, nullptr);
    m_Current = session;
    m_Participants->setSession(session);
    // Stopped first because updateIdleTimer leaves a running timer alone, and the previous
    // session's elapsed wait would carry over.
    m_IdleTimer->stop();
    updateIdleTimer();
    if (session) {
        connect(
            session, &CommunicationSession::stateChanged, this, &ConferenceRoomCommsSessionController::updateIdleTimer);
        for (auto change : { &CommunicationSession::stateChanged, &CommunicationSession::callChanged })
            connect(session, change, this, &ConferenceRoomCommsSessionController::currentSessionChanged);
        connect(session, &CommunicationSession::callStateChanged, this,
            &ConferenceRoomCommsSessionController::currentSessionChanged);
        // Reacts as soon as the last part ends, without waiting for the session object to be
        // destroyed.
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

// Tries the contact's conference number first and then, if asked to, the contact's own call
// address. An object that is not a contact has neither, so it ends in errorJoiningRoom with a null
// contact and false.
bool ConferenceRoomCommsSessionController::joinRoom(QObject* contact, bool callIfNoJoinRoomAction)
{
    auto* person = qobject_cast<Contacts::IContact*>(contact);
    // A contact's room is joined on its conference bridge; without a room, a plain call only
    // when the screen asked for one.
    const QString room = person ? person->conferenceNumber() : QString();
    if (!room.isEmpty() && createCall(room, callAction)) {
        // The session is the contact's conference, whoever else the bridge number belongs to.
        if (m_Current && m_Current->getCall() && m_Current->getCall()->getPhoneNumber() == room) {
            m_Current->setContact(person);
            m_Current->setConferenceBridge(room, person->conferenceId());
        }
        return true;
    }
    const QString address = person && callIfNoJoinRoomAction ? person->callAddress() : QString();
    if (!address.isEmpty() && createCall(address, callAction))
        return true;
    ZELCOR_LOG_INFO << "No room to join for the picked contact";
    emit errorJoiningRoom(person);
    return false;
}

// Does nothing without a current session, a contact or an address to call. An action type other
// than the video one places a plain call.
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
