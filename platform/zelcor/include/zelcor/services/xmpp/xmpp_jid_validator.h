#pragma once
// Tells chat-room addresses from personal ones. The simulated server keeps persistent rooms
// under "conference.<domain>" and ad-hoc group chats under "groupchat.<domain>".

#include <QString>

namespace Zelcor {
namespace Services {
namespace Xmpp {

class XmppJidValidator
{
public:
    enum RoomType { GroupChat = 1, Room = 2 };

    // The bare room address (no "xmpp:" prefix, no resource, lower case) when `address` is a
    // room of that type; empty otherwise.
    static QString getRoomJidPart(const QString& address, int roomType);
    // The kind of room `address` is (GroupChat or Room); 0 when it is no room.
    static int getRoomType(const QString& address);
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
