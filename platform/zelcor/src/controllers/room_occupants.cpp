#include "controllers/room_occupants.h"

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

Participant::ChatAffiliation affiliationOf(QXmppMucItem::Affiliation affiliation)
{
    switch (affiliation) {
    case QXmppMucItem::OwnerAffiliation:
    case QXmppMucItem::AdminAffiliation:
        return Participant::Admin;
    case QXmppMucItem::MemberAffiliation:
        return Participant::Member;
    case QXmppMucItem::OutcastAffiliation:
        return Participant::Outcast;
    default:
        return Participant::NoAffiliation;
    }
}
} // namespace

RoomOccupants::RoomOccupants(XmppChat* chat, Models::CommsSessionParticipants* participants, QObject* parent)
    : QObject(parent)
    , m_Chat(chat)
    , m_Room(chat ? chat->getRoom() : nullptr)
    , m_Participants(participants)
{
    if (!m_Room || !participants)
        return;
    m_In = chat->getState() == XmppChat::Joined || chat->getState() == XmppChat::CreateMode;
    connect(m_Room, &QXmppMucRoom::participantAdded, this, &RoomOccupants::onAdded);
    connect(m_Room, &QXmppMucRoom::participantRemoved, this, &RoomOccupants::onRemoved);
    connect(chat, &XmppChat::stateChanged, this, &RoomOccupants::onChatStateChanged);
    // Those the room told of before this follower began.
    for (const QString& roomJid : m_Room->participants())
        onAdded(roomJid);
}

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
    const QString realJid = Utils::bareJid(item.jid());
    const Occupant occupant { realJid.isEmpty() ? roomJid : realJid, affiliationOf(item.affiliation()) };
    m_Occupants.insert(roomJid, occupant);
    m_Participants->addParticipant(occupant.address, nick, nullptr, false);
    if (m_In)
        emit m_Participants->participantsJoinedChat({ nick }, false);
    else
        m_AlreadyIn << nick;
}

void RoomOccupants::onRemoved(const QString& roomJid)
{
    if (!m_Participants || !m_Occupants.contains(roomJid))
        return;
    const Occupant occupant = m_Occupants.take(roomJid);
    m_Participants->removeParticipant(occupant.address);
    emit m_Participants->participantLeftChat(QXmppUtils::jidToResource(roomJid),
        Participant::ChatAffiliation(occupant.affiliation), Participant::LeftByThemselves);
}

void RoomOccupants::onChatStateChanged(int state)
{
    if (m_In || (state != XmppChat::Joined && state != XmppChat::CreateMode))
        return;
    m_In = true;
    if (m_Participants && !m_AlreadyIn.isEmpty())
        emit m_Participants->participantsJoinedChat(m_AlreadyIn, true);
    m_AlreadyIn.clear();
}

} // namespace Controllers
} // namespace Zelcor
