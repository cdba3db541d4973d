/*
 * Keeps the session in a QPointer, which reads null once that session object has been destroyed.
 */
#include "Utils/contact_online_player.h"

#include "zelcor/sessions/session_manager_base.h"

namespace Utils {
namespace ContactNotification {

ContactOnlinePlayer::ContactOnlinePlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{ }

} // namespace ContactNotification
} // namespace Utils
