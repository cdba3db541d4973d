#pragma once
// Numbers the chat interfaces share with the program.

#include <QObject>

namespace Zelcor {
namespace Controllers {

namespace ChatError {
Q_NAMESPACE
// Why joining a room failed.
enum ChatRoomJoinError { NoError = 0, PasswordRequired = 1, WrongPassword = 2, MembersOnly = 3, Banned = 4, Other = 5 };
Q_ENUM_NS(ChatRoomJoinError)
} // namespace ChatError

namespace ChatType {
Q_NAMESPACE
// OneToOne and GroupChat are the conversation kinds of the communications store; JoinRoom asks
// to join an existing room (never accepted without the user).
enum Value { OneToOne = 0, JoinRoom = 1, Broadcast = 2, GroupBroadcast = 3, GroupChat = 4 };
Q_ENUM_NS(Value)
} // namespace ChatType

namespace RoomApprovalState {
Q_NAMESPACE
// A guest's way into a moderated room: Unknown at first, Connected once let in, Closed at the end.
enum State {
    Unknown = 0,
    AskForApproval = 1,
    Rejected = 2,
    TimedOut = 3,
    WaitingForApproval = 4,
    Approved = 5,
    Connected = 6,
    Closed = 7
};
Q_ENUM_NS(State)
} // namespace RoomApprovalState

} // namespace Controllers
} // namespace Zelcor
