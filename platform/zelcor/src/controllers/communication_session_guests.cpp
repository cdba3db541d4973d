// CommunicationSession: guests who wait in the lobby of the user's own meeting room until the
// user lets them in or sends them away.

#include "zelcor/controllers/communication_session.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

bool CommunicationSession::addWaitingGuest(
    const QString& guestJid, const QString& name, const Contacts::ContactPtr& contact, bool isGuest)
{
    if (!isOwnMyRoomSession() || guestJid.isEmpty()) {
        ZELCOR_LOG_WARNING << "Session " << m_Id << " is not the user's own room; guest not announced";
        return false;
    }
    if (m_WaitingGuests.contains(guestJid) || m_Participants->indexOf(guestJid) >= 0) {
        ZELCOR_LOG_WARNING << "Guest " << guestJid << " waits or is in the room already; not announced again";
        return false;
    }
    Data::CommsSessionParticipant* participant = m_Participants->addParticipant(guestJid, name, contact.data(), true);
    if (!participant)
        return false;
    // Neither in the room's chat nor in a call until let in.
    participant->setInCall(false);
    participant->setChatAffiliation(Data::CommsSessionParticipant::RoomGuest);
    m_WaitingGuests.insert(guestJid, contact);
    emit m_Participants->participantGuestPending(participant->name());
    emit participantUpdated();
    emit showGuestNotification(this, contact, isGuest);
    return true;
}

bool CommunicationSession::isGuestWaiting(const QString& guestJid) const
{
    return m_WaitingGuests.contains(guestJid);
}

bool CommunicationSession::takeWaitingGuest(const QString& guestJid, const char* answer, Contacts::ContactPtr* contact)
{
    if (!m_WaitingGuests.contains(guestJid)) {
        ZELCOR_LOG_WARNING << "Not run: " << answer << " " << guestJid << ", who does not wait in session " << m_Id;
        return false;
    }
    *contact = m_WaitingGuests.take(guestJid);
    return true;
}

void CommunicationSession::handleNewGuestRequestAccepted(const QString& guestJid)
{
    // The answer goes to the server, which lets in (or away) only a guest who waits.
    if (m_Controller)
        m_Controller->recordGuestAnswer(this, guestJid, true);
    Contacts::ContactPtr contact;
    if (!takeWaitingGuest(guestJid, "accepting", &contact))
        return;
    const int row = m_Participants->indexOf(guestJid);
    if (row >= 0)
        emit m_Participants->guestParticipantAccepted(m_Participants->getParticipants().at(row)->name());
    emit hideGuestNotification(this, contact);
    // The room lets the guest in and tells the session, which then lists the guest as in the chat.
    if (m_Controller)
        m_Controller->admitGuest(this, guestJid);
}

void CommunicationSession::handleNewGuestRequestRejected(const QString& guestJid)
{
    // The answer goes to the server, which lets in (or away) only a guest who waits.
    if (m_Controller)
        m_Controller->recordGuestAnswer(this, guestJid, false);
    Contacts::ContactPtr contact;
    if (!takeWaitingGuest(guestJid, "declining", &contact))
        return;
    m_Participants->removeParticipant(guestJid);
    emit participantUpdated();
    emit hideGuestNotification(this, contact);
}

} // namespace Controllers
} // namespace Zelcor
