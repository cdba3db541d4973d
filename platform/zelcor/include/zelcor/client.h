#pragma once
// The one client object of the core library. It owns the sign-in state machine and, once signed
// in, the session; the application drives it through its slots and follows it by its signals.

#include "zelcor/sessions/session_manager_base.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QAction;

namespace Zelcor {

class LoginHandler;
namespace Configuration {
class Config;
}
namespace Utils {
class ConferenceRoomHelper;
class NativeEventObserver;
} // namespace Utils

class Client : public QObject
{
    Q_OBJECT
public:
    Client(QAction* signOutAction, QAction* quitAction, QObject* parent = nullptr);
    ~Client() override;

    // Prepares the client with its credential files; false when it cannot work.
    bool Initialize(const QString& encryptedCredentialsPath, const QString& credentialsPath,
        Utils::ConferenceRoomHelper* conferenceRoomHelper);
    bool isInitialized() const { return m_LoginHandler != nullptr; }

    // The open session, null outside one.
    Sessions::SessionManagerBase* currentSession() const { return m_Session.data(); }
    LoginHandler* getLoginHandler() const { return m_LoginHandler; }
    // The server configuration; null until a server sent one.
    Configuration::Config* getConfig() const;
    Utils::NativeEventObserver* getNativeEventObserver() const { return m_NativeEventObserver; }
    // Finds the network proxy; its end arrives as proxyInitializerFinished.
    void createProxyInitializer();

    QString encryptedCredentialsPath() const { return m_EncryptedCredentialsPath; }
    QString credentialsPath() const { return m_CredentialsPath; }

public slots:
    void cbActionSignout();
    void cbActionQuit();
    // The sign-in window was closed.
    void maybeQuit();
    void basicLoggingEnabled(bool enable);
    void advancedLoggingEnabled(bool enable);
    void clearLogs();
    void updateTriggered();
    void updateRejected();
    void updateVersionSkipped();
    void versionUpdateDialogClosed();
    void disclaimerAccepted();
    void disclaimerRejected();
    void sendCredentials(const QString& oldPassword, const QString& newPassword);
    void pwdUpdateFailedOrCancelled(bool failed);
    void pwdUpdateSuccessful();

signals:
    void sessionOpened(Zelcor::Sessions::SessionManagerBase& session);
    void sessionStateChange();
    void startingLogout();
    void sessionClosed(Zelcor::Sessions::SessionManagerBase& session);
    void sessionError(Zelcor::Sessions::SessionManagerBase* session, Zelcor::Sessions::SessionManagerBase::State state,
        Zelcor::Sessions::SessionManagerBase::Error error);
    void quit();
    void closeApplication();
    void proxyInitializerFinished();
    void newVersionFound(
        bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url);
    void noNewUpdate();
    void downloadInProgress(qint64 received, qint64 total);
    void updateDownloadError(bool retry);
    void updateDownloadStarted();
    void errorInStartingUpdater();
    void showDisclaimerDialog();
    void credentialsUpdateNeeded(int days, bool onlyNotify);
    void pwdUpdateNetworkError();
    void showConfigureUpdateDialog();

private:
    QPointer<QAction> m_SignOutAction;
    QPointer<QAction> m_QuitAction;
    QPointer<Sessions::SessionManagerBase> m_Session;
    LoginHandler* m_LoginHandler = nullptr;
    Utils::NativeEventObserver* m_NativeEventObserver = nullptr;
    Utils::ConferenceRoomHelper* m_ConferenceRoomHelper = nullptr;
    QString m_EncryptedCredentialsPath;
    QString m_CredentialsPath;
    bool m_ProxyInitializerRunning = false;
};

} // namespace Zelcor
