/*
 * Judges an address by its parsed scheme and host alone, without any network lookup. The text form
 * of the check parses first and then asks the same question.
 */
#include "Utils/web_address.h"

#include <QHostAddress>

namespace Utils {

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isServerPageAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // A qrc address has no host, so isWebAddress below would refuse it; it must be answered first.
    if (scheme == QLatin1String("qrc"))
        return url.isValid() && url.host().isEmpty();
    if (!isWebAddress(url))
        return false;
    if (scheme == QLatin1String("https"))
        return true;
    const QString host = url.host().toLower();
    const QHostAddress address(host);
    return host == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

bool isWebAddress(const QString& address)
{
    return isWebAddress(QUrl(address, QUrl::StrictMode));
}

} // namespace Utils
