#include "zelcor/utils/bare_jid.h"

#include <utility>

namespace Zelcor {
namespace Utils {

QString bareJid(const QString& address)
{
    // An address that is bare already comes back as the same shared text: indexes of thousands of
    // contacts hold no copies of their addresses.
    QString result = address.trimmed();
    if (result.startsWith(QLatin1String("xmpp:"), Qt::CaseInsensitive))
        result = result.mid(5);
    const int resource = result.indexOf(QLatin1Char('/'));
    if (resource >= 0)
        result.truncate(resource);
    return std::move(result).toLower();
}

} // namespace Utils
} // namespace Zelcor
