#pragma once
// The incoming-message sound; plays while the message sound is on in the user settings.

#include "Utils/Sounds/settings_bool_player.h"

namespace Utils {
namespace Sounds {

class IncomingMessagePlayer : public SettingsBoolPlayer
{
    Q_OBJECT
public:
    IncomingMessagePlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent = nullptr);
};

} // namespace Sounds
} // namespace Utils
