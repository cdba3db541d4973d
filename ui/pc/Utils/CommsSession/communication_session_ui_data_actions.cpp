// CommunicationSessionUiData: the session's menu actions and what their entries open or ask.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Dialogs/message_window.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/app_logging.h"
#include "Utils/qml_window_traits.h"
#include "zelcor/communications/im_sync_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace Utils {

// Builds the session's menu actions and carries out the removal of its chat history. A removal
// request either goes straight to deleteChatHistoryAccepted or first opens a message box whose
// accepted signal leads there, so both routes share one place that deletes the history and stores
// the preference. Without a session manager no actions or menu bar handler are made; with one, the
// actions exist before createMenuBarHandler runs.
void CommunicationSessionUiData::createMenuActionsAndHandler()
{
    if (!m_SessionManager)
        return;
    m_MenuActions = new Actions::CommunicationsWindowMenuActions(
        m_SessionManager->contactsManager(), m_SessionManager->commsSessionController(), this, this);
    CHECKED_CONNECT(this, &CommunicationSessionUiData::showOwnVideoChanged, m_MenuActions,
        &Actions::CommunicationsWindowMenuActions::refreshCallSpecificActions);
    createMenuBarHandler();
}

// A preference that was never stored reads as true, so the question appears until the user opts
// out.
void CommunicationSessionUiData::deleteChatHistory()
{
    LOG_INFO << "Deleting chat history for communication: " << getTitle();
    const bool ask = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                         .value(Zelcor::Setting::Keys::ConfirmDeleteChatHistory, true)
                         .toBool();
    if (!ask) {
        // The second true only writes again the false that was just read from the settings.
        deleteChatHistoryAccepted(true, true);
        return;
    }
    // Nothing is deleted here: the answer comes with the accepted signal, whose two values fill
    // accepted and dontAskAgain.
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::showMessage(tr("Confirm Removal"),
        tr("Are you sure you want to delete the chat history?"), isQmlWindowAlwaysOnTop(getWindow()),
        QDialogButtonBox::Yes | QDialogButtonBox::No, true, false);
    CHECKED_CONNECT(
        box, &Dialogs::MessageWindow::accepted, this, &CommunicationSessionUiData::deleteChatHistoryAccepted);
}

// Refusing with "Never ask again" ticked still keeps the preference.
void CommunicationSessionUiData::deleteChatHistoryAccepted(bool accepted, bool dontAskAgain)
{
    // Each step is skipped on its own when its object is absent, so a session without a sync
    // handler still clears its message model.
    if (accepted) {
        if (Zelcor::Communications::ImSyncHandler* sync
            = m_SessionManager ? m_SessionManager->imSyncHandler() : nullptr)
            sync->fetchChatHistory();
        if (m_MessageModel)
            m_MessageModel->deleteHistory();
    }
    if (dontAskAgain)
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::ConfirmDeleteChatHistory, false);
}

} // namespace Utils
