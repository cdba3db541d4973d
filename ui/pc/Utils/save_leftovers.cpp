/*
 * Deletes abandoned temporary files from a folder and its "keys" subfolder, going no deeper. A
 * file is judged by its name alone, so this must not run while a save is in progress: the live
 * temporary file would match too.
 */
#include "Utils/save_leftovers.h"

#include "Utils/app_logging.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Utils {

QStringList SaveLeftovers::clean(const QString& folder)
{
    // The stores' own extensions, then the six characters a save's temporary file adds.
    static const QRegularExpression leftover(QStringLiteral("^.+\\.(ini|dat|db|json|key)\\.[A-Za-z0-9]{6}$"));
    // By the pattern, "settings.ini.Ab12Cd" goes, while "settings.ini" and "settings.ini.bak"
    // stay. Names are collected without their folder.
    QStringList removed;
    for (const QString& path : { folder, QDir(folder).filePath(QStringLiteral("keys")) }) {
        const QDir dir(path);
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo& file : files) {
            if (!leftover.match(file.fileName()).hasMatch())
                continue;
            if (QFile::remove(file.absoluteFilePath())) {
                removed << file.fileName();
                LOG_INFO << "Removed " << file.absoluteFilePath() << ", left by a save that did not end";
            } else {
                LOG_WARNING << "Cannot remove " << file.absoluteFilePath() << ", left by a save that did not end";
            }
        }
    }
    return removed;
}

} // namespace Utils
