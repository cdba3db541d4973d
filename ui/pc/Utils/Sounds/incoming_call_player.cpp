/*
 * Switches between the configured ring and the call-waiting sound; both slots end in the same file
 * choice, while the base class checks the ring setting in play().
 */
#include "Utils/Sounds/incoming_call_player.h"

#include "Utils/Sounds/ring_signal_defaults.h"
#include "zelcor/setting/keys.h"

namespace Utils {
namespace Sounds {

IncomingCallPlayer::IncomingCallPlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : SettingsBoolPlayer(session, Zelcor::Setting::Keys::IncomingRingOn, QString(), Output::Ringer, parent)
{
    // The base constructor was given an empty file, which setFile() ignores, so the first sound is
    // made here.
    setFile(configuredRingFile(DefaultRing::IncomingCall));
}

void IncomingCallPlayer::onPreferencesChanged()
{
    changeFile(m_ActiveCallsOngoing ? Files::CallWaiting : configuredRingFile(DefaultRing::IncomingCall));
}

void IncomingCallPlayer::onActiveCallsChanged(bool activeCallsOngoing)
{
    if (activeCallsOngoing == m_ActiveCallsOngoing)
        return;
    m_ActiveCallsOngoing = activeCallsOngoing;
    onPreferencesChanged();
}

} // namespace Sounds
} // namespace Utils
