/*
 * Builds the user agent text from the application, the system, the processor and the Qt version,
 * with fixed fallbacks for an unset name or version.
 */
#include "zelcor/utils/user_agent.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace Zelcor {
namespace Utils {

QString userAgent()
{
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("Velmora");
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral("22.5.2.99");
    // This form of arg() fills all places in one pass, so a "%1" inside a name is not replaced.
    return QStringLiteral("%1/%2 (%3 %4; %5) Qt/%6")
        .arg(name, version, QSysInfo::productType(), QSysInfo::productVersion(), QSysInfo::currentCpuArchitecture(),
            QString::fromLatin1(qVersion()));
}

} // namespace Utils
} // namespace Zelcor
