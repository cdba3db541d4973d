#pragma once
// The network proxy of the session and its credentials. When the proxy asks for credentials the
// factory asks the program (proxyAuthenticationRequired) and keeps what the user typed sealed in
// the credential store (per proxy host, so the next run finds them), never in clear or the log.

#include <QHash>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>

class QAuthenticator;

namespace Zelcor {
namespace Utils {
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils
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
    bool hasCredentials(const QString& host) const { return !userFor(host).isEmpty(); }
    QString userFor(const QString& host) const;
    QString passwordFor(const QString& host) const;
    // Where credentials are kept between runs; without one they last for this run only.
    void setCredentialsStore(Utils::Credentials::CredentialsManager* store);

public slots:
    void setCredentials(const QString& username, const QString& password, const QString& host);

signals:
    void proxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);
    // New credentials for the proxy at host.
    void credentialsChanged(const QString& host);

private:
    QNetworkProxy m_Proxy;
    QPointer<Utils::Credentials::CredentialsManager> m_Store;
    QHash<QString, QPair<QString, QString>> m_Credentials; // host -> user, password
};

} // namespace NetworkProxy
} // namespace Zelcor
