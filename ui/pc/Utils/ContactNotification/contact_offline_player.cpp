/*
 * Configures the shared contact player with the offline setting and sound; it watches the Online
 * role, because going offline is that flag turning false.
 */
#include "Utils/ContactNotification/contact_offline_player.h"

#include "zelcor/models/contact_roles.h"
#include "zelcor/setting/keys.h"

namespace Utils {
namespace ContactNotification {

ContactOfflinePlayer::ContactOfflinePlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : ContactPlayer(Zelcor::Setting::Keys::ContactOfflineSoundOn, QStringLiteral(":/sounds/contact_offline.wav"),
        Zelcor::Models::Roles::Online, session, parent)
{ }

} // namespace ContactNotification
} // namespace Utils
