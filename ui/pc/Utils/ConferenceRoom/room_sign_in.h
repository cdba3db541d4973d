#pragma once
// Signs in with the account of the meeting-room configuration: the access code in the UCaaS
// variant, the service's address otherwise.

namespace Zelcor {
class LoginHandler;
namespace Utils {
class ConferenceRoomHelper;
}
} // namespace Zelcor

namespace Utils {

void beginRoomSignIn(Zelcor::LoginHandler* login, const Zelcor::Utils::ConferenceRoomHelper* room);

} // namespace Utils
