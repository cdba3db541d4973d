#pragma once
// The proxy choice of the Advanced page, applied to every network access of the program: its
// own requests (QNetworkAccessManager) and the web engine's pages, which both follow Qt's
// application proxy. "No proxy" goes direct, "Use system proxy" takes the system's settings,
// "Use client proxy" sends plain requests to the web proxy and secure ones to the secure web
// proxy (the web proxy when none is given). A proxy's user and password come from the session
// proxy factory, which keeps them in the credential store.

#include <QNetworkProxy>
#include <QString>

namespace Zelcor {
namespace NetworkProxy {
class SessionProxyFactory;
}
} // namespace Zelcor

namespace Utils {
namespace Network {

class ApplicationProxy
{
public:
    enum Mode { NoProxy = 0, SystemProxy = 1, ClientProxy = 2 };

    // Reads the proxy settings (proxy keys 0 to 4) and installs them for the whole program, the
    // web engine's answers to a proxy's challenge included. credentials may be null: the proxies
    // then carry no user.
    static void apply(const Zelcor::NetworkProxy::SessionProxyFactory* credentials);

    // The client proxy of a server and port as stored; NoProxy when the server is empty or the
    // port is not a number from 1 to 65535.
    static QNetworkProxy clientProxy(
        const QString& server, const QString& port, const Zelcor::NetworkProxy::SessionProxyFactory* credentials);
};

} // namespace Network
} // namespace Utils
