/*
 * Copies the room's stored account into the login handler and then starts the sign-in, which has
 * to come last so that it finds the fields filled.
 */
#include "Utils/ConferenceRoom/room_sign_in.h"

#include "zelcor/login_handler.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/conference_room_helper.h"

namespace Utils {

// Neither pointer is checked, so both must be non-null.
void beginRoomSignIn(Zelcor::LoginHandler* login, const Zelcor::Utils::ConferenceRoomHelper* room)
{
    using RoomHelper = Zelcor::Utils::ConferenceRoomHelper;
    login->setUsername(room->getValue(RoomHelper::Username).toString());
    login->setPassword(room->getValue(RoomHelper::Password).toString());
    if (Zelcor::Setting::Settings::isUCaaSVariant())
        login->setAccessCode(room->getValue(RoomHelper::AccessCode).toString());
    else
        login->setQviAddress(room->getValue(RoomHelper::QviAddress).toString());
    login->beginSignin();
}

} // namespace Utils
