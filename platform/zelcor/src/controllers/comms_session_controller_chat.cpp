// CommsSessionController: chats and invitations the user starts for picked contacts, and the
// communications add-in connectors ask for.

#include "zelcor/controllers/comms_session_controller.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/accounts.h"
#include "zelcor/simulation/server/call_services.h"
#include "zelcor/simulation/server/directory.h"
#include "zelcor/simulation/server/rooms.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

// Turns picked contacts or addresses into an open chat and finds the session that shows it. One
// address gets a direct chat, while several get a room that must be held on the server before
// m_Chats can join it. holdRoom is the common step for all rooms: it makes a new one, or keeps one
// at a fixed address for the personal room. sessionOfChat then looks the chat up among the open
// sessions, so a chat has to have its session in commsList() by that time.
void CommsSessionController::createChat(const QList<Contacts::IContact*>& contacts)
{
    // The test is on what was picked, not on usable addresses: contacts that all lack an address
    // go on to createChatSession and end there with a warning, not in an empty room.
    if (contacts.isEmpty()) {
        record(QStringLiteral("chat room requested"), {});
        // A room of the user's own, with nobody in it yet, comes forward: the user invites
        // people from there.
        const QString roomId = holdRoom({}, QString(), QString());
        if (!roomId.isEmpty() && m_Chats)
            sessionOfChat(m_Chats->joinHeldRoom(roomId), true);
        return;
    }
    createChatSession(contacts, true);
}

// Null contacts and those without an address are dropped before the chat is chosen, so three
// picked contacts of whom one has an address give a direct chat, not a room.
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
    return openChat(jids, activate);
}

CommunicationSession* CommsSessionController::openChat(const QStringList& jids, bool activate)
{
    if (jids.isEmpty())
        return nullptr;
    // Recorded before the check for m_Chats, so a request is on record even when no chat comes of
    // it.
    record(QStringLiteral("chat started"), { { "participants", jids }, { "activate", activate } });
    if (!m_Chats) {
        ZELCOR_LOG_WARNING << "No chat started: the session has no chat";
        return nullptr;
    }
    if (jids.size() == 1)
        return sessionOfChat(m_Chats->getCreateChat(jids.first()), activate);
    // Several people chat in a room the server holds, made for them with them as its members.
    const QString roomId = holdRoom(jids, QString(), QString());
    return roomId.isEmpty() ? nullptr : sessionOfChat(m_Chats->joinHeldRoom(roomId), activate);
}

CommunicationSession* CommsSessionController::sessionOfChat(const XmppChat* chat, bool activate) const
{
    for (CommunicationSession* session : commsList()) {
        // The test for a null chat matters: a session without a chat would otherwise match a chat
        // that could not be opened.
        if (chat && session->getChat() == chat) {
            if (activate)
                session->activate();
            return session;
        }
    }
    return nullptr;
}

// An empty roomId asks for a new room; a given one asks for the room at that address, made if it
// is not there yet. Returns the id of the room held, or an empty string on failure.
QString CommsSessionController::holdRoom(const QStringList& jids, const QString& roomId, const QString& name)
{
    if (!m_Server || !m_Server->accounts().contains(m_Account)) {
        ZELCOR_LOG_WARNING << "No chat room held: the session has no server";
        return QString();
    }
    QStringList memberIds;
    QStringList names;
    for (const QString& jid : jids) {
        const Simulation::DirectoryUser user = m_Server->directory().find(jid);
        // People the directory does not know are left out, and two addresses of one user count
        // once, which keeps ids and names in step.
        if (user.id.isEmpty() || memberIds.contains(user.id))
            continue;
        memberIds << user.id;
        names << user.displayName;
    }
    Simulation::Rooms& rooms = m_Server->rooms();
    const Simulation::Room held = roomId.isEmpty() ? Simulation::Room() : rooms.room(m_Account, roomId);
    if (!held.id.isEmpty()) {
        // The room is there: those invited become its members too.
        QStringList added;
        for (const QString& id : qAsConst(memberIds)) {
            // The owner and present members are passed over, so inviting the same people again
            // succeeds without a call to the server.
            if (!held.memberIds.contains(id) && id != held.ownerId)
                added << id;
        }
        if (!added.isEmpty() && !rooms.addRoomMembers(m_Account, held.id, added).accepted) {
            ZELCOR_LOG_WARNING << "No members added to chat room " << held.id;
            return QString();
        }
        return held.id;
    }
    // Only a new room for named people is refused here. With no jids it becomes a room for nobody
    // yet, and a room at a fixed address is made even if none of the invited is known.
    if (roomId.isEmpty() && memberIds.isEmpty() && !jids.isEmpty()) {
        ZELCOR_LOG_WARNING << "No chat room made: none of the people is in the directory";
        return QString();
    }
    Simulation::Room room;
    room.id = roomId;
    room.name = name.isEmpty() ? names.join(QStringLiteral(", ")) : name;
    // A room for nobody yet is named after its owner.
    if (room.name.isEmpty())
        room.name = m_Server->accounts().account(m_Account).displayName;
    room.memberIds = memberIds;
    // Only a room at a given address is persistent; one made for a chat is not.
    room.persistent = !roomId.isEmpty();
    room.publicRoom = false;
    room.membersOnly = true;
    const QString baseName = room.name;
    QString made;
    QString error;
    // Two chats with the same people are two rooms: a room named by them is numbered on.
    for (int attempt = 2; made.isEmpty() && attempt <= 100; ++attempt) {
        made = rooms.createRoom(m_Account, room, QString(), &error);
        // Another name is tried only for a new room and only on this exact error text, so the text
        // has to stay the same as the server's. Any other error ends the loop at once.
        if (made.isEmpty() && (!roomId.isEmpty() || error != QLatin1String("a room with that address exists")))
            break;
        // The first try uses the plain name, so numbering starts at 2: "Ann, Bob", then "Ann, Bob
        // (2)". The last of the 99 tries carries (99). Building on baseName keeps the suffixes
        // from piling up.
        room.name = baseName + QStringLiteral(" (%1)").arg(attempt);
    }
    if (made.isEmpty())
        ZELCOR_LOG_WARNING << "No chat room made: " << error;
    else
        record(QStringLiteral("chat room made"), { { "room", made }, { "members", memberIds } });
    return made;
}

// The result tells that there was somebody to invite and that the account has a personal room.
// Whether the room could then be held or joined does not change it.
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
    // The room's chat is held by the server, with those invited as its members; the user is in it.
    const QString roomId = m_Server->callServices().myRoom(m_Account).roomId;
    if (!roomId.isEmpty() && m_Chats) {
        const QString name = QStringLiteral("%1's Room").arg(m_Server->accounts().account(m_Account).displayName);
        if (!holdRoom(invited, roomId, name).isEmpty())
            sessionOfChat(m_Chats->joinRoom(roomId), true);
    }
    return true;
}

// A null contact gives a list with one null pointer, which inviteToMyRoom skips before it ends
// with its warning.
void CommsSessionController::createMyRoomSession(const Contacts::ContactPtr& contact, const QString& text)
{
    Q_UNUSED(text)
    inviteToMyRoom({ contact.data() });
}

void CommsSessionController::createWebCollabSession(const QStringList& addresses)
{
    CommunicationSession* session = addresses.isEmpty() ? nullptr : getOrCreateSession(addresses.first(), false);
    if (!session) {
        ZELCOR_LOG_WARNING << "No share started: nobody to share with";
        return;
    }
    startWebcollab(session);
}

// Sessions without a call are passed over, and the search stops at the first session whose call
// has the id.
void CommsSessionController::handleActivateSessionOfCall(int callId)
{
    for (CommunicationSession* session : commsList()) {
        if (session->getCall() && session->getCall()->getCallId() == callId) {
            session->activate();
            return;
        }
    }
    ZELCOR_LOG_WARNING << "Not run: no session of call " << callId;
}

void CommsSessionController::setApiCommunicationControls(bool on)
{
    m_ApiCommunicationControls = on;
    record(QStringLiteral("communication controls set"), { { "on", on } });
}

} // namespace Controllers
} // namespace Zelcor
