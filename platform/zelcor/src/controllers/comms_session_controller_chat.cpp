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

void CommsSessionController::createChat(const QList<Contacts::IContact*>& contacts)
{
    if (contacts.isEmpty()) {
        record(QStringLiteral("chat room requested"), {});
        return;
    }
    createChatSession(contacts, true);
}

CommunicationSession* CommsSessionController::createChatSession(
    const QList<Contacts::IContact*>& contacts, bool activate)
{
    QStringList jids;
    for (const Contacts::IContact* contact : contacts) {
        if (contact && !contact->jid().isEmpty())
            jids.append(contact->jid());
    }
    if (jids.isEmpty()) {
        ZELCOR_LOG_WARNING << "No chat started: none of the contacts has a chat address";
        return nullptr;
    }
    record(QStringLiteral("chat started"), { { "participants", jids }, { "activate", activate } });
    if (jids.size() > 1 || !m_Chats) {
        ZELCOR_LOG_WARNING << "No chat started for " << jids.size() << " contacts: a room for them is not simulated";
        return nullptr;
    }
    XmppChat* chat = m_Chats->getCreateChat(jids.first());
    for (CommunicationSession* session : commsList()) {
        if (chat && session->getChat() == chat) {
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
    if (invited.isEmpty() || !m_Server || !m_Server->callServices().hasMyRoom(m_Account)) {
        ZELCOR_LOG_WARNING << "No meeting room invitation sent";
        return false;
    }
    record(QStringLiteral("my room invitation sent"), { { "to", invited } });
    return true;
}

} // namespace Controllers
} // namespace Zelcor
