// CommsSessionController: chats and invitations the user starts for picked contacts.

#include "zelcor/controllers/comms_session_controller.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

CommunicationSession* CommsSessionController::createChatSession(
    const QList<Contacts::IContact*>& contacts, bool activate)
{
    if (contacts.size() != 1 || !contacts.first() || !m_Chats) {
        ZELCOR_LOG_WARNING << "No chat started for " << contacts.size() << " contacts";
        return nullptr;
    }
    XmppChat* chat = m_Chats->getCreateChat(contacts.first()->jid());
    if (!chat)
        return nullptr;
    for (CommunicationSession* session : commsList()) {
        if (session->getChat() == chat) {
            if (activate)
                session->activate();
            return session;
        }
    }
    return nullptr;
}

bool CommsSessionController::inviteToMyRoom(const QList<Contacts::IContact*>& contacts)
{
    QStringList invited;
    for (const Contacts::IContact* contact : contacts) {
        if (contact && !contact->jid().isEmpty())
            invited << contact->jid();
    }
    if (invited.isEmpty() || !m_Server || !m_Server->hasMyRoom(m_Account)) {
        ZELCOR_LOG_WARNING << "No meeting room invitation sent";
        return false;
    }
    record(QStringLiteral("my room invitation sent"), { { "to", invited } });
    return true;
}

} // namespace Controllers
} // namespace Zelcor
