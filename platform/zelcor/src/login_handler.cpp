/*
 * Drives signing in, from loading the remembered user to handing name and password to the client.
 * The usual path is initLoginUi(), discover(), finishDiscovery() and then beginSignin(), with
 * signedIn() or signInFailed() settling the state. Work that has to wait for the server or the
 * credentials leaves a flag, which serverArrived(), rememberedPasswordsOpened() or
 * finishDiscovery() picks up. Delayed callbacks carry the value of m_Attempt they started with and
 * give up when it has been raised since.
 */
#include "zelcor/login_handler.h"

#include "zelcor/client.h"
#include "zelcor/models/certificate_data_model.h"
#include "zelcor/models/idp_list_model.h"
#include "zelcor/qv_smart_card.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/network_interface_monitor.h"
#include "zelcor/utils/on_the_fly_branding_parser.h"
#include "zelcor_logging.h"

namespace Zelcor {

namespace {

// Stores a bool setting only when it changes, so the notifier reports real changes.
void storeFlag(const Setting::SettingKey& key, bool value)
{
    Setting::Settings settings(Setting::SettingKey::Application);
    // A missing key reads as false, so without the contains() check a first choice of false would
    // never be written.
    if (!settings.contains(key) || settings.value(key).toBool() != value)
        settings.setValue(key, value);
}

} // namespace

LoginHandler::LoginHandler(Client* client, QObject* parent)
    : QObject(parent)
    , m_Client(client)
    , m_IdPList(new Models::IdPListModel(this))
    , m_Certificates(new Models::CertificateDataModel(this))
{
    const Setting::Settings settings(Setting::SettingKey::Application);
    m_RememberPassword = settings.value(Setting::Keys::RememberPassword, false).toBool();
    // Automatic sign-in counts only together with remembering: a stored true is loaded as false
    // when RememberPassword is off.
    m_AutoLogin = m_RememberPassword && settings.value(Setting::Keys::AutoLogin, false).toBool();
    connect(m_IdPList, &Models::IdPListModel::openingSelectedUrl, this, [this] {
        // No web page can sign in to the simulated server, so no sign-in token ever arrives.
        const int attempt = ++m_Attempt;
        Simulation::Clock::later(this, [this, attempt] {
            // A later discovery, a cancel or a quit has raised the counter, so this outcome no
            // longer matters.
            if (attempt != m_Attempt)
                return;
            ZELCOR_LOG_WARNING << "No sign-in token from the identity provider";
            emit failedToFetchLoginToken();
        });
    });
}

LoginHandler::~LoginHandler() = default;

void LoginHandler::setLoginState(LoginState state)
{
    if (state == m_State)
        return;
    ZELCOR_LOG_INFO << "Login state " << int(m_State) << " -> " << int(state);
    // Stored ahead of both signals, because slots such as those asking isUserFormAhead() read the
    // state back.
    m_State = state;
    emit loginStateChanged(state);
    // The form shown ahead of the server follows the state too.
    emit serverPendingChanged();
}

void LoginHandler::loadUserData()
{
    Utils::Credentials::CredentialsManager* credentials = m_Client ? m_Client->getCredentialsManager() : nullptr;
    if (!credentials)
        return;
    // What the user typed while the data was read stays; otherwise the last user comes back.
    if (m_Username.isEmpty()) {
        m_Username = credentials->lastUserName();
        // The password belongs to the last user just loaded, so both fields are filled together;
        // with remembering off it is left empty.
        m_Password = m_RememberPassword ? credentials->rememberedPassword(m_Username) : QString();
    }
    m_QviAddress = credentials->serverAddress();
    m_AccessCode = Setting::Settings::getAccessCode();
    // The built-in address is used only when no address was stored. hasDefaultDmUrl() has already
    // checked that the client and server exist, which the next line relies on.
    if (m_QviAddress.isEmpty() && hasDefaultDmUrl())
        m_QviAddress = m_Client->server()->signInSetup().address;
    // Qt::UniqueConnection lets this method run again without each signal being delivered twice.
    connect(credentials, &Utils::Credentials::CredentialsManager::userNamesChanged, this,
        &LoginHandler::usernamesChanged, Qt::UniqueConnection);
    connect(credentials, &Utils::Credentials::CredentialsManager::encryptedFileOpened, this,
        &LoginHandler::rememberedPasswordsOpened, Qt::UniqueConnection);
}

void LoginHandler::rememberedPasswordsOpened()
{
    Utils::Credentials::CredentialsManager* credentials = m_Client ? m_Client->getCredentialsManager() : nullptr;
    // The user may have typed meanwhile: only an empty password is filled in.
    if (credentials && m_RememberPassword && m_Password.isEmpty() && credentials->hasRememberedPassword(m_Username)) {
        m_Password = credentials->rememberedPassword(m_Username);
        emit passwordChanged();
    }
    if (!m_InitWaitsForCredentials)
        return;
    // Cleared before the call, since initLoginUi() sets it again if it has to wait once more.
    m_InitWaitsForCredentials = false;
    initLoginUi(m_InitWaitingIsStartup, m_ShowingOnSessionClosed);
}

void LoginHandler::serverArrived()
{
    // Loaded before anything is announced, so the window reads filled fields when the signals
    // reach it.
    loadUserData();
    emit serverPendingChanged();
    // A window shown before the data came shows the remembered user now, whether or not it
    // has asked to be prepared yet.
    updateLoginData();
    if (!m_InitWaitsForServer)
        return;
    m_InitWaitsForServer = false;
    initLoginUi(m_InitWaitingIsStartup, m_ShowingOnSessionClosed);
}

// Prepares the window and starts discovery if it can. The result is false only when discovery has
// started, there are branded images and a parser exists to handle them; each early exit returns
// true. A wait keeps isStartup and showingOnSessionClosed in fields so that the resumed call gets
// the same arguments.
bool LoginHandler::initLoginUi(bool isStartup, bool showingOnSessionClosed)
{
    m_ShowingOnSessionClosed = showingOnSessionClosed;
    if (!m_Client)
        return true;
    if (!m_Client->server()) {
        // The window shows at once, in the initialising state; serverArrived goes on from here.
        m_InitWaitsForServer = true;
        m_InitWaitingIsStartup = isStartup;
        return true;
    }
    // In other states discovery is running or already done, and starting it again would throw the
    // present state away.
    if (m_State != Initializing && m_State != None)
        return true;
    Utils::Credentials::CredentialsManager* credentials = m_Client->getCredentialsManager();
    if (credentials && credentials->isOpening()) {
        // Automatic sign-in needs the remembered password: rememberedPasswordsOpened goes on.
        m_InitWaitsForCredentials = true;
        m_InitWaitingIsStartup = isStartup;
        return true;
    }
    if (m_QviAddress.isEmpty() && !hasDefaultDmUrl()) {
        // No discovery follows from here, so a queued sign-in would never be picked up and is
        // dropped. The signal is emitted even if nothing was queued, because m_StartingBehindForm
        // affects isUserFormAhead() too.
        m_StartingBehindForm = false;
        dropQueuedSignIn();
        emit serverPendingChanged();
        return true; // the user gives the address first
    }
    if (!Utils::NetworkInterfaceMonitor::instance()->isNetworkAvailable()) {
        m_StartingBehindForm = false;
        dropQueuedSignIn();
        emit serverPendingChanged();
        return true; // nothing can be fetched; the window shows the network notice
    }
    // Set before discover(), as finishDiscovery() consumes it later. Only a startup that is not
    // already quitting may sign in by itself.
    m_AutoLoginPending = isStartup && !m_Quitting && isAutoLoginEnabled();
    discover(false);
    // The window waits for the branded pictures only when there are some to fetch.
    return m_Client->server()->branding().images.isEmpty() || !Utils::OnTheFlyBrandingParser::instance();
}

void LoginHandler::updateLoginData()
{
    // A window resets its fields as it hears the new lists (its user name box empties when the
    // names arrive): what it writes back meanwhile is no user's input, and the loaded name stays.
    m_AnnouncingLoginData = true;
    // The state is repeated although it has not changed, because a window created late has missed
    // the earlier signals.
    emit loginStateChanged(m_State);
    emit usePIVLoginChanged();
    emit customerSSOContextChanged();
    emit qviAddressChanged();
    emit accessCodeChanged();
    emit regionsChanged();
    emit activeRegionIndexChanged();
    emit usernamesChanged();
    emit usernameChanged();
    emit passwordChanged();
    emit rememberPasswordChanged();
    emit autoLoginChanged();
    emit smartCardStateChanged();
    emit certificateIdChanged();
    emit authServiceAvailableChanged();
    m_AnnouncingLoginData = false;
    // Sent a second time now that setUsername() accepts input again: a box that emptied itself
    // during the announcements is given the loaded name back.
    emit usernameChanged();
}

void LoginHandler::resetUiData()
{
    Utils::Credentials::CredentialsManager* credentials = m_Client ? m_Client->getCredentialsManager() : nullptr;
    // The password survives only if remembering is on and one is stored for the current user;
    // otherwise the field is emptied.
    if (!(m_RememberPassword && credentials && credentials->hasRememberedPassword(m_Username)))
        setPassword(QString());
    m_IdPList->select(0);
    setCertificateId(QString());
}

void LoginHandler::onActionQuit(bool fromSignInWindow)
{
    ZELCOR_LOG_INFO << "Quitting from the " << (fromSignInWindow ? "sign-in window" : "session");
    m_Quitting = true;
    m_AutoLoginPending = false;
    // Makes a pending discovery return early, so it cannot begin a sign-in while the program is
    // quitting.
    ++m_Attempt;
    if (m_Client && m_Client->isSigningIn())
        m_Client->cancelSignIn();
}

void LoginHandler::setReconfigure(bool reconfigure)
{
    m_Reconfigure = reconfigure;
}

// ---- sign-in data

bool LoginHandler::hasDefaultDmUrl() const
{
    // True implies that both the client and its server exist, so callers may use them without
    // checking again.
    return m_Client && m_Client->server() && m_Client->server()->signInSetup().builtInAddress;
}

void LoginHandler::setCustomerSSOContext(const QString& context)
{
    if (context == m_CustomerSSOContext)
        return;
    m_CustomerSSOContext = context;
    emit customerSSOContextChanged();
}

void LoginHandler::setQviAddress(const QString& address)
{
    if (address == m_QviAddress)
        return;
    m_QviAddress = address;
    emit qviAddressChanged();
}

void LoginHandler::setAccessCode(const QString& code)
{
    if (code == m_AccessCode)
        return;
    m_AccessCode = code;
    emit accessCodeChanged();
}

QVariantList LoginHandler::regions() const
{
    QVariantList result;
    if (!m_Client || !m_Client->server())
        return result;
    for (const Simulation::Region& region : m_Client->server()->signInSetup().regions)
        result << QVariantMap { { QStringLiteral("name"), region.name }, { QStringLiteral("host"), region.host } };
    return result;
}

void LoginHandler::setActiveRegionIndex(int index)
{
    const QVariantList all = regions();
    // With three regions, indexes 0 to 2 are accepted; -1 and 3 only log a warning and keep the
    // present address.
    if (index < 0 || index >= all.size()) {
        ZELCOR_LOG_WARNING << "No region " << index;
        return;
    }
    // Done even for the region already active, so choosing it again brings its host back after
    // another address was typed.
    setQviAddress(all.at(index).toMap().value(QStringLiteral("host")).toString());
    if (index != m_ActiveRegion) {
        m_ActiveRegion = index;
        emit activeRegionIndexChanged();
    }
}

QStringList LoginHandler::usernames() const
{
    Utils::Credentials::CredentialsManager* credentials = m_Client ? m_Client->getCredentialsManager() : nullptr;
    return credentials ? credentials->userNames() : QStringList();
}

void LoginHandler::setUsername(const QString& username)
{
    // The second condition ignores what a window writes back while updateLoginData() is
    // announcing, which would otherwise wipe the loaded name.
    if (username == m_Username || m_AnnouncingLoginData)
        return;
    m_Username = username;
    emit usernameChanged();
    // Another user's remembered password comes with the name; a typed one goes.
    Utils::Credentials::CredentialsManager* credentials = m_Client ? m_Client->getCredentialsManager() : nullptr;
    if (m_RememberPassword && credentials && credentials->hasRememberedPassword(username))
        setPassword(credentials->rememberedPassword(username));
}

void LoginHandler::setPassword(const QString& password)
{
    if (password == m_Password)
        return;
    m_Password = password;
    emit passwordChanged();
}

void LoginHandler::setRememberPassword(bool remember)
{
    if (remember == m_RememberPassword)
        return;
    m_RememberPassword = remember;
    emit rememberPasswordChanged();
    // Automatic sign-in cannot work without a remembered password. This switch-off is stored at
    // once, while the remember choice itself is written by storeChoices().
    if (!remember)
        setAutoLogin(false);
}

void LoginHandler::setAutoLogin(bool autoLogin)
{
    const bool value = autoLogin && m_RememberPassword;
    // Stored before the early return, because the setting and the field can differ: a stored true
    // loaded with remembering off leaves m_AutoLogin false, and setAutoLogin(false) then corrects
    // the setting.
    storeFlag(Setting::Keys::AutoLogin, value);
    if (value == m_AutoLogin)
        return;
    m_AutoLogin = value;
    emit autoLoginChanged();
}

bool LoginHandler::isAutoLoginEnabled() const
{
    Utils::Credentials::CredentialsManager* credentials = m_Client ? m_Client->getCredentialsManager() : nullptr;
    // The user's choice alone is not enough: there must also be a user name and a stored password
    // for it.
    return m_AutoLogin && m_RememberPassword && !m_Username.isEmpty() && credentials
        && credentials->hasRememberedPassword(m_Username);
}

int LoginHandler::smartCardState() const
{
    // There is no smart-card reader on this platform.
    return QVSmartCard::QVCARD_NONE;
}

QAbstractItemModel* LoginHandler::certificateDataModel() const
{
    return m_Certificates;
}

QAbstractItemModel* LoginHandler::idPListModelObject() const
{
    return m_IdPList;
}

int LoginHandler::indexOfLastSelectedCertificate() const
{
    if (m_Certificates->rowCount() == 0)
        return -1;
    // A negative row for an unknown id becomes 0, so the first certificate is selected; -1 is kept
    // for an empty list.
    return qMax(0, m_Certificates->rowOf(m_CertificateId));
}

void LoginHandler::setCertificateId(const QString& id)
{
    if (id == m_CertificateId)
        return;
    m_CertificateId = id;
    emit certificateIdChanged();
}

// ---- discovery

void LoginHandler::startVelkDiscovery()
{
    // Stricter than startFetchingIdPs(), which also starts from None.
    if (m_State != Initializing) {
        ZELCOR_LOG_WARNING << "Not in the initializing state";
        return;
    }
    discover(true);
}

void LoginHandler::startFetchingIdPs()
{
    if (m_State != Initializing && m_State != None) {
        ZELCOR_LOG_WARNING << "Not in the initializing state";
        return;
    }
    discover(false);
}

// Starts a look-up whose result comes later through the clock. If this is attempt 4 and the user
// cancels, the counter becomes 5 and finishDiscovery(4, ...) returns at once. The state changes
// immediately, so the window can show progress.
void LoginHandler::discover(bool byAccessCode)
{
    const int attempt = ++m_Attempt;
    setLoginState(FetchingPreLoginInfo);
    Simulation::Clock::later(this, [this, attempt, byAccessCode] { finishDiscovery(attempt, byAccessCode); });
}

void LoginHandler::finishDiscovery(int attempt, bool byAccessCode)
{
    // Both checks are needed: the counter rules out an older attempt, the state rules out one
    // overtaken by another state change. The client or server may also have gone during the delay.
    if (attempt != m_Attempt || m_State != FetchingPreLoginInfo || !m_Client || !m_Client->server())
        return;
    m_StartingBehindForm = false;
    const Simulation::Server& server = *m_Client->server();
    const bool found
        = byAccessCode ? server.accounts().isAccessCode(m_AccessCode) : server.accounts().isServerAddress(m_QviAddress);
    if (!found) {
        ZELCOR_LOG_WARNING << (byAccessCode ? "Access code not accepted" : "No server at the address ")
                           << (byAccessCode ? QString() : m_QviAddress);
        // Neither an automatic nor a queued sign-in may outlive a failed look-up. Going back to
        // Initializing is what lets either discovery be started again.
        m_AutoLoginPending = false;
        dropQueuedSignIn();
        setLoginState(Initializing);
        emit velkDiscoverFailed(byAccessCode);
        return;
    }
    // Remembered for later cancels: cancelPreLoginDiscovery() then returns to SignedOut instead of
    // Initializing.
    m_ServerKnown = true;
    if (byAccessCode) {
        Setting::Settings::setAccessCode(m_AccessCode.trimmed());
        // The user gave a code and no address, so the address is taken from the server before it
        // is saved with the credentials below.
        setQviAddress(server.signInSetup().address);
    }
    if (Utils::Credentials::CredentialsManager* credentials = m_Client->getCredentialsManager())
        credentials->setServerAddress(m_QviAddress);

    QList<Models::IdPListModel::Entry> providers;
    for (const Simulation::IdentityProvider& provider : server.signInSetup().identityProviders)
        providers.append({ provider.loginMode, QUrl(provider.url) });
    m_IdPList->setProviders(providers);
    // Compares the old flag with the new one, so the signal is emitted only when providers appear
    // or disappear.
    if (m_AuthServiceAvailable != !providers.isEmpty()) {
        m_AuthServiceAvailable = !providers.isEmpty();
        emit authServiceAvailableChanged();
    }
    if (Utils::OnTheFlyBrandingParser* parser = Utils::OnTheFlyBrandingParser::instance())
        parser->parse(server.branding().colors, server.branding().images);

    // Must come before the sign-in below, since beginSignin() refuses to go on from
    // FetchingPreLoginInfo.
    setLoginState(SignedOut);
    emit loginDataUpdated(m_ShowingOnSessionClosed);
    // A sign-in the user asked for goes ahead of the automatic one, and clearing both flags
    // ensures that only one starts.
    if (m_SignInQueued) {
        m_SignInQueued = false;
        m_AutoLoginPending = false;
        emit serverPendingChanged();
        ZELCOR_LOG_INFO << "Signing in as asked while the service's data was read";
        beginSignin();
    } else if (m_AutoLoginPending) {
        m_AutoLoginPending = false;
        // Checked again because the user may have changed the name or the choices while discovery
        // ran.
        if (isAutoLoginEnabled()) {
            ZELCOR_LOG_INFO << "Signing in automatically";
            beginSignin();
        }
    }
}

bool LoginHandler::isUserFormAhead() const
{
    // A queued sign-in ends the form phase: the user has submitted it and is now waiting for
    // progress.
    if (!m_Client || m_SignInQueued || Setting::Settings::isUCaaSVariant())
        return false;
    if (!m_Client->server())
        return m_State == Initializing || m_State == DetectingProxy;
    // The start's proxy look-up and discovery run behind the form: the window never opens on
    // their progress lines, unless the user must give the server's address first.
    const bool addressKnown = !m_QviAddress.isEmpty() || hasDefaultDmUrl();
    return addressKnown && m_StartingBehindForm
        && (m_State == DetectingProxy || m_State == Initializing || m_State == FetchingPreLoginInfo);
}

void LoginHandler::dropQueuedSignIn()
{
    // Emits only if something was queued, so callers whose other fields changed have to emit
    // serverPendingChanged themselves.
    if (!m_SignInQueued)
        return;
    m_SignInQueued = false;
    ZELCOR_LOG_INFO << "The sign-in asked for before the server was known is given up";
    emit serverPendingChanged();
}

void LoginHandler::cancelPreLoginDiscovery()
{
    // The queued sign-in is taken back first and the discovery behind it keeps running, so the
    // form returns. A second cancel then reaches the branches below.
    if (m_SignInQueued) {
        dropQueuedSignIn();
        return;
    }
    if (m_State == FetchingPreLoginInfo) {
        m_StartingBehindForm = false;
        ++m_Attempt;
        m_AutoLoginPending = false;
        // With a server found earlier the user can sign in again from SignedOut; without one,
        // discovery has to be repeated first.
        setLoginState(m_ServerKnown ? SignedOut : Initializing);
    } else if (m_State == FetchingIntraLoginInfo || m_State == SigningIn) {
        signout();
    }
}

// ---- sign-in

void LoginHandler::signout()
{
    if (!m_Client)
        return;
    // Undoes the furthest step reached: a queued request, then a sign-in under way, then an open
    // session. For a session the login state is not set here; sessionEnded() does that.
    if (m_SignInQueued) {
        dropQueuedSignIn();
        return;
    }
    if (m_Client->isSigningIn()) {
        m_Client->cancelSignIn();
        setLoginState(SignedOut);
        return;
    }
    if (m_Client->currentSession())
        m_Client->cbActionSignout();
}

void LoginHandler::beginSignin()
{
    // The room screen signs in by itself, without the sign-in window's discovery.
    const bool roomScreen = Setting::Settings::isConferenceRoomVariant()
        && (m_State == None || m_State == Initializing || m_State == DetectingProxy);
    if (!roomScreen && isUserFormAhead()) {
        // The name is checked before queueing, so the user hears of a missing one now and not
        // after discovery.
        if (m_Username.trimmed().isEmpty()) {
            ZELCOR_LOG_WARNING << "No user name given";
            return;
        }
        ZELCOR_LOG_INFO << "Sign-in asked for while the service's data is read; it starts once the server is known";
        m_SignInQueued = true;
        emit serverPendingChanged();
        return;
    }
    // Signing in is allowed from SignedOut only, which keeps a second click during SigningIn from
    // starting another attempt. The room screen is exempt because it has not gone through
    // discovery.
    if ((m_State != SignedOut && !roomScreen) || !m_Client || !m_Client->server()) {
        ZELCOR_LOG_WARNING << "Cannot sign in in login state " << int(m_State);
        return;
    }
    if (m_Username.trimmed().isEmpty()) {
        ZELCOR_LOG_WARNING << "No user name given";
        return;
    }
    ZELCOR_LOG_INFO << "Signing in as " << m_Username;
    // Set before the client is called, so that an answer arriving at once through signedIn() or
    // signInFailed() is not overwritten by SigningIn.
    setLoginState(SigningIn);
    emit signin();
    m_Client->signIn(m_Username.trimmed(), m_Password);
}

void LoginHandler::handleLoginModeSelection(int index)
{
    if (!m_IdPList->select(index))
        ZELCOR_LOG_WARNING << "No login mode " << index;
}

void LoginHandler::signInFailed(int error)
{
    Utils::Credentials::CredentialsManager* credentials = m_Client ? m_Client->getCredentialsManager() : nullptr;
    // A password the server refused is of no use remembered.
    if (credentials && error == 2)
        credentials->forgetPassword(m_Username.trimmed());
    // Back to SignedOut so that beginSignin() accepts another try; m_Password is not cleared here.
    setLoginState(SignedOut);
}

void LoginHandler::storeChoices()
{
    // Needs no counterpart for automatic sign-in, which setAutoLogin() stores as it changes.
    storeFlag(Setting::Keys::RememberPassword, m_RememberPassword);
}

void LoginHandler::signedIn()
{
    m_Reconfigure = false;
    setLoginState(SignedIn);
}

void LoginHandler::sessionEnded()
{
    Utils::Credentials::CredentialsManager* credentials = m_Client ? m_Client->getCredentialsManager() : nullptr;
    // The same rule as in resetUiData(), applied before SignedOut is announced so that the
    // returning form does not show a password that is not remembered.
    if (!(m_RememberPassword && credentials && credentials->hasRememberedPassword(m_Username)))
        setPassword(QString());
    setLoginState(SignedOut);
}

} // namespace Zelcor
