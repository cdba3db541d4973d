// Application: a session opening and closing, sign-in errors, quitting and shutdown.

#include "application.h"

#include "Dialogs/message_window.h"
#include "libqml/components/sessiondebugwindow.h"
#include "zelcor/sessions/session_model.h"
#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/VersionUpdate/updater_arguments.h"
#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/app_logging.h"
#include "Utils/communications_window_manager.h"
#include "Utils/contact_online_player.h"
#include "Utils/image_provider_helper.h"
#include "Utils/kelo_url_handler.h"
#include "Utils/login_ui_helper.h"
#include "Utils/preferences_watcher.h"
#include "Utils/shortcut_handler.h"
#include "libqml/components/connector_notification.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/presence_request_dialog.h"
#include "libqml/utils/style.h"
#include "media_engine_configurator.h"
#include "qor/core/logging/trace_scope.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/lync_controller.h"
#include "zelcor/controllers/outlook_calendar.h"
#include "zelcor/login_handler.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAction>
#include <QDesktopServices>
#include <QSessionManager>

namespace {

using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Setting::SettingKey;

const char* const loggerName = "AppLogger";

// Entry and exit records of one handler.
#define SESSION_TRACE()                                                                                                \
    const Qor::Core::Logging::CTraceScope sessionTrace(Utils::Logging::functionName(__PRETTY_FUNCTION__).constData(),  \
        __FILE__, __LINE__, false, loggerName, Qor::Core::Logging::LevelDebug, 0)

// Configuration entry 107: whether a starting call brings the dial pad up.
bool isCommunicationControlsPolicyActive(const QString& policy, const SessionManagerBase* session)
{
    if (policy == QLatin1String("always"))
        return true;
    const Zelcor::Controllers::CommsSessionController* controller
        = session ? session->commsSessionController() : nullptr;
    return policy == QLatin1String("api") && controller && controller->isApiInitiatingCommunication();
}

// The box's title and text for a sign-in or session error.
struct ErrorTexts
{
    QString title;
    QString text;
};

} // namespace

void Application::cbSessionOpened(SessionManagerBase& session)
{
    SESSION_TRACE();
    if (Zelcor::Sessions::OstrelLogin* ostrel = session.getOstrelLogin()) {
        if (QML::Style* style = QML::Style::instance())
            ostrel->setBrandingData(style->fontFamily(), style->colorsToVariantMap());
        if (m_ApiProviderController) {
            if (!ostrel->getOstrelToken().isEmpty())
                m_ApiProviderController->onOstrelTokenChanged(ostrel->getOstrelToken());
            CHECKED_CONNECT(ostrel, &Zelcor::Sessions::OstrelLogin::ostrelTokenChanged, m_ApiProviderController,
                &Zelcor::ApiProvider::Controller::onOstrelTokenChanged);
            CHECKED_CONNECT(ostrel, &QObject::destroyed, m_ApiProviderController,
                &Zelcor::ApiProvider::Controller::onOstrelLoginDestroyed);
        }
    }

    CHECKED_CONNECT(
        &session, &SessionManagerBase::forceLogout, this, &Application::showForcedLogoutDialog, Qt::QueuedConnection);
    CHECKED_CONNECT(&session, &SessionManagerBase::qviAuthorizationFailed, m_LoginUiHelper,
        &Utils::LoginUiHelper::onAuthorizationFailed, Qt::QueuedConnection);

    Zelcor::Configuration::Config* config = session.config();
    if (config && config->value(Zelcor::Configuration::Ids::SignInOnlySession).toBool()) {
        // Such a session never becomes the program's session.
        if (m_LoginWindow)
            m_LoginWindow->close();
        return;
    }

    m_CurrentSession = &session;
    if (Zelcor::Controllers::LyncController* lync = session.getLyncController())
        lync->sendTranslatedStringsForMenuDisplay(m_LyncMenuStrings);
    if (config && config->value(Zelcor::Configuration::Ids::PersonalAssistantEnabled).toBool())
        session.fetchPersonalAssistantQVIStatus();
    CHECKED_CONNECT(this, &Application::aboutToShutdown, &session, &SessionManagerBase::handleAboutToShutdown,
        Qt::DirectConnection);
    if (m_ShortcutDialController) {
        session.setShortcutDialController(m_ShortcutDialController);
        m_ShortcutDialController->init(&session);
    }
    CHECKED_CONNECT(&session, &SessionManagerBase::callStarting, this,
        qOverload<int, bool>(&Application::ensureCommunicationControlsAreVisible));
    session.clearManualMyRoomConfigIfVindel();

    // A second opening without a close replaces what the first one built.
    delete m_CommWindowManager;
    m_CommWindowManager = createCommunicationsWindowManager();
    setupCallHelper();
    if (session.getSessionKind() == SessionManagerBase::UserSession) {
        delete m_ContactOnlinePlayer;
        m_ContactOnlinePlayer = new Utils::ContactNotification::ContactOnlinePlayer(&session, nullptr);
    }
    if (m_ProvidersFactory) {
        // The engine holds the previous factory's providers; they go before new ones come.
        m_ImageProviderHelper->removeSessionImageProviders();
        delete m_ProvidersFactory;
    }
    m_ProvidersFactory = new Providers::Factory(&session, session.contactsManager(), m_CommWindowManager, &session);

    if (m_SettingsModel && m_ApiProviderController) {
        CHECKED_CONNECT(m_SettingsModel, &Utils::Settings::SettingsModel::itemsCollected, m_ApiProviderController,
            [controller = m_ApiProviderController](const QMap<QString, QString>& items) {
                QVariantMap settings;
                for (auto it = items.cbegin(); it != items.cend(); ++it)
                    settings.insert(it.key(), it.value());
                controller->setSettingCache(settings);
            });
        const Zelcor::LoginHandler* loginHandler = m_Client->getLoginHandler();
        const bool noIdentityProvider
            = !(loginHandler && loginHandler->getIdPListModel() && loginHandler->getAuthServiceAvailable());
        m_SettingsModel->createPages(Utils::Settings::SettingsConfig(&session), noIdentityProvider);
    }

    initializeCommunicationsWindowManager();
    m_ImageProviderHelper->addSessionImageProviders(m_ProvidersFactory);
    if (m_ShortcutHandler)
        m_ShortcutHandler->enableSessionShortcuts(session.getSettings());

    delete m_DefaultCallProvider;
    m_DefaultCallProvider = new Providers::DefaultCallActionProvider(this);
    if (m_ApiProviderController)
        CHECKED_CONNECT(m_DefaultCallProvider, &Providers::DefaultCallActionProvider::defaultCallActionChanged,
            m_ApiProviderController, &Zelcor::ApiProvider::Controller::updateSettingCacheForDefaultDialService);
    m_DefaultCallProvider->initialize(m_ProvidersFactory);
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().start();

    createSessionWindows();

    if (m_PreferencesWatcher) {
        if (Zelcor::MyRoom::Controller* myRoom = session.myroomController())
            CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, myRoom,
                &Zelcor::MyRoom::Controller::preferencesChanged);
        if (Zelcor::Controllers::CommsSessionController* comms = session.commsSessionController())
            CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, comms,
                &Zelcor::Controllers::CommsSessionController::preferencesChanged);
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, &session,
            &SessionManagerBase::preferencesChanged);
        if (Zelcor::Controllers::OutlookCalendar* calendar = session.getOutlookCalendar())
            CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, calendar,
                &Zelcor::Controllers::OutlookCalendar::preferencesChanged);
    }

    if (QAction* alwaysOnTop = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionAlwaysOnTop)) {
        // The action outlives the session: one connection for every session.
        disconnect(alwaysOnTop, &QAction::triggered, this, &Application::cbAlwaysOnTop);
        CHECKED_CONNECT(alwaysOnTop, &QAction::triggered, this, &Application::cbAlwaysOnTop);
    }

    if (m_ApiProviderController) {
        const bool initialized = m_ApiProviderController->Initialize(session.contactsManager(), &session, config);
        if (m_LoginWindow)
            disconnect(m_ApiProviderController, nullptr, m_LoginWindow.data(), nullptr);
        if (initialized) {
            QAbstractItemModel* addIns
                = m_ApiProviderController->getModel(Zelcor::ApiProvider::Controller::AddInsModel);
            if (!m_ConnectorNotification && addIns)
                m_ConnectorNotification = new QML::ConnectorNotification(addIns, nullptr);
            CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::callVoicemail,
                m_CommWindowManager, &Utils::CommunicationsWindowManager::checkVoiceMails);
            CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::showClientWindowCommand,
                m_MenuActionProvider->getAction(Providers::MenuActionId::ActionOpenApplication), &QAction::trigger);
            CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::communicationAttempt, this,
                &Application::showAndActivateWindow);
            if (Zelcor::Controllers::CommsSessionController* comms = session.commsSessionController())
                CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::callStarting, this,
                    qOverload<int>(&Application::ensureCommunicationControlsAreVisible));
            CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::requestGuestJoinLink,
                m_MainWindow.data(), &QML::MainWindow::getInvitation);
            CHECKED_CONNECT(&session, &SessionManagerBase::guestJoinLinkReceived, m_ApiProviderController,
                &Zelcor::ApiProvider::Controller::guestJoinLinkReceived);
        }
    }

    if (m_KeloUrlHandler)
        m_KeloUrlHandler->initialize(&session);
    if (session.getOutlookContactIntegration())
        m_ProvidersFactory->showOutlookFirstRunDialog();
    if (session.getCallProtocolHelper())
        m_ProvidersFactory->showCallProtocolFirstRunDialog();
    setupDefaultCallAction(session);
    // Last: a telephone link that waited for the session finds everything in place.
    handleTelAndCalltoUrl();
}

void Application::cbSessionClosed(SessionManagerBase&)
{
    LOG_INFO << "Session closed";
    delete m_KeloUrlHandler;
    m_KeloUrlHandler = nullptr;
    delete m_MainWindow.data();

    if (m_ShortcutHandler)
        m_ShortcutHandler->disableSessionShortcuts();
    m_ImageProviderHelper->removeSessionImageProviders();

    if (m_ApiProviderController) {
        if (m_SettingsModel)
            disconnect(
                m_SettingsModel, &Utils::Settings::SettingsModel::itemsCollected, m_ApiProviderController, nullptr);
        if (m_CurrentSession)
            disconnect(m_CurrentSession.data(), &SessionManagerBase::guestJoinLinkReceived, m_ApiProviderController,
                &Zelcor::ApiProvider::Controller::guestJoinLinkReceived);
        if (m_LoginWindow) {
            // The sign-in window may have made this connection already when it was built.
            connect(m_ApiProviderController, &Zelcor::ApiProvider::Controller::showClientWindowCommand,
                m_LoginWindow.data(), &QML::LoginWindow::showAndActivate, Qt::UniqueConnection);
        }
        m_ApiProviderController->Uninitialize();
    }

    if (m_CurrentSession) {
        if (Zelcor::Controllers::CommsSessionController* comms = m_CurrentSession->commsSessionController())
            disconnect(comms, nullptr, this, nullptr);
        disconnect(m_CurrentSession.data(), &SessionManagerBase::callStarting, this,
            qOverload<int, bool>(&Application::ensureCommunicationControlsAreVisible));
    }

    delete m_CommWindowManager;
    m_CommWindowManager = nullptr;
    delete m_ProvidersFactory;
    m_ProvidersFactory = nullptr;
    delete m_ContactOnlinePlayer;
    m_ContactOnlinePlayer = nullptr;
    m_CurrentSession = nullptr;
    delete m_MediaEngineConfigurator;
    m_MediaEngineConfigurator = nullptr;
    delete m_PresenceRequestDialog.data();

    showLoginWindow();
    delete m_DefaultCallProvider;
    m_DefaultCallProvider = nullptr;
    if (m_UpdateRequestDialogHelper)
        m_UpdateRequestDialogHelper->uninitialize();
}

void Application::cbSessionError(
    SessionManagerBase* session, SessionManagerBase::State state, SessionManagerBase::Error error)
{
    if (m_CurrentSession && session != m_CurrentSession)
        return;
    if (Zelcor::Setting::Settings::isConferenceRoomVariant())
        return;
    LOG_ERROR << "state: " << SessionManagerBase::enumToString(state)
              << "error: " << SessionManagerBase::enumToString(error);

    Zelcor::LoginHandler* loginHandler = m_Client ? m_Client->getLoginHandler() : nullptr;
    ErrorTexts texts;
    switch (error) {
    case SessionManagerBase::ConnectionError:
        texts.title =
            //: ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the
            //: problem persists please contact your service provider.
            tr("Connection Error");
        texts.text =
            //: ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the
            //: problem persists please contact your service provider.
            tr("Client is unable to connect to the server. Check your internet connection. If the problem persists "
               "please contact your service provider.");
        break;
    case SessionManagerBase::AuthenticationError:
    case SessionManagerBase::ExpiredUser: {
        // The stored password failed: it is neither kept nor used for automatic sign-in.
        if (loginHandler)
            loginHandler->setPassword(QString());
        Zelcor::Setting::Settings settings(SettingKey::Application);
        settings.setValue(Zelcor::Setting::Keys::AutoLogin, false);
        settings.setValue(Zelcor::Setting::Keys::RememberPassword, false);
        const bool pivSignIn = loginHandler && loginHandler->usePIVLogin();
        texts.title = pivSignIn ?
                                //: ERROR TITLE for Authentication failed
            tr("Sign in Failed")
                                //: ERROR TITLE for Authentication failed
                                : tr("Unable to login");
        if (pivSignIn) {
            //: ERROR DESCRIPTION Authentication failed
            texts.text = tr("Could not authenticate your PIV Card. Contact your administrator.");
        } else if (error == SessionManagerBase::ExpiredUser) {
            //: DO NOT TRANSLATE
            texts.text = tr("expiredUserError");
        } else {
            //: ERROR DESCRIPTION Authentication failed
            texts.text = tr("You've entered an incorrect username or password.");
        }
        break;
    }
    case SessionManagerBase::ServerError:
    case SessionManagerBase::ServerUnavailable:
        texts.title =
            //: ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact
            //: your service provider.
            tr("Connection Error");
        texts.text =
            //: ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact
            //: your service provider.
            tr("Connection to server failed. Try again later. If the problem persists please contact your service "
               "provider.");
        break;
    case SessionManagerBase::DeviceNotRegistered:
        texts.title =
            //: ERROR TITLE for This device is not properly registered. Please contact your system administrator.
            tr("Failed to retrieve configuration");
        texts.text =
            //: ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.
            tr("This device is not properly registered. Please contact your system administrator.");
        break;
    default:
        texts.title =
            //: ERROR TITLE for Configuration error, please contact your service provider.
            tr("Login Failed");
        texts.text =
            //: ERROR DESCRIPTION Configuration error, please contact your service provider.
            tr("Configuration error, please contact your service provider.");
        break;
    }

    Dialogs::MessageWindow* box
        = Dialogs::MessageWindow::showMessage(texts.title, texts.text, isAlwaysOnTop(), QDialogButtonBox::Ok);
    // The box goes with the next step of the sign-in.
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionStateChange, box, &Dialogs::MessageWindow::closeMessage);
}

void Application::cbQuit()
{
    auto& analytics = Zelcor::Utils::GoogleAnalyticsHelper::getInstance();
    if (analytics.isEnabled() && analytics.getNumberOfPostRemainingToFinish() > 0) {
        // Called again when the posts are done; the connection is made once however often it waits.
        connect(&analytics, &Zelcor::Utils::GoogleAnalyticsHelper::postingFinished, this, &Application::cbQuit,
            Qt::UniqueConnection);
        return;
    }
    QCoreApplication::quit();
}

void Application::onCloseApplication()
{
    LOG_INFO << "Close application signal received";
    forceQuit();
}

void Application::forceQuit()
{
    if (QAction* quit = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionQuit))
        quit->trigger();
}

void Application::startingLogout()
{ }

void Application::handleCommitData(QSessionManager& sessionManager)
{
    LOG_INFO << "System session closing (shutting down): " << sessionManager.sessionId() << ":"
             << sessionManager.sessionKey();
    emit aboutToShutdown();
}

void Application::showForcedLogoutDialog(bool isFromHalvane)
{
    const QString text = isFromHalvane ? tr("You have been signed out due to signing in from another %1 client.")
                                             .arg(QCoreApplication::applicationName())
                                       //: DO NOT TRANSLATE
                                       : tr("expiredUserError");
    // Not registered: the sign-out that follows must not close it.
    Dialogs::MessageWindow::showMessageDelayed(
        tr("Forced Logout"), text, isAlwaysOnTop(), 0, QDialogButtonBox::Ok, false, false);
}

void Application::cbActionUpdateEmergencyAddress()
{
    // Without the verification service the address is updated on the server's own page.
    if (!m_CurrentSession)
        return;
    const Zelcor::Configuration::Config* config = m_CurrentSession->config();
    const QString address
        = config ? config->value(Zelcor::Configuration::Ids::ExternalServiceUrl).toString() : QString();
    LOG_INFO << "Opening address in default browser: " << address;
    const QUrl url(address, QUrl::StrictMode);
    // The address comes from the server: only a web page is opened, never a program or a file.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        LOG_ERROR << "The emergency address page is not a web address; not opened";
        return;
    }
    QDesktopServices::openUrl(url);
}

void Application::cbUpdateEmergencyAddressFailed()
{
    if (m_EmergencyUpdateStartedByUser) {
        // The user's own update ended here; a later automatic failure signs out again.
        m_EmergencyUpdateStartedByUser = false;
        return;
    }
    LOG_INFO << "Updating of emergency address canceled and action not started by user, throwing the user away";
    if (QAction* signOut = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionSignOut))
        signOut->trigger();
}

void Application::ensureCommunicationControlsAreVisible(int callId, bool accepted)
{
    LOG_DEBUG << "callId: " << callId << ", accepted: " << accepted;
    if (m_CommWindowManager && !m_CommWindowManager->ensureCommunicationControlsAreVisible(callId, accepted) && accepted
        && m_MainWindow)
        m_MainWindow->doShowAndActivate(true);
}

void Application::ensureCommunicationControlsAreVisible(int callId)
{
    SESSION_TRACE();
    if (m_CommWindowManager && !m_CommWindowManager->areCommunicationControlsVisible(callId))
        showAndActivateWindow();
    const Zelcor::Configuration::Config* config = getConfig();
    if (!config
        || !isCommunicationControlsPolicyActive(
            config->value(Zelcor::Configuration::Ids::CommunicationControlsPolicy).toString(), m_CurrentSession.data()))
        return;
    if ((!m_CommWindowManager || !m_CommWindowManager->activateDialpad(callId)) && m_MainWindow) {
        const bool needsToMinimize = m_MainWindow->needsToMinimize();
        m_MainWindow->showDialpad();
        m_MainWindow->setNeedsToMinimize(needsToMinimize);
    }
}

void Application::onKeyGenerationError(Zelcor::Utils::KeyStorage::KeyType keyType)
{
    QString text;
    switch (keyType) {
    case Zelcor::Utils::KeyStorage::ExtensionConfiguration:
        //: ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.
        text = tr("Extension configuration data lost, please go to Options to re-configure.");
        break;
    case Zelcor::Utils::KeyStorage::ChatHistory:
        //: ERROR DESCRIPTION Chat history lost, due to "key storage" corruption.
        text = tr("Chat history lost, due to \"key storage\" corruption.");
        break;
    case Zelcor::Utils::KeyStorage::Options:
        //: ERROR DESCRIPTION Saved options lost, please re-configure.
        text = tr("Saved options lost, please re-configure.");
        break;
    default:
        return;
    }
    Dialogs::MessageWindow::showMessage(
        QCoreApplication::applicationName(), text, isAlwaysOnTop(), QDialogButtonBox::Ok);
}

void Application::handleSceneGraphError()
{
    const bool signedIn = !m_CurrentSession.isNull();
    const QString text = signedIn
        ? tr("The client was unable to display any content. The client will logout. Please sign in again and if the "
             "problem persists contact your system administrator.")
        : tr("The client was unable to display any content. The client will exit. Restart the client and if the "
             "problem persists contact your system administrator.");
    const int result = Dialogs::MessageWindow::execMessage(
        tr("Unable to Show Content"), text, isAlwaysOnTop(), QDialogButtonBox::Ok);
    if (!result)
        return;
    const Providers::MenuActionId next
        = signedIn ? Providers::MenuActionId::ActionSignOut : Providers::MenuActionId::ActionQuit;
    if (QAction* action = m_MenuActionProvider->getAction(next))
        action->trigger();
}

void Application::showSessionDebugWindow()
{
    if (!m_CurrentSession) {
        LOG_ERROR << "Session not set!";
        return;
    }
    if (!m_SessionDebugWindow) {
        m_SessionDebugWindow = new QML::SessionDebugWindow;
        ASSERT_RETURN(m_SessionDebugWindow->loadQML(
            QUrl(QStringLiteral("qrc:/windows/SessionDebugWindow/SessionDebugWindow.qml")), true));
    }
    m_SessionDebugWindow->setModel(m_CurrentSession->getSessionModel());
    m_SessionDebugWindow->show();
}

void Application::showXmppDebugConsole()
{
    LOG_WARNING << "The XMPP debug console needs an open session";
}

void Application::newVersionFound(
    bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url)
{
    if (m_UpdateRequestDialogHelper
        && !m_UpdateRequestDialogHelper->offerNewVersion(
            isAlreadyDownloaded, mandatory, isAutomaticUpdate, triggeredByMenu, url, isAlwaysOnTop()))
        forceQuit();
}

void Application::onAutomaticUpdateAccepted()
{
    Utils::UpdaterArguments::formatArgumentsForUpdater(m_CurrentSession.data(), m_Client, m_DalvioUrl);
    emit updateTriggered();
}

Utils::CommunicationsWindowManager* Application::createCommunicationsWindowManager()
{
    return nullptr;
}

bool Application::initializeCommunicationsWindowManager()
{
    return false;
}

void Application::setupCallHelper()
{ }

void Application::setupDefaultCallAction(SessionManagerBase&)
{ }

void Application::createSessionWindows()
{ }
