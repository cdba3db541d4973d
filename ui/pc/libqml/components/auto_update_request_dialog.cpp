/*
 * Turns four facts fixed at construction into a window's title, texts and button, and reports the
 * user's answer by signals. Showing the window fills in the texts first; the answer slots then
 * lead to close(), and the close event is where a plain dismissal becomes a refusal.
 * m_RejectOnClose and m_VersionSkipped decide whether it does. After a mandatory update still to
 * be downloaded is accepted, the window stays open, and outside calls switch on its progress view
 * and feed it values.
 */
#include "libqml/components/auto_update_request_dialog.h"

#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"

#include <QCoreApplication>
#include <QEvent>

namespace QML {

namespace {
const char* const DocumentUrl = "qrc:/windows/UpdateRequestDialog/UpdateRequestDialog.qml";
const QSize FixedSize(565, 125);
} // namespace

AutoUpdateRequestDialog::AutoUpdateRequestDialog(
    bool mandatory, bool isAlreadyDownloaded, bool triggeredByMenu, bool updateAvailable)
    : Window(true, true, nullptr)
    , m_Mandatory(mandatory)
    , m_IsAlreadyDownloaded(isAlreadyDownloaded)
    , m_TriggeredByMenu(triggeredByMenu)
    , m_UpdateAvailable(updateAvailable)
    , m_PopupContext(mandatory ? 0 : 1)
{
    LOG_INFO << "Update request dialog created";
    loadQML(QString::fromLatin1(DocumentUrl), true);
    // Application modality blocks input to the program's other windows while a mandatory update is
    // waiting for its answer.
    if (m_Mandatory)
        setModality(Qt::ApplicationModal);
    if (!m_UpdateAvailable)
        setWindowTitle(tr("Update Status"));
    else
        setWindowTitle(m_Mandatory ? tr("Mandatory Update Available") : tr("Update Available"));
}

void AutoUpdateRequestDialog::showAndActivate()
{
    // The constructor sets the title but not these texts, so they are filled in before the window
    // appears.
    updateContentTextTitle();
    updateContentText();
    updateButtonText();
    // The constructor passed true to the base for always on top; that is taken back at each
    // showing.
    setAlwaysOnTop(false);
    // In front of the window the user asked from (else the main window), centred on it.
    if (QWindow* owner = ::Utils::WindowManager::dialogOwner(this)) {
        setTransientParent(owner);
        setFramePosition(::Utils::WindowManager::centredOver(owner, frameGeometry().size()));
    }
    Window::showAndActivate();
}

void AutoUpdateRequestDialog::downloadFailed()
{
    // Cleared first, because event() reads the flag during the close and would otherwise report a
    // refusal.
    m_RejectOnClose = false;
    close();
}

void AutoUpdateRequestDialog::accept()
{
    // With no update on offer the button is a plain OK: nothing is emitted, and the window closes
    // without reporting a refusal.
    if (m_UpdateAvailable) {
        if (m_Mandatory)
            emit mandatoryUpdateAccepted();
        else
            emit accepted();
    }
    // A mandatory package still to be fetched keeps the window for its progress view.
    if (m_Mandatory && m_UpdateAvailable && !m_IsAlreadyDownloaded)
        return;
    m_RejectOnClose = false;
    close();
}

void AutoUpdateRequestDialog::reject()
{
    // The close below reports the refusal of an optional window; a mandatory one says it here.
    if (m_Mandatory) {
        // Cleared before the signal, so the close below, or one made by a receiver, does not
        // report the refusal a second time.
        m_RejectOnClose = false;
        emit rejected();
    }
    close();
}

void AutoUpdateRequestDialog::skipVersion()
{
    if (!m_Mandatory) {
        // Set before the signal, so a receiver that closes the window does not cause a refusal as
        // well. For a mandatory update neither happens, and the close counts as a refusal.
        m_VersionSkipped = true;
        emit skipThisVersionUpdate();
    }
    close();
}

void AutoUpdateRequestDialog::showDownloadProgressBar(bool show)
{
    if (m_ShowProgressBar == show)
        return;
    // Stored before the signal, so a binding that reads the property in response gets the new
    // value.
    m_ShowProgressBar = show;
    emit showDownloadProgressChanged(show);
    if (show) {
        LOG_DEBUG << "Showing progress bar";
        setWindowTitle(tr("Updating %1").arg(QCoreApplication::applicationName()));
        updateContentTextTitle();
        updateContentText();
    }
}

void AutoUpdateRequestDialog::setDownloadProgress(int progress)
{
    const float value = static_cast<float>(progress);
    // qFuzzyCompare is relative and does not work against zero. Adding 2 keeps the values from -1
    // upwards clear of it: a stored 0 and a new -1 are compared as 2 and 1 and differ, while a
    // repeated 0 gives 2 and 2 and is dropped.
    if (qFuzzyCompare(value + 2.0f, m_DownloadProgress + 2.0f))
        return;
    m_DownloadProgress = value;
    emit downloadProgressChanged(value);
}

void AutoUpdateRequestDialog::updateContentTextTitle()
{
    // The first match wins, so the order matters: the progress title is reached only for a
    // mandatory update that is not yet downloaded. updateContentText() tests in the same order,
    // which keeps title and text in step.
    if (!m_UpdateAvailable)
        setContentTextTitle(tr("You're up-to-date."));
    else if (isOptional())
        setContentTextTitle(tr("A new update is ready to install."));
    else if (m_IsAlreadyDownloaded)
        setContentTextTitle(tr("A new mandatory update is ready to install."));
    else if (m_ShowProgressBar)
        setContentTextTitle(tr("Downloading..."));
    else
        setContentTextTitle(tr("A new mandatory update is ready to download."));
}

void AutoUpdateRequestDialog::updateContentText()
{
    // An optional update asked for from the menu gets an empty text, without the hint that names
    // the menu item.
    if (!m_UpdateAvailable)
        setContentText(tr("%1 version %2 is the latest version.")
                           .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
    else if (isOptional())
        setContentText(m_TriggeredByMenu ? QString()
                                         : tr("New update is ready to install. You can update now or update later by "
                                              "selecting the menu item \"Check for Updates\". "));
    else if (m_IsAlreadyDownloaded)
        setContentText(tr("You must install the update to continue."));
    else if (m_ShowProgressBar)
        setContentText(QString());
    else
        setContentText(tr("You should download and install the latest version to continue."));
}

void AutoUpdateRequestDialog::updateButtonText()
{
    // An optional update that is not yet downloaded gets an empty button text.
    if (!m_UpdateAvailable)
        setButtonText(tr("OK"));
    else if (isOptional())
        setButtonText(m_IsAlreadyDownloaded ? tr("Update Now") : QString());
    else
        setButtonText(m_IsAlreadyDownloaded ? tr("Update Now") : tr("Download and Install"));
}

bool AutoUpdateRequestDialog::event(QEvent* event)
{
    // A dismissal by the user and reject() on an optional update arrive here with the flag still
    // set; accept(), downloadFailed() and a mandatory reject() have cleared it.
    if (event->type() == QEvent::Close) {
        if (m_RejectOnClose && !m_VersionSkipped)
            emit rejected();
        // Reported once, however often the window is asked to close.
        m_RejectOnClose = false;
        hide();
    } else if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Update Available"));
        updateContentTextTitle();
        updateContentText();
        updateButtonText();
    }
    return Window::event(event);
}

QSize AutoUpdateRequestDialog::minimumWindowSize()
{
    // The same size as minimum and maximum keeps the window from being resized.
    return FixedSize;
}

QSize AutoUpdateRequestDialog::maximumWindowSize()
{
    return FixedSize;
}

void AutoUpdateRequestDialog::setContentTextTitle(const QString& text)
{
    // Unchanged text emits nothing, so the update methods can be called repeatedly without making
    // the scene refresh.
    if (text == m_ContentTextTitle)
        return;
    m_ContentTextTitle = text;
    emit contentTextTitleChanged();
}

void AutoUpdateRequestDialog::setContentText(const QString& text)
{
    if (text == m_ContentText)
        return;
    m_ContentText = text;
    emit contentTextChanged();
}

void AutoUpdateRequestDialog::setButtonText(const QString& text)
{
    if (text == m_ButtonText)
        return;
    m_ButtonText = text;
    emit buttonTextChanged();
}

} // namespace QML
