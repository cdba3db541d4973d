#include "zelcor/sessions/xmpp_session.h"

#include "zelcor/configuration/config_ids.h"
#include "zelcor/services/xmpp/chat_roster.h"
#include "zelcor/services/xmpp/xmpp_contact_data_service.h"
#include "zelcor/services/xmpp/xmpp_debug_console_stream.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/xmpp_host.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

#include "services/xmpp/server_discovery.h"
#include "services/xmpp/stream_guard.h"
#include "sessions/outside_server_sign_in.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppOutgoingClient.h>
#include <QXmppRosterManager.h>
#include <QXmppUtils.h>
#include <QXmppVersionManager.h>

namespace Zelcor {
namespace Sessions {

namespace {
const QString Resource = QStringLiteral("velmora");
// Waits before signing in again after a drop: doubled each failed attempt, up to a minute.
const int FirstReconnectDelayMs = 1000;
const int LongestReconnectDelayMs = 60 * 1000;
// Even with the clock scaled to nothing, the server is given this long to let the old stream go:
// a stream under the same address that signs in before the old one's end is seen can lose its
// place in the server's routing.
const int ShortestReconnectDelayMs = 200;
const int KeepAliveIntervalSeconds = 20;
const int KeepAliveTimeoutSeconds = 10;
} // namespace

XmppSession::XmppSession(
    int id, bool enabled, const QString& host, Simulation::Server* server, const QString& account, QObject* parent)
    : SubSession(XMPP, id, enabled, host, parent)
    , m_Server(server)
    , m_Account(account)
    , m_Client(new QXmppClient(this))
    , m_ContactDataService(new Services::Xmpp::XmppContactDataService(m_Client, this))
    , m_Roster(new Services::Xmpp::ChatRoster)
    , m_Offer(new Services::Xmpp::ServerOffer)
{
    if (server && server->xmppServerSetup().isSet()) {
        const QString address = server->accounts().account(account).xmppAddress;
        if (!address.isEmpty()) {
            m_OutsideSignIn.reset(new OutsideServerSignIn(server->xmppServerSetup()));
            m_OutsideJid = QXmppUtils::jidToBareJid(address);
            m_Discovery = new Services::Xmpp::ServerDiscovery(m_Client, this);
        }
    }
    // The client's own roster keeps every peer's entry and presences, a kilobyte or more each with
    // thousands of peers; ours keeps the addresses and names only. Removing it deletes it.
    m_Client->removeExtension(m_Client->findExtension<QXmppRosterManager>());
    m_Client->addExtension(m_Roster);
    // A peer asking for the software version learns the program's, not the machine's system.
    if (auto* version = m_Client->findExtension<QXmppVersionManager>())
        version->setClientOs(QString());
    new Services::Xmpp::XmppDebugConsoleStream(m_Client);
    // What peers send is bounded before it becomes a document; the server's own stanzas (a roster
    // of every directory user among them) may be larger.
    Services::Xmpp::StreamGuard::install(
        m_Client->findChild<QXmppOutgoingClient*>(), {}, [this](const QString& from) { return isServerOwn(from); });
    connect(
        m_Client, &QXmppClient::stateChanged, this, [this](QXmppClient::State state) { onClientStateChanged(state); });
    connect(m_Client, &QXmppClient::error, this, [this](QXmppClient::Error error) { onClientError(int(error)); });
}

XmppSession::~XmppSession()
{
    // No state signals from a client that goes with this object.
    m_Client->disconnect(this);
    m_Client->disconnectFromServer();
    if (Simulation::XmppHost* host = Simulation::XmppHost::of(m_Server); host && !isOutsideServer())
        host->revokeSecret(m_Account, m_Secret);
}

QString XmppSession::plainLinkHost() const
{
    return m_OutsideSignIn && m_OutsideSignIn->allowsPlainLinks() && m_Server ? m_Server->xmppServerSetup().host
                                                                              : QString();
}

Services::Xmpp::XmppContactDataService* XmppSession::getXmppContactDataService() const
{
    return getState() == Connected ? m_ContactDataService : nullptr;
}

QString XmppSession::getOwnJid() const
{
    if (isOutsideServer())
        return m_OutsideJid;
    Simulation::XmppHost* host = Simulation::XmppHost::of(m_Server);
    return host ? host->accountJid(m_Account) : QString();
}

bool XmppSession::isServerOwn(const QString& from) const
{
    if (from.isEmpty())
        return true;
    Simulation::XmppHost* host = Simulation::XmppHost::of(m_Server);
    const QString own = getOwnJid();
    const QString domain = isOutsideServer() ? QXmppUtils::jidToDomain(own) : host ? host->domain() : QString();
    return (!domain.isEmpty() && from.compare(domain, Qt::CaseInsensitive) == 0)
        || (!own.isEmpty() && Utils::bareJid(from) == Utils::bareJid(own));
}

QString XmppSession::getMucServer() const
{
    if (isOutsideServer())
        return m_Offer->mucService;
    const QString jid = getOwnJid();
    return jid.isEmpty() ? QString() : QStringLiteral("conference.") + QXmppUtils::jidToDomain(jid);
}

void XmppSession::start()
{
    if (!isEnabled()) {
        ZELCOR_LOG_INFO << "XMPP sub-session is disabled; not started";
        return;
    }
    if (isOutsideServer()) {
        m_Stopping = false;
        m_ReconnectAttempts = 0;
        ++m_ReconnectGeneration;
        setStarted(true);
        setState(Initialized);
        setState(Connecting);
        if (!connectOutside())
            setState(None);
        return;
    }
    Simulation::XmppHost* host = Simulation::XmppHost::of(m_Server);
    const QString jid = getOwnJid();
    if (!host || jid.isEmpty() || !host->listen()) {
        ZELCOR_LOG_WARNING << "No XMPP server to sign in to";
        return;
    }
    m_Stopping = false;
    m_ReconnectAttempts = 0;
    ++m_ReconnectGeneration;
    setStarted(true);
    setState(Initialized);
    setState(Connecting);
    connectClient(host);
}

void XmppSession::connectClient(Simulation::XmppHost* host)
{
    const QString jid = getOwnJid();
    QXmppConfiguration configuration;
    configuration.setHost(QHostAddress(QHostAddress::LocalHost).toString());
    configuration.setPort(host->port());
    configuration.setDomain(host->domain());
    configuration.setUser(QXmppUtils::jidToUser(jid));
    configuration.setResource(Resource);
    // A secret for this session only, handed over in this process; never the account's password.
    m_Secret = host->issueSecret(m_Account);
    configuration.setPassword(m_Secret);
    // Loopback only, so the stream is not encrypted.
    configuration.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
    configuration.setAutoReconnectionEnabled(false);
    // A stream that broke without closing (the server wrote something unreadable) goes silent:
    // the pings find it within half a minute, and the drop signs in again.
    configuration.setKeepAliveInterval(KeepAliveIntervalSeconds);
    configuration.setKeepAliveTimeout(KeepAliveTimeoutSeconds);
    configuration.setAutoAcceptSubscriptions(false);
    m_Client->connectToServer(configuration);
}

bool XmppSession::connectOutside()
{
    const QString password = m_PasswordSource ? m_PasswordSource() : QString();
    if (password.isEmpty()) {
        ZELCOR_LOG_WARNING << "No password to sign in to the chat server with";
        return false;
    }
    QXmppConfiguration configuration = m_OutsideSignIn->configuration(m_OutsideJid, Resource, password);
    configuration.setAutoReconnectionEnabled(false);
    configuration.setKeepAliveInterval(KeepAliveIntervalSeconds);
    configuration.setKeepAliveTimeout(KeepAliveTimeoutSeconds);
    configuration.setAutoAcceptSubscriptions(false);
    // The certificate names the account's domain, whatever host name or address reaches it.
    if (auto* socket = m_Client->findChild<QSslSocket*>())
        socket->setPeerVerifyName(configuration.domain());
    m_Client->connectToServer(configuration);
    return true;
}

void XmppSession::discoverOutsideServer()
{
    m_Discovery->discover(
        QXmppUtils::jidToDomain(m_OutsideJid), m_OutsideJid, [this](const Services::Xmpp::ServerOffer& offer) {
            *m_Offer = offer;
            ZELCOR_LOG_INFO << "Chat server offers rooms at '" << offer.mucService << "', upload at '"
                            << offer.uploadService << "', carbons " << offer.offersCarbons() << ", archive "
                            << offer.offersArchive();
            emit serverOfferFound();
            const QString server = getMucServer();
            if (!server.isEmpty() && server != m_MucServer) {
                m_MucServer = server;
                emit mucServerChanged(server);
            }
        });
}

void XmppSession::stop()
{
    setStarted(false);
    ++m_ReconnectGeneration;
    if (getState() == None || getState() == Disconnecting)
        return;
    m_Stopping = true;
    setState(Disconnecting);
    if (Simulation::XmppHost* host = Simulation::XmppHost::of(m_Server); host && !isOutsideServer())
        host->revokeSecret(m_Account, m_Secret);
    if (m_Client->state() == QXmppClient::DisconnectedState) {
        m_Roster->forget();
        Simulation::Clock::later(this, [this] {
            if (getState() == Disconnecting)
                setState(None);
        });
        return;
    }
    m_Client->disconnectFromServer();
}

void XmppSession::onClientStateChanged(int state)
{
    switch (static_cast<QXmppClient::State>(state)) {
    case QXmppClient::ConnectingState:
        if (!m_Stopping)
            setState(Connecting);
        break;
    case QXmppClient::ConnectedState:
        // The client can report the connected state more than once for one sign-in.
        if (!m_Stopping && getState() != Connected) {
            m_ReconnectAttempts = 0;
            setState(Connected);
            announceServerFeatures();
        }
        break;
    case QXmppClient::DisconnectedState:
        // The client reports one drop more than once (socket, stream, its own state): one
        // drop is one sign-in again.
        if (!m_Stopping && isStarted() && getState() == Reconnecting)
            break;
        if (!m_Stopping && isStarted()) {
            ZELCOR_LOG_WARNING << "The XMPP server let the client go";
            scheduleReconnect();
            break;
        }
        m_Stopping = false;
        m_Roster->forget();
        setState(None);
        break;
    }
}

void XmppSession::onClientError(int error)
{
    // A broken stream, a keep-alive that timed out, a refused sign-in: the client disconnects
    // next, and the drop is answered by signing in again.
    ZELCOR_LOG_WARNING << "XMPP stream error " << error << " in state " << enumToString(getState());
}

void XmppSession::scheduleReconnect()
{
    // The user is still signed in: chat comes back by itself, as soon as the server takes it.
    setState(Reconnecting);
    const int delay = qMax(ShortestReconnectDelayMs,
        Simulation::Clock::scaled(
            qMin(LongestReconnectDelayMs, FirstReconnectDelayMs << qMin(m_ReconnectAttempts, 6))));
    ++m_ReconnectAttempts;
    ZELCOR_LOG_INFO << "XMPP sign-in again in " << delay << " ms (attempt " << m_ReconnectAttempts << ")";
    const int generation = m_ReconnectGeneration;
    Simulation::Clock::later(this, delay, [this, generation] {
        if (generation != m_ReconnectGeneration || !isStarted() || getState() != Reconnecting)
            return;
        if (isOutsideServer()) {
            if (!connectOutside())
                setState(None);
            return;
        }
        Simulation::XmppHost* host = Simulation::XmppHost::of(m_Server);
        if (!host) {
            ZELCOR_LOG_WARNING << "No XMPP server to sign in to again";
            setState(None);
            return;
        }
        if (!host->listen()) {
            scheduleReconnect();
            return;
        }
        connectClient(host);
    });
}

void XmppSession::announceServerFeatures()
{
    if (m_Server && m_Server->configuration().value(Configuration::Ids::PresenceRulesEnabled).toBool())
        emit presenceRulesEnabled();
    if (isOutsideServer()) {
        discoverOutsideServer();
        return;
    }
    const QString server = getMucServer();
    if (!server.isEmpty() && server != m_MucServer) {
        m_MucServer = server;
        emit mucServerChanged(server);
    }
}

} // namespace Sessions
} // namespace Zelcor
