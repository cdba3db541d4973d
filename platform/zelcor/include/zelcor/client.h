#pragma once
// The one client object of the core library. It owns the sign-in state machine and, once signed
// in, the session; the application drives it through its slots and follows it by its signals.
//
// The server is simulated in this process (see zelcor/simulation): requests return at once and
// the server's answers arrive later through the simulation clock. Which data file the server is
// loaded from is the application setting serviceDataFileKey() (a path; empty for the built-in
// data) unless the environment variable ZELCOR_SERVICE_DATA names one.

#include "zelcor/qvi/qvi_error_info.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/setting_key.h"
#include "zelcor/utils/credentials/user_credentials.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QAction;

namespace Zelcor {

class LoginHandler;
namespace Configuration {
class Config;
}
namespace NetworkProxy {
class ProxyInitializer;
}
namespace Simulation {
class Driver;
class Server;
struct ServiceData;
} // namespace Simulation
namespace Utils {
class ConferenceRoomHelper;
class NativeEventObserver;
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils
namespace VersionUpdateControl {
class VersionUpdateHandler;
}

class Client : public QObject
{
    Q_OBJECT
public:
    Client(QAction* signOutAction, QAction* quitAction, QObject* parent = nullptr);
    ~Client() override;

    // The application setting naming the simulated service's data file.
    static Setting::SettingKey serviceDataFileKey();

    // Loads the credential files (made owner-only) and starts reading the server's data on a
    // worker thread; false when the client cannot work (credential files that cannot be written).
    // The server answers once serverReady came; a sign-in window may show before.
    bool Initialize(const QString& encryptedCredentialsPath, const QString& credentialsPath,
        Utils::ConferenceRoomHelper* conferenceRoomHelper);
    bool isInitialized() const { return m_LoginHandler != nullptr; }
    bool isServerReady() const { return m_Server != nullptr; }

    // The open session, null outside one.
    Sessions::SessionManagerBase* currentSession() const { return m_Session.data(); }
    LoginHandler* getLoginHandler() const { return m_LoginHandler; }
    // The server configuration of the open session; null outside one.
    Configuration::Config* getConfig() const;
    Utils::Credentials::CredentialsManager* getCredentialsManager() const { return m_Credentials; }
    // The signed-in user's credentials (empty outside a session).
    Utils::Credentials::UserCredentials getUserCredentials() const;
    Utils::NativeEventObserver* getNativeEventObserver() const { return m_NativeEventObserver; }
    // ---- meeting guests (run mode 4; client_live_meeting.cpp)
    // Joins the meeting of a link as a guest: a LiveMeetingSessionManager becomes the current
    // session at once, sessionOpened follows when the guest is in. A link the installation does
    // not allow (isAllowedMeetingUrl) is refused with meetingLinkRefused and nothing is contacted;
    // false then, and while a session is open. Before the server is ready the link waits for it.
    bool signin(const QUrl& url);
    // A meeting scheme and one of the meeting service's hosts; false before the server is ready.
    bool isAllowedMeetingUrl(const QUrl& url) const;

    // Finds the network proxy (without waiting for the server's data); its end arrives as
    // proxyInitializerFinished.
    void createProxyInitializer();
    // The proxy initialiser (made by Initialize, started by createProxyInitializer).
    NetworkProxy::ProxyInitializer* getProxyInitializer() const;

    QString encryptedCredentialsPath() const { return m_EncryptedCredentialsPath; }
    QString credentialsPath() const { return m_CredentialsPath; }

public slots:
    // Signs the open session out (or abandons a sign-in in progress).
    void cbActionSignout();
    // Signs out when signed in, then quits.
    void cbActionQuit();
    // The sign-in window was closed: quits unless a session is open.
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
    // Changes the user's password on the server; the answer is passwordChangeResult, or
    // pwdUpdateNetworkError outside a session.
    void sendCredentials(const QString& oldPassword, const QString& newPassword);
    void pwdUpdateFailedOrCancelled(bool storeTimeStamp);
    void pwdUpdateSuccessful();

signals:
    // The server's data is read: the server answers from now on.
    void serverReady();
    void sessionOpened(Zelcor::Sessions::SessionManagerBase& session);
    // Every change of the login state.
    void sessionStateChange();
    void startingLogout();
    void sessionClosed(Zelcor::Sessions::SessionManagerBase& session);
    // The open session's roster (contacts and groups over the chat sub-session) has arrived.
    void xmppRosterReceivedChanged();
    // A failed sign-in (session null) or the error that ended a session (after sessionClosed,
    // session null as well).
    void sessionError(Zelcor::Sessions::SessionManagerBase* session, Zelcor::Sessions::SessionManagerBase::State state,
        Zelcor::Sessions::SessionManagerBase::Error error);
    void quit();
    void closeApplication();
    void proxyInitializerFinished();
    void newVersionFound(
        bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url);
    void noNewUpdate();
    void downloadInProgress(qint64 received, qint64 total);
    void updateDownloadError(bool mandatory);
    void updateDownloadStarted();
    void errorInStartingUpdater();
    void showDisclaimerDialog();
    void credentialsUpdateNeeded(int days, bool onlyNotify);
    void passwordChangeResult(bool succeeded, const Zelcor::Qvi::QviErrorInfo& error);
    void pwdUpdateNetworkError();
    void showConfigureUpdateDialog();
    // A meeting link was refused before anything was contacted.
    void meetingLinkRefused(const QUrl& url);

private:
    friend class LoginHandler;

    // Builds the server over the data read by Initialize.
    void startServer(const Simulation::ServiceData& data);
    void provisionExampleRoom(const Simulation::ServiceData& data);

    // ---- the sign-in road (client_session_road.cpp)
    Simulation::Server* server() const { return m_Server; }
    void signIn(const QString& userName, const QString& password);
    void cancelSignIn();
    bool isSigningIn() const { return m_SigningIn; }
    void failSignIn(Sessions::SessionManagerBase::Error error);
    void openSession(const QString& userName, const QString& password, int passwordExpiryDays);
    // Closes the open session; `error` (when not NoError) is reported once it is closed.
    void closeSession(Sessions::SessionManagerBase::Error error = Sessions::SessionManagerBase::NoError);

    // ---- the server's pushes (client_server_pushes.cpp)
    void connectServer();
    void onServerSessionError(int error);
    void onSubSessionStateChanged(int kind, int state);
    void onForcedSignOut(bool fromServer);
    void onProxyChallenge(const QString& host, int port, const QString& realm);
    void onPasswordExpiring(int days, bool onlyNotify);
    void onConfigurationChanged(int id);

    QPointer<QAction> m_SignOutAction;
    QPointer<QAction> m_QuitAction;
    QPointer<Sessions::SessionManagerBase> m_Session;
    LoginHandler* m_LoginHandler = nullptr;
    Utils::NativeEventObserver* m_NativeEventObserver = nullptr;
    Utils::ConferenceRoomHelper* m_ConferenceRoomHelper = nullptr;
    Utils::Credentials::CredentialsManager* m_Credentials = nullptr;
    NetworkProxy::ProxyInitializer* m_ProxyInitializer = nullptr;
    VersionUpdateControl::VersionUpdateHandler* m_Updates = nullptr;
    Simulation::Server* m_Server = nullptr;
    Simulation::Driver* m_Driver = nullptr;
    QString m_EncryptedCredentialsPath;
    QString m_CredentialsPath;
    int m_SignInAttempt = 0;
    bool m_SigningIn = false;
    bool m_Closing = false;
    bool m_QuitAfterClose = false;
    // A meeting link that came before the server was ready.
    QUrl m_PendingMeetingUrl;
};

} // namespace Zelcor
