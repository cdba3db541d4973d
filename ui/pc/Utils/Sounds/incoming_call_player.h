#pragma once
// The incoming-call ring: the ring file of the user settings (the ring list's default when none
// is set), or the call-waiting sound while another call is active. Plays while the ring is on.

#include "Utils/Sounds/settings_bool_player.h"

namespace Utils {
namespace Sounds {

class IncomingCallPlayer : public SettingsBoolPlayer
{
    Q_OBJECT
public:
    IncomingCallPlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent = nullptr);

public slots:
    // The ring file may have changed, or whether a call is active.
    void onPreferencesChanged();
    void onActiveCallsChanged(bool activeCallsOngoing);

private:
    bool m_ActiveCallsOngoing = false;
};

} // namespace Sounds
} // namespace Utils
