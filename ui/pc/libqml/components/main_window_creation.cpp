// MainWindow: the menu's "New..." entries, each opening the "New..." tab in its mode.

#include "libqml/components/main_window.h"

#include "Models/creation_ui_modes.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/app_logging.h"
#include "zelcor/sessions/session_manager_base.h"

namespace QML {

namespace {

// Shared by the entries below. Without a manager the assertion ends the call and no tab opens.
void openCreationTab(Utils::CommunicationsWindowManager* manager, Models::CreationUiModes::Mode mode)
{
    ASSERT_RETURN(manager);
    manager->createUiDataForCreationUi(mode);
}

} // namespace

void MainWindow::openNewTab()
{
    // Without a session the check is given a null configuration instead of being skipped, so its
    // answer still picks the mode: NewChat if group messaging is available, otherwise NewContact.
    const bool chats = Models::CreationUiModes::isGroupMessagingAvailable(session() ? session()->config() : nullptr);
    openCreationTab(
        m_CommsWindowManager, chats ? Models::CreationUiModes::NewChat : Models::CreationUiModes::NewContact);
}

// Asks for contact mode directly, whereas openNewTab() gets there only when group messaging is
// unavailable.
void MainWindow::onNewContactTriggered()
{
    openCreationTab(m_CommsWindowManager, Models::CreationUiModes::NewContact);
}

void MainWindow::onNewGroupTriggered()
{
    openCreationTab(m_CommsWindowManager, Models::CreationUiModes::NewGroup);
}

void MainWindow::onNewMyRoomInvitationTriggered()
{
    openCreationTab(m_CommsWindowManager, Models::CreationUiModes::NewMyRoomInvitation);
}

} // namespace QML
