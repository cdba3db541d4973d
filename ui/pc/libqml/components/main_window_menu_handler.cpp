// MainWindow: the popup-menu handler and what its requests reach: the window's own slots, the
// scene (through changeAvatar) and the history model.

#include "libqml/components/main_window.h"

#include "libqml/components/MainWindow/list_selections.h"

#include "Providers/menu_action_id.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"
#include "libqml/components/MainWindow/history_section.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/timeline.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QMenu>

namespace QML {

void MainWindow::createMenuHandler(
    Providers::MenuActionProvider* menuActions, Utils::ChatRoomActions* chatRoomActions, bool alwaysOnTop)
{
    m_MenuHandler = new Utils::MenuHandler(session(), m_ProvidersFactory, menuActions, clientConfig(),
        m_Selections->activeCommsSources(), m_Selections->contactSources(), chatRoomActions,
        m_CommsWindowManager.data(), this);
    m_MenuHandler->setActionChecked(int(Providers::MenuActionId::ActionAlwaysOnTop), alwaysOnTop);
    m_ContactOrder->setMenuHandler(m_MenuHandler);
    connectMenuHandler();
    // Cut, Copy and Paste of the popups and of the window's menu bar act on the same field.
    setTextFieldActionsHandler(m_MenuHandler->getTextFieldActionsHandler());
}

void MainWindow::connectMenuHandler()
{
    using Utils::MenuHandler;
    using Zelcor::Models::Timeline;
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::aboutToOpenMenu, this, &Window::aboutToOpenMenu);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::openMenu, this, &Window::openMenu);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::commActionTriggered, this, &MainWindow::commActionTriggered);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::startMyRoom, this, &MainWindow::emitStartMyRoom);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::changeAvatarTriggered, this, &MainWindow::changeAvatar);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::clearAvatarTriggered, this, &MainWindow::clearAvatar);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::newChatTriggered, this, &MainWindow::openNewTab);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::newContactTriggered, this, &MainWindow::onNewContactTriggered);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::addGroupTriggered, this, &MainWindow::onNewGroupTriggered);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::addContactsToGroup, this, &MainWindow::addContactsToGroupTriggered);
    CHECKED_CONNECT(
        m_MenuHandler, &MenuHandler::removeContactsFromGroup, this, &MainWindow::removeContactsFromGroupTriggered);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::removeContactsTriggered, this, &MainWindow::removeContactsTriggered);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::clearMissedCallsAndVoiceMails, m_History->timeline(),
        &Timeline::clearMissedCallsAndVoiceMails);
    CHECKED_CONNECT(
        m_MenuHandler, &MenuHandler::clearMissedChats, m_History->timeline(), &Timeline::clearMissedChatItems);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::clearMissedCalls, m_History->timeline(), &Timeline::clearMissedCalls);
    CHECKED_CONNECT(
        m_MenuHandler, &MenuHandler::clearUnreadVoiceMails, m_History->timeline(), &Timeline::clearUnreadVoiceMails);
    CHECKED_CONNECT(m_MenuHandler, &MenuHandler::deleteVoiceMails, this, &MainWindow::deleteVoiceMails);
}

void MainWindow::clearAvatar()
{
    Zelcor::Sessions::SessionManagerBase* current = session();
    const auto contacts
        = current ? current->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    const auto own = contacts ? contacts->getContact(0) : Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact>();
    Zelcor::Presence::PresenceData* presence = own ? own->getPresenceData() : nullptr;
    if (!presence)
        return;
    LOG_INFO << "Contact obj ok.";
    presence->clearAvatar();
}

Zelcor::Actions::ContactSourceComposite* MainWindow::getContactSourceComposite() const
{
    return m_Selections ? m_Selections->contactSources() : nullptr;
}

} // namespace QML
