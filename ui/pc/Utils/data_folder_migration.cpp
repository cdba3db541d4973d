/*
 * Moves a data folder to a new place by renaming it where that works, and otherwise by copying the
 * tree and then removing the old one.
 */
#include "Utils/data_folder_migration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace Utils {

bool DataFolderMigration::migrate(const QString& newFolder, const QString& oldFolder)
{
    if (newFolder.isEmpty() || oldFolder.isEmpty() || QFileInfo::exists(newFolder) || !QFileInfo(oldFolder).isDir())
        return false;
    // Cleaned first, so that "data/" and "data/./" count as the same folder.
    if (QDir(QDir::cleanPath(newFolder)) == QDir(QDir::cleanPath(oldFolder)))
        return false;

    QDir parent(newFolder);
    if (!parent.cdUp()) {
        // Create the parents by creating the folder itself, then leave the name free for the move.
        QDir().mkpath(newFolder);
        // A rename onto an existing name fails, so the folder itself goes again while its new
        // parents stay.
        QDir().rmdir(newFolder);
    }
    if (QDir().rename(oldFolder, newFolder))
        return true;
    if (!copyFolderRecursively(oldFolder, newFolder))
        return false;
    return QDir(oldFolder).removeRecursively();
}

bool DataFolderMigration::copyFolderRecursively(const QString& from, const QString& to)
{
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    // Hidden and system entries are listed too, or the copy would silently lack them.
    QDirIterator it(
        from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // With from "/a/old" and to "/b/new", "/a/old/x/y.txt" becomes "/b/new/x/y.txt".
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (info.isDir() && !info.isSymLink()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

} // namespace Utils
