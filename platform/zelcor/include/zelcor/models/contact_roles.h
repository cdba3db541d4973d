#pragma once
// Item roles and item types the contact models share.

#include <Qt>

namespace Zelcor {
namespace Models {

namespace Roles {
const int ContactId = 297;
const int Online = 313;
const int ItemType = 316;
const int Contact = 325; // the IContact* of a row, as QObject*
const int Group = 326; // the IGroup* of a group row, as QObject*
const int Name = Qt::DisplayRole;
const int Jid = 330;
const int Presence = 331; // the internal presence state
const int Favourite = 332;
const int BlfState = 333;
} // namespace Roles

namespace ItemTypes {
const int Contact = 1;
const int ActiveCommunication = 2;
const int Participant = 3;
const int Timeline = 4;
const int Group = 5;
const int GroupMessaging = 6; // a conversation with several people
} // namespace ItemTypes

} // namespace Models
} // namespace Zelcor
