#pragma once
// Finds the network proxy the client uses to reach the server (the system's proxy settings) and
// makes the session proxy factory. Its end arrives as finished.

#include <QObject>
#include <QUrl>

namespace Zelcor {
namespace NetworkProxy {

class SessionProxyFactory;

class ProxyInitializer : public QObject
{
    Q_OBJECT
public:
    explicit ProxyInitializer(QObject* parent = nullptr);

    // Looks up the proxy for `server`; runs once, the answer comes later.
    void start(const QUrl& server);
    bool isRunning() const { return m_Running; }
    bool isFinished() const { return m_Finished; }
    SessionProxyFactory* getSessionProxyFactory() const { return m_Factory; }

signals:
    void finished();

private:
    SessionProxyFactory* m_Factory;
    bool m_Running = false;
    bool m_Finished = false;
};

} // namespace NetworkProxy
} // namespace Zelcor
