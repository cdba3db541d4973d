// Application: a session closing, and the session-bound helpers that the close and the teardown
// both release.

#include "application.h"

#include "Providers/default_call_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/ContactNotification/contact_online_player.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/app_logging.h"
#include "Utils/image_provider_helper.h"
#include "Utils/kelo_url_handler.h"
#include "Utils/shortcut_handler.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/presence_request_dialog.h"
#include "media_engine_configurator.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/controllers/comms_session_controller.h"

using Zelcor::Sessions::SessionManagerBase;

// Undoes a session's opening and returns to the sign-in window. Connections are cut first, while
// m_CurrentSession still leads to the session and its comms controller; then the helpers are
// deleted and the pointer is cleared. The add-in interface stays alive between sessions, so its
// window command is handed back to the sign-in window before it is uninitialized. The helper
// release is a separate step that can be repeated without harm.
void Application::cbSessionClosed(SessionManagerBase&)
{
    LOG_INFO << "Session closed";
    delete m_KeloUrlHandler;
    m_KeloUrlHandler = nullptr;
    delete m_MainWindow.data();

    if (m_ShortcutHandler)
        m_ShortcutHandler->disableSessionShortcuts();
    // Must come before releaseSessionHelpers deletes the factory, because the engine holds that
    // factory's image providers.
    m_ImageProviderHelper->removeSessionImageProviders();

    if (m_ApiProviderController) {
        if (m_SettingsModel)
            disconnect(
                m_SettingsModel, &Utils::Settings::SettingsModel::itemsCollected, m_ApiProviderController, nullptr);
        // The session may already be destroyed, which leaves this pointer null; Qt has then
        // dropped its connections itself.
        if (m_CurrentSession) {
            disconnect(m_CurrentSession.data(), &SessionManagerBase::guestJoinLinkReceived, m_ApiProviderController,
                &Zelcor::ApiProvider::Controller::guestJoinLinkReceived);
            // The add-in interface outlives the session: its requests must not reach a session
            // that signs in again twice.
            disconnect(m_ApiProviderController, nullptr, m_CurrentSession.data(), nullptr);
            // Removes the createCall, createChat, activateSession and initiatingCommunication
            // connections made in connectApiProviderToCommsSessions. Left in place, they would
            // start a call twice after a second sign-in to the same session.
            if (Zelcor::Controllers::CommsSessionController* comms = m_CurrentSession->commsSessionController())
                disconnect(m_ApiProviderController, nullptr, comms, nullptr);
        }
        if (m_LoginWindow) {
            // The sign-in window may have made this connection already when it was built.
            UNIQUE_CONNECT(m_ApiProviderController, &Zelcor::ApiProvider::Controller::showClientWindowCommand,
                m_LoginWindow.data(), &QML::LoginWindow::showAndActivate);
        }
        // Comes after the disconnects, so that nothing the controller emits while shutting down
        // reaches the session.
        m_ApiProviderController->Uninitialize();
    }

    if (m_CurrentSession) {
        // This is the opposite direction, from the comms controller to the application, which the
        // disconnects above do not cover. Where the add-in interface never connected it, the call
        // finds nothing and has no effect.
        if (Zelcor::Controllers::CommsSessionController* comms = m_CurrentSession->commsSessionController())
            disconnect(comms, nullptr, this, nullptr);
        disconnect(m_CurrentSession.data(), &SessionManagerBase::callStarting, this,
            qOverload<int, bool>(&Application::ensureCommunicationControlsAreVisible));
    }

    releaseSessionHelpers();
    // Cleared only now, because the disconnects above reach the session through it. From here on
    // handleSceneGraphError treats the user as signed out and offers to exit rather than to log
    // out.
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

// Each pointer is reset after its delete, so a second call only deletes null pointers, which does
// nothing. The image providers are not removed here: the caller has to take them out of the engine
// first.
void Application::releaseSessionHelpers()
{
    // The window manager's windows and session UI use the factory's providers: they go first.
    delete m_CommWindowManager;
    m_CommWindowManager = nullptr;
    delete m_ProvidersFactory;
    m_ProvidersFactory = nullptr;
    delete m_ContactOnlinePlayer;
    m_ContactOnlinePlayer = nullptr;
}
