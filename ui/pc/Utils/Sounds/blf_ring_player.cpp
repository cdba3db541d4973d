#include "Utils/Sounds/blf_ring_player.h"

#include "Utils/Sounds/ring_signal_defaults.h"

namespace Utils {
namespace Sounds {

BlfRingPlayer::BlfRingPlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : TemporaryFilePlayer(session, configuredRingFile(DefaultRing::TeamTelephony), parent)
{ }

void BlfRingPlayer::onPreferencesChanged()
{
    const QString file = configuredRingFile(DefaultRing::TeamTelephony);
    if (file != getFile())
        setFile(file);
}

} // namespace Sounds
} // namespace Utils
