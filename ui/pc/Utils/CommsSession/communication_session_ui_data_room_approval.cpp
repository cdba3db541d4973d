// CommunicationSessionUiData: a guest's way into a moderated room. The room's chat reports the
// approval state; the session's content shows only once the guest is let in (Connected).

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Utils/app_logging.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

using Zelcor::Controllers::ChatInterface;
namespace RoomApprovalState = Zelcor::Controllers::RoomApprovalState;

void CommunicationSessionUiData::setUpRoomApproval()
{
    const Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler* handler
        = m_SessionManager ? m_SessionManager->myRoomHandler() : nullptr;
    if (!handler || !handler->isModeratedRoomFeatureEnabled())
        return;
    ChatInterface* chat = m_Session ? m_Session->getChatInterface() : nullptr;
    if (!chat)
        return;
    const bool moderated = chat->isModeratedRoom();
    const bool moderator = chat->isRoomModerator();
    m_RoomApprovalState = moderated && !moderator ? RoomApprovalState::Unknown : RoomApprovalState::Connected;
    if (m_RoomApprovalState != RoomApprovalState::Connected) {
        CHECKED_CONNECT(
            chat, &ChatInterface::roomApprovalStateChange, this, &CommunicationSessionUiData::setRoomApprovalState);
        CHECKED_CONNECT(
            this, &CommunicationSessionUiData::changeRoomApprovalState, chat, &ChatInterface::changeRoomApprovalState);
    }
    if (moderated && moderator) {
        // The owner sees the room's current locks each time the own participant menu opens.
        CHECKED_CONNECT(this, &CommunicationSessionUiData::aboutToOpenOwnParticipantPopupMenu,
            m_SessionManager->myRoomHandler(),
            &Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler::readModeratedMyRoomServerSettings);
    }
}

void CommunicationSessionUiData::setRoomApprovalStateProperty(RoomApprovalState::State state)
{
    // A late "approved" after the guest is in changes nothing.
    if (state == m_RoomApprovalState
        || (m_RoomApprovalState == RoomApprovalState::Connected && state == RoomApprovalState::Approved))
        return;
    m_RoomApprovalState = state;
    emit roomApprovalStateChanged(state);
    if (state == RoomApprovalState::Closed)
        closeUi();
}

void CommunicationSessionUiData::setRoomApprovalState(const QString& roomJid, RoomApprovalState::State state)
{
    Q_UNUSED(roomJid)
    setRoomApprovalStateProperty(state);
}

void CommunicationSessionUiData::handleChangeRoomApprovalState(bool approved)
{
    LOG_DEBUG << "emit changeRoomApprovalState";
    emit changeRoomApprovalState(m_RoomApprovalState, approved);
}

} // namespace Utils
