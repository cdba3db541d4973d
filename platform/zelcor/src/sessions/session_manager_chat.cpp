// The session's chat objects.

#include "zelcor/sessions/session_manager_base.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/databases/comms.h"
#include "zelcor/services/xmpp/xmpp_guest_handler.h"
#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Sessions {

// Needs both a server and a chat sub-session; otherwise none of these objects is made. The
// database comes first because file transfer takes it, and the chat controller takes both.
void SessionManagerBase::createChatObjects()
{
    if (!m_Server || !m_Xmpp)
        return;
    m_CommsDatabase = new Databases::Comms(m_Server, this);
    m_FtController = new Controllers::FtController(m_Xmpp, m_CommsDatabase, m_Config, this);
    m_XmppChatController
        = new Controllers::XmppChatController(m_Xmpp, m_CommsDatabase, m_FtController, m_Contacts, this);
    // Before the sessions are made for a chat: a personal room is moderated from the start.
    connect(m_XmppChatController, &Controllers::XmppChatController::chatCreated, this,
        [this](Controllers::XmppChat* chat) { followModeration(chat); });
    if (Simulation::Driver* driver = Simulation::Driver::forServer(m_Server)) {
        connect(driver, &Simulation::Driver::roomApprovalChanged, m_XmppChatController,
            [this](const QString& account, const QString& roomId, int state) {
                // A push for another account, or for a room with no chat here, gives null and is
                // ignored.
                Controllers::XmppChat* chat = account == m_Account ? m_XmppChatController->getChat(roomId) : nullptr;
                if (chat)
                    chat->applyRoomApprovalState(Controllers::RoomApprovalState::State(state));
            });
    }
    // Works only because the calls objects were made earlier; in the other order the communication
    // sessions would get no chat controller.
    if (m_CommsSessionController)
        m_CommsSessionController->setChatController(m_XmppChatController);
    // The room must be offered by the server and held by the account. With a room but no guest
    // links on offer, only the moderated room handler is made.
    const bool hasMyRoom
        = m_Server->offers(Simulation::Feature::MyRoom) && m_Server->callServices().hasMyRoom(m_Account);
    if (hasMyRoom && m_Server->offers(Simulation::Feature::GuestLinks))
        m_GuestHandler = new Services::Xmpp::XmppGuestHandler(m_Server, m_Account, m_Xmpp, this);
    if (hasMyRoom)
        m_MyRoomHandler = new Services::Xmpp::XmppModeratedMyRoomHandler(m_Server, m_Account, this);
}

void SessionManagerBase::followModeration(Controllers::XmppChat* chat)
{
    // A one-to-one chat yields an empty owner without asking the server, and an empty owner means
    // no moderation.
    const QString owner
        = chat->isMultiUserRoom() ? m_Server->callServices().personalRoomOwner(chat->getJid()) : QString();
    if (owner.isEmpty())
        return;
    // The second argument marks the owner: in a room of "ann" it is true in the session of "ann"
    // and false in that of "ben".
    chat->setModeration(true, owner == m_Account);
    // The room's address is copied into the function when connecting, so recording an answer does
    // not have to go back to the chat object.
    connect(chat, &Controllers::XmppChat::roomApprovalAnswered, this,
        [this, room = chat->getJid()](Controllers::RoomApprovalState::State state, bool approved) {
            recordRequest(QStringLiteral("room approval answered"),
                { { "room", room }, { "state", int(state) }, { "approved", approved } });
        });
}

} // namespace Sessions
} // namespace Zelcor
