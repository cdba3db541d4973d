#pragma once
// The sign-in state machine of the core client, and the data of the sign-in window.
//
// States: 1 Initializing (the server address or access code is still to be given), 2
// DetectingProxy, 3 FetchingPreLoginInfo (the server's sign-in options are fetched), 5 SignedOut
// (user name and password to be given), 4 SigningIn, 6 FetchingIntraLoginInfo (the session's
// configuration is fetched), 7 SignedIn, 8 SigningOut. Requests return at once; the server's
// answers move the state later.
//
// The password is kept in memory while the window needs it; it is remembered between runs only
// when remember-password is on, and then only encrypted (see CredentialsManager). It is never
// logged.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QAbstractItemModel;
class QAuthenticator;
class QNetworkProxy;

namespace Zelcor {

class Client;
namespace Models {
class IdPListModel;
class CertificateDataModel;
} // namespace Models

class LoginHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LoginState loginState READ getLoginState NOTIFY loginStateChanged)
    Q_PROPERTY(bool usePIVLogin READ usePIVLogin NOTIFY usePIVLoginChanged)
    Q_PROPERTY(bool useCustomerSSOContext READ useCustomerSSOContext NOTIFY customerSSOContextChanged)
    Q_PROPERTY(
        QString customerSSOContext READ customerSSOContext WRITE setCustomerSSOContext NOTIFY customerSSOContextChanged)
    Q_PROPERTY(QString qviAddress READ qviAddress WRITE setQviAddress NOTIFY qviAddressChanged)
    Q_PROPERTY(QString accessCode READ accessCode WRITE setAccessCode NOTIFY accessCodeChanged)
    Q_PROPERTY(QVariantList regions READ regions NOTIFY regionsChanged)
    Q_PROPERTY(int activeRegionIndex READ activeRegionIndex NOTIFY activeRegionIndexChanged)
    Q_PROPERTY(QStringList usernames READ usernames NOTIFY usernamesChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ getPassword WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool rememberPassword READ getRememberPassword WRITE setRememberPassword NOTIFY rememberPasswordChanged)
    Q_PROPERTY(bool autoLogin READ isAutoLoginChosen WRITE setAutoLogin NOTIFY autoLoginChanged)
    Q_PROPERTY(int smartCardState READ smartCardState NOTIFY smartCardStateChanged)
    Q_PROPERTY(QAbstractItemModel* certificateDataModel READ certificateDataModel CONSTANT)
    Q_PROPERTY(QString certificateId READ certificateId WRITE setCertificateId NOTIFY certificateIdChanged)
    Q_PROPERTY(QAbstractItemModel* idPListModel READ idPListModelObject CONSTANT)
    Q_PROPERTY(bool authServiceAvailable READ getAuthServiceAvailable NOTIFY authServiceAvailableChanged)
    Q_PROPERTY(bool userFormAhead READ isUserFormAhead NOTIFY serverPendingChanged)
    Q_PROPERTY(bool signInQueued READ isSignInQueued NOTIFY serverPendingChanged)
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

    explicit LoginHandler(Client* client, QObject* parent = nullptr);
    ~LoginHandler() override;

    LoginState getLoginState() const { return m_State; }
    // Sets the state as the program sees it (the sign-in window's sign-out sets 8).
    Q_INVOKABLE void setLoginState(LoginState state);

    // Prepares the sign-in window. Starts the server discovery when the server is known, and,
    // at start-up with automatic sign-in on, signs in once the discovery is done. True: the
    // window may be shown at once; false: the handler first waits for the server's branded
    // pictures (the branding parser's imageDownloadingFinished) or a failed discovery.
    virtual bool initLoginUi(bool isStartup, bool showingOnSessionClosed);
    // Publishes the current data and state again (every change signal once).
    void updateLoginData();
    // Forgets what the window held for the last user: the password unless remembered, the
    // identity-provider and certificate choices.
    void resetUiData();
    // The program quits; `fromSignInWindow` tells whether the sign-in window was its last window.
    // A sign-in in progress is abandoned and no automatic sign-in follows.
    void onActionQuit(bool fromSignInWindow);
    // The server's configuration changed: the next sign-in fetches it anew.
    void setReconfigure(bool reconfigure);
    bool isReconfiguring() const { return m_Reconfigure; }

    // ---- sign-in data
    bool usePIVLogin() const { return false; }
    Q_INVOKABLE bool hasDefaultDmUrl() const;
    bool useCustomerSSOContext() const { return false; }
    QString customerSSOContext() const { return m_CustomerSSOContext; }
    void setCustomerSSOContext(const QString& context);
    QString qviAddress() const { return m_QviAddress; }
    void setQviAddress(const QString& address);
    QString accessCode() const { return m_AccessCode; }
    void setAccessCode(const QString& code);
    // Regions the server is reached in: maps with "name" and "host".
    QVariantList regions() const;
    int activeRegionIndex() const { return m_ActiveRegion; }
    Q_INVOKABLE void setActiveRegionIndex(int index);
    QStringList usernames() const;
    QString username() const { return m_Username; }
    void setUsername(const QString& username);
    // The password is never logged.
    QString getPassword() const { return m_Password; }
    void setPassword(const QString& password);
    bool getRememberPassword() const { return m_RememberPassword; }
    void setRememberPassword(bool remember);
    // The user's choice (application setting 24); isAutoLoginEnabled also needs a remembered password.
    bool isAutoLoginChosen() const { return m_AutoLogin; }
    void setAutoLogin(bool autoLogin);
    // Whether the handler will sign in by itself once it can.
    bool isAutoLoginEnabled() const;
    int smartCardState() const;
    QAbstractItemModel* certificateDataModel() const;
    Q_INVOKABLE int indexOfLastSelectedCertificate() const;
    QString certificateId() const { return m_CertificateId; }
    void setCertificateId(const QString& id);
    Models::IdPListModel* getIdPListModel() const { return m_IdPList; }
    // Whether the server has an authentication service (identity providers besides the user name).
    bool getAuthServiceAvailable() const { return m_AuthServiceAvailable; }
    // While the service's data is still read (a large file takes seconds) the window shows the
    // user name and password form, not the server address it cannot know yet is needed: what is
    // typed is kept, and a sign-in asked for meanwhile is queued and starts once the server's
    // sign-in options are in. A server that turns out to need its address shows that form then.
    bool isUserFormAhead() const;
    bool isSignInQueued() const { return m_SignInQueued; }

    // ---- the window's requests
    // UCaaS: finds the server by the access code; an unknown code ends in velkDiscoverFailed(true).
    Q_INVOKABLE void startVelkDiscovery();
    // Finds the server by the typed address; an unknown address ends in velkDiscoverFailed(false).
    Q_INVOKABLE void startFetchingIdPs();
    Q_INVOKABLE void cancelPreLoginDiscovery();
    // Cancels a sign-in in progress, or signs the open session out.
    Q_INVOKABLE void signout();
    // Signs in with the user name and password.
    Q_INVOKABLE void beginSignin();
    Q_INVOKABLE void handleLoginModeSelection(int index);

signals:
    void loginStateChanged(Zelcor::LoginHandler::LoginState state);
    void showLoginUI();
    void loginDataUpdated(bool showingOnSessionClosed);
    void signin();
    void velkDiscoverFailed(bool isCodeIncorrect);
    void failedToFetchLoginToken();
    void requestProxyCredentials(const QNetworkProxy& proxy, QAuthenticator* authenticator);
    void usePIVLoginChanged();
    void customerSSOContextChanged();
    void qviAddressChanged();
    void accessCodeChanged();
    void regionsChanged();
    void activeRegionIndexChanged();
    void usernamesChanged();
    void usernameChanged();
    void passwordChanged();
    void rememberPasswordChanged();
    void autoLoginChanged();
    void smartCardStateChanged();
    void certificateIdChanged();
    void authServiceAvailableChanged();
    void serverPendingChanged();

private:
    friend class Client;

    QAbstractItemModel* idPListModelObject() const;
    void discover(bool byAccessCode);
    void finishDiscovery(int attempt, bool byAccessCode);
    // The queued sign-in is given up (the server wants other input first).
    void dropQueuedSignIn();
    void loadUserData();
    // The server's data is read: the user data is loaded and a sign-in window shown before it is
    // initialised now.
    void serverArrived();
    void rememberedPasswordsOpened();
    // Called by the client with the answers of the server.
    void signInFailed(int error);
    // Stores the remember-password choice (application setting 25) of a successful sign-in.
    void storeChoices();
    void signedIn();
    void sessionEnded();

    QPointer<Client> m_Client;
    LoginState m_State = Initializing;
    bool m_AnnouncingLoginData = false; // updateLoginData is telling the window
    Models::IdPListModel* m_IdPList;
    Models::CertificateDataModel* m_Certificates;
    bool m_AuthServiceAvailable = false;
    bool m_ServerKnown = false; // the discovery has found the server
    bool m_AutoLoginPending = false;
    bool m_Quitting = false;
    bool m_Reconfigure = false;
    bool m_ShowingOnSessionClosed = false;
    bool m_InitWaitsForServer = false; // initLoginUi came before the server's data
    bool m_InitWaitsForCredentials = false; // initLoginUi came while the remembered passwords were opening
    bool m_InitWaitingIsStartup = false;
    bool m_SignInQueued = false; // asked for before the server's data was read
    // The start's proxy look-up and discovery run behind the user name form, until the discovery ends.
    bool m_StartingBehindForm = true;
    int m_Attempt = 0; // answers of an abandoned discovery are dropped
    int m_ActiveRegion = -1;
    QString m_CustomerSSOContext;
    QString m_QviAddress;
    QString m_AccessCode;
    QString m_Username;
    QString m_Password;
    QString m_CertificateId;
    bool m_RememberPassword = false;
    bool m_AutoLogin = false;
};

} // namespace Zelcor
