/*
 * Writes the translated texts and launch data for the updater into an INI file and passes the
 * argument text to the version update handler. formatArgumentsForUpdater finds the handler through
 * a session, takes the application state from it and has writeUpdaterArguments fill the file
 * before the handler is given anything. The outcome reported to the caller is that of the file
 * alone. No state is kept between calls.
 */
#include "Utils/VersionUpdate/updater_arguments.h"

#include "Utils/app_logging.h"
#include "zelcor/client.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/path.h"
#include "zelcor/version_update_control/version_update_handler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace Utils {

// The name is fixed, so each call of writeUpdaterArguments works on the same file. The updater
// looks for this name, so its spelling has to stay as it is.
QString UpdaterArguments::filePath()
{
    return Zelcor::Utils::Path::tempPath() + QStringLiteral("/QVUPdaterArgument.ini");
}

bool UpdaterArguments::writeUpdaterArguments(int applicationState, const QUrl& dalvioUrl)
{
    // The updater's texts are translated with the application's own wording.
    const QString appName = QCoreApplication::applicationName();
    // An existing file is not emptied first: QSettings replaces the keys set below and keeps the
    // others.
    QSettings file(filePath(), QSettings::IniFormat);
    // Set before any value is written, so that translated texts with letters outside Latin-1 are
    // stored as UTF-8.
    file.setIniCodec("UTF-8");
    // The part before the slash becomes the INI section and the rest the key, here
    // OLDVERSIONREMOVEERROR under [installerError]. The keys are a contract with the updater, so
    // renaming one here loses its text there.
    file.setValue(QStringLiteral("installerError/OLDVERSIONREMOVEERROR"),
        QCoreApplication::translate(
            "Application", "A problem was encountered while removing the existing version of %1.")
            .arg(appName));
    // The same sentence is stored under two keys, this one and the next. A change of wording has
    // to be made in both.
    file.setValue(QStringLiteral("installerError/APPLICATIONSTILLRUNNINGINS"),
        QCoreApplication::translate("Application", "%1 is still running.").arg(appName));
    file.setValue(QStringLiteral("installerError/APPLICATIONSTILLRUNNING"),
        QCoreApplication::translate("Application", "%1 is still running.").arg(appName));
    file.setValue(QStringLiteral("installerError/OUTLOOKPLUGINNOTSUPPORTED"),
        QCoreApplication::translate("Application",
            "A compatible version of Microsoft Outlook was not found. This add-in compatible with Microsoft Outlook "
            "2007, 2010, 2013 and 2016 (32 and 64-bit)."));
    file.setValue(QStringLiteral("installerError/OUTLOOKAPPRUNNING"),
        QCoreApplication::translate("Application",
            "Found process OUTLOOK.EXE using some of %1 components. You must close it to complete the uninstallation.")
            .arg(appName));
    file.setValue(QStringLiteral("installerError/MS_VSTO_REDIST_NOT_INSTALLED"),
        QCoreApplication::translate("Application",
            "Visual Studio 2010 Tools for Office Runtime is not installed. Installation cannot proceed until the "
            "runtime is installed."));
    file.setValue(QStringLiteral("localizeString/closetext"), QCoreApplication::translate("Application", "Close"));
    file.setValue(QStringLiteral("localizeString/auto_upgrade_inprogress"),
        QCoreApplication::translate("Application", "Installing..."));
    // State 0 promises a relaunch, while any other state, such as 1, reports only the successful
    // install.
    file.setValue(QStringLiteral("localizeString/auto_upgrade_success"),
        applicationState == 0 ? QCoreApplication::translate("Application", "Install successful, relaunching...")
                              : QCoreApplication::translate("Application", "Install successful."));
    file.setValue(QStringLiteral("localizeString/auto_upgrade_failed_error"),
        QCoreApplication::translate("Application", "An error occurred."));
    file.setValue(QStringLiteral("localizeString/auto_upgrade_failed_seebelow"),
        QCoreApplication::translate("Application", "See below for more details."));
    file.setValue(QStringLiteral("localizeString/auto_upgrade_failed_detail"),
        QCoreApplication::translate("Application",
            "If the problem persists please contact your system administrator or try to manually run the installer "
            "from the downloaded file."));
    // The name is appended to the translated text and not placed by %1, so it comes last in every
    // language.
    file.setValue(
        QStringLiteral("localizeString/title"), QCoreApplication::translate("Application", "Updating ") + appName);
    file.setValue(QStringLiteral("localizeString/fail_title"),
        QCoreApplication::translate("Application", "Update Installation Error"));
    file.setValue(
        QStringLiteral("localizeString/retryInstallationText"), QCoreApplication::translate("Application", "Retry"));
    file.setValue(QStringLiteral("localizeString/downloadPathText"),
        QCoreApplication::translate("Application", "Go to Downloaded File"));
    file.setValue(QStringLiteral("localizeString/dalvioUrl"), dalvioUrl.toString());
    // Only the file name is stored, without its folder: a program at /opt/app/client gives
    // "client".
    file.setValue(
        QStringLiteral("localizeString/exeName"), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // QSettings may hold values back, so the file has to be synced before status() can tell
    // whether writing worked.
    file.sync();
    if (file.status() != QSettings::NoError) {
        LOG_ERROR << "Could not write the updater argument file " << file.fileName();
        return false;
    }
    return true;
}

// A given session takes precedence, and the client is asked only when there is none. Both may be
// null: the file is then still written, but no handler receives the argument text.
bool UpdaterArguments::formatArgumentsForUpdater(
    Zelcor::Sessions::SessionManagerBase* session, Zelcor::Client* client, const QUrl& dalvioUrl)
{
    LOG_INFO << "Formating arguments for updater process";
    if (!session && client)
        session = client->currentSession();
    Zelcor::VersionUpdateControl::VersionUpdateHandler* handler
        = session ? session->getVersionUpdateHandler() : nullptr;
    // Without a handler the state counts as 0, so the file carries the relaunching text.
    const bool written = writeUpdaterArguments(handler ? handler->getApplicationState() : 0, dalvioUrl);
    // The updater takes its data from the file; the argument text itself stays empty.
    const QString arguments;
    LOG_INFO << "Updater arguments: \"" << arguments << "\"";
    if (handler)
        handler->setArgumentsForUpdater(arguments);
    else
        LOG_WARNING << "No session holds the version update handler; the updater arguments were not handed over";
    // A missing handler is only logged. The result is still true when the file was written.
    return written;
}

} // namespace Utils
