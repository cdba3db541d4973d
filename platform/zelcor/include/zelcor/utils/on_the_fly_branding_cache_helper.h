#pragma once
// Keeps the server's branding pictures and colour file in the data folder between runs.

#include <QObject>
#include <QUrl>
#include <QVariantMap>

namespace Zelcor {
namespace Utils {

class OnTheFlyBrandingCacheHelper : public QObject
{
    Q_OBJECT
public:
    explicit OnTheFlyBrandingCacheHelper(QObject* parent = nullptr);

    static QString cacheFolder();
    static QUrl onTheFlyBrandingColorsCSVFilePath();
    static QUrl loginBgCacheFilePath();
    static void clearCachedContents();

public slots:
    // Copies each local picture into the cache; sources that are not local files are skipped
    // with a log record. Ends with imageDownloadingFinished.
    void saveImagesToCache(const QVariantMap& sources);

signals:
    void imageAddedToCache();
    void imageDownloadingFinished();
};

} // namespace Utils
} // namespace Zelcor
