#pragma once
// What the user can do with a party of a communication, worked out in one place for every kind
// of action source that stands for one: a contact, a participant, a history entry.

#include "zelcor/actions/action_data.h"

#include <QList>
#include <QString>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Actions {
namespace PartyActions {

// Communications with the contact (call actions offer one choice per number), then what
// concerns the contact itself: mail, web page, profile, favourites, presence, adding and
// removing. The user's own contact offers its profile only.
QList<ActionData> ofContact(const Contacts::IContact& contact);
// A party known by a number or address and a chat address only: communications with it, and
// adding it as a contact.
QList<ActionData> ofAddress(const QString& address, const QString& jid);
// The call actions (call, video call, call from the desk phone) on one number or address.
QList<ActionData> callActions(int numberKind, const QList<ActionData>& numberChoices = {});

} // namespace PartyActions
} // namespace Actions
} // namespace Zelcor
