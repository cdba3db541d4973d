/*
 * Holds the core of the program together, from the credential store and proxy lookup to the
 * simulated server and the user's session. Initialize sets up what the sign-in window needs and
 * returns while the service data is still being read on another thread; startServer completes the
 * start and emits serverReady. Sign-out and quit depend on whether a sign-in, a session or a
 * closing session exists, and a quit waits for the session to close. Update requests and password
 * changes are passed to the server side and answered by signals.
 */
#include "zelcor/client.h"

#include "utils/help_pages.h"
#include "zelcor/configuration/config.h"
#include "zelcor/login_handler.h"
#include "zelcor/network_proxy/proxy_initializer.h"
#include "zelcor/network_proxy/session_proxy_factory.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/script_runner.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/conference_room_helper.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/freed_memory.h"
#include "zelcor/utils/native_event_observer.h"
#include "zelcor/version_update_control/version_update_handler.h"
#include "zelcor_logging.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace Zelcor {

Client::Client(QAction* signOutAction, QAction* quitAction, QObject* parent)
    : QObject(parent)
    , m_SignOutAction(signOutAction)
    , m_QuitAction(quitAction)
{ }

Client::~Client()
{
    // The session goes first: its objects refer to the server and the credentials.
    delete m_Session.data();
}

Setting::SettingKey Client::serviceDataFileKey()
{
    return Setting::Keys::ServiceDataFile;
}

// Returns true once the reading of the service data has started, not when the server is there:
// callers wait for serverReady, or for quit if the data proves unusable. A repeated call changes
// nothing and also returns true.
bool Client::Initialize(const QString& encryptedCredentialsPath, const QString& credentialsPath,
    Utils::ConferenceRoomHelper* conferenceRoomHelper)
{
    if (isInitialized()) {
        ZELCOR_LOG_WARNING << "Client is already initialized";
        return true;
    }
    if (encryptedCredentialsPath.isEmpty() || credentialsPath.isEmpty()) {
        ZELCOR_LOG_ERROR << "Credential file paths are missing";
        return false;
    }
    for (const QString& path : { encryptedCredentialsPath, credentialsPath }) {
        const QString folder = QFileInfo(path).absolutePath();
        // mkpath also succeeds for a folder that exists, so only a folder that cannot be made
        // stops the start.
        if (!QDir().mkpath(folder)) {
            ZELCOR_LOG_ERROR << "Cannot create the credentials folder " << folder;
            return false;
        }
    }

    auto* credentials = new Utils::Credentials::CredentialsManager(encryptedCredentialsPath, credentialsPath, this);
    // Loaded before any member is set, so a failure leaves the client as it was and Initialize can
    // be tried again.
    if (!credentials->load()) {
        ZELCOR_LOG_ERROR << "The credential files cannot be written";
        delete credentials;
        return false;
    }

    m_EncryptedCredentialsPath = encryptedCredentialsPath;
    m_CredentialsPath = credentialsPath;
    m_ConferenceRoomHelper = conferenceRoomHelper;
    m_Credentials = credentials;
    // The room's password is read from the credential store.
    if (m_ConferenceRoomHelper)
        m_ConferenceRoomHelper->setCredentialsManager(credentials);
    m_NativeEventObserver = new Utils::NativeEventObserver(this);
    new Utils::HelpPages(this);
    m_ProxyInitializer = new NetworkProxy::ProxyInitializer(this);
    m_ProxyInitializer->getSessionProxyFactory()->setCredentialsStore(credentials);
    connect(m_ProxyInitializer, &NetworkProxy::ProxyInitializer::finished, this, [this] {
        // Only the detecting state is moved on. If the user has signed in or out meanwhile, the
        // late end of the lookup must not overwrite that state.
        if (m_LoginHandler->getLoginState() == LoginHandler::DetectingProxy)
            m_LoginHandler->setLoginState(LoginHandler::Initializing);
        emit proxyInitializerFinished();
    });
    m_LoginHandler = new LoginHandler(this, this);
    connect(m_LoginHandler, &LoginHandler::loginStateChanged, this, &Client::sessionStateChange);

    // A large data file takes a good part of a second to read: the first window is built meanwhile.
    const Setting::Settings settings(Setting::SettingKey::Application);
    // The path is set before the worker starts, since load runs on another thread and takes no
    // argument.
    Simulation::DataLoader::setDataFilePath(settings.value(serviceDataFileKey()).toString().trimmed());
    auto* reading = new QFutureWatcher<Simulation::ServiceData>(this);
    // Connected before setFuture so that a very quick read cannot finish unnoticed. With this
    // object as context, startServer runs on its thread and not on the worker.
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading] {
        // The watcher is still emitting its signal here, so it is deleted later; its result is
        // read on the next line.
        reading->deleteLater();
        startServer(reading->result());
    });
    reading->setFuture(QtConcurrent::run([] {
        Simulation::ServiceData data = Simulation::DataLoader::load();
        // The parse of a large data file is freed by now.
        Utils::returnFreedMemory();
        return data;
    }));
    return true;
}

// Completes the start once the data is read. The server comes first because the driver and the
// update handler are built on it, and serverReady is emitted only when all of them are in place.
void Client::startServer(const Simulation::ServiceData& data)
{
    if (data.accounts.isEmpty()) {
        ZELCOR_LOG_ERROR << "No usable service data; quitting";
        emit quit();
        return;
    }
    m_Server = new Simulation::Server(data, QFileInfo(m_CredentialsPath).absolutePath(), this);
    provisionExampleRoom(data);
    m_Driver = new Simulation::Driver(m_Server, this);
    // Without this feature m_Updates stays null, which is why each update slot below tests it.
    if (m_Server->offers(Simulation::Feature::VersionUpdate)) {
        m_Updates = new VersionUpdateControl::VersionUpdateHandler(this);
        m_Updates->setServer(m_Server);
        using Handler = VersionUpdateControl::VersionUpdateHandler;
        connect(m_Updates, &Handler::newVersionFound, this, &Client::newVersionFound);
        connect(m_Updates, &Handler::noNewUpdate, this, &Client::noNewUpdate);
        connect(m_Updates, &Handler::downloadInProgress, this, &Client::downloadInProgress);
        connect(m_Updates, &Handler::updateDownloadError, this, &Client::updateDownloadError);
        connect(m_Updates, &Handler::updateDownloadStarted, this, &Client::updateDownloadStarted);
        connect(m_Updates, &Handler::errorInStartingUpdater, this, &Client::errorInStartingUpdater);
    }
    connectServer();
    Simulation::ScriptRunner::startFromEnvironment(m_Driver, this);
    ZELCOR_LOG_INFO << "Client initialized with the service data of " << data.source;
    // The login handler learns of the server before the listeners of serverReady do, so its state
    // is up to date when they react.
    m_LoginHandler->serverArrived();
    emit serverReady();
    if (!m_PendingMeetingUrl.isEmpty()) {
        // A meeting link that came before the server was ready is signed in with now. It is copied
        // and cleared first, so the member no longer holds it while signin runs.
        const QUrl pending = m_PendingMeetingUrl;
        m_PendingMeetingUrl.clear();
        signin(pending);
    }
}

void Client::provisionExampleRoom(const Simulation::ServiceData& data)
{
    // The simulated installation set up its example room: its password is known in memory only.
    if (!m_ConferenceRoomHelper || !m_ConferenceRoomHelper->isExampleRoom())
        return;
    const QString user = m_ConferenceRoomHelper->getValue(Utils::ConferenceRoomHelper::Username).toString();
    // The account is matched by user name and the first match wins. Without a match the room keeps
    // no provisioned password and only a warning is logged.
    for (const Simulation::Account& account : data.accounts) {
        if (account.userName == user) {
            m_ConferenceRoomHelper->provisionExamplePassword(account.password);
            return;
        }
    }
    ZELCOR_LOG_WARNING << "The service data has no example room account " << user;
}

Configuration::Config* Client::getConfig() const
{
    return m_Session ? m_Session->config() : nullptr;
}

Utils::Credentials::UserCredentials Client::getUserCredentials() const
{
    return m_Credentials ? m_Credentials->getUserCredentials() : Utils::Credentials::UserCredentials();
}

// Starts the proxy lookup once: calls while it runs or after it has finished do nothing.
// Initialize must have succeeded before, as it creates the initializer, the login handler and the
// credentials used here.
void Client::createProxyInitializer()
{
    if (!m_ProxyInitializer) {
        ZELCOR_LOG_ERROR << "Client is not initialized";
        return;
    }
    if (m_ProxyInitializer->isRunning() || m_ProxyInitializer->isFinished())
        return;
    // Set before start, because the finished handler looks for DetectingProxy to return to
    // Initializing. A login that is already past Initializing keeps its state.
    if (m_LoginHandler->getLoginState() == LoginHandler::Initializing)
        m_LoginHandler->setLoginState(LoginHandler::DetectingProxy);
    // The proxy is looked up for the address the user signs in to, known here before the
    // server's data is read (the sign-in window must not wait for a large data file).
    m_ProxyInitializer->start(QUrl(m_Credentials->serverAddress()));
}

NetworkProxy::ProxyInitializer* Client::getProxyInitializer() const
{
    return m_ProxyInitializer;
}

// Ends whatever is under way: a running sign-in is cancelled, a session is closed, and with
// neither there is nothing to end.
void Client::cbActionSignout()
{
    if (m_SigningIn) {
        ZELCOR_LOG_INFO << "Sign-in abandoned";
        cancelSignIn();
        m_LoginHandler->setLoginState(LoginHandler::SignedOut);
        return;
    }
    if (!m_Session) {
        ZELCOR_LOG_INFO << "Not signed in; nothing to sign out";
        // With no session to close, nothing else here would end the SigningOut state, so it is
        // moved on directly.
        if (m_LoginHandler && m_LoginHandler->getLoginState() == LoginHandler::SigningOut)
            m_LoginHandler->setLoginState(LoginHandler::SignedOut);
        return;
    }
    closeSession();
}

void Client::cbActionQuit()
{
    if (m_SigningIn)
        cancelSignIn();
    if (m_Session) {
        // The session is signed out first; quit follows its close.
        m_QuitAfterClose = true;
        closeSession();
        return;
    }
    // The session is gone from m_Session but its close is still running: the quit is only noted,
    // and no second close is started.
    if (m_Closing) {
        m_QuitAfterClose = true;
        return;
    }
    ZELCOR_LOG_INFO << "Quitting";
    emit quit();
}

void Client::maybeQuit()
{
    // The sign-in window is the only window while signed out: closing it ends the program.
    if (m_Session || m_Closing)
        return;
    if (m_SigningIn)
        cancelSignIn();
    ZELCOR_LOG_INFO << "Sign-in window closed while signed out; quitting";
    emit quit();
}

void Client::basicLoggingEnabled(bool enable)
{
    ZELCOR_LOG_INFO << enable;
}

void Client::advancedLoggingEnabled(bool enable)
{
    ZELCOR_LOG_INFO << enable;
}

void Client::clearLogs()
{
    // The core library writes into the program's log, which the program has just cleared.
    ZELCOR_LOG_INFO << "Log files cleared";
}

void Client::updateTriggered()
{
    if (m_Updates)
        m_Updates->trigger();
    else
        ZELCOR_LOG_WARNING << "The server offers no updates";
}

void Client::updateRejected()
{
    if (m_Updates)
        m_Updates->reject();
}

void Client::updateVersionSkipped()
{
    if (m_Updates)
        m_Updates->skipVersion();
}

void Client::versionUpdateDialogClosed()
{
    if (m_Updates)
        m_Updates->dialogClosed();
}

void Client::disclaimerAccepted()
{
    ZELCOR_LOG_INFO << "Emergency-call disclosure accepted";
}

void Client::disclaimerRejected()
{
    ZELCOR_LOG_INFO << "Emergency-call disclosure refused";
}

// Asks the server to change the password and reports by signal: pwdUpdateNetworkError when nobody
// is signed in, otherwise passwordChangeResult with the outcome. The stored credentials are
// touched only after the server has accepted.
void Client::sendCredentials(const QString& oldPassword, const QString& newPassword)
{
    if (!m_Session) {
        ZELCOR_LOG_WARNING << "Not signed in; password change not sent";
        Simulation::Clock::later(this, [this] { emit pwdUpdateNetworkError(); });
        return;
    }
    // The name is copied into the lambda, so the change applies to the user who asked for it.
    const QString user = m_Session->userName();
    Simulation::Clock::later(m_Session, [this, user, oldPassword, newPassword] {
        const Simulation::ChangeResult result = m_Server->accounts().changePassword(user, oldPassword, newPassword);
        if (!result.accepted) {
            ZELCOR_LOG_WARNING << "Password change refused (" << result.code << ")";
            emit passwordChangeResult(false, Qvi::QviErrorInfo(result.code, result.text));
            return;
        }
        ZELCOR_LOG_INFO << "Password changed";
        Utils::Credentials::UserCredentials credentials = m_Credentials->getUserCredentials();
        // All stored credential types receive the new password, not just one; with two types
        // stored, both are rewritten. The old expiry no longer applies and is reset. The changes
        // are made on a local copy, which is saved after the loop.
        for (int type : credentials.types()) {
            Utils::Credentials::CredentialsData data = credentials.getCredentials(type);
            data.setPassword(newPassword);
            data.setExpiryDaysLeft(Utils::Credentials::CredentialsData::NoExpiry);
            credentials.setCredentials(type, data);
        }
        m_Credentials->setUserCredentials(credentials);
        // Only a password that was already remembered is replaced: a password change must not
        // begin remembering one the user chose not to keep.
        if (m_Credentials->hasRememberedPassword(user))
            m_Credentials->rememberPassword(user, newPassword);
        // The session and its credentials control are tested again, as either may be null by the
        // time the answer is handled.
        if (m_Session && m_Session->getQviCredentialsControl())
            m_Session->getQviCredentialsControl()->removeExpiryNotification();
        emit passwordChangeResult(true, Qvi::QviErrorInfo());
    });
}

void Client::pwdUpdateFailedOrCancelled(bool storeTimeStamp)
{
    ZELCOR_LOG_INFO << "Password not changed";
    // The time is stored only on request and while signed in, since the control that keeps it
    // belongs to the session.
    if (storeTimeStamp && m_Session && m_Session->getQviCredentialsControl())
        m_Session->getQviCredentialsControl()->storeNotificationCancelledTimeStamp();
}

void Client::pwdUpdateSuccessful()
{
    ZELCOR_LOG_INFO << "Password change confirmed";
}

} // namespace Zelcor
