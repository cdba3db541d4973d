#pragma once
// The version-update prompts: follows the core client's update events, shows the automatic-update
// window or the manual-update boxes and the follow-up boxes, and turns the user's answers into
// signals that the application forwards to the core client.

#include <QObject>
#include <QPointer>
#include <QUrl>

namespace Dialogs {
class MessageWindow;
}
namespace QML {
class AutoUpdateRequestDialog;
}

namespace Utils {

class ManualUpdateRequestDialogHelper;

class VersionUpdateUIHelper : public QObject
{
    Q_OBJECT
public:
    explicit VersionUpdateUIHelper(QObject* parent = nullptr);
    ~VersionUpdateUIHelper() override;

    // A new version was offered: shows its prompt when the user may install it. False when the
    // user may not install a mandatory update (the box saying so has been shown and closed): the
    // application must quit then.
    bool offerNewVersion(bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu,
        const QUrl& url, bool alwaysOnTop);
    // Whether this user may replace the installed program.
    static bool userMayInstall();

    void initialize(
        bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url);
    void reinitializeUpdateDialog(
        bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url);
    void raiseUpdateRequestDialog();
    // Closes and deletes every update prompt.
    void uninitialize();
    bool isUpdateDialogPresent() const;
    void closeAutomaticUpdateDialog();

    QML::AutoUpdateRequestDialog* autoUpdateRequestDialog() const;
    QML::AutoUpdateRequestDialog* noUpdateDialog() const;
    ManualUpdateRequestDialogHelper* manualUpdateRequestDialog() const;
    Dialogs::MessageWindow* updateFailedDialog() const;
    Dialogs::MessageWindow* downloadInProgressDialog() const;
    Dialogs::MessageWindow* updaterErrorDialog() const;

signals:
    void closeApplication();
    void automaticUpdateAccepted();
    void mandatoryUpdateAccepted();
    void versionUpdateSkipped();
    void updateRejected();
    void versionUpdateDialogClosed();

public slots:
    void onDownloadInProgress(qlonglong received, qlonglong total);
    void onUpdateDownloadError(bool mandatory);
    void onNoNewUpdate();
    void onUpdateDownloadStarted();
    void onErrorInStartingUpdater();
    void onVersionUpdateAccepted();
    void onMandatoryUpdateAccepted();
    void onMandatoryUpdateRejected();

private:
    void initializeForAutomaticUpdate(bool isAlreadyDownloaded, bool triggeredByMenu);
    void initializeForManualUpdate(const QUrl& url);
    void disconnectAutomaticUpdateDialog(bool keepRejected);
    static Dialogs::MessageWindow* showFollowUpBox(const QString& title, const QString& text);
    static void raiseBox(Dialogs::MessageWindow* box);

    bool m_Mandatory = false;
    bool m_Automatic = false;
    QPointer<QML::AutoUpdateRequestDialog> m_AutoUpdateRequestDialog;
    QPointer<QML::AutoUpdateRequestDialog> m_NoUpdateDialog;
    QPointer<ManualUpdateRequestDialogHelper> m_ManualUpdateRequestDialog;
    QPointer<Dialogs::MessageWindow> m_UpdateFailedDialog;
    QPointer<Dialogs::MessageWindow> m_DownloadInProgressDialog;
    QPointer<Dialogs::MessageWindow> m_UpdaterErrorDialog;
};

} // namespace Utils
