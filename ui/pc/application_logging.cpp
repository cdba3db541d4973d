// Application: crash reporting, the log folder and where Qt's own messages go.

#include "application.h"

#include "Utils/app_logging.h"
#include "Utils/qt_message_handlers.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/crash_handling/crash_reporter.h"
#include "zelcor/utils/path.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {

const char* const buildVersion = "22.5.2.99";

Zelcor::Setting::SettingKey appKey(int id)
{
    return Zelcor::Setting::SettingKey(Zelcor::Setting::SettingKey::ApplicationKey(id));
}

} // namespace

void Application::setupBreakpad()
{
    auto* reporter = new Zelcor::Utils::CrashHandling::CrashReporter(this);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString reporterExe = programFolder + QStringLiteral("/crashreporter.exe");
    const QFileInfo reporterInfo(reporterExe);
    if (!reporterInfo.exists() || !reporterInfo.isExecutable()) {
        LOG_ERROR << "Unable to find crash reporting application. Crash reporting will be unavailable.";
        return;
    }
    reporter->setCrashReporterExe(reporterExe);
    reporter->setRestartOptions(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    reporter->setBuildVersion(QLatin1String(buildVersion));
    if (!reporter->installExceptionHandler(programFolder + QStringLiteral("/KeloCrashService.exe"), QString()))
        LOG_ERROR << "Unable to setup Breakpad exception handler. Crash reporting will be unavailable.";
}

void Application::copyLogConfiguration(const QString& dataFolder)
{
    if (!QDir::setCurrent(dataFolder))
        LOG_ERROR << "Cannot make " << dataFolder << " the current folder";
    // The base logger keeps its configuration in the data folder itself.
}

void Application::applyLoggingDefaults(bool forceLogging)
{
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    if (forceLogging) {
        settings.setValue(appKey(44), true);
        settings.setValue(appKey(45), true);
    }
    enableBasicLogging(settings.value(appKey(44), true).toBool());
}

void Application::enableBasicLogging(bool enable)
{
    if (!enable) {
        // The base logger cannot be stopped here, so Qt's messages keep going to the log.
        LOG_WARNING << "Basic logging cannot be switched off";
        return;
    }
    qInstallMessageHandler(Utils::qmlAwareMessageHandler);
    emit basicLoggingEnabled(true);
}

void Application::enableAdvancedLogging(bool enable)
{
    emit advancedLoggingEnabled(enable);
}

void Application::openLogFolder()
{
    const QString folder = Zelcor::Utils::Path::writableDataPath() + QStringLiteral("/logs");
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        LOG_ERROR << "Failed to open url " << folder;
}

void Application::deleteLogFiles()
{
    LOG_WARNING << "The base logger offers no removal of its files";
    emit clearLogs();
}
