/*
 * Keeps the state of one live meeting, as seen by a guest, and carries out the owner's commands.
 * The session manager fills it in through the setters, which mostly signal only real changes.
 * Commands go the other way: each first passes checkOwner, and a refusal is reported through
 * liveMeetingError. Closing the conference is only requested here, by a signal that the manager
 * answers.
 */
#include "zelcor/sessions/live_meeting_session.h"

#include "zelcor/sessions/live_meeting_participant.h"
#include "zelcor/sessions/live_meeting_participants.h"
#include "zelcor_logging.h"

#include <QStringListModel>

namespace Zelcor {
namespace Sessions {

LiveMeetingSession::LiveMeetingSession(const QString& sessionName, const QString& participantId, QObject* parent)
    : QObject(parent)
    , m_SessionName(sessionName)
    , m_ParticipantId(participantId)
    , m_Participants(new LiveMeetingParticipants(this))
    , m_PstnNumbers(new QStringListModel(this))
{ }

LiveMeetingSession::~LiveMeetingSession() = default;

QObject* LiveMeetingSession::ownParticipantObject() const
{
    return m_OwnParticipant.data();
}

QAbstractItemModel* LiveMeetingSession::participantsModel() const
{
    return m_Participants;
}

QAbstractItemModel* LiveMeetingSession::pstnNumbersModel() const
{
    return m_PstnNumbers;
}

// Only a change of the token flag is signalled; the four addresses are replaced silently.
void LiveMeetingSession::setConnection(const QString& mssUrl, const QString& sipRequestUri,
    const QString& sipOutboundProxy, const QString& numbersUrl, bool authTokenSet)
{
    m_MssUrl = mssUrl;
    m_SipRequestUri = sipRequestUri;
    m_SipOutboundProxy = sipOutboundProxy;
    m_NumbersUrl = numbersUrl;
    if (authTokenSet != m_AuthTokenSet) {
        m_AuthTokenSet = authTokenSet;
        emit authTokenSetChanged();
    }
}

void LiveMeetingSession::setErrorCode(int code)
{
    if (code == m_ErrorCode)
        return;
    m_ErrorCode = code;
    emit errorCodeChanged(code);
}

void LiveMeetingSession::setState(int state)
{
    if (state == m_State)
        return;
    m_State = state;
    emit stateChanged(state);
}

void LiveMeetingSession::setOwnParticipant(LiveMeetingParticipant* participant)
{
    if (participant == m_OwnParticipant)
        return;
    m_OwnParticipant = participant;
    emit ownParticipantChanged();
}

// Replaces the whole list; the model object stays the same, so views keep their connection to it.
void LiveMeetingSession::setPstnNumbers(const QStringList& numbers)
{
    m_PstnNumbers->setStringList(numbers);
}

// Only passes the question on; the answer comes back as a name set on the participant.
void LiveMeetingSession::askGuestName(LiveMeetingParticipant* participant)
{
    emit guestNameNeeded(participant);
}

// With no own participant set yet, the command is refused as Forbidden, just as for a guest who
// isn't the owner.
bool LiveMeetingSession::checkOwner(const QString& command)
{
    if (m_OwnParticipant && m_OwnParticipant->isOwner())
        return true;
    ZELCOR_LOG_WARNING << "Meeting command " << command << " refused: the guest does not own the meeting";
    emit liveMeetingError(command, Forbidden);
    return false;
}

// Ownership is checked before the id, so a guest who isn't the owner gets Forbidden even for an
// unknown id. On null the error has already been emitted, and callers need only stop.
LiveMeetingParticipant* LiveMeetingSession::participantFor(const QString& command, const QString& participantId)
{
    if (!checkOwner(command))
        return nullptr;
    LiveMeetingParticipant* participant = m_Participants->find(participantId);
    if (!participant)
        emit liveMeetingError(command, NotFoundCode);
    return participant;
}

void LiveMeetingSession::muteAll(bool mute)
{
    if (!checkOwner(QStringLiteral("muteAll")))
        return;
    for (LiveMeetingParticipant* participant : m_Participants->participants()) {
        // The owner giving the command keeps their own muted state; muteParticipant can still
        // change it by id.
        if (participant != m_OwnParticipant)
            participant->setMuted(mute);
    }
}

void LiveMeetingSession::closeConference()
{
    if (checkOwner(QStringLiteral("closeConference")))
        emit conferenceCloseRequested();
}

void LiveMeetingSession::muteParticipant(const QString& participantId, bool mute)
{
    if (LiveMeetingParticipant* participant = participantFor(QStringLiteral("muteParticipant"), participantId))
        participant->setMuted(mute);
}

void LiveMeetingSession::dismissParticipant(const QString& participantId)
{
    LiveMeetingParticipant* participant = participantFor(QStringLiteral("dismissParticipant"), participantId);
    // The owner can't dismiss themselves: the command is then dropped without an error.
    if (participant && participant != m_OwnParticipant) {
        // Removed first so that the row goes at once; deleteLater keeps the object valid for code
        // still using it until control returns to the event loop.
        m_Participants->remove(participant);
        participant->deleteLater();
    }
}

} // namespace Sessions
} // namespace Zelcor
