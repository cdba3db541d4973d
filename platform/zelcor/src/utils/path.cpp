#include "zelcor/utils/path.h"

#include "zelcor_logging.h"

#include <QDir>
#include <QStandardPaths>

namespace Zelcor {
namespace Utils {
namespace {

QString ensureFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        ZELCOR_LOG_ERROR("Path::ensureFolder") << "Cannot create folder " << folder;
    return folder;
}

} // namespace

QString Path::writableDataPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ensureFolder(QDir(base).filePath(QStringLiteral("Velmora")));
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
