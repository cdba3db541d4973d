/*
 * Keeps proxy credentials by host and asks for them when a proxy demands them. authenticate emits
 * a signal for the prompt and passes what it gets to setCredentials, which keeps it in memory and,
 * if there is one, in the credential store. userFor and passwordFor look in memory first and then
 * in the store. Hosts are lowercased throughout, so "Proxy.Example" and "proxy.example" share one
 * entry, and the port plays no part in it.
 */
#include "zelcor/network_proxy/session_proxy_factory.h"

#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor_logging.h"

#include <QAuthenticator>

namespace Zelcor {
namespace NetworkProxy {

namespace {
QString userSecret(const QString& host)
{
    return QStringLiteral("proxy/") + host.toLower() + QStringLiteral("/user");
}
QString passwordSecret(const QString& host)
{
    return QStringLiteral("proxy/") + host.toLower() + QStringLiteral("/password");
}
} // namespace

SessionProxyFactory::SessionProxyFactory(QObject* parent)
    : QObject(parent)
    , m_Proxy(QNetworkProxy::NoProxy)
{ }

bool SessionProxyFactory::authenticate(const QString& host, int port, const QString& realm)
{
    const QNetworkProxy challenger(QNetworkProxy::HttpProxy, host, static_cast<quint16>(port));
    QAuthenticator authenticator;
    authenticator.setOption(QStringLiteral("realm"), realm);
    ZELCOR_LOG_INFO << "Proxy " << host << ":" << port << " asks for credentials";
    // The authenticator lives on this stack frame and is read right after the emit. A listener
    // must therefore fill it in before its slot returns; a queued connection would come too late.
    emit proxyAuthenticationRequired(challenger, &authenticator);
    if (authenticator.user().isEmpty()) {
        ZELCOR_LOG_INFO << "No proxy credentials given for " << host;
        return false;
    }
    setCredentials(authenticator.user(), authenticator.password(), host);
    return true;
}

void SessionProxyFactory::setCredentials(const QString& username, const QString& password, const QString& host)
{
    // A cancelled prompt hands over empty credentials: that is a refusal, not a user.
    if (username.isEmpty()) {
        ZELCOR_LOG_INFO << "Proxy credentials for " << host << " refused";
        return;
    }
    // Memory is filled before the store is tried, so the credentials work for this run even if the
    // store is absent or refuses them.
    m_Credentials.insert(host.toLower(), qMakePair(username, password));
    // The user is written first, and the password is only tried if that worked. Both must succeed
    // to count as stored.
    if (m_Store && m_Store->setSecret(userSecret(host), username) && m_Store->setSecret(passwordSecret(host), password))
        ZELCOR_LOG_INFO << "Proxy credentials for " << host << " kept in the credential store";
    else
        ZELCOR_LOG_INFO << "Proxy credentials for " << host << " kept for this run";
    emit credentialsChanged(host);
}

void SessionProxyFactory::setCredentialsStore(Utils::Credentials::CredentialsManager* store)
{
    // Credentials given before the store was set are not copied into it.
    m_Store = store;
}

QString SessionProxyFactory::userFor(const QString& host) const
{
    const auto kept = m_Credentials.constFind(host.toLower());
    // An entry in memory wins over the store, even when its password is empty.
    if (kept != m_Credentials.constEnd())
        return kept->first;
    return m_Store ? m_Store->secret(userSecret(host)) : QString();
}

QString SessionProxyFactory::passwordFor(const QString& host) const
{
    const auto kept = m_Credentials.constFind(host.toLower());
    if (kept != m_Credentials.constEnd())
        return kept->second;
    return m_Store ? m_Store->secret(passwordSecret(host)) : QString();
}

} // namespace NetworkProxy
} // namespace Zelcor
