/*
 * Accepts an address only if it parses in strict mode, names a host and uses http or https.
 */
#include "utils/web_address.h"

#include <QUrl>

namespace Zelcor {
namespace Utils {

bool isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace Utils
} // namespace Zelcor
