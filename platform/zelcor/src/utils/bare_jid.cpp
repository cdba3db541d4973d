#include "zelcor/utils/bare_jid.h"

namespace Zelcor {
namespace Utils {

QString bareJid(const QString& address)
{
    QString result = address.trimmed();
    if (result.startsWith(QLatin1String("xmpp:"), Qt::CaseInsensitive))
        result = result.mid(5);
    return result.section(QLatin1Char('/'), 0, 0).toLower();
}

} // namespace Utils
} // namespace Zelcor
