/*
 * Chooses a start folder by trying candidates in order and rejecting those in the data folder.
 */
#include "Utils/CommsSession/send_file_folder.h"

#include "zelcor/utils/path.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Utils {
namespace {

// The canonical form, so that links and "..", which could lead into the data folder, count.
QString canonical(const QString& folder)
{
    return folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
}

bool isWithin(const QString& folder, const QString& root)
{
    // The added slash keeps a sibling apart: "/a/data2" is not within "/a/data", but
    // "/a/data/logs" is.
    return !root.isEmpty() && (folder == root || folder.startsWith(root + QLatin1Char('/')));
}

} // namespace

// Shared by the whole process and empty until a local folder is set; choose() then moves on to the
// documents folder.
QString SendFileFolder::s_LastUsed;

QUrl SendFileFolder::startFolder()
{
    return QUrl::fromLocalFile(choose(s_LastUsed, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath(), Zelcor::Utils::Path::writableDataPath(false)));
}

void SendFileFolder::setLastUsed(const QUrl& folder)
{
    if (folder.isLocalFile())
        s_LastUsed = folder.toLocalFile();
}

QString SendFileFolder::choose(
    const QString& lastUsed, const QString& documents, const QString& home, const QString& dataFolder)
{
    const QString data = canonical(dataFolder);
    for (const QString& candidate : { lastUsed, documents, home }) {
        // Empty for a folder that no longer exists, so a deleted last-used folder is passed over.
        const QString folder = canonical(candidate);
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !isWithin(folder, data))
            return folder;
    }
    return home;
}

} // namespace Utils
