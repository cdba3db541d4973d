#include "zelcor/client.h"

#include "zelcor/configuration/config.h"
#include "zelcor/login_handler.h"
#include "zelcor/utils/native_event_observer.h"
#include "zelcor_logging.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace Zelcor {

Client::Client(QAction* signOutAction, QAction* quitAction, QObject* parent)
    : QObject(parent)
    , m_SignOutAction(signOutAction)
    , m_QuitAction(quitAction)
{ }

Client::~Client() = default;

bool Client::Initialize(const QString& encryptedCredentialsPath, const QString& credentialsPath,
    Utils::ConferenceRoomHelper* conferenceRoomHelper)
{
    if (isInitialized()) {
        ZELCOR_LOG_WARNING("Client::Initialize") << "Client is already initialized";
        return true;
    }
    if (encryptedCredentialsPath.isEmpty() || credentialsPath.isEmpty()) {
        ZELCOR_LOG_ERROR("Client::Initialize") << "Credential file paths are missing";
        return false;
    }
    for (const QString& path : { encryptedCredentialsPath, credentialsPath }) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder)) {
            ZELCOR_LOG_ERROR("Client::Initialize") << "Cannot create the credentials folder " << folder;
            return false;
        }
    }
    m_EncryptedCredentialsPath = encryptedCredentialsPath;
    m_CredentialsPath = credentialsPath;
    m_ConferenceRoomHelper = conferenceRoomHelper;
    m_NativeEventObserver = new Utils::NativeEventObserver(this);
    m_LoginHandler = new LoginHandler(this);
    ZELCOR_LOG_INFO("Client::Initialize") << "Client initialized";
    return true;
}

Configuration::Config* Client::getConfig() const
{
    return m_Session ? m_Session->config() : nullptr;
}

void Client::createProxyInitializer()
{
    if (m_ProxyInitializerRunning)
        return;
    m_ProxyInitializerRunning = true;
    // The service runs in this process: there is no proxy to find, so the initialiser ends at
    // once, from the event loop as a real detection would.
    QTimer::singleShot(0, this, [this]() {
        m_ProxyInitializerRunning = false;
        ZELCOR_LOG_INFO("Client::createProxyInitializer") << "No network proxy is used";
        emit proxyInitializerFinished();
    });
}

void Client::cbActionSignout()
{
    if (!m_Session) {
        ZELCOR_LOG_INFO("Client::cbActionSignout") << "Not signed in; nothing to sign out";
        return;
    }
    emit startingLogout();
}

void Client::cbActionQuit()
{
    if (m_Session)
        emit startingLogout();
    ZELCOR_LOG_INFO("Client::cbActionQuit") << "Quitting";
    emit quit();
}

void Client::maybeQuit()
{
    // The sign-in window is the only window while signed out: closing it ends the program.
    if (m_Session)
        return;
    ZELCOR_LOG_INFO("Client::maybeQuit") << "Sign-in window closed while signed out; quitting";
    emit quit();
}

void Client::basicLoggingEnabled(bool enable)
{
    ZELCOR_LOG_INFO("Client::basicLoggingEnabled") << enable;
}

void Client::advancedLoggingEnabled(bool enable)
{
    ZELCOR_LOG_INFO("Client::advancedLoggingEnabled") << enable;
}

void Client::clearLogs()
{ }

void Client::updateTriggered()
{
    ZELCOR_LOG_INFO("Client::updateTriggered") << "No update is pending";
}

void Client::updateRejected()
{ }

void Client::updateVersionSkipped()
{ }

void Client::versionUpdateDialogClosed()
{ }

void Client::disclaimerAccepted()
{ }

void Client::disclaimerRejected()
{ }

void Client::sendCredentials(const QString&, const QString&)
{
    ZELCOR_LOG_WARNING("Client::sendCredentials") << "Not signed in; password change not sent";
    emit pwdUpdateNetworkError();
}

void Client::pwdUpdateFailedOrCancelled(bool)
{ }

void Client::pwdUpdateSuccessful()
{ }

} // namespace Zelcor
