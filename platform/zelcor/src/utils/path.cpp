#include "zelcor/utils/path.h"

#include "zelcor_logging.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Zelcor {
namespace Utils {
namespace {

QString ensureFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return folder;
    if (QDir().mkpath(folder))
        ZELCOR_LOG_INFO << "Created folder " << folder;
    else
        ZELCOR_LOG_ERROR << "Cannot create folder " << folder;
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

} // namespace Utils
} // namespace Zelcor
