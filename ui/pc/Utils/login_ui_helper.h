#pragma once
// The application's answer to the core library's sign-in troubles that need the user: a failed
// server discovery, a proxy asking for credentials, and a session whose web-services
// authorisation failed. It opens message boxes or the credentials prompt and hands what the user
// typed back to the core library.

#include <QObject>
#include <QPointer>

class QAuthenticator;
class QNetworkProxy;

namespace Dialogs {
class SimpleCredentialsDialog;
}

namespace Zelcor {
class LoginHandler;
namespace NetworkProxy {
class SessionProxyFactory;
}
} // namespace Zelcor

namespace Utils {

class LoginUiHelper : public QObject
{
    Q_OBJECT
public:
    LoginUiHelper(Zelcor::LoginHandler* loginHandler, QObject* parent);
    ~LoginUiHelper() override;

    // Proxy challenges after the proxy initialiser has finished come from the session proxy factory.
    void connectSessionProxyFactory(Zelcor::NetworkProxy::SessionProxyFactory* proxyFactory);

    Zelcor::LoginHandler* loginHandler() const { return m_LoginHandler.data(); }

signals:
    void proxyAuthenticationProvided(const QString& username, const QString& password, const QString& host);
    void sessionClosed();

public slots:
    // Asks the user for the proxy's credentials and returns once answered; a request while a
    // prompt is open only raises that prompt.
    void onRequestProxyCredentials(const QNetworkProxy& proxy, QAuthenticator* authenticator);
    void onVelkDiscoverFailed(bool isCodeIncorrect);
    void onAuthorizationFailed();
    QString getIntendedPurposeString(const QVariant& value);
    void onSessionExpired();

private:
    QPointer<Zelcor::LoginHandler> m_LoginHandler;
    QPointer<Dialogs::SimpleCredentialsDialog> m_ProxyCredsDialog;
};

} // namespace Utils
