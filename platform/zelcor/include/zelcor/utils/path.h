#pragma once
// Folders of the core library. Each is created on first use.

#include <QString>

namespace Zelcor {
namespace Utils {

class Path
{
public:
    // The writable data folder: "Velmora" in the user's data folder (XDG_DATA_HOME).
    static QString writableDataPath();
    // The conference-room variant's own data, below the writable data folder.
    static QString confRoomAppDataPath();
    // The folder for short-lived files handed to other programs.
    static QString tempPath();
};

} // namespace Utils
} // namespace Zelcor
