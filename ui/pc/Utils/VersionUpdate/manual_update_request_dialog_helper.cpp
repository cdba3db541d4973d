/*
 * Leads the user through a manual update with two message boxes in turn, then opens the download
 * page. Accepting the first box creates the second, and accepting that one checks the URL, starts
 * the browser and emits closeApplication. Refusing either box ends in onUpdateRejected, which
 * picks its signal by m_Mandatory. Each answer first disconnects the box that gave it, so that its
 * closing is not taken for another answer. The boxes are held by QPointer, which turns null when a
 * box is destroyed.
 */
#include "Utils/VersionUpdate/manual_update_request_dialog_helper.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace Utils {

// There is no parent object, so whoever creates the helper must also delete it. Nothing is shown
// until showDialog is called.
ManualUpdateRequestDialogHelper::ManualUpdateRequestDialogHelper(bool mandatory, const QUrl& downloadUrl)
    : QObject(nullptr)
    , m_Mandatory(mandatory)
    , m_DownloadUrl(downloadUrl)
{ }

ManualUpdateRequestDialogHelper::~ManualUpdateRequestDialogHelper()
{
    uninitialize();
}

// A second call while the first box exists brings that box forward, so there are never two of
// them.
void ManualUpdateRequestDialogHelper::showDialog()
{
    LOG_INFO << "Showing manual update dialog";
    if (m_NewVersionFoundDialog)
        raise();
    else
        createNewVersionFoundDialog();
}

// Either box counts. The helper itself lives on after its boxes are gone, so its existence alone
// does not tell whether a prompt is open.
bool ManualUpdateRequestDialogHelper::hasOpenDialog() const
{
    return m_NewVersionFoundDialog || m_AdditionalInfoDialog;
}

// All three calls are used because the box may be hidden, covered by other windows or without
// focus.
void ManualUpdateRequestDialogHelper::raise()
{
    if (!m_NewVersionFoundDialog)
        return;
    m_NewVersionFoundDialog->show();
    m_NewVersionFoundDialog->raise();
    m_NewVersionFoundDialog->activateWindow();
}

void ManualUpdateRequestDialogHelper::createNewVersionFoundDialog()
{
    LOG_INFO << "Creating new version found dialog";
    const QString title = m_Mandatory ? tr("New Mandatory Version Available") : tr("New Version Available");
    const QString text = m_Mandatory ? tr("New mandatory version available. You have to update in order to continue "
                                          "using the application.")
                                     : tr("New version available, would you like to upgrade now?");
    // A mandatory update offers Close where an optional one offers No, because refusing it means
    // leaving the program.
    const QDialogButtonBox::StandardButtons buttons = m_Mandatory ? (QDialogButtonBox::Yes | QDialogButtonBox::Close)
                                                                  : (QDialogButtonBox::Yes | QDialogButtonBox::No);
    m_NewVersionFoundDialog = Dialogs::MessageWindow::showMessage(title, text, false, buttons, false, m_Mandatory);
    ASSERT_RETURN(m_NewVersionFoundDialog);
    CHECKED_CONNECT(m_NewVersionFoundDialog.data(), &Dialogs::MessageWindow::messageAccepted, this,
        &ManualUpdateRequestDialogHelper::onUpdateAccepted);
    CHECKED_CONNECT(m_NewVersionFoundDialog.data(), &Dialogs::MessageWindow::messageRejected, this,
        &ManualUpdateRequestDialogHelper::onUpdateRejected);
    // One dismissal may arrive as messageRejected and as closed. Both go to onUpdateRejected,
    // which disconnects the box before it emits, so the refusal is reported once.
    CHECKED_CONNECT(m_NewVersionFoundDialog.data(), &Dialogs::MessageWindow::closed, this,
        &ManualUpdateRequestDialogHelper::onUpdateRejected);
}

void ManualUpdateRequestDialogHelper::onUpdateAccepted()
{
    // The box answers once: its later close must not count as a refusal.
    if (m_NewVersionFoundDialog)
        m_NewVersionFoundDialog->disconnect(this);
    LOG_INFO << "Showing additional information before downloading the package externally";
    showAdditionalInformationOnUpdateAccepted();
}

void ManualUpdateRequestDialogHelper::showAdditionalInformationOnUpdateAccepted()
{
    LOG_INFO << "Showing additional information dialog when update is accepted for manual update";
    m_AdditionalInfoDialog = Dialogs::MessageWindow::showMessageDelayed(tr("New Version"),
        tr("A new version is available and must be installed to proceed. Select OK to shut down %1 and download the "
           "new version. After the download is complete, please install the new version.")
            .arg(QCoreApplication::applicationName()),
        false, 0, QDialogButtonBox::Ok, false, true);
    ASSERT_RETURN(m_AdditionalInfoDialog);
    // The answers are connected before show() below, so the box cannot be answered while no slot
    // is listening.
    CHECKED_CONNECT(m_AdditionalInfoDialog.data(), &Dialogs::MessageWindow::messageAccepted, this,
        &ManualUpdateRequestDialogHelper::onAdditionalInformationAccepted);
    // Closing the box instead of OK is a refusal like the first box's.
    CHECKED_CONNECT(m_AdditionalInfoDialog.data(), &Dialogs::MessageWindow::messageRejected, this,
        &ManualUpdateRequestDialogHelper::onUpdateRejected);
    m_AdditionalInfoDialog->show();
}

void ManualUpdateRequestDialogHelper::onAdditionalInformationAccepted()
{
    // The accepted box must not report a refusal when it closes while the browser is being
    // started.
    if (m_AdditionalInfoDialog)
        m_AdditionalInfoDialog->disconnect(this);
    // The address comes from the server: only a web page is opened, never a file or a program.
    const QString scheme = m_DownloadUrl.scheme().toLower();
    if (!m_DownloadUrl.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        LOG_ERROR << "Refusing to open the download page, it is not a web address: " << m_DownloadUrl.toString();
        showDownloadError(
            tr("The address of the download page is not a web address: %1").arg(m_DownloadUrl.toString()));
        return;
    }
    // A true result means that the system took the request, not that the page was loaded.
    // closeApplication is emitted only after it, so the program does not shut down when no browser
    // could be started.
    if (!QDesktopServices::openUrl(m_DownloadUrl)) {
        LOG_ERROR << "Could not start the download of the package externally";
        showDownloadError(
            tr("Failed to launch default web browser with the following address: %1").arg(m_DownloadUrl.toString()));
        return;
    }
    emit closeApplication();
}

// Both failures of onAdditionalInformationAccepted end here, each with its own reason as the first
// line of the text. closeApplication is not emitted on this path.
void ManualUpdateRequestDialogHelper::showDownloadError(const QString& reason)
{
    // The program stays open, so the user can still copy the address or try again later.
    const QString text = reason + QStringLiteral("\n")
        + tr("%1 stays open so that you can download the new version yourself.")
              .arg(QCoreApplication::applicationName());
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::showMessage(
        tr("Error Downloading New Version"), text, false, QDialogButtonBox::Ok, false, false);
    ASSERT_RETURN(box);
    // Signal is joined to signal: closing the error box tells the listener that the prompts are
    // over, just as refusing an optional update does.
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::closed, this, &ManualUpdateRequestDialogHelper::updateDialogClosed);
}

// Reached from both boxes. The two are disconnected before anything is emitted, because a listener
// may close them in response and that must not count as a second refusal. VersionUpdateUIHelper
// answers mandatoryVersionUpdateRejected by asking for the application to close.
void ManualUpdateRequestDialogHelper::onUpdateRejected()
{
    if (m_NewVersionFoundDialog)
        m_NewVersionFoundDialog->disconnect(this);
    if (m_AdditionalInfoDialog)
        m_AdditionalInfoDialog->disconnect(this);
    if (m_Mandatory) {
        LOG_INFO << "Mandatory Update for manual update was rejected or prompt was closed";
        emit mandatoryVersionUpdateRejected();
    } else {
        LOG_INFO << "Version update (non mandatory) was rejected";
        emit updateDialogClosed();
    }
}

void ManualUpdateRequestDialogHelper::uninitialize()
{
    // Deleted later: this may run while a box is still delivering its answer.
    LOG_INFO << "Manual update dialogs was uninitialized";
    // Disconnecting comes before close(), since closing would otherwise arrive as a refusal
    // through the closed signal. Clearing the pointer makes a repeated call, such as the
    // destructor's, skip this box.
    if (m_NewVersionFoundDialog) {
        m_NewVersionFoundDialog->disconnect(this);
        m_NewVersionFoundDialog->close();
        m_NewVersionFoundDialog->deleteLater();
        m_NewVersionFoundDialog.clear();
    }
    if (m_AdditionalInfoDialog) {
        m_AdditionalInfoDialog->disconnect(this);
        m_AdditionalInfoDialog->close();
        m_AdditionalInfoDialog->deleteLater();
        m_AdditionalInfoDialog.clear();
    }
}

// Null while no first box exists.
Dialogs::MessageWindow* ManualUpdateRequestDialogHelper::newVersionFoundDialog() const
{
    return m_NewVersionFoundDialog.data();
}

// Null until the first box has been accepted.
Dialogs::MessageWindow* ManualUpdateRequestDialogHelper::additionalInfoDialog() const
{
    return m_AdditionalInfoDialog.data();
}

} // namespace Utils
