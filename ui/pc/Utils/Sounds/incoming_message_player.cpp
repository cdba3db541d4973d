/*
 * Ties the message sound to its setting; the base constructor chosen here takes no output and so
 * selects ordinary playback.
 */
#include "Utils/Sounds/incoming_message_player.h"

#include "Utils/Sounds/sound_files.h"
#include "zelcor/setting/keys.h"

namespace Utils {
namespace Sounds {

IncomingMessagePlayer::IncomingMessagePlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : SettingsBoolPlayer(session, Zelcor::Setting::Keys::IncomingMessageSoundOn, Files::IncomingMessage, parent)
{ }

} // namespace Sounds
} // namespace Utils
