/*
 * Plays the configured team-telephony ring on the ringing device; the file is looked up at
 * construction and again whenever onPreferencesChanged() runs.
 */
#include "Utils/Sounds/blf_ring_player.h"

#include "Utils/Sounds/ring_signal_defaults.h"

namespace Utils {
namespace Sounds {

BlfRingPlayer::BlfRingPlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : TemporaryFilePlayer(session, configuredRingFile(DefaultRing::TeamTelephony), Output::Ringer, parent)
{ }

void BlfRingPlayer::onPreferencesChanged()
{
    changeFile(configuredRingFile(DefaultRing::TeamTelephony));
}

} // namespace Sounds
} // namespace Utils
