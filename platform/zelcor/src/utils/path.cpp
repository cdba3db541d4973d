/*
 * Builds the paths of the application's folders under the user's generic data location and creates
 * them where asked. A path is handed back whether or not the folder could be made, so a caller
 * that needs the folder finds out when it uses it.
 */
#include "zelcor/utils/path.h"

#include "zelcor_logging.h"

#include "qor/core/file/owner_only_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace Zelcor {
namespace Utils {
namespace {

// The data folder holds settings, credentials, keys and logs: only its owner may enter it.
QString ensureFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return folder;
    if (Qor::Core::File::makeOwnerOnlyFolder(folder))
        ZELCOR_LOG_INFO << "Created folder " << folder;
    else
        ZELCOR_LOG_ERROR << "Cannot create folder " << folder;
    // Reached after a failed creation too; the log line is then the only sign of it here.
    return folder;
}

} // namespace

QString Path::writableDataPath(bool createIfMissing)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = QDir(base).filePath(QStringLiteral("Velmora"));
    return createIfMissing ? ensureFolder(folder) : folder;
}

QString Path::confRoomAppDataPath()
{
    return ensureFolder(QDir(writableDataPath()).filePath(QStringLiteral("ConferenceRoom")));
}

QString Path::tempPath()
{
    return QDir::tempPath();
}

void Path::showInFolder(const QString& filePath)
{
    // Opens the folder that holds the file, not the file itself: for "/a/b.txt" that is "/a".
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

} // namespace Utils
} // namespace Zelcor
