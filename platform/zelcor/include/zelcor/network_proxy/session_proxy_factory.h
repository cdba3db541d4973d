#pragma once
// The network proxy of the session and its credentials. When the proxy asks for credentials the
// factory asks the program (proxyAuthenticationRequired) and keeps what the user typed in
// memory only, never in a file or the log.

#include <QHash>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

class QAuthenticator;

namespace Zelcor {
namespace NetworkProxy {

class SessionProxyFactory : public QObject
{
    Q_OBJECT
public:
    explicit SessionProxyFactory(QObject* parent = nullptr);

    QNetworkProxy proxy() const { return m_Proxy; }
    void setProxy(const QNetworkProxy& proxy) { m_Proxy = proxy; }

    // The proxy at host:port asks for credentials: the program is asked while this call runs
    // (it may run a nested event loop). True when credentials were given; an empty user name
    // counts as a refusal, not as credentials.
    bool authenticate(const QString& host, int port, const QString& realm);
    bool hasCredentials(const QString& host) const { return m_Credentials.contains(host.toLower()); }
    QString userFor(const QString& host) const { return m_Credentials.value(host.toLower()).first; }

public slots:
    void setCredentials(const QString& username, const QString& password, const QString& host);

signals:
    void proxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);

private:
    QNetworkProxy m_Proxy;
    QHash<QString, QPair<QString, QString>> m_Credentials; // host -> user, password
};

} // namespace NetworkProxy
} // namespace Zelcor
