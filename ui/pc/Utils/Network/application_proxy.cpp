#include "Utils/Network/application_proxy.h"

#include "Utils/Network/web_proxy_authenticator.h"
#include "Utils/app_logging.h"
#include "zelcor/network_proxy/session_proxy_factory.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QNetworkProxyFactory>

namespace Utils {
namespace Network {

namespace {

// Plain requests to one proxy, secure ones (https, wss and encrypted sockets) to the other.
class ClientProxyFactory : public QNetworkProxyFactory
{
public:
    ClientProxyFactory(const QNetworkProxy& web, const QNetworkProxy& secure)
        : m_Web(web)
        , m_Secure(secure)
    { }

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString scheme = query.protocolTag().toLower();
        // A bare connection counts as secure when it goes to the https port; the empty query,
        // which names the proxy of the web engine's pages, is a plain one.
        const bool secure = scheme == QLatin1String("https") || scheme == QLatin1String("wss")
            || (scheme.isEmpty() && query.peerPort() == 443);
        QNetworkProxy proxy = secure ? m_Secure : m_Web;
        // The web engine asks with the empty query at every challenge and sends the credentials
        // it finds there, again and again while the proxy refuses them: its pages get none and
        // are answered once when the proxy asks (WebProxyAuthenticator).
        if (query.peerHostName().isEmpty() && query.url().isEmpty()) {
            proxy.setUser(QString());
            proxy.setPassword(QString());
        }
        return { proxy };
    }

private:
    QNetworkProxy m_Web;
    QNetworkProxy m_Secure;
};

} // namespace

QNetworkProxy ApplicationProxy::clientProxy(
    const QString& server, const QString& port, const Zelcor::NetworkProxy::SessionProxyFactory* credentials)
{
    bool number = false;
    const int portNumber = port.trimmed().toInt(&number);
    const QString host = server.trimmed();
    if (host.isEmpty() || !number || portNumber < 1 || portNumber > 65535)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(portNumber));
    if (credentials && credentials->hasCredentials(host)) {
        proxy.setUser(credentials->userFor(host));
        proxy.setPassword(credentials->passwordFor(host));
    }
    return proxy;
}

void ApplicationProxy::apply(const Zelcor::NetworkProxy::SessionProxyFactory* credentials)
{
    using Zelcor::Setting::Settings;
    namespace Keys = Zelcor::Setting::Keys;
    // The web engine asks for a proxy's credentials on its own (it takes only host and port).
    WebProxyAuthenticator::setCredentials(credentials);
    const Settings settings(Zelcor::Setting::SettingKey::Proxy);
    const int mode = settings.value(Keys::ProxyMode, NoProxy).toInt();
    if (mode == SystemProxy) {
        LOG_INFO << "Network access through the system's proxy settings";
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        return;
    }
    if (mode != ClientProxy) {
        LOG_INFO << "Network access without a proxy";
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    const QNetworkProxy web = clientProxy(
        settings.value(Keys::ProxyServer).toString(), settings.value(Keys::ProxyPort).toString(), credentials);
    QNetworkProxy secure = clientProxy(settings.value(Keys::SecureProxyServer).toString(),
        settings.value(Keys::SecureProxyPort).toString(), credentials);
    if (secure.type() == QNetworkProxy::NoProxy)
        secure = web;
    LOG_INFO << "Network access through the web proxy " << web.hostName() << ":" << int(web.port())
             << " and the secure web proxy " << secure.hostName() << ":" << int(secure.port());
    // The factory goes to Qt, which deletes it when it is replaced.
    QNetworkProxyFactory::setApplicationProxyFactory(new ClientProxyFactory(web, secure));
}

} // namespace Network
} // namespace Utils
