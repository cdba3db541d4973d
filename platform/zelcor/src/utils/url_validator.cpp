#include "zelcor/utils/url_validator.h"

namespace Zelcor {
namespace Utils {

bool URLValidator::validateURL(const QUrl& url)
{
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = url.host();
    // A host of at least one label; blanks and credentials in the address are refused.
    return !host.isEmpty() && !host.contains(QLatin1Char(' ')) && url.userInfo().isEmpty();
}

} // namespace Utils
} // namespace Zelcor
