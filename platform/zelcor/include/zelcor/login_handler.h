#pragma once
// The sign-in state machine of the core client.

#include <QObject>
#include <QString>

class QAuthenticator;
class QNetworkProxy;

namespace Zelcor {

class LoginHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LoginState loginState READ getLoginState NOTIFY loginStateChanged)
public:
    enum LoginState {
        None = 0,
        Initializing = 1,
        DetectingProxy = 2,
        FetchingPreLoginInfo = 3,
        SigningIn = 4,
        SignedOut = 5,
        FetchingIntraLoginInfo = 6,
        SignedIn = 7,
        SigningOut = 8
    };
    Q_ENUM(LoginState)

    explicit LoginHandler(QObject* parent = nullptr);

    LoginState getLoginState() const { return m_State; }
    void setLoginState(LoginState state);

    // True when the sign-in window may be shown at once; false when the handler first waits
    // for branded pictures or server discovery. Nothing is awaited here.
    virtual bool initLoginUi(bool isStartup, bool showingOnSessionClosed);
    // Publishes the current state again.
    void updateLoginData();

    // Whether the handler will sign in by itself once it can.
    bool isAutoLoginEnabled() const { return false; }
    bool getRememberPassword() const { return m_RememberPassword; }
    void setRememberPassword(bool remember) { m_RememberPassword = remember; }
    // The password is kept in memory only and never logged.
    QString getPassword() const { return m_Password; }
    void setPassword(const QString& password) { m_Password = password; }

signals:
    void loginStateChanged(Zelcor::LoginHandler::LoginState state);
    void showLoginUI();
    void loginDataUpdated(bool showingOnSessionClosed);
    void signin();
    void velkDiscoverFailed(bool isCodeIncorrect);
    void failedToFetchLoginToken();
    void requestProxyCredentials(const QNetworkProxy& proxy, QAuthenticator* authenticator);

private:
    LoginState m_State = SignedOut;
    bool m_RememberPassword = false;
    QString m_Password;
};

} // namespace Zelcor
