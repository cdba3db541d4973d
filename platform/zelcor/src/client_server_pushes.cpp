// What the server sends without being asked (the simulation driver's pushes), turned into the
// client's signals.

#include "zelcor/client.h"

#include "zelcor/login_handler.h"
#include "zelcor/network_proxy/proxy_initializer.h"
#include "zelcor/network_proxy/session_proxy_factory.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/network_interface_monitor.h"
#include "zelcor/version_update_control/version_update_handler.h"
#include "zelcor_logging.h"

#include <QAuthenticator>
#include <QNetworkProxy>

namespace Zelcor {

using Sessions::SessionManagerBase;
using Simulation::Driver;

// Joins the driver's signals to the client's handlers. m_Driver and m_Server are used unchecked,
// so both must be set before the call. It should run once for a driver: Qt keeps repeated
// connections, and a second run would handle every push twice. The connections outlive single
// sessions, so the handlers look at m_Session and m_Updates when a push arrives, not when it is
// connected.
void Client::connectServer()
{
    connect(m_Driver, &Driver::sessionError, this, &Client::onServerSessionError);
    // A dropped session closes with ConnectionError, which closeSession reports once the session
    // is gone.
    connect(m_Driver, &Driver::sessionDropped, this, [this] {
        if (m_Session)
            closeSession(SessionManagerBase::ConnectionError);
        else
            ZELCOR_LOG_INFO << "No session to drop";
    });
    connect(m_Driver, &Driver::subSessionStateChanged, this, &Client::onSubSessionStateChanged);
    connect(m_Driver, &Driver::reconnectionStateChanged, this, [this](bool reconnecting) {
        if (m_Session)
            m_Session->setReconnecting(reconnecting);
    });
    connect(m_Driver, &Driver::forcedSignOut, this, &Client::onForcedSignOut);
    connect(m_Driver, &Driver::proxyChallenge, this, &Client::onProxyChallenge);
    connect(m_Driver, &Driver::updateOffered, this,
        [this](const QString& version, bool mandatory, bool automatic, const QUrl& url) {
            if (m_Updates)
                m_Updates->offer(version, mandatory, automatic, url);
            else
                ZELCOR_LOG_WARNING << "The server offers no updates; offer ignored";
        });
    // The channel list goes to the updates even when nobody is signed in; only the session's own
    // notice needs an open session.
    connect(m_Driver, &Driver::updateChannelsChanged, this, [this](const QStringList& channels, bool allowed) {
        if (m_Updates)
            m_Updates->setAvailableUpdateChannels(channels);
        if (m_Session)
            m_Session->serverChangedUpdates(channels, allowed);
        else
            ZELCOR_LOG_INFO << "Not signed in; the update channels are kept for the next session";
    });
    connect(m_Driver, &Driver::updateProgress, this, [this](qint64 received, qint64 total) {
        if (m_Updates)
            m_Updates->downloadProgress(received, total);
    });
    connect(m_Driver, &Driver::updateDownloadFailed, this, [this](bool mandatory) {
        if (m_Updates)
            m_Updates->downloadFailed(mandatory);
    });
    connect(m_Driver, &Driver::noUpdate, this, [this] {
        if (m_Updates)
            m_Updates->noUpdate();
    });
    connect(m_Driver, &Driver::passwordExpiring, this, &Client::onPasswordExpiring);
    connect(m_Driver, &Driver::disclaimerRequested, this, [this] {
        if (m_Session)
            emit showDisclaimerDialog();
        else
            ZELCOR_LOG_INFO << "Not signed in; no disclosure asked";
    });
    // The receiver is the shared monitor, not the client, so a network change is passed on whether
    // or not a session is open.
    connect(m_Driver, &Driver::networkAvailabilityChanged, Utils::NetworkInterfaceMonitor::instance(),
        &Utils::NetworkInterfaceMonitor::setNetworkAvailable);
    // The sender here is the server's configuration object, not the driver.
    connect(&m_Server->configuration(), &Simulation::ServerConfiguration::configurationChanged, this,
        &Client::onConfigurationChanged);
}

// The driver sends a plain number, so it is checked before it becomes an Error. What follows
// depends on the client's state: a sign-in under way fails, an open session closes, and with
// neither the error is only logged.
void Client::onServerSessionError(int error)
{
    // NoError is refused along with values below it, and DeviceNotRegistered is the highest value
    // let through. An error numbered above it would be ignored here until this bound is moved.
    if (error <= SessionManagerBase::NoError || error > SessionManagerBase::DeviceNotRegistered) {
        ZELCOR_LOG_WARNING << "Unknown session error " << error << " ignored";
        return;
    }
    const auto sessionError = static_cast<SessionManagerBase::Error>(error);
    if (m_SigningIn) {
        // Cancelling moves the attempt number on, so a server answer still queued is dropped.
        // Without it that answer could open a session after the failure had been reported.
        cancelSignIn();
        failSignIn(sessionError);
    } else if (m_Session) {
        closeSession(sessionError);
    } else {
        ZELCOR_LOG_INFO << "Not signed in; session error " << error << " ignored";
    }
}

void Client::onSubSessionStateChanged(int kind, int state)
{
    // m_Session stays set until the close has finished, so m_Closing is tested too. The close puts
    // the sub-sessions to None itself, and a late push must not change them meanwhile.
    if (!m_Session || m_Closing) {
        ZELCOR_LOG_INFO << "No session; sub-session change ignored";
        return;
    }
    // The cast further down checks nothing, so both ends of the range are tested first.
    if (state < Sessions::SubSession::None || state > Sessions::SubSession::Reconnecting) {
        ZELCOR_LOG_WARNING << "Unknown sub-session state " << state;
        return;
    }
    // The kind has no range check of its own: an unknown number matches no case and leaves the
    // pointer null, which ends in the same warning as a sub-session the session lacks.
    Sessions::SubSession* subSession = nullptr;
    switch (static_cast<Simulation::SubSessionKind>(kind)) {
    case Simulation::SubSessionKind::Sip:
        subSession = m_Session->getSipSession();
        break;
    case Simulation::SubSessionKind::Xmpp:
        subSession = m_Session->getXmppSession();
        break;
    case Simulation::SubSessionKind::Qvi:
        subSession = m_Session->getQviSession();
        break;
    }
    if (!subSession) {
        ZELCOR_LOG_WARNING << "The session has no sub-session of kind " << kind;
        return;
    }
    subSession->setState(static_cast<Sessions::SubSession::State>(state));
}

void Client::onForcedSignOut(bool fromServer)
{
    if (!m_Session) {
        ZELCOR_LOG_INFO << "Not signed in; forced sign-out ignored";
        return;
    }
    ZELCOR_LOG_INFO << "The server signed the session out";
    // The mark is set before the signal, so listeners to forceLogout already find the session
    // forced out. The close comes last; if a listener has begun one already, closeSession returns
    // at once because m_Closing is set.
    m_Session->setForcedOut();
    emit m_Session->forceLogout(fromServer);
    closeSession();
}

// A challenge has two roads. Once the proxy initializer has finished, the session's proxy factory
// answers it; before that the login handler's listeners are asked, and what they enter is stored
// in the factory.
void Client::onProxyChallenge(const QString& host, int port, const QString& realm)
{
    NetworkProxy::SessionProxyFactory* factory = m_ProxyInitializer->getSessionProxyFactory();
    if (m_ProxyInitializer->isFinished()) {
        factory->authenticate(host, port, realm);
        return;
    }
    // Before the proxy is known the sign-in asks for the credentials.
    QAuthenticator authenticator;
    authenticator.setOption(QStringLiteral("realm"), realm);
    // The authenticator is a local passed by pointer and read straight after the signal. A
    // listener must therefore fill it before the signal returns; a queued connection would come
    // too late, and the pointer would no longer be valid.
    emit m_LoginHandler->requestProxyCredentials(
        QNetworkProxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(port)), &authenticator);
    factory->setCredentials(authenticator.user(), authenticator.password(), host);
}

void Client::onPasswordExpiring(int days, bool onlyNotify)
{
    if (!m_Session) {
        ZELCOR_LOG_INFO << "Not signed in; expiry notice ignored";
        return;
    }
    using namespace Utils::Credentials;
    // The changed values are put back at each level: the entry into the credentials, then the
    // credentials into the manager. Leaving out either step could lose the new number of days.
    UserCredentials credentials = m_Credentials->getUserCredentials();
    CredentialsData service = credentials.getCredentials(ServiceId);
    // Only the ServiceId entry gets the days, as in openSession, which gives the Sip and Xmpp
    // entries NoExpiry.
    service.setExpiryDaysLeft(days);
    credentials.setCredentials(ServiceId, service);
    m_Credentials->setUserCredentials(credentials);
    // A session may have no such control; the client's own signal below goes out either way.
    if (m_Session->getQviCredentialsControl())
        m_Session->getQviCredentialsControl()->setExpiryNotification(days);
    emit credentialsUpdateNeeded(days, onlyNotify);
}

void Client::onConfigurationChanged(int id)
{
    // A new configuration takes effect at the next sign-in.
    if (!m_Session || m_Closing)
        return;
    // The id is only logged: the signal carries none, so the dialog is asked for in the same way
    // whichever value changed.
    ZELCOR_LOG_INFO << "Configuration " << id << " changed on the server";
    emit showConfigureUpdateDialog();
}

} // namespace Zelcor
