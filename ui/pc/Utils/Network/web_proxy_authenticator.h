#pragma once
// Answers the web engine's pages when the proxy asks them for credentials (407): the user name
// and password the credential store keeps for that proxy host, once. The engine takes only the
// proxy's host and port from the program's proxy, so without this a proxy that asks gets nothing.
// A page that is asked again with the same credentials (the proxy refused them) is refused, so
// wrong credentials end in the proxy's error page instead of a loop of answers.

#include <QPointer>

class QObject;

namespace Zelcor {
namespace NetworkProxy {
class SessionProxyFactory;
}
} // namespace Zelcor

namespace Utils {
namespace Network {

class WebProxyAuthenticator
{
public:
    // Where the proxies' credentials are kept; null: every challenge is refused.
    static void setCredentials(const Zelcor::NetworkProxy::SessionProxyFactory* credentials);

    // Answers one authentication request of a web view (the web engine's AuthenticationDialogRequest)
    // made for `view`. Returns false and leaves the request alone when it is not the proxy's.
    static bool answer(QObject* request, QObject* view);

private:
    static QPointer<const Zelcor::NetworkProxy::SessionProxyFactory>& credentials();
};

} // namespace Network
} // namespace Utils
