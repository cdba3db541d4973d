/*
 * Configures the shared contact player with the online setting and sound; the header's
 * shouldNotify() picks the changes where the Online flag turns true.
 */
#include "Utils/ContactNotification/contact_online_player.h"

#include "zelcor/models/contact_roles.h"
#include "zelcor/setting/keys.h"

namespace Utils {
namespace ContactNotification {

ContactOnlinePlayer::ContactOnlinePlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : ContactPlayer(Zelcor::Setting::Keys::ContactOnlineSoundOn, QStringLiteral(":/sounds/contact_online.wav"),
        Zelcor::Models::Roles::Online, session, parent)
{ }

} // namespace ContactNotification
} // namespace Utils
