#pragma once
// The desktop session's autostart entry of the program ($XDG_CONFIG_HOME/autostart/velmora.desktop):
// while it exists, the session starts the running executable when the user signs in. This
// system's counterpart of the Windows "Run" value, written beside the registry stand-in's.

#include <QString>

namespace Utils {

class AutostartEntry
{
public:
    static QString filePath();
    // The entry starting `executable` (quoted as desktop entries want); false when it cannot be
    // written. The file is replaced whole, never left half written.
    static bool write(const QString& executable);
    // False only when an entry exists and cannot be removed.
    static bool remove();
    // The text of an entry that starts `executable`.
    static QByteArray content(const QString& executable);
};

} // namespace Utils
