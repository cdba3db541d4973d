/*
 * Shows the dialogs that signing in needs and passes the user's answers on. Signals of the login
 * handler and the proxy factory lead to a credentials prompt or a message box. Proxy credentials
 * go both into the request's authenticator and out through proxyAuthenticationProvided(). After a
 * failed authorization, accepting the message opens the selected provider's address if the user is
 * still signed out.
 */
#include "Utils/login_ui_helper.h"

#include "Dialogs/message_window.h"
#include "Dialogs/simple_credentials_dialog.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "zelcor/login_handler.h"
#include "zelcor/models/idp_list_model.h"
#include "zelcor/network_proxy/session_proxy_factory.h"

#include <QAuthenticator>
#include <QNetworkProxy>

namespace Utils {

LoginUiHelper::LoginUiHelper(Zelcor::LoginHandler* loginHandler, QObject* parent)
    : QObject(parent)
    , m_LoginHandler(loginHandler)
{
    // Without a handler the helper can still serve a proxy factory; the methods that use
    // m_LoginHandler test it for null.
    if (!loginHandler)
        return;
    CHECKED_CONNECT(
        loginHandler, &Zelcor::LoginHandler::velkDiscoverFailed, this, &LoginUiHelper::onVelkDiscoverFailed);
    CHECKED_CONNECT(
        loginHandler, &Zelcor::LoginHandler::requestProxyCredentials, this, &LoginUiHelper::onRequestProxyCredentials);
}

LoginUiHelper::~LoginUiHelper()
{
    // The prompt may still be waiting in onRequestProxyCredentials(), which checks for the loss of
    // this object after showAndWait() returns.
    delete m_ProxyCredsDialog.data();
}

// Closes a loop: the factory's request opens the prompt, and the answer returns to its
// setCredentials().
void LoginUiHelper::connectSessionProxyFactory(Zelcor::NetworkProxy::SessionProxyFactory* proxyFactory)
{
    if (!proxyFactory) {
        LOG_ERROR << "(proxyFactory) failed";
        return;
    }
    CHECKED_CONNECT(proxyFactory, &Zelcor::NetworkProxy::SessionProxyFactory::proxyAuthenticationRequired, this,
        &LoginUiHelper::onRequestProxyCredentials);
    CHECKED_CONNECT(this, &LoginUiHelper::proxyAuthenticationProvided, proxyFactory,
        &Zelcor::NetworkProxy::SessionProxyFactory::setCredentials);
}

void LoginUiHelper::onRequestProxyCredentials(const QNetworkProxy& proxy, QAuthenticator* authenticator)
{
    // A prompt that was answered may still wait for its deferred deletion: it no longer counts.
    if (m_ProxyCredsDialog && m_ProxyCredsDialog->isVisible()) {
        // One prompt at a time; this request is not waited on.
        m_ProxyCredsDialog->showAndActivate();
        // This request's authenticator stays unfilled; the open prompt writes to the one it was
        // made for.
        return;
    }
    const QString title = tr("Proxy Authentication");
    const QString text
        = tr("Proxy authentication required for server: %1:%2").arg(proxy.hostName()).arg(int(proxy.port()));
    if (m_ProxyCredsDialog)
        m_ProxyCredsDialog->deleteLater();
    m_ProxyCredsDialog = new Dialogs::SimpleCredentialsDialog(title, text, QString(), QString(), false);
    CHECKED_CONNECT(
        this, &LoginUiHelper::sessionClosed, m_ProxyCredsDialog, &Dialogs::SimpleCredentialsDialog::onAbortExecution);

    const QString host = proxy.hostName();
    // The connection is kept so that it can be cut when the request ends. A null authenticator is
    // allowed: the answer then goes out by the signal alone.
    const QMetaObject::Connection answer
        = CHECKED_CONNECT(m_ProxyCredsDialog.data(), &Dialogs::SimpleCredentialsDialog::credentialsProvided, this,
            [this, authenticator, host](const QString& username, const QString& password) {
                if (authenticator) {
                    authenticator->setUser(username);
                    authenticator->setPassword(password);
                }
                emit proxyAuthenticationProvided(username, password, host);
            });

    // Events are processed while the prompt waits, so this object may be deleted before
    // showAndWait() returns; self is null in that case and no member is touched.
    QPointer<LoginUiHelper> self(this);
    m_ProxyCredsDialog->showAndWait();
    // The request ends here: its authenticator must never be written after this point.
    if (self)
        disconnect(answer);
}

void LoginUiHelper::onVelkDiscoverFailed(bool isCodeIncorrect)
{
    const QString title = isCodeIncorrect ? tr("Incorrect Access Code") : tr("Server Error");
    const QString text = isCodeIncorrect ? tr("Incorrect access code. Please try again.")
                                         : tr("Error occurred while connecting to server.\nPlease try again later.");
    Dialogs::MessageWindow::showMessage(title, text, true, QDialogButtonBox::Ok, nullptr);
}

void LoginUiHelper::onAuthorizationFailed()
{
    const Zelcor::Models::IdPListModel* providers = m_LoginHandler ? m_LoginHandler->getIdPListModel() : nullptr;
    // With a selected provider address the text speaks of an expired session; without one, or
    // without a handler, it names the wider causes.
    const QString text = providers && !providers->getSelectedUrl().isEmpty()
        ? tr("Your session has expired. Sign in again to continue.")
        : tr("You have been signed out. Either your login information has changed or there was a server error. "
             "Sign in again or contact your service provider if the problem persists.");
    //: ERROR TITLE for GENERIC ERROR when user's password or login token has expired.
    const QString title = tr("Signed Out");
    auto* application = Utils::ApplicationServices::current();
    const bool onTop = application && application->isAlwaysOnTop();
    Dialogs::MessageWindow* box
        = Dialogs::MessageWindow::showMessageDelayed(title, text, onTop, 0, QDialogButtonBox::Ok, false, true, nullptr);
    // Only a confirmation reopens the provider's page; closing the box does not.
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this, &LoginUiHelper::onSessionExpired);
    // Closes the box when this helper goes, as its confirmation would no longer lead anywhere.
    CHECKED_CONNECT(this, &QObject::destroyed, box, &QWidget::close);
}

QString LoginUiHelper::getIntendedPurposeString(const QVariant& value)
{
    return value.toString();
}

void LoginUiHelper::onSessionExpired()
{
    // The box may have been open for a while, so the state is read again: a user who has signed in
    // meanwhile is not sent to the provider's page.
    if (!m_LoginHandler || m_LoginHandler->getLoginState() != Zelcor::LoginHandler::SignedOut)
        return;
    if (Zelcor::Models::IdPListModel* providers = m_LoginHandler->getIdPListModel())
        providers->openSelectedUrl();
}

} // namespace Utils
