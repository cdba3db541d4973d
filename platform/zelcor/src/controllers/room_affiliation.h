#pragma once
// A room's affiliation of an occupant as the participants' chat affiliation.

#include "zelcor/data/comms_session_participant.h"

#include <QXmppMucIq.h>

namespace Zelcor {
namespace Controllers {

inline int chatAffiliationOf(QXmppMucItem::Affiliation affiliation)
{
    using Participant = Data::CommsSessionParticipant;
    switch (affiliation) {
    case QXmppMucItem::OwnerAffiliation:
        return Participant::RoomOwner;
    case QXmppMucItem::AdminAffiliation:
        return Participant::RoomModerator;
    case QXmppMucItem::MemberAffiliation:
        return Participant::Member;
    case QXmppMucItem::OutcastAffiliation:
        return Participant::Outcast;
    default:
        return Participant::NoAffiliation;
    }
}

} // namespace Controllers
} // namespace Zelcor
