/*
 * Logs facts about the system and its screens, and answers questions about the user's rights, the
 * program's folder and the platform.
 */
#include "zelcor/utils/system_info.h"

#include "zelcor_logging.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QThread>

#include <unistd.h>

namespace Zelcor {
namespace Utils {

void SystemInfo::logSystemData()
{
    ZELCOR_LOG_INFO << "System: " << QSysInfo::prettyProductName() << ", kernel " << QSysInfo::kernelType() << " "
                    << QSysInfo::kernelVersion() << ", cpu " << QSysInfo::currentCpuArchitecture() << " x "
                    << QThread::idealThreadCount() << ", Qt " << qVersion();
    // Screens can be listed only with a QGuiApplication; with a plain QCoreApplication, or none,
    // the log ends after the system line.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    for (const QScreen* screen : QGuiApplication::screens()) {
        ZELCOR_LOG_INFO << "Screen " << screen->name() << ": " << screen->geometry().width() << "x"
                        << screen->geometry().height() << " at " << screen->logicalDotsPerInch() << " dpi, ratio "
                        << screen->devicePixelRatio();
    }
}

bool SystemInfo::isUserAdmin()
{
    // A simulated machine may say otherwise ("0" or "1"), so that the rules for users without
    // the right can be tried by the superuser too.
    const QByteArray simulated = qgetenv("ZELCOR_SIMULATED_ADMIN");
    // Any text other than "0" counts as having the right. When the variable is unset or empty, the
    // effective user id decides, and 0 is the superuser.
    if (!simulated.isEmpty())
        return simulated != "0";
    return ::geteuid() == 0;
}

bool SystemInfo::canInstallationBeTriggered()
{
    // applicationDirPath() needs an application object, so that is checked first.
    return QCoreApplication::instance() && QFileInfo(QCoreApplication::applicationDirPath()).isWritable();
}

bool SystemInfo::isMacOs()
{
#ifdef Q_OS_MACOS
    // Settled when the program is compiled, not by looking at the machine it runs on.
    return true;
#else
    return false;
#endif
}

} // namespace Utils
} // namespace Zelcor
