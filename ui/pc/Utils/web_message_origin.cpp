/*
 * Names a message target only when the loaded and the shown address agree. Web addresses are
 * reduced to their origins before they are compared, local ones to their path; every mismatch ends
 * in the empty text.
 */
#include "Utils/web_message_origin.h"

#include <QUrl>

namespace Utils {

namespace {

int defaultPort(const QString& scheme)
{
    return scheme == QLatin1String("https") ? 443 : 80;
}

bool isWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

bool isLocalScheme(const QString& scheme)
{
    return scheme == QLatin1String("file") || scheme == QLatin1String("qrc");
}

// scheme://host[:port], with the scheme's default port left out as the web engine writes it.
QString webOrigin(const QUrl& url)
{
    QUrl origin = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    // Port -1 is Qt's mark for no port: https with 443 spelled out and https without a port give
    // the same text, while 8443 stays.
    if (origin.port() == defaultPort(origin.scheme()))
        origin.setPort(-1);
    return origin.toString(QUrl::FullyEncoded);
}

QUrl withoutQuery(const QUrl& url)
{
    // Dot segments are resolved as well, so /a/../b.html and /b.html count as one file.
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::NormalizePathSegments);
}

} // namespace

QString webMessageTargetOrigin(const QUrl& loadedUrl, const QUrl& shownUrl)
{
    if (!loadedUrl.isValid() || !shownUrl.isValid() || loadedUrl.scheme() != shownUrl.scheme())
        return QString();
    const QString scheme = shownUrl.scheme();
    if (isWebScheme(scheme)) {
        // Two addresses without a host would otherwise compare as the same origin.
        if (shownUrl.host().isEmpty())
            return QString();
        const QString origin = webOrigin(shownUrl);
        return origin == webOrigin(loadedUrl) ? origin : QString();
    }
    if (isLocalScheme(scheme) && withoutQuery(loadedUrl) == withoutQuery(shownUrl))
        return scheme + QStringLiteral("://");
    return QString();
}

} // namespace Utils
