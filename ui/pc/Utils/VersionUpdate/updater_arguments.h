#pragma once
// The argument file of the external updater: the translated texts it shows, the meeting link and
// the name of the program to relaunch. The core library starts the updater, which reads the file.

#include <QString>
#include <QUrl>

namespace Zelcor {
class Client;
namespace Sessions {
class SessionManagerBase;
}
namespace VersionUpdateControl {
class VersionUpdateHandler;
}
} // namespace Zelcor

namespace Utils {

class UpdaterArguments
{
public:
    // "QVUPdaterArgument.ini" in the core library's temporary folder.
    static QString filePath();
    // Writes the file; applicationState is the update handler's (0: the program is relaunched).
    // False when the file cannot be written.
    static bool writeUpdaterArguments(int applicationState, const QUrl& dalvioUrl);
    // Writes the file and hands the (empty) argument text to the update handler of `session`, or
    // of the client's current session when `session` is null.
    static bool formatArgumentsForUpdater(
        Zelcor::Sessions::SessionManagerBase* session, Zelcor::Client* client, const QUrl& dalvioUrl);
};

} // namespace Utils
