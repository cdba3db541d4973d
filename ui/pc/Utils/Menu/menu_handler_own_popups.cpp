// MenuHandler: the popups of the main window's own header, built from the program's own entries
// and the application's menu actions; they show no core actions.

#include "Utils/Menu/menu_handler.h"

#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/presence_helper.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/presence/presence_data.h"

#include <QAction>
#include <QMenu>

namespace Utils {

namespace {

namespace Ids = Zelcor::Configuration::Ids;

} // namespace

void MenuHandler::showNewTabButtonMenu()
{
    emit aboutToOpenMenu();
    // The menu has no parent, so nothing owns it until open hands it over; a return added before
    // that call would leak it.
    auto* menu = new QMenu;
    // Chats with several people need both chat and group messaging.
    if (configFlag(Ids::ChatEnabled) && configFlag(Ids::GroupMessagingEnabled)) {
        QAction* newChat = menu->addAction(tr("New Chat"));
        // Connects signal to signal: the checked flag of triggered is dropped, as newChatTriggered
        // takes no argument.
        CHECKED_CONNECT(newChat, &QAction::triggered, this, &MenuHandler::newChatTriggered);
    }
    QAction* newContact = menu->addAction(tr("New Contact"));
    CHECKED_CONNECT(newContact, &QAction::triggered, this, &MenuHandler::newContactTriggered);
    QAction* newGroup = menu->addAction(tr("New Group"));
    CHECKED_CONNECT(newGroup, &QAction::triggered, this, &MenuHandler::addGroupTriggered);
    QAction* invitation = m_MenuActionProvider
        ? m_MenuActionProvider->getAction(Providers::MenuActionId::ActionNewMyRoomInvitation)
        : nullptr;
    // Left out when there is no provider, no such action or a hidden one. Visibility is read once,
    // while the popup is built; a later change does not reach a popup already open.
    if (invitation && invitation->isVisible()) {
        QAction* newInvitation = menu->addAction(tr("New My Room Invitation"));
        // The popup has its own entry, which passes the click on to the application's action, so
        // whatever is connected to that action runs as usual.
        CHECKED_CONNECT(newInvitation, &QAction::triggered, invitation, &QAction::trigger);
    }
    open(menu);
}

void MenuHandler::showOwnContactMenu(bool showAvailabilityMenu)
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    auto* menu = new QMenu;
    PresenceHelper* presenceHelper = m_ProvidersFactory ? m_ProvidersFactory->getPresenceHelper() : nullptr;
    if (showAvailabilityMenu && presenceHelper && presenceHelper->getAvailabilityMenu()) {
        // QMenu::addMenu takes no ownership, so the availability menu's lifetime stays with its
        // present owner and not with this popup.
        menu->addMenu(presenceHelper->getAvailabilityMenu());
        menu->addSeparator();
    }
    QAction* change = menu->addAction(tr("Change Profile Photo"));
    CHECKED_CONNECT(change, &QAction::triggered, this, &MenuHandler::changeAvatarTriggered);
    QAction* clear = menu->addAction(tr("Clear Profile Photo"));
    CHECKED_CONNECT(clear, &QAction::triggered, this, &MenuHandler::clearAvatarTriggered);
    // The photo is published with the presence: not while it is offline.
    const auto own
        = m_Contacts ? m_Contacts->getContact(0) : Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact>();
    // Contact 0 is taken as the user's own. The shared pointer own keeps that contact alive while
    // its presence data is read.
    const Zelcor::Presence::PresenceData* presence = own ? own->getPresenceData() : nullptr;
    // Only a presence known to be offline disables the two entries; without contacts, contact or
    // presence data they stay enabled.
    if (presence && !presence->online()) {
        change->setEnabled(false);
        clear->setEnabled(false);
    }
    open(menu);
}

} // namespace Utils
