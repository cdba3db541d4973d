// Application: a session opening and closing, sign-in errors, quitting and shutdown.

#include "application.h"

#include "Dialogs/message_window.h"
#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/app_logging.h"
#include "Utils/communications_window_manager.h"
#include "Utils/contact_online_player.h"
#include "Utils/image_provider_helper.h"
#include "Utils/kelo_url_handler.h"
#include "Utils/login_ui_helper.h"
#include "Utils/shortcut_handler.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/presence_request_dialog.h"
#include "media_engine_configurator.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAction>
#include <QSessionManager>

void Application::cbSessionOpened(Zelcor::Sessions::SessionManagerBase& session)
{
    LOG_DEBUG << "Session opened";
    CHECKED_CONNECT(&session, &Zelcor::Sessions::SessionManagerBase::forceLogout, this,
        &Application::showForcedLogoutDialog, Qt::QueuedConnection);
    CHECKED_CONNECT(&session, &Zelcor::Sessions::SessionManagerBase::qviAuthorizationFailed, m_LoginUiHelper,
        &Utils::LoginUiHelper::onAuthorizationFailed, Qt::QueuedConnection);
    if (session.config() && session.config()->value(0).toBool()) {
        if (m_LoginWindow)
            m_LoginWindow->close();
        return;
    }
    m_CurrentSession = &session;
    if (m_ShortcutDialController)
        m_ShortcutDialController->init(&session);
    CHECKED_CONNECT(&session, &Zelcor::Sessions::SessionManagerBase::callStarting, this,
        qOverload<int, bool>(&Application::ensureCommunicationControlsAreVisible));

    m_CommWindowManager = createCommunicationsWindowManager();
    setupCallHelper();
    m_ProvidersFactory = new Providers::Factory(&session, {}, m_CommWindowManager, &session);
    if (m_SettingsModel && m_ApiProviderController)
        m_SettingsModel->createPages(Utils::Settings::SettingsConfig(&session), true);
    initializeCommunicationsWindowManager();
    m_ImageProviderHelper->addSessionImageProviders(m_ProvidersFactory);
    if (m_ShortcutHandler)
        m_ShortcutHandler->enableSessionShortcuts(&session);

    delete m_DefaultCallProvider;
    m_DefaultCallProvider = new Providers::DefaultCallActionProvider(this);
    m_DefaultCallProvider->initialize(m_ProvidersFactory);
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().start();

    createSessionWindows();
    CHECKED_CONNECT(m_MenuActionProvider->getAction(Providers::MenuActionId::ActionAlwaysOnTop), &QAction::triggered,
        this, &Application::cbAlwaysOnTop);
    if (m_KeloUrlHandler)
        m_KeloUrlHandler->initialize(&session);
    setupDefaultCallAction(session);
    handleTelAndCalltoUrl();
}

void Application::cbSessionClosed(Zelcor::Sessions::SessionManagerBase&)
{
    LOG_INFO << "Session closed";
    delete m_KeloUrlHandler;
    m_KeloUrlHandler = nullptr;
    delete m_MainWindow.data();
    if (m_ShortcutHandler)
        m_ShortcutHandler->disableSessionShortcuts();
    m_ImageProviderHelper->removeSessionImageProviders();
    if (m_ApiProviderController)
        m_ApiProviderController->Uninitialize();
    if (m_CurrentSession)
        m_CurrentSession->disconnect(this);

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

void Application::cbSessionError(Zelcor::Sessions::SessionManagerBase* session,
    Zelcor::Sessions::SessionManagerBase::State state, Zelcor::Sessions::SessionManagerBase::Error error)
{
    if (m_CurrentSession && session != m_CurrentSession)
        return;
    if (Zelcor::Setting::Settings::isConferenceRoomVariant())
        return;
    LOG_ERROR << "state: " << Zelcor::Sessions::SessionManagerBase::enumToString(state)
              << "error: " << Zelcor::Sessions::SessionManagerBase::enumToString(error);
}

void Application::cbQuit()
{
    auto& analytics = Zelcor::Utils::GoogleAnalyticsHelper::getInstance();
    if (analytics.isEnabled() && analytics.getNumberOfPostRemainingToFinish() > 0) {
        CHECKED_CONNECT(&analytics, &Zelcor::Utils::GoogleAnalyticsHelper::postingFinished, this, &Application::cbQuit,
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
    Dialogs::MessageWindow::showMessage(tr("Forced Logout"), text, isAlwaysOnTop(), QDialogButtonBox::Ok);
}

void Application::cbActionUpdateEmergencyAddress()
{
    LOG_WARNING << "Emergency address update needs a session with the verification service";
}

void Application::cbUpdateEmergencyAddressFailed()
{
    if (m_EmergencyUpdateStartedByUser)
        return;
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
    if (m_CommWindowManager && !m_CommWindowManager->areCommunicationControlsVisible(callId))
        showAndActivateWindow();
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

void Application::showSessionDebugWindow()
{
    LOG_WARNING << "The session debug window needs an open session";
}

void Application::showXmppDebugConsole()
{
    LOG_WARNING << "The XMPP debug console needs an open session";
}

void Application::newVersionFound(bool, bool, bool, bool, const QUrl& url)
{
    LOG_INFO << "New version offered: " << url;
}

void Application::onAutomaticUpdateAccepted()
{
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

void Application::setupDefaultCallAction(Zelcor::Sessions::SessionManagerBase&)
{ }

void Application::createSessionWindows()
{ }
