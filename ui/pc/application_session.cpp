// Application: a session opening and closing, the session-bound helpers and bringing a call's
// controls into view.

#include "application.h"

#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/ContactNotification/contact_online_player.h"
#include "Utils/Menu/aggregation_enabler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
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
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/lync_controller.h"
#include "zelcor/controllers/outlook_calendar.h"
#include "zelcor/login_handler.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAction>

namespace {

using Zelcor::Sessions::SessionManagerBase;

} // namespace

bool Application::isCommunicationControlsPolicyActive(const QString& policy, const SessionManagerBase* session)
{
    if (policy == QLatin1String("always"))
        return true;
    const Zelcor::Controllers::CommsSessionController* controller
        = session ? session->commsSessionController() : nullptr;
    return policy == QLatin1String("api") && controller && controller->isApiInitiatingCommunication();
}

void Application::cbSessionOpened(SessionManagerBase& session)
{
    FUNCTION_TRACE();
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
    initExternalServiceVerification();
    session.clearManualMyRoomConfigIfVindel();
    connectSessionPresenceController(session);
    createMediaEngineConfigurator(session);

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
    // The call-settings actions are enabled only while the factory's voters agree.
    for (Providers::MenuActionId id : { Providers::MenuActionId::ActionSettingsIncomingCalls,
             Providers::MenuActionId::ActionSettingsOutgoingCalls }) {
        if (QAction* action = m_MenuActionProvider->getAction(id))
            m_ProvidersFactory->getCallSettingsEnabler()->aggregate(action);
    }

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
    updateSessionMenuActions(session);
    if (m_ShortcutHandler)
        m_ShortcutHandler->enableSessionShortcuts(session.config());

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
            if (m_CommWindowManager) {
                CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::openWebTab,
                    m_CommWindowManager, &Utils::CommunicationsWindowManager::onOpenWebTab);
                CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::updateWebTab,
                    m_CommWindowManager, &Utils::CommunicationsWindowManager::onUpdateWebTab);
                CHECKED_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::closeWebTab,
                    m_CommWindowManager, &Utils::CommunicationsWindowManager::onCloseWebTab);
                CHECKED_CONNECT(m_CommWindowManager, &Utils::CommunicationsWindowManager::webTabOpened,
                    m_ApiProviderController, &Zelcor::ApiProvider::Controller::onWebTabOpened);
            }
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

    connectSessionPresence(session, presenceHelper());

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

void Application::updateSessionMenuActions(SessionManagerBase& session)
{
    m_MenuActionProvider->updateSessionActions(&session);
    m_MenuActionProvider->updateContactListActions(&session);
    m_MenuActionProvider->initialize(m_ProvidersFactory);
    m_MenuActionProvider->setSessionActive(true);
}

void Application::createMediaEngineConfigurator(SessionManagerBase& session)
{
    Zelcor::MediaEngine::CallController* calls = session.callController();
    Zelcor::MediaEngine::IMediaHandlerAudio* audio = calls ? calls->GetMediaHandlerAudio() : nullptr;
    Zelcor::MediaEngine::IMediaHandlerVideo* video = calls ? calls->GetMediaHandlerVideo() : nullptr;
    if (!m_PreferencesWatcher || !audio || !video)
        return;
    delete m_MediaEngineConfigurator;
    m_MediaEngineConfigurator = new MediaEngineConfigurator(*m_PreferencesWatcher, *audio, *video, this);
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
            UNIQUE_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::showClientWindowCommand,
                m_LoginWindow.data(), &QML::LoginWindow::showAndActivate);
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

void Application::ensureCommunicationControlsAreVisible(int callId, bool accepted)
{
    LOG_DEBUG << "callId: " << callId << ", accepted: " << accepted;
    if (m_CommWindowManager && !m_CommWindowManager->ensureCommunicationControlsAreVisible(callId, accepted) && accepted
        && m_MainWindow)
        m_MainWindow->doShowAndActivate(true);
}

void Application::ensureCommunicationControlsAreVisible(int callId)
{
    FUNCTION_TRACE();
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
