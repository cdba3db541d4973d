#pragma once
// The numbers of a contact's properties. A contact keeps its details as values by these keys.

#include <QObject>

namespace Zelcor {
namespace Contacts {
namespace Properties {
Q_NAMESPACE

enum Key : int {
    DisplayName = 1,
    Uri = 2, // SIP address
    GroupId = 4,
    FirstName = 5,
    HiraganaFirstName = 6,
    LastName = 7,
    HiraganaLastName = 8,
    Email = 9,
    Title = 10,
    Location = 11,
    Department = 12,
    Web = 13,
    Street = 14,
    PostalCode = 15,
    City = 17,
    State = 18,
    Country = 19,
    WorkPhone = 20, // also the dialable address of an address-only contact
    MobilePhone = 21,
    HomePhone = 22,
    Extension = 23,
    Pager = 24,
    BlfAddress = 25,
    Uid = 31, // the directory id
    Jid = 34,
    YahooId = 45,
    HalvaneUid = 47,
    ConfNumber = 49,
    ConfId = 50,
    SecurityPin = 51,
    BridgeId = 52,
    ModeratorPin = 53,
    RoomId = 54, // what a caller keys in to reach the user's meeting room (its conference id)
    RoomPin = 55, // what a caller keys in after the room id (its security PIN)
    MyRoomChat = 57 // the chat address of the user's meeting room
};
Q_ENUM_NS(Key)

} // namespace Properties
} // namespace Contacts
} // namespace Zelcor
