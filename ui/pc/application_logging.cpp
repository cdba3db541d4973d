// Application: crash reporting, the log folder and where Qt's own messages go.

#include "application.h"

#include "Utils/app_logging.h"
#include "Utils/qt_message_handlers.h"
#include "libqml/items/qml_aware_message_handler.h"
#include "qor/core/logging/apache_logger.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/crash_handling/crash_reporter.h"
#include "zelcor/utils/path.h"
#include "zelcor/utils/system_info.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {

// Sets up crash reporting and controls whether and where the log is written. The basic and
// advanced switches live in the Application settings; applyLoggingDefaults reads the basic one and
// hands it to enableBasicLogging, which changes the logger and Qt's message handler together.
// Changes are announced through signals that createClient connects to the client, so one emitted
// earlier does not reach it. deleteLogFiles reads the same settings and tells the logger whether
// either switch is on.
const char* const buildVersion = "22.5.2.99";

// Adds the slash only where it is missing: "/data" becomes "/data/", while "/data/" stays as it
// is.
QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// Crash reporting is optional: a missing reporter program or a handler that cannot be installed is
// only logged, and start-up goes on.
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
    // The argument list starts with the program itself, which is passed separately, so mid(1)
    // keeps the rest: {"prog", "--x"} gives {"--x"}.
    reporter->setRestartOptions(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    reporter->setBuildVersion(QLatin1String(buildVersion));
    if (!reporter->installExceptionHandler(programFolder + QStringLiteral("/KeloCrashService.exe"), QString()))
        LOG_ERROR << "Unable to setup Breakpad exception handler. Crash reporting will be unavailable.";
}

void Application::copyLogConfiguration(const QString& dataFolder)
{
    if (!QDir::setCurrent(dataFolder))
        LOG_ERROR << "Cannot make " << dataFolder << " the current folder";
    // Also makes the data folder the base logger's folder, so the logs land in <data>/logs.
    Qor::Core::Logging::ApacheLogger::CopyLogConfiguration(
        withTrailingSlash(QCoreApplication::applicationDirPath()), withTrailingSlash(dataFolder));
}

void Application::applyLoggingDefaults(bool forceLogging)
{
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    if (forceLogging) {
        // Written to the settings and not just applied, so the forced values also hold for later
        // reads, such as those in deleteLogFiles.
        settings.setValue(Zelcor::Setting::Keys::BasicLogging, true);
        settings.setValue(Zelcor::Setting::Keys::AdvancedLogging, true);
    }
    // With nothing stored the default is true, so basic logging starts switched on.
    enableBasicLogging(settings.value(Zelcor::Setting::Keys::BasicLogging, true).toBool());
}

// The signal goes out only when the requested state was reached: if Stop() reports failure, Qt's
// handler stays as it was and the client hears nothing.
void Application::enableBasicLogging(bool enable)
{
    if (enable) {
        Qor::Core::Logging::ApacheLogger::ReStart();
        qInstallMessageHandler(QML::qmlAwareMessageHandler);
    } else if (Qor::Core::Logging::ApacheLogger::Stop()) {
        qInstallMessageHandler(Utils::fatalOnlyMessageHandler);
    } else {
        // Reporting "off" while records are still written would be a false answer.
        LOG_WARNING << "Basic logging cannot be switched off";
        return;
    }
    emit basicLoggingEnabled(enable);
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
    const QString dataFolder = Zelcor::Utils::Path::writableDataPath();
    if (!dataFolder.isEmpty()) {
        if (!QDir(dataFolder).exists()) {
            LOG_ERROR << "Failed to locate directory " << dataFolder;
        } else {
            QDir::setCurrent(dataFolder);
            const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
            // With neither switch stored, the defaults true and false give true; the result is
            // false only when basic is stored as off and advanced is off or not stored.
            const bool logging = settings.value(Zelcor::Setting::Keys::BasicLogging, true).toBool()
                || settings.value(Zelcor::Setting::Keys::AdvancedLogging, false).toBool();
            Qor::Core::Logging::ApacheLogger::clearLogs(logging);
            LOG_INFO << "Log files removed. Starting over.";
            Zelcor::Utils::SystemInfo::logSystemData();
            Zelcor::Configuration::Config* config = getConfig();
            // The temporary is built from the current XML only for what its constructor does, and
            // is dropped at once.
            if (config)
                Zelcor::Configuration::Config(config->getXml(), QString(), true, false);
            else
                LOG_INFO << "no config available to print out";
            if (m_ApiProviderController)
                m_ApiProviderController->clearLogs();
        }
    }
    // Outside the folder checks, so the client is told to clear its logs even when the data folder
    // is missing.
    emit clearLogs();
}
