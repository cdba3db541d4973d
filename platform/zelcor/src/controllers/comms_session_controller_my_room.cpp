// CommsSessionController: sessions in personal meeting rooms. The user's own room is a room the
// server holds at the address of the account's personal room; its session has the room's chat,
// is titled as a room and has the user as its owner, who lets waiting guests in. Someone else's
// personal room is joined as theirs.

#include "zelcor/controllers/comms_session_controller.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/accounts.h"
#include "zelcor/simulation/server/call_services.h"
#include "zelcor/simulation/server/directory.h"
#include "zelcor/simulation/xmpp_host.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

QString CommsSessionController::ownMyRoomId() const
{
    if (!m_Server || !m_Server->callServices().hasMyRoom(m_Account))
        return QString();
    return m_Server->callServices().myRoom(m_Account).roomId;
}

CommunicationSession* CommsSessionController::ownMyRoomSession() const
{
    for (CommunicationSession* session : commsList()) {
        if (session->isOwnMyRoomSession())
            return session;
    }
    return nullptr;
}

CommunicationSession* CommsSessionController::openMyRoom(const QList<Contacts::IContact*>& invited)
{
    const QString roomId = ownMyRoomId();
    if (roomId.isEmpty() || !m_Chats) {
        ZELCOR_LOG_WARNING << "Not run: the account has no personal room, or no chat to hold it";
        return nullptr;
    }
    if (!invited.isEmpty()) {
        // Those invited become the room's members; the user comes into the room with them.
        return inviteToMyRoom(invited) ? sessionOfChat(m_Chats->getChat(roomId), true) : nullptr;
    }
    if (CommunicationSession* open = ownMyRoomSession()) {
        open->activate();
        return open;
    }
    const QString name = QStringLiteral("%1's Room").arg(m_Server->accounts().account(m_Account).displayName);
    if (holdRoom({}, roomId, name).isEmpty())
        return nullptr;
    record(QStringLiteral("my room opened"), { { "room", roomId } });
    return sessionOfChat(m_Chats->joinRoom(roomId), true);
}

CommunicationSession* CommsSessionController::openMyRoomWith(const QStringList& contactIds)
{
    QList<Contacts::IContact*> invited;
    for (const QString& text : contactIds) {
        bool isId = false;
        const int id = text.trimmed().toInt(&isId);
        Contacts::IContact* contact = isId && m_Contacts ? m_Contacts->getContact(id).data() : nullptr;
        if (contact)
            invited << contact;
        else
            ZELCOR_LOG_WARNING << "No contact " << text.trimmed() << " to invite to the room";
    }
    if (invited.isEmpty()) {
        ZELCOR_LOG_WARNING << "Not run: nobody to invite to the room";
        return nullptr;
    }
    return openMyRoom(invited);
}

CommunicationSession* CommsSessionController::joinPersonalRoom(const QString& roomJid)
{
    const QString roomId = Utils::bareJid(roomJid);
    if (!m_Server || !m_Chats || m_Server->callServices().personalRoomOwner(roomId).isEmpty()) {
        ZELCOR_LOG_WARNING << "Not run: " << roomId << " is nobody's personal room";
        return nullptr;
    }
    if (roomId.compare(ownMyRoomId(), Qt::CaseInsensitive) == 0)
        return openMyRoom({});
    record(QStringLiteral("personal room joined"), { { "room", roomId } });
    return sessionOfChat(m_Chats->joinRoom(roomId), true);
}

void CommsSessionController::createMyRoomSession(const QString& call, const QString& chat, const QString& webcollab)
{
    // The room is reached through its chat; a meeting link's call and share addresses name the
    // same room, which the room's session offers once it is open.
    if (chat.trimmed().isEmpty()) {
        ZELCOR_LOG_WARNING << "Room session (call " << call << ", web collaboration " << webcollab
                           << ") not run: no room chat given";
        return;
    }
    joinPersonalRoom(chat.trimmed());
}

void CommsSessionController::followPersonalRoom(CommunicationSession* session, const XmppChat* chat)
{
    const QString owner = m_Server ? m_Server->callServices().personalRoomOwner(chat->getJid()) : QString();
    if (owner.isEmpty())
        return;
    const bool own = owner == m_Account;
    session->setMyRoomSession(true, own);
    // The room's session is named by the room's owner: the user's own contact in the user's room.
    if (m_Contacts) {
        const QString ownerId = m_Server->accounts().account(owner).directoryId;
        session->setRoomOwnerContact(
            own ? m_Contacts->getContact(0).data() : m_Contacts->getContactByKey(ownerId).data());
    }
    session->setRoomActive(true);
    // The room goes with its chat.
    connect(session, &CommunicationSession::chatChanged, session, [session] {
        if (!session->getChat())
            session->setRoomActive(false);
    });
}

void CommsSessionController::onGuestKnocked(const QString& guestJid, const QString& name, bool isGuest)
{
    CommunicationSession* room = ownMyRoomSession();
    if (!room || !room->getChat()) {
        ZELCOR_LOG_WARNING << "Not run: " << guestJid << " knocks, but the user's room is not open";
        return;
    }
    // A guest who came through the guest link is known by the name given there only.
    Contacts::ContactPtr contact;
    if (isGuest || !m_Contacts) {
        auto* stranger = new Contacts::IContact(room);
        stranger->setDisplayName(name);
        stranger->setFieldValue(Contacts::Properties::Jid, guestJid);
        contact = stranger;
    } else {
        contact = m_Contacts->getCreateContact(guestJid, true, true);
    }
    if (room->addWaitingGuest(guestJid, name, contact, isGuest))
        record(QStringLiteral("guest waits"), { { "session", room->getId() }, { "guest", guestJid } });
    else if (isGuest)
        delete contact.data();
}

void CommsSessionController::admitGuest(CommunicationSession* session, const QString& guestJid)
{
    const auto* chat = session ? qobject_cast<const XmppChat*>(session->getChat()) : nullptr;
    if (!m_Server || !chat) {
        ZELCOR_LOG_WARNING << "Not run: guest " << guestJid << " let into a session without its room";
        return;
    }
    const QString roomId = chat->getJid();
    const QString userId = m_Server->directory().find(guestJid).id;
    QPointer<Simulation::Server> server(m_Server);
    const QString account = m_Account;
    // The room's answer: the guest's presence, as every client in the room gets it.
    Simulation::Clock::later(this, [server, account, roomId, userId] {
        if (server)
            Simulation::XmppHost::of(server)->sendRoomPresence(account, roomId, userId, false);
    });
}

} // namespace Controllers
} // namespace Zelcor
