#pragma once
// A contact notification that plays a sound, while its user setting allows it.

#include "Utils/ContactNotification/notification_base.h"
#include "zelcor/setting/setting_key.h"

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {
namespace Sounds {
class SettingsBoolPlayer;
}
namespace ContactNotification {

class ContactPlayer : public NotificationBase
{
    Q_OBJECT
public:
    // Without a session there is nothing to watch and the player never sounds.
    ContactPlayer(const Zelcor::Setting::SettingKey& key, const QString& file, int role,
        Zelcor::Sessions::SessionManagerBase* session, QObject* parent);

protected:
    void notify(Zelcor::Contacts::ContactPtr contact) override;

private:
    Sounds::SettingsBoolPlayer* m_Player;
};

} // namespace ContactNotification
} // namespace Utils
