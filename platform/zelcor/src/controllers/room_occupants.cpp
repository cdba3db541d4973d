/*
 * Mirrors the occupants of a chat room, except the user's own, into the participants list.
 * m_Occupants keeps, for each room address, the address the participant was listed under and the
 * last known affiliation, so that later changes and departures find the right row. Nicks met
 * before the room is joined collect in m_AlreadyIn and are announced together on joining; later
 * ones are announced one by one.
 */
#include "controllers/room_occupants.h"

#include "controllers/room_affiliation.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/utils/bare_jid.h"

#include <QXmppMucManager.h>
#include <QXmppUtils.h>

namespace Zelcor {
namespace Controllers {

namespace {
using Participant = Data::CommsSessionParticipant;
} // namespace

RoomOccupants::RoomOccupants(
    XmppChat* chat, Models::CommsSessionParticipants* participants, Contacts::Contacts* contacts, QObject* parent)
    : QObject(parent)
    , m_Chat(chat)
    , m_Room(chat ? chat->getRoom() : nullptr)
    , m_Participants(participants)
    , m_Contacts(contacts)
{
    // Without a room or a list nothing is connected and the object stays idle.
    if (!m_Room || !participants)
        return;
    // Set before the present occupants are replayed below, as onAdded uses it to choose between
    // announcing a nick and collecting it.
    m_In = chat->getState() == XmppChat::Joined || chat->getState() == XmppChat::CreateMode;
    connect(m_Room, &QXmppMucRoom::participantAdded, this, &RoomOccupants::onAdded);
    connect(m_Room, &QXmppMucRoom::participantRemoved, this, &RoomOccupants::onRemoved);
    connect(m_Room, &QXmppMucRoom::participantChanged, this, &RoomOccupants::onChanged);
    connect(chat, &XmppChat::stateChanged, this, &RoomOccupants::onChatStateChanged);
    // Those the room told of before this follower began.
    for (const QString& roomJid : m_Room->participants())
        onAdded(roomJid);
}

// The resource of a room address is the occupant's nick: room/ann belongs to ann.
bool RoomOccupants::isOwn(const QString& roomJid) const
{
    return QXmppUtils::jidToResource(roomJid) == m_Room->nickName();
}

void RoomOccupants::onAdded(const QString& roomJid)
{
    if (!m_Room || !m_Participants || isOwn(roomJid) || m_Occupants.contains(roomJid))
        return;
    const QString nick = QXmppUtils::jidToResource(roomJid);
    const QXmppMucItem item = m_Room->participantPresence(roomJid).mucItem();
    // Empty when the room does not reveal the real address. The occupant is then listed under the
    // room address, and no contact is looked up.
    const QString realJid = Utils::bareJid(item.jid());
    const Occupant occupant { realJid.isEmpty() ? roomJid : realJid, chatAffiliationOf(item.affiliation()) };
    m_Occupants.insert(roomJid, occupant);
    Contacts::IContact* contact
        = m_Contacts && !realJid.isEmpty() ? m_Contacts->getContactByJid(realJid).data() : nullptr;
    Participant* participant = m_Participants->addParticipant(occupant.address, nick, contact, false);
    // A guest the owner let in is listed already, as waiting.
    const int row = participant ? -1 : m_Participants->indexOf(occupant.address);
    if (row >= 0 && m_Participants->getParticipants().at(row)->isPending()) {
        participant = m_Participants->getParticipants().at(row);
        participant->setPending(false);
    }
    if (participant) {
        // A room member is in the chat, not in a call.
        participant->setInCall(false);
        // The real address is set even when empty, so an anonymous occupant has no chat user id.
        participant->setInChat(true);
        participant->setChatUserId(realJid);
        participant->setChatAffiliation(occupant.affiliation);
    }
    if (m_In)
        emit m_Participants->participantsJoinedChat({ nick }, false);
    else
        m_AlreadyIn << nick;
}

void RoomOccupants::onRemoved(const QString& roomJid)
{
    if (!m_Participants || !m_Occupants.contains(roomJid))
        return;
    // Taken out but kept in a local copy, since address and affiliation are still needed for the
    // row and the signal below.
    const Occupant occupant = m_Occupants.take(roomJid);
    const int row = m_Participants->indexOf(occupant.address);
    // The room's own word, or the user's dismissal of that participant.
    bool kicked = m_Chat && m_Chat->takeKicked(roomJid);
    kicked = kicked
        || (row >= 0 && m_Participants->getParticipants().at(row)->getParticipantLeaveReason() == Participant::Kicked);
    // Comes after the leave reason was read, as the row is gone from here on.
    m_Participants->removeParticipant(occupant.address);
    emit m_Participants->participantLeftChat(QXmppUtils::jidToResource(roomJid),
        Participant::ChatAffiliation(occupant.affiliation),
        kicked ? Participant::Kicked : Participant::LeftByThemselves);
}

void RoomOccupants::onChanged(const QString& roomJid)
{
    if (!m_Room || !m_Participants || !m_Occupants.contains(roomJid))
        return;
    // A reference, so the new affiliation is also remembered for the signal that onRemoved sends
    // later.
    Occupant& occupant = m_Occupants[roomJid];
    occupant.affiliation = chatAffiliationOf(m_Room->participantPresence(roomJid).mucItem().affiliation());
    const int row = m_Participants->indexOf(occupant.address);
    if (row >= 0)
        m_Participants->getParticipants().at(row)->setChatAffiliation(occupant.affiliation);
}

void RoomOccupants::onChatStateChanged(int state)
{
    // Only the first arrival in Joined or CreateMode goes on, so the collected nicks are announced
    // once.
    if (m_In || (state != XmppChat::Joined && state != XmppChat::CreateMode))
        return;
    m_In = true;
    if (m_Participants && !m_AlreadyIn.isEmpty())
        emit m_Participants->participantsJoinedChat(m_AlreadyIn, true);
    // Emptied even when there is no list to tell, since from now on onAdded announces nicks
    // directly.
    m_AlreadyIn.clear();
}

} // namespace Controllers
} // namespace Zelcor
