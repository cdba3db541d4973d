// MainWindow: the popup-menu handler (its requests wired by MenuConnections) and the own photo's
// reset it asks for.

#include "libqml/components/main_window.h"

#include "libqml/components/MainWindow/list_selections.h"
#include "libqml/components/MainWindow/menu_connections.h"

#include "Providers/menu_action_id.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/app_logging.h"
#include "libqml/components/MainWindow/history_section.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/timeline.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QMenu>

namespace QML {

// The handler must exist before the steps below, which hand it to the contact order, wire its
// requests and take its text field actions. The selections must already be set up, as they are
// used here unchecked.
void MainWindow::createMenuHandler(
    Providers::MenuActionProvider* menuActions, Utils::ChatRoomActions* chatRoomActions, bool alwaysOnTop)
{
    m_MenuHandler = new Utils::MenuHandler(session(), m_ProvidersFactory, menuActions, clientConfig(),
        m_Selections->activeCommsSources(), m_Selections->contactSources(), chatRoomActions,
        m_CommsWindowManager.data(), this);
    // The menu entry starts out agreeing with the value the caller passes for the window.
    m_MenuHandler->setActionChecked(int(Providers::MenuActionId::ActionAlwaysOnTop), alwaysOnTop);
    m_ContactOrder->setMenuHandler(m_MenuHandler);
    connectMenuHandler();
    // Cut, Copy and Paste of the popups and of the window's menu bar act on the same field.
    setTextFieldActionsHandler(m_MenuHandler->getTextFieldActionsHandler());
}

// Takes the timeline from the history section, so both that section and the menu handler have to
// be created first.
void MainWindow::connectMenuHandler()
{
    MenuConnections::connectMenuHandler(this, m_MenuHandler, m_History->timeline());
}

// Goes from the session to its contacts, to contact 0 (the own contact) and to its presence data.
// If any link is missing, as when nobody is signed in, it ends quietly without a reset.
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

// Gives null until the selections exist, so callers have to check the result.
Zelcor::Actions::ContactSourceComposite* MainWindow::getContactSourceComposite() const
{
    return m_Selections ? m_Selections->contactSources() : nullptr;
}

} // namespace QML
