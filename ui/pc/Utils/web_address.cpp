#include "Utils/web_address.h"

namespace Utils {

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isWebAddress(const QString& address)
{
    return isWebAddress(QUrl(address, QUrl::StrictMode));
}

} // namespace Utils
