/*
 * Keeps branding files in one folder below the writable data path. saveImagesToCache() copies
 * local pictures there under the last part of their keys, and the path methods name fixed files in
 * the same folder without checking that they exist.
 */
#include "zelcor/utils/on_the_fly_branding_cache_helper.h"

#include "zelcor/utils/path.h"
#include "zelcor_logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Zelcor {
namespace Utils {

OnTheFlyBrandingCacheHelper::OnTheFlyBrandingCacheHelper(QObject* parent)
    : QObject(parent)
{ }

QString OnTheFlyBrandingCacheHelper::cacheFolder()
{
    return QDir(Path::writableDataPath()).filePath(QStringLiteral("branding"));
}

QUrl OnTheFlyBrandingCacheHelper::onTheFlyBrandingColorsCSVFilePath()
{
    return QUrl::fromLocalFile(QDir(cacheFolder()).filePath(QStringLiteral("colors.csv")));
}

QUrl OnTheFlyBrandingCacheHelper::loginBgCacheFilePath()
{
    return QUrl::fromLocalFile(QDir(cacheFolder()).filePath(QStringLiteral("login_background.png")));
}

void OnTheFlyBrandingCacheHelper::clearCachedContents()
{
    QDir folder(cacheFolder());
    if (folder.exists() && !folder.removeRecursively())
        ZELCOR_LOG_ERROR << "Cannot clear " << folder.path();
}

void OnTheFlyBrandingCacheHelper::saveImagesToCache(const QVariantMap& sources)
{
    QDir().mkpath(cacheFolder());
    for (auto it = sources.constBegin(); it != sources.constEnd(); ++it) {
        const QUrl source = it.value().toUrl();
        // "a/b/logo.png" becomes "logo.png", which keeps the target inside the cache folder.
        // loginBgCacheFilePath() finds a picture only if its key ends in login_background.png.
        const QString name = QFileInfo(it.key()).fileName();
        if (!source.isLocalFile() || name.isEmpty()) {
            ZELCOR_LOG_WARNING << "Branding picture " << it.key() << " is not a local file; skipped";
            continue;
        }
        const QString target = QDir(cacheFolder()).filePath(name);
        // QFile::copy does not overwrite, so an older picture has to go first.
        QFile::remove(target);
        if (QFile::copy(source.toLocalFile(), target))
            emit imageAddedToCache();
        else
            ZELCOR_LOG_ERROR << "Cannot cache " << target;
    }
    // Sent once per call, even when pictures were skipped or failed.
    emit imageDownloadingFinished();
}

} // namespace Utils
} // namespace Zelcor
