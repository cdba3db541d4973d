// Application: a session opening (the steps of cbSessionOpened, in their fixed order), the
// session-bound helpers it builds and bringing a call's controls into view. The connections to
// the session are in application_session_connections.cpp, the closing in
// application_session_close.cpp.

#include "application.h"

#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/ContactNotification/contact_online_player.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "Utils/image_provider_helper.h"
#include "Utils/kelo_url_handler.h"
#include "Utils/shortcut_handler.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "media_engine_configurator.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/lync_controller.h"
#include "zelcor/login_handler.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAction>
#include <QPointer>

#include <memory>

using Zelcor::Sessions::SessionManagerBase;

// Takes a newly opened session through a fixed series of steps: it becomes the current session,
// its helpers and settings pages are built, and then the preferences, menu actions and add-in
// interface are connected to it. The provider factory is the hub: the image providers, menu
// actions, default call provider and first-run dialogs draw on it, so those steps must follow
// createSessionHelpers. A sign-in-only session leaves early, with just its sign-in and prompt
// connections made. The rest of the code brings a call's controls or dial pad into view when a
// call starts.
void Application::cbSessionOpened(SessionManagerBase& session)
{
    FUNCTION_TRACE();
    connectOstrelLogin(session);
    connectSessionPrompts(session);
    // Tested after the two connect steps, so that this kind of session can still report a forced
    // logout or a failed authorization, and before adoptSession, so that m_CurrentSession stays as
    // it was.
    if (isSignInOnlySession(session)) {
        // Such a session never becomes the program's session.
        if (m_LoginWindow)
            m_LoginWindow->close();
        return;
    }

    adoptSession(session);
    connectSessionPresenceController(session);
    createMediaEngineConfigurator(session);
    createSessionHelpers(session);
    createSettingsPages(session);
    initializeCommunicationsWindowManager();
    m_ImageProviderHelper->addSessionImageProviders(m_ProvidersFactory);
    updateSessionMenuActions(session);
    if (m_ShortcutHandler)
        m_ShortcutHandler->enableSessionShortcuts(session.config());
    createDefaultCallProvider();
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().start();
    // Has to come before connectApiProvider, which takes m_MainWindow as the receiver of
    // requestGuestJoinLink.
    createSessionWindows();
    connectPreferencesWatcher(session);
    connectAlwaysOnTopAction();
    connectAvailabilityMenuEnabler();
    connectApiProvider(session);
    connectSessionPresence(session, presenceHelper());
    if (m_KeloUrlHandler)
        m_KeloUrlHandler->initialize(&session);
    showFirstRunQuestions(session);
    setupDefaultCallAction(session);
    // Last: a telephone link that waited for the session finds everything in place.
    handleTelAndCalltoUrl();
}

// A session without a configuration counts as an ordinary one: a null config gives false and the
// full opening goes on.
bool Application::isSignInOnlySession(const SessionManagerBase& session)
{
    const Zelcor::Configuration::Config* config = session.config();
    return config && config->value(Zelcor::Configuration::Ids::SignInOnlySession).toBool();
}

// Sets m_CurrentSession first. cbSessionError compares against it to ignore errors of other
// sessions, and cbSessionClosed needs it to find what to disconnect.
void Application::adoptSession(SessionManagerBase& session)
{
    m_CurrentSession = &session;
    if (Zelcor::Controllers::LyncController* lync = session.getLyncController())
        lync->sendTranslatedStringsForMenuDisplay(m_LyncMenuStrings);
    const Zelcor::Configuration::Config* config = session.config();
    if (config && config->value(Zelcor::Configuration::Ids::PersonalAssistantEnabled).toBool())
        session.fetchPersonalAssistantQVIStatus();
    // Direct, so that the session's handler has run by the time the emit in handleCommitData
    // returns. A queued call would wait for the event loop, which may not turn again once the
    // system is ending the session.
    CHECKED_CONNECT(this, &Application::aboutToShutdown, &session, &SessionManagerBase::handleAboutToShutdown,
        Qt::DirectConnection);
    if (m_ShortcutDialController) {
        session.setShortcutDialController(m_ShortcutDialController);
        m_ShortcutDialController->init(&session);
    }
    // The two-argument overload belongs to the session's own callStarting; the one-argument
    // overload is connected to the comms session controller in connectApiProviderToCommsSessions.
    // cbSessionClosed must name the same overload to undo this.
    CHECKED_CONNECT(&session, &SessionManagerBase::callStarting, this,
        qOverload<int, bool>(&Application::ensureCommunicationControlsAreVisible));
    initExternalServiceVerification();
    session.clearManualMyRoomConfigIfVindel();
}

// Needs the preferences watcher and both media handlers, because the configurator takes all three
// by reference. If one is missing, nothing is built and m_MediaEngineConfigurator is left
// unchanged.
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

void Application::createSessionHelpers(SessionManagerBase& session)
{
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
    // The factory receives the window manager pointer, so the manager has to be created above, and
    // on release it has to go before the factory.
    m_ProvidersFactory = new Providers::Factory(&session, session.contactsManager(), m_CommWindowManager, &session);
}

// Runs at each full opening because the enabler comes from the factory, which is new for each
// session.
void Application::connectAvailabilityMenuEnabler()
{
    // The call-settings actions are enabled only while the factory's voters agree.
    Utils::AggregationEnabler* enabler
        = m_ProvidersFactory ? m_ProvidersFactory->getAvailabilityMenuEnabler() : nullptr;
    if (!enabler)
        return;
    for (Providers::MenuActionId id : { Providers::MenuActionId::ActionSettingsIncomingCalls,
             Providers::MenuActionId::ActionSettingsOutgoingCalls }) {
        if (QAction* action = m_MenuActionProvider->getAction(id))
            enabler->aggregate(action);
    }
}

// Connects the settings cache before the pages are created, so that items collected while
// createPages runs already reach the add-in interface. Without a settings model or an API
// controller no pages are built here.
void Application::createSettingsPages(SessionManagerBase& session)
{
    if (!m_SettingsModel || !m_ApiProviderController)
        return;
    CHECKED_CONNECT(m_SettingsModel, &Utils::Settings::SettingsModel::itemsCollected, m_ApiProviderController,
        [controller = m_ApiProviderController](const QMap<QString, QString>& items) {
            // The controller takes a QVariantMap, so each string is wrapped under its own key: an
            // entry "a" = "1" becomes "a" = QVariant("1"). The controller is also the context
            // object of the connection, so the captured pointer is not used after it is destroyed.
            QVariantMap settings;
            for (auto it = items.cbegin(); it != items.cend(); ++it)
                settings.insert(it.key(), it.value());
            controller->setSettingCache(settings);
        });
    const Zelcor::LoginHandler* loginHandler = m_Client->getLoginHandler();
    // True as soon as one of the three conditions fails. A login handler with a provider list but
    // no available authentication service, for example, gives !(true && true && false), which is
    // true.
    const bool noIdentityProvider
        = !(loginHandler && loginHandler->getIdPListModel() && loginHandler->getAuthServiceAvailable());
    m_SettingsModel->createPages(Utils::Settings::SettingsConfig(&session), noIdentityProvider);
    rebuildIncomingCallsPageWhenServicesArrive(session, noIdentityProvider);
}

void Application::rebuildIncomingCallsPageWhenServicesArrive(SessionManagerBase& session, bool showLogin)
{
    // The account's call services come from the server after the session opened; the page that
    // shows them is built again once they are there.
    Zelcor::Services::CallSettingsHandler* handler = session.getCallSettingsHandler();
    // Expects createPages to have run already: if the handler is ready by now, the page just built
    // needs no second pass.
    if (!handler || handler->isReady())
        return;
    // The connection lives as long as the handler and the settings model, not the session, so the
    // lambda holds the session through a QPointer and does nothing once it is gone.
    QPointer<SessionManagerBase> watched = &session;
    // The lambda must disconnect itself, but its handle exists only after connect returns. The
    // shared object is captured empty and filled by the assignment below.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(handler, &Zelcor::Services::CallSettingsHandler::servicesReady, m_SettingsModel,
        [this, watched, showLogin, connection] {
            // Disconnecting first makes this a one-time rebuild, even if servicesReady is emitted
            // again.
            QObject::disconnect(*connection);
            if (watched && m_SettingsModel)
                m_SettingsModel->addPage(Utils::Settings::SettingsConfig(watched.data()),
                    Utils::Settings::SettingsPageType::IncomingCalls, showLogin);
        });
}

// Needs the factory from createSessionHelpers; the actions are marked active only after they have
// been updated and given that factory.
void Application::updateSessionMenuActions(SessionManagerBase& session)
{
    m_MenuActionProvider->updateSessionActions(&session);
    m_MenuActionProvider->updateContactListActions(&session);
    m_MenuActionProvider->initialize(m_ProvidersFactory);
    m_MenuActionProvider->setSessionActive(true);
}

void Application::createDefaultCallProvider()
{
    delete m_DefaultCallProvider;
    m_DefaultCallProvider = new Providers::DefaultCallActionProvider(this);
    // Connected before initialize, so that a default action chosen during initialization is also
    // passed on to the settings cache.
    if (m_ApiProviderController)
        CHECKED_CONNECT(m_DefaultCallProvider, &Providers::DefaultCallActionProvider::defaultCallActionChanged,
            m_ApiProviderController, &Zelcor::ApiProvider::Controller::updateSettingCacheForDefaultDialService);
    m_DefaultCallProvider->initialize(m_ProvidersFactory);
}

// Uses m_ProvidersFactory without a test, so it may be called only after createSessionHelpers has
// built the factory.
void Application::showFirstRunQuestions(SessionManagerBase& session)
{
    if (session.getOutlookContactIntegration())
        m_ProvidersFactory->showOutlookFirstRunDialog();
    if (session.getCallProtocolHelper())
        m_ProvidersFactory->showCallProtocolFirstRunDialog();
}

void Application::ensureCommunicationControlsAreVisible(int callId, bool accepted)
{
    LOG_DEBUG << "callId: " << callId << ", accepted: " << accepted;
    // The window manager is asked for accepted and unaccepted calls alike. Only when it returns
    // false for an accepted call does the main window come forward; with accepted false, a false
    // result changes nothing on screen.
    if (m_CommWindowManager && !m_CommWindowManager->ensureCommunicationControlsAreVisible(callId, accepted) && accepted
        && m_MainWindow)
        m_MainWindow->doShowAndActivate(true);
}

// Two independent steps: the window is raised if the manager reports the controls hidden, and
// then, if the configured policy is active, a dial pad is shown. Without a window manager the
// first step is skipped but the second still runs.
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
    // The main window's dial pad is the fallback, used when there is no window manager or when its
    // activateDialpad returns false.
    if ((!m_CommWindowManager || !m_CommWindowManager->activateDialpad(callId)) && m_MainWindow) {
        // Saved before showDialpad and put back afterwards, so that showing the dial pad for a
        // call leaves the window's minimize state as it was.
        const bool needsToMinimize = m_MainWindow->needsToMinimize();
        m_MainWindow->showDialpad();
        m_MainWindow->setNeedsToMinimize(needsToMinimize);
    }
}

// Creates no manager here, so m_CommWindowManager is null after createSessionHelpers and both
// visibility methods take their path without one.
Utils::CommunicationsWindowManager* Application::createCommunicationsWindowManager()
{
    return nullptr;
}

// cbSessionOpened ignores the result, so false does not stop the opening.
bool Application::initializeCommunicationsWindowManager()
{
    return false;
}

// Called between the creation of the window manager and that of the factory, so m_ProvidersFactory
// must not be taken for the new session's here.
void Application::setupCallHelper()
{ }

// Called near the end of the opening, when the factory and the default call provider exist, but
// before a waiting telephone link is handled.
void Application::setupDefaultCallAction(SessionManagerBase&)
{ }

void Application::createSessionWindows()
{ }
