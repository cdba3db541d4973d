/*
 * Shows the prompts of a version update and turns the user's answers into signals for the
 * application. offerNewVersion checks the right to install, then initialize opens either the
 * automatic dialog or the manual helper, according to m_Automatic. Download and updater events
 * arrive later through the on... methods, which update the automatic dialog or put a follow-up box
 * in place of the other prompts. Each prompt sits in a QPointer member that also tells whether to
 * create it or raise it. uninitialize takes all of them down and may be called repeatedly.
 */
#include "Utils/VersionUpdate/version_update_ui_helper.h"

#include "Dialogs/message_window.h"
#include "Utils/VersionUpdate/manual_update_request_dialog_helper.h"
#include "Utils/app_logging.h"
#include "libqml/components/auto_update_request_dialog.h"
#include "zelcor/setting/setting_key.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/system_info.h"

#include <QCoreApplication>

namespace Utils {

namespace {
// These two variants get download boxes that the other clients do not: see onUpdateDownloadError
// and onUpdateDownloadStarted.
bool isLiveMeetingOrConferenceRoom()
{
    return Zelcor::Setting::Settings::isLiveMeetingVariant() || Zelcor::Setting::Settings::isConferenceRoomVariant();
}
} // namespace

VersionUpdateUIHelper::VersionUpdateUIHelper(QObject* parent)
    : QObject(parent)
{ }

VersionUpdateUIHelper::~VersionUpdateUIHelper()
{
    uninitialize();
}

// An administrator may install whatever the two locks say. Other users need both locks off and a
// system on which the installation can be triggered. A lock that is not stored counts as off.
bool VersionUpdateUIHelper::userMayInstall()
{
    if (Zelcor::Utils::SystemInfo::isUserAdmin())
        return true;
    using Zelcor::Setting::SettingKey;
    const Zelcor::Setting::Settings install(SettingKey::Install);
    const bool locked0 = install.value(Zelcor::Setting::Keys::UpdatesLockedByInstaller, false).toBool();
    const bool locked1 = install.value(Zelcor::Setting::Keys::UpdatesLockedByPolicy, false).toBool();
    return !locked0 && !locked1 && Zelcor::Utils::SystemInfo::canInstallationBeTriggered();
}

// False is returned in one case only: the update is mandatory and the user may not install it.
// True does not prove that a prompt was shown, since an optional update the user cannot install
// also gives true.
bool VersionUpdateUIHelper::offerNewVersion(bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate,
    bool triggeredByMenu, const QUrl& url, bool alwaysOnTop)
{
    if (userMayInstall()) {
        if (isUpdateDialogPresent())
            reinitializeUpdateDialog(isAlreadyDownloaded, mandatory, isAutomaticUpdate, triggeredByMenu, url);
        else
            initialize(isAlreadyDownloaded, mandatory, isAutomaticUpdate, triggeredByMenu, url);
        return true;
    }
    // An optional update the user cannot install is simply not offered.
    if (!mandatory)
        return true;
    LOG_INFO << "The user cannot install the application because user doesn't have write permission to install "
                "directory";
    Dialogs::MessageWindow::execMessage(tr("New Mandatory Version Available"),
        tr("You have to update in order to continue using the application. Please contact your administrator"),
        alwaysOnTop, QDialogButtonBox::Ok, nullptr, false, false);
    return false;
}

void VersionUpdateUIHelper::initialize(
    bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url)
{
    LOG_DEBUG << "initializing the version update ui helper";
    // Both members are set before the branch because the methods called next read them:
    // m_Mandatory goes into the new prompt and m_Automatic selects which prompt is raised.
    m_Mandatory = mandatory;
    m_Automatic = isAutomaticUpdate;
    if (m_Automatic)
        initializeForAutomaticUpdate(isAlreadyDownloaded, triggeredByMenu);
    else
        initializeForManualUpdate(url);
}

// A prompt is built for one value of mandatory, so a change of that value closes everything and
// starts anew. With the same value initialize finds the existing prompt of that kind and raises
// it.
void VersionUpdateUIHelper::reinitializeUpdateDialog(
    bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url)
{
    LOG_DEBUG << "re-initializing the version update ui helper";
    if (mandatory != m_Mandatory)
        uninitialize();
    initialize(isAlreadyDownloaded, mandatory, isAutomaticUpdate, triggeredByMenu, url);
}

void VersionUpdateUIHelper::initializeForAutomaticUpdate(bool isAlreadyDownloaded, bool triggeredByMenu)
{
    // An open dialog is kept as it was built: the new isAlreadyDownloaded and triggeredByMenu
    // values are not applied to it.
    if (m_AutoUpdateRequestDialog) {
        raiseUpdateRequestDialog();
        return;
    }
    LOG_INFO << "Initializing the automatic update dialog";
    m_AutoUpdateRequestDialog
        = new QML::AutoUpdateRequestDialog(m_Mandatory, isAlreadyDownloaded, triggeredByMenu, true);
    // All four answers are connected before the dialog is shown. Skipping and rejecting are passed
    // straight on, while the two ways of accepting go through slots here, which first cut
    // connections.
    QML::AutoUpdateRequestDialog* dialog = m_AutoUpdateRequestDialog.data();
    CHECKED_CONNECT(
        dialog, &QML::AutoUpdateRequestDialog::accepted, this, &VersionUpdateUIHelper::onVersionUpdateAccepted);
    CHECKED_CONNECT(dialog, &QML::AutoUpdateRequestDialog::mandatoryUpdateAccepted, this,
        &VersionUpdateUIHelper::onMandatoryUpdateAccepted);
    CHECKED_CONNECT(dialog, &QML::AutoUpdateRequestDialog::skipThisVersionUpdate, this,
        &VersionUpdateUIHelper::versionUpdateSkipped);
    CHECKED_CONNECT(dialog, &QML::AutoUpdateRequestDialog::rejected, this, &VersionUpdateUIHelper::updateRejected);
    dialog->showAndActivate();
}

void VersionUpdateUIHelper::initializeForManualUpdate(const QUrl& url)
{
    // The existing helper keeps the URL it was created with, and the one passed in now is not
    // used.
    if (m_ManualUpdateRequestDialog) {
        raiseUpdateRequestDialog();
        return;
    }
    LOG_INFO << "Initializing the manual update dialog helper";
    // The helper has no parent, so uninitialize has to delete it.
    m_ManualUpdateRequestDialog = new ManualUpdateRequestDialogHelper(m_Mandatory, url);
    ManualUpdateRequestDialogHelper* manual = m_ManualUpdateRequestDialog.data();
    CHECKED_CONNECT(
        manual, &ManualUpdateRequestDialogHelper::closeApplication, this, &VersionUpdateUIHelper::closeApplication);
    // Refusing a mandatory update leads through onMandatoryUpdateRejected to closeApplication. An
    // optional refusal arrives as updateDialogClosed instead.
    CHECKED_CONNECT(manual, &ManualUpdateRequestDialogHelper::mandatoryVersionUpdateRejected, this,
        &VersionUpdateUIHelper::onMandatoryUpdateRejected);
    CHECKED_CONNECT(manual, &ManualUpdateRequestDialogHelper::updateDialogClosed, this,
        &VersionUpdateUIHelper::versionUpdateDialogClosed);
    manual->showDialog();
}

// Only the prompt of the kind named by m_Automatic is raised, so that member has to be up to date
// before the call.
void VersionUpdateUIHelper::raiseUpdateRequestDialog()
{
    if (m_Automatic) {
        if (m_AutoUpdateRequestDialog) {
            LOG_INFO << "Raising already present automatic update dialog";
            m_AutoUpdateRequestDialog->doShowAndActivate(false);
        }
    } else if (m_ManualUpdateRequestDialog) {
        LOG_INFO << "Raising already present manual update dialog";
        m_ManualUpdateRequestDialog->raise();
    }
}

// Cuts the connections one by one, not all at once, so that rejected can be left in place. With
// keepRejected true, closing the dialog later still reaches updateRejected.
void VersionUpdateUIHelper::disconnectAutomaticUpdateDialog(bool keepRejected)
{
    QML::AutoUpdateRequestDialog* dialog = m_AutoUpdateRequestDialog.data();
    if (!dialog)
        return;
    disconnect(dialog, &QML::AutoUpdateRequestDialog::accepted, this, &VersionUpdateUIHelper::onVersionUpdateAccepted);
    disconnect(dialog, &QML::AutoUpdateRequestDialog::mandatoryUpdateAccepted, this,
        &VersionUpdateUIHelper::onMandatoryUpdateAccepted);
    disconnect(dialog, &QML::AutoUpdateRequestDialog::skipThisVersionUpdate, this,
        &VersionUpdateUIHelper::versionUpdateSkipped);
    if (!keepRejected)
        disconnect(dialog, &QML::AutoUpdateRequestDialog::rejected, this, &VersionUpdateUIHelper::updateRejected);
}

bool VersionUpdateUIHelper::isUpdateDialogPresent() const
{
    // The manual helper outlives its boxes, so it counts only while one of them is open. For the
    // others the pointer itself is the answer.
    return m_AutoUpdateRequestDialog || m_NoUpdateDialog
        || (m_ManualUpdateRequestDialog && m_ManualUpdateRequestDialog->hasOpenDialog()) || m_UpdateFailedDialog
        || m_DownloadInProgressDialog;
}

void VersionUpdateUIHelper::closeAutomaticUpdateDialog()
{
    QML::AutoUpdateRequestDialog* dialog = m_AutoUpdateRequestDialog.data();
    if (!dialog)
        return;
    // Taken down by the program, not refused by the user.
    dialog->setRejectOnClose(false);
    dialog->disconnect(this);
    dialog->close();
    dialog->deleteLater();
    m_AutoUpdateRequestDialog.clear();
}

// An optional update needs nothing more from the dialog once accepted, so all four connections go,
// including rejected. Its closing afterwards is not reported as a refusal.
void VersionUpdateUIHelper::onVersionUpdateAccepted()
{
    LOG_DEBUG << "Version Recommended update was accepted";
    disconnectAutomaticUpdateDialog(false);
    emit automaticUpdateAccepted();
}

// The dialog stays in use after the answer and shows the download progress. Its rejected
// connection is therefore kept, so closing it during the download still counts, while a second
// acceptance is no longer heard.
void VersionUpdateUIHelper::onMandatoryUpdateAccepted()
{
    if (!m_Automatic || !m_AutoUpdateRequestDialog)
        return;
    disconnectAutomaticUpdateDialog(true);
    LOG_INFO << "Mandatory update was accepted";
    m_AutoUpdateRequestDialog->showDownloadProgressBar(true);
    emit automaticUpdateAccepted();
}

void VersionUpdateUIHelper::onMandatoryUpdateRejected()
{
    LOG_INFO << "Mandatory update rejected";
    emit closeApplication();
}

void VersionUpdateUIHelper::onDownloadInProgress(qlonglong received, qlonglong total)
{
    if (!m_Automatic || !m_AutoUpdateRequestDialog)
        return;
    // A total of -1 (size not given) passes through and shows the indeterminate bar.
    const qlonglong progress = total > 0 ? received * 100 / total : total;
    m_AutoUpdateRequestDialog->setDownloadProgress(static_cast<int>(progress));
}

// Shared by the failure, progress and updater error boxes. The result may be null, so callers have
// to check it before connecting to it.
Dialogs::MessageWindow* VersionUpdateUIHelper::showFollowUpBox(const QString& title, const QString& text)
{
    Dialogs::MessageWindow* box
        = Dialogs::MessageWindow::showMessageDelayed(title, text, false, 0, QDialogButtonBox::Ok, false, true);
    if (box)
        box->show();
    return box;
}

// A null box is ignored, so a caller may pass a pointer whose box is already gone.
void VersionUpdateUIHelper::raiseBox(Dialogs::MessageWindow* box)
{
    if (!box)
        return;
    box->show();
    box->raise();
    box->activateWindow();
}

// Three cases: a mandatory failure is reported in all variants, an optional one only in the live
// meeting and conference room variants, and otherwise the call does nothing. Repeated errors raise
// the box already open and leave its text as it was.
void VersionUpdateUIHelper::onUpdateDownloadError(bool mandatory)
{
    // In the personal client an optional update's failure is left to the next check.
    if (!mandatory && !isLiveMeetingOrConferenceRoom())
        return;
    if (m_UpdateFailedDialog) {
        LOG_DEBUG << "Raising update download failed dialog";
        raiseBox(m_UpdateFailedDialog);
        return;
    }
    // The other prompts go first, among them a dialog still showing progress. This must precede
    // the assignment below, since uninitialize closes and clears m_UpdateFailedDialog too.
    uninitialize();
    LOG_DEBUG << "Creating update download failed dialog";
    const QString appName = QCoreApplication::applicationName();
    QString text;
    if (mandatory) {
        text = tr("Downloading of the update failed. Please restart %1 to try again.").arg(appName);
    } else {
        // The update command sits in the menu named after the application on macOS and under Help
        // elsewhere, so the text reads "Help > Check for Updates..." there.
        const QString menu = Zelcor::Utils::SystemInfo::isMacOs() ? appName : tr("Help");
        text = tr("There was an issue downloading the update.\nPlease try again at another time by going to %1 > "
                  "Check for Updates...")
                   .arg(menu);
    }
    m_UpdateFailedDialog = showFollowUpBox(tr("Update download Failed"), text);
    ASSERT_RETURN(m_UpdateFailedDialog);
    // Only a mandatory failure ends the program when the box is accepted. After an optional one
    // the user goes on working.
    if (mandatory)
        CHECKED_CONNECT(m_UpdateFailedDialog.data(), &Dialogs::MessageWindow::accepted, this,
            &VersionUpdateUIHelper::closeApplication);
}

void VersionUpdateUIHelper::onNoNewUpdate()
{
    if (m_NoUpdateDialog) {
        m_NoUpdateDialog->doShowAndActivate(false);
        return;
    }
    // Only the automatic dialog is replaced. The manual prompts and follow-up boxes stay open,
    // unlike in the methods that call uninitialize.
    closeAutomaticUpdateDialog();
    // None of its signals are connected, so the user's answer to this dialog sets off nothing in
    // this class.
    m_NoUpdateDialog = new QML::AutoUpdateRequestDialog(false, false, false, false);
    m_NoUpdateDialog->showAndActivate();
}

// Clients outside the two variants show nothing here. Their automatic dialog stays up and can go
// on taking progress from onDownloadInProgress.
void VersionUpdateUIHelper::onUpdateDownloadStarted()
{
    if (!isLiveMeetingOrConferenceRoom())
        return;
    if (m_DownloadInProgressDialog) {
        LOG_DEBUG << "Raising update in progress dialog";
        raiseBox(m_DownloadInProgressDialog);
        return;
    }
    uninitialize();
    LOG_DEBUG << "Creating update in progress dialog";
    m_DownloadInProgressDialog = showFollowUpBox(tr("Update download in progress..."),
        tr("Newer version download is in progress. You will be notified once the download is complete"));
}

// Unlike the download boxes this one has no variant check, so a failed start of the updater is
// shown in every client.
void VersionUpdateUIHelper::onErrorInStartingUpdater()
{
    if (m_UpdaterErrorDialog) {
        LOG_DEBUG << "Raising Error in starting the updater dialog";
        raiseBox(m_UpdaterErrorDialog);
        return;
    }
    uninitialize();
    LOG_DEBUG << "Creating Error in starting the updater dialog";
    m_UpdaterErrorDialog = showFollowUpBox(tr("Error in Updater"), tr("Error in starting the updater"));
}

void VersionUpdateUIHelper::uninitialize()
{
    // Everything goes later: this may run from a prompt's own answer (the application closing).
    LOG_DEBUG << "Closing all version update dialogs";
    // Each prompt below follows the same order: stop listening, close, delete later, clear the
    // pointer. Closing before disconnecting could send a refusal to the application, and clearing
    // lets the next call build a new prompt at once, although the old object is still waiting to
    // be deleted.
    closeAutomaticUpdateDialog();
    if (m_ManualUpdateRequestDialog) {
        m_ManualUpdateRequestDialog->disconnect(this);
        // The helper closes its own boxes now, not when its delayed deletion runs. Its destructor
        // calls the same method again and then finds nothing left to do.
        m_ManualUpdateRequestDialog->uninitialize();
        m_ManualUpdateRequestDialog->deleteLater();
        m_ManualUpdateRequestDialog.clear();
    }
    if (m_NoUpdateDialog) {
        QML::AutoUpdateRequestDialog* status = m_NoUpdateDialog.data();
        // The dialog has no connections to cut, so turning off the rejection on close is enough.
        status->setRejectOnClose(false);
        status->close();
        status->deleteLater();
        m_NoUpdateDialog.clear();
    }
    // The loop takes the addresses of the members, so that clear() empties the members themselves
    // and not copies of them. A new follow-up box has to be added to this list to be closed with
    // the rest.
    for (QPointer<Dialogs::MessageWindow>* box :
        { &m_UpdateFailedDialog, &m_DownloadInProgressDialog, &m_UpdaterErrorDialog }) {
        if (Dialogs::MessageWindow* window = box->data()) {
            window->disconnect(this);
            window->close();
            window->deleteLater();
        }
        box->clear();
    }
}

// The accessors from here on return null while their prompt does not exist. The pointers stay
// owned by this class and should not be kept, since uninitialize schedules the objects for
// deletion.
QML::AutoUpdateRequestDialog* VersionUpdateUIHelper::autoUpdateRequestDialog() const
{
    return m_AutoUpdateRequestDialog.data();
}

QML::AutoUpdateRequestDialog* VersionUpdateUIHelper::noUpdateDialog() const
{
    return m_NoUpdateDialog.data();
}

ManualUpdateRequestDialogHelper* VersionUpdateUIHelper::manualUpdateRequestDialog() const
{
    return m_ManualUpdateRequestDialog.data();
}

Dialogs::MessageWindow* VersionUpdateUIHelper::updateFailedDialog() const
{
    return m_UpdateFailedDialog.data();
}

Dialogs::MessageWindow* VersionUpdateUIHelper::downloadInProgressDialog() const
{
    return m_DownloadInProgressDialog.data();
}

Dialogs::MessageWindow* VersionUpdateUIHelper::updaterErrorDialog() const
{
    return m_UpdaterErrorDialog.data();
}

} // namespace Utils
