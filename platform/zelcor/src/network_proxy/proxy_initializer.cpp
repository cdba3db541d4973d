/*
 * Finds the system's proxy for a server once and hands it to the session proxy factory, which this
 * object creates and parents. The lookup is put off through the clock, and finished() tells when
 * the factory has its proxy.
 */
#include "zelcor/network_proxy/proxy_initializer.h"

#include "zelcor/network_proxy/session_proxy_factory.h"
#include "zelcor/simulation/clock.h"
#include "zelcor_logging.h"

#include <QNetworkProxyFactory>

namespace Zelcor {
namespace NetworkProxy {

ProxyInitializer::ProxyInitializer(QObject* parent)
    : QObject(parent)
    , m_Factory(new SessionProxyFactory(this))
{ }

void ProxyInitializer::start(const QUrl& server)
{
    // One lookup per object: calls during or after it do nothing, even for another server.
    if (m_Running || m_Finished)
        return;
    m_Running = true;
    Simulation::Clock::later(this, [this, server] {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(server));
        // An empty list from the system counts as no proxy.
        const QNetworkProxy proxy = proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
        m_Factory->setProxy(proxy);
        if (proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy)
            ZELCOR_LOG_INFO << "No network proxy is used";
        else
            ZELCOR_LOG_INFO << "Network proxy " << proxy.hostName() << ":" << int(proxy.port());
        // The flags are set before the signal, so a listener that calls start again is turned
        // away.
        m_Running = false;
        m_Finished = true;
        emit finished();
    });
}

} // namespace NetworkProxy
} // namespace Zelcor
