/*
 * Adds a condition to the file player: play() reads the boolean setting afresh on each call and
 * does nothing when it is off. A changed setting therefore counts from the next play() and does
 * not stop a sound already running.
 */
#include "Utils/Sounds/settings_bool_player.h"

#include "zelcor/setting/settings.h"

namespace Utils {
namespace Sounds {

SettingsBoolPlayer::SettingsBoolPlayer(Zelcor::Sessions::SessionManagerBase* session,
    const Zelcor::Setting::SettingKey& key, const QString& file, QObject* parent)
    : SettingsBoolPlayer(session, key, file, Output::Playback, parent)
{ }

SettingsBoolPlayer::SettingsBoolPlayer(Zelcor::Sessions::SessionManagerBase* session,
    const Zelcor::Setting::SettingKey& key, const QString& file, Output output, QObject* parent)
    : TemporaryFilePlayer(session, file, output, parent)
    , m_Key(key)
{ }

void SettingsBoolPlayer::play()
{
    const Zelcor::Setting::Settings settings(m_Key.type());
    if (settings.value(m_Key, true).toBool())
        TemporaryFilePlayer::play();
}

} // namespace Sounds
} // namespace Utils
