#pragma once
// Folders of the core library. Each is created on first use, owner-only (0700).

#include <QString>

namespace Zelcor {
namespace Utils {

class Path
{
public:
    // The writable data folder: "Velmora" in the user's data folder (XDG_DATA_HOME). With
    // createIfMissing false only the path is given, so a caller can look for an older folder first.
    static QString writableDataPath(bool createIfMissing = true);
    // The conference-room variant's own data, below the writable data folder.
    static QString confRoomAppDataPath();
    // The folder for short-lived files handed to other programs.
    static QString tempPath();
    // Shows the folder that holds the file in the desktop's file manager.
    static void showInFolder(const QString& filePath);
};

} // namespace Utils
} // namespace Zelcor
