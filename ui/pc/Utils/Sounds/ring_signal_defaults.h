#pragma once
// The default rings of the ring list (":/sounds/ring_signals.xml"): the row marked default="true"
// rings for incoming calls, the row marked defaultTeamTelephony="true" for busy lamps.

#include "Utils/Sounds/sound_files.h"

#include <QString>

namespace Utils {
namespace Sounds {

enum class DefaultRing { IncomingCall, TeamTelephony };

// The file of the default row of that kind; the user setting of that ring file takes it.
// A list that cannot be read or parsed, that marks no row or several, or whose row names a file
// that is not there gives the built-in ring with one log record; nothing is stored then, so a
// repaired list is taken next time.
QString defaultRingFile(DefaultRing kind, const QString& listPath = Files::RingSignalList);

// The ring a user setting of ring files names; when it names none, the default of the list
// (stored into the setting when the list gave it).
QString configuredRingFile(DefaultRing kind);

} // namespace Sounds
} // namespace Utils
