// CommunicationsWindowManager: showing a session, as a tab of the main window's communications
// area or in a window of its own.

#include "Utils/communications_window_manager.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/communication_session_ui_data.h"
#include "application.h"
#include "libqml/components/main_window.h"
#include "zelcor/communications/im_sync_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/google_analytics_helper.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

// On a first show the mode is NoUiShown. If the policy asks for a separate window but
// createAndShowCommsWindow() returns null, the tab branch runs and sets ShownInTab. At the next
// call that mode makes ownWindow false, so the existing tab is just made current again.
void CommunicationsWindowManager::showCommsUi(CommunicationSession* session, bool forceShowWindow)
{
    CommunicationSessionUiData* uiData = getCommsUiDataForSession(session);
    ASSERT_RETURN(uiData);

    // A session without a JID, in state 0 or with an executive call is shown too, but its chat is
    // not made active here.
    if (session->getState() != 0 && !session->isExecutiveCall() && !session->jid().isEmpty())
        session->setChatActive(true);

    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    const QString policy
        = config ? config->value(Zelcor::Configuration::Ids::SessionWindowPolicy).toString() : QString();
    // The policy counts only for a session that is not shown yet; one that is already in a tab
    // stays there even if the policy has changed since.
    const bool ownWindow = Application::isCommunicationControlsPolicyActive(policy, m_Session.data())
        && uiData->getUiShowMode() == CommsUIDefs::NoUiShown;

    const bool inWindow = uiData->getUiShowMode() == CommsUIDefs::ShownInWindow || ownWindow;
    if (inWindow && createAndShowCommsWindow(uiData, nullptr, forceShowWindow)) {
        // shown in its own window
    } else if (QML::MainWindow* main = mainWindow()) {
        // Without a window of its own the session still shows, as a tab.
        if (uiData->getUiShowMode() == CommsUIDefs::NoUiShown) {
            // Once the mode set below has left NoUiShown, showing the session again does not ask
            // for the history again.
            if (Zelcor::Communications::ImSyncHandler* imSync = m_Session ? m_Session->imSyncHandler() : nullptr)
                imSync->fetchChatHistory();
            uiData->setUiShowMode(CommsUIDefs::ShownInTab);
            uiData->setIsActiveTab(true);
        }
        m_TabbedCommsModel->setCurrentTab(uiData, false);
        main->showAndActivate();
        Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("Tab Communication"));
    } else {
        LOG_ERROR << "false failed";
    }
    uiData->setUiVisible(true);
}

// Works as a slot for signals of the UI data: outside a signal's delivery sender() is null and the
// method returns without showing anything.
void CommunicationsWindowManager::showCommsUiForUiData(bool forceShowWindow)
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    ASSERT_RETURN(uiData);
    showCommsUi(uiData->getSession(), forceShowWindow);
}

// A null result leaves the show mode untouched, which lets showCommsUi() fall back to the tab as
// if no window had been asked for.
QML::Window* CommunicationsWindowManager::createAndShowCommsWindow(
    CommunicationSessionUiData* uiData, CreationUiData* creationUiData, bool forceShowWindow)
{
    QML::Window* window = detachedWindow(uiData);
    if (!window) {
        // The session's own communications window is not part of this program yet: the caller
        // shows the session as a tab instead.
        Q_UNUSED(creationUiData)
        LOG_WARNING << "No communications window can be opened for the session";
        return nullptr;
    }
    // forceShowWindow matters only here; the tab path does not use it.
    window->doShowAndActivate(forceShowWindow);
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("Communication Window"));
    return window;
}

} // namespace Utils
