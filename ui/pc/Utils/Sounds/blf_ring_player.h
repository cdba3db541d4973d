#pragma once
// The busy-lamp alert ring: the busy-lamp ring file of the user settings, or the ring list's
// team-telephony default when none is set.

#include "Utils/Sounds/temporary_file_player.h"

namespace Utils {
namespace Sounds {

class BlfRingPlayer : public TemporaryFilePlayer
{
    Q_OBJECT
public:
    BlfRingPlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent = nullptr);

public slots:
    void onPreferencesChanged();
};

} // namespace Sounds
} // namespace Utils
