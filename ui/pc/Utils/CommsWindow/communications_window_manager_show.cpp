// CommunicationsWindowManager: showing a session, as a tab of the main window's communications
// area or in a window of its own.

#include "Utils/CommsWindow/communications_window_manager.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/windowmanager.h"
#include "libqml/components/communications_window.h"
#include "libqml/components/main_window.h"
#include "zelcor/communications/im_sync_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

#include <QCursor>

namespace Utils {

// Puts a session on screen as a tab or in its own window. The show mode kept in the ui data is the
// state all these methods share: NoUiShown marks a first showing, where a configured policy may
// ask for a window, and later calls follow the mode stored then. A slot for the ui data's signal
// leads into the same decision, and detaching a tab joins at createAndShowCommsWindow, so windows
// from either path are wired up and listed in one place.
void CommunicationsWindowManager::showCommsUi(CommunicationSession* session, bool forceShowWindow)
{
    CommunicationSessionUiData* uiData = getCommsUiDataForSession(session);
    ASSERT_RETURN(uiData);

    // All three conditions must hold: a session in state 0, an executive call or a session with an
    // empty jid is shown without its chat being made active.
    if (session->getState() != 0 && !session->isExecutiveCall() && !session->jid().isEmpty())
        session->setChatActive(true);

    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    const QString policy
        = config ? config->value(Zelcor::Configuration::Ids::SessionWindowPolicy).toString() : QString();
    // The policy counts only for a first showing. A session already in a tab stays there even
    // while the policy is active.
    const bool ownWindow = Utils::ApplicationServices::isCommunicationControlsPolicyActive(policy, m_Session.data())
        && uiData->getUiShowMode() == CommsUIDefs::NoUiShown;

    const bool inWindow = uiData->getUiShowMode() == CommsUIDefs::ShownInWindow || ownWindow;
    // The window is created as a side effect of this test, so inWindow has to be checked first.
    if (inWindow && createAndShowCommsWindow(uiData, nullptr, forceShowWindow)) {
        // shown in its own window
    } else if (QML::MainWindow* main = mainWindow()) {
        // Without a window of its own the session still shows, as a tab.
        if (uiData->getUiShowMode() == CommsUIDefs::NoUiShown) {
            // Only a first showing as a tab fetches the history; the mode set just below keeps
            // later calls out of this branch.
            if (Zelcor::Communications::ImSyncHandler* imSync = m_Session ? m_Session->imSyncHandler() : nullptr)
                imSync->fetchChatHistory();
            uiData->setUiShowMode(CommsUIDefs::ShownInTab);
            uiData->setIsActiveTab(true);
        }
        // Also runs for a tab that was already there, so showing the session again brings its tab
        // to the front.
        m_TabbedCommsModel->setCurrentTab(uiData, false);
        main->showAndActivate();
        Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("Tab Communication"));
    } else {
        LOG_ERROR << "false failed";
    }
    uiData->setUiVisible(true);
}

void CommunicationsWindowManager::showCommsUiForUiData(bool forceShowWindow)
{
    // sender() is set only while a signal is being delivered, so this works as a slot of the ui
    // data and not as a plain call.
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    ASSERT_RETURN(uiData);
    showCommsUi(uiData->getSession(), forceShowWindow);
}

// Reuses the window of the ui data when there is one; wiring, listing and the mode change belong
// to creation alone. A caller passes either session ui data or creation ui data and leaves the
// other null.
QML::Window* CommunicationsWindowManager::createAndShowCommsWindow(
    CommunicationSessionUiData* uiData, CreationUiData* creationUiData, bool forceShowWindow)
{
    QML::Window* window = detachedWindow(uiData);
    if (!window) {
        // A missing providers factory is tolerated: the window is then not always on top and gets
        // no session ui helper.
        auto* commsWindow = new QML::CommunicationsWindow(m_Session.data(), uiData, creationUiData,
            m_ProvidersFactory.data(), m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop(),
            m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr, m_TabbedCommsModel);
        window = commsWindow;
        // Connected and listed before Activate, so the connections already exist for anything the
        // window emits while it loads.
        connectWindowSignals(window);
        m_CommsWindows.append(window);
        // Without its document the window still shows, empty; the failure is logged.
        commsWindow->Activate();
        // With this mode stored, the next showCommsUi for the session comes back to the window
        // instead of opening a tab.
        if (uiData)
            uiData->setUiShowMode(CommsUIDefs::ShownInWindow);
        else if (creationUiData)
            creationUiData->setUiShowMode(CommsUIDefs::ShownInWindow);
        // Covers a session whose call already exists when its window is created.
        if (m_CallHelper && uiData && uiData->getSession() && uiData->getSession()->getCall())
            m_CallHelper->setCallInComWin(uiData);
    }
    window->doShowAndActivate(forceShowWindow);
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("Communication Window"));
    return window;
}

void CommunicationsWindowManager::onDetachTab()
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    auto* creationUiData = qobject_cast<CreationUiData*>(sender());
    ASSERT_RETURN(uiData || creationUiData);
    // The unchecked cast relies on the assert above, which lets only session or creation ui data
    // through.
    auto* tab = static_cast<TabData*>(sender());
    tab->setUiShowMode(CommsUIDefs::ShownInWindow);
    tab->setIsActiveTab(false);
    tab->disconnectWindowSpecificSignals();

    QML::MainWindow* main = mainWindow();
    ASSERT_RETURN(main);
    // The main window supplies the fallback sizes, hence the check before. With no stored width
    // and a communication area 600 wide, the new window becomes 600 wide; a stored width of 800
    // would win.
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    const int width
        = settings.value(Zelcor::Setting::Keys::CommunicationsWindowWidth, main->getCommunicationAreaWidth()).toInt();
    const int height = settings.value(Zelcor::Setting::Keys::CommunicationsWindowHeight, main->height()).toInt();
    QML::Window* window = createAndShowCommsWindow(uiData, creationUiData, false);
    ASSERT_RETURN(window);
    // The window opens where the tab was dropped, whole on that screen.
    WindowManager::placeOnScreenAt(window, QCursor::pos(), QSize(width, height));
}

} // namespace Utils
