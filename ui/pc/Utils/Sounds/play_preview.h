#pragma once
// Previews of ring signals for the settings pages: one list of preview players for the process.

#include <QString>

class QObject;

namespace Utils {
namespace Sounds {

class TemporaryFilePlayer;

// Plays file once on the ringing device. exclusive: every preview still playing is cut off first; otherwise a stopped
// preview's place is reused, or the preview joins the list.
void playPreview(const QString& file, QObject* parent, bool exclusive);

// A preview player that goes leaves the list (called by the player's destructor).
void forgetPreviewPlayer(TemporaryFilePlayer* player);

} // namespace Sounds
} // namespace Utils
