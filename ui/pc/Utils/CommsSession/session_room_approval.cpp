// Utils::SessionRoomApproval: a guest's way into a moderated room.

#include "Utils/CommsSession/session_room_approval.h"

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Utils/app_logging.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

using Zelcor::Controllers::ChatInterface;
namespace RoomApprovalState = Zelcor::Controllers::RoomApprovalState;

// Construction only stores the collaborators. The state starts as Connected, so content is not
// held back unless setUp finds a reason to wait for approval.
SessionRoomApproval::SessionRoomApproval(CommunicationSessionUiData* uiData,
    Zelcor::Controllers::CommunicationSession* session, Zelcor::Sessions::SessionManagerBase* sessionManager)
    : QObject(uiData)
    , m_UiData(uiData)
    , m_Session(session)
    , m_SessionManager(sessionManager)
{ }

// Sets the first state directly, without stateChanged, so a listener has to read state() once
// after this call. Each early return leaves the state at Connected: no session manager, no
// handler, the feature switched off, or no chat.
void SessionRoomApproval::setUp()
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
    // Only a guest of a moderated room starts as Unknown. An unmoderated room, or a moderator in a
    // moderated one, stays Connected and needs neither connection below.
    m_State = moderated && !moderator ? RoomApprovalState::Unknown : RoomApprovalState::Connected;
    if (m_State != RoomApprovalState::Connected) {
        // The two connections form a loop: the chat reports approval changes to setState, and
        // requests made through the UI data go back to the chat.
        CHECKED_CONNECT(chat, &ChatInterface::roomApprovalStateChange, this,
            [this](const QString& /*roomJid*/, RoomApprovalState::State state) { setState(state); });
        CHECKED_CONNECT(m_UiData, &CommunicationSessionUiData::changeRoomApprovalState, chat,
            &ChatInterface::changeRoomApprovalState);
    }
    if (moderated && moderator) {
        // The owner sees the room's current locks each time the own participant menu opens.
        CHECKED_CONNECT(m_UiData, &CommunicationSessionUiData::aboutToOpenOwnParticipantPopupMenu,
            m_SessionManager->myRoomHandler(),
            &Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler::readModeratedMyRoomServerSettings);
    }
}

// Repeated states are dropped, so listeners hear each change once. From Connected, Approved is
// ignored while Closed still passes. Listeners get stateChanged before a closed room takes the UI
// down.
void SessionRoomApproval::setState(RoomApprovalState::State state)
{
    // A late "approved" after the guest is in changes nothing.
    if (state == m_State || (m_State == RoomApprovalState::Connected && state == RoomApprovalState::Approved))
        return;
    m_State = state;
    emit stateChanged(state);
    if (state == RoomApprovalState::Closed)
        m_UiData->closeUi();
}

} // namespace Utils
