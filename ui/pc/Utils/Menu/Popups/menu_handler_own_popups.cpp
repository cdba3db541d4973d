// MenuHandler: the popups of the main window's own header, built from the program's own entries
// and the application's menu actions; they show no core actions.

#include "Utils/Menu/Popups/menu_handler.h"

#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/chat_room_actions.h"
#include "Utils/presence_helper.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/email_enabler.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QMenu>

namespace Utils {

namespace {

namespace Ids = Zelcor::Configuration::Ids;

// Where the settings window opens for "Configure My Room": the my-room dial-in number of the
// Credentials section of the Advanced page.
const int AdvancedPage = 7;
// These numbers reach the settings window only as properties on the Preferences action, set in
// showMyRoomMenu().
const int CredentialsSection = 22;
const int MyRoomDialInNumberItem = 145;

} // namespace

// Puts entries made here next to actions shared with the application menu. With My Room switched
// off only "Add Room" can appear, and that only for the left pane icon.
void MenuHandler::showMyRoomMenu(bool forLeftPaneIcon)
{
    using Providers::MenuActionId;
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    auto* menu = new QMenu;
    // Gives null when there is no provider, so each use below checks the result before adding it.
    // The actions it returns are shared: adding one to this popup does not hand it over, and a
    // change to one shows wherever else it is used.
    auto applicationAction
        = [this](MenuActionId id) { return m_MenuActionProvider ? m_MenuActionProvider->getAction(id) : nullptr; };
    if (configFlag(Ids::MyRoomEnabled)) {
        QAction* join = menu->addAction(tr("Join My Room"));
        CHECKED_CONNECT(join, &QAction::triggered, this, &MenuHandler::startMyRoom);
        if (QAction* invitation = applicationAction(MenuActionId::ActionNewMyRoomInvitation))
            menu->addAction(invitation);
        menu->addSeparator();
        if (m_SessionManager && m_SessionManager->guestHandler()) {
            // May directly follow the separator above. QMenu by default shows neighbouring
            // separators as one.
            menu->addSeparator();
            for (MenuActionId id : { MenuActionId::ActionCopyGuestLink, MenuActionId::ActionEmailGuestLink,
                     MenuActionId::ActionResetGuestLink }) {
                QAction* guestEntry = applicationAction(id);
                if (!guestEntry)
                    continue;
                menu->addAction(guestEntry);
                const Zelcor::Actions::EmailEnabler* mail
                    = m_ProvidersFactory ? m_ProvidersFactory->getDefaultEmailAppEnabler() : nullptr;
                // Only the e-mail entry depends on a default mail program. If nothing can tell
                // whether one is set, the entry keeps the state it had.
                if (id == MenuActionId::ActionEmailGuestLink && mail)
                    guestEntry->setEnabled(mail->isDefaultMailAppSet());
            }
        }
        QAction* preferences = applicationAction(MenuActionId::ActionPreferences);
        // The entry needs all of these at once: a Preferences action to open, desktop collaborate
        // mode, audio calls switched on, and both the bridge auto-detection and the RoomsUseVindel
        // setting switched off.
        if (preferences && Zelcor::Setting::Settings::isDesktopCollaborateMode() && configFlag(Ids::AudioCallsEnabled)
            && !configFlag(Ids::ConferenceBridgeAutoDetect) && !configFlag(Ids::RoomsUseVindel)) {
            menu->addSeparator();
            QAction* configure = menu->addAction(tr("Configure My Room"));
            // The place is set when the entry is chosen, so that a popup closed without a choice
            // leaves File > Preferences opening where it always does.
            const QPointer<QAction> shared = preferences;
            // Preferences is the context object, so Qt drops the connection when that action is
            // destroyed.
            connect(configure, &QAction::triggered, preferences, [shared]() {
                if (!shared)
                    return;
                // The three properties have to be in place before trigger(), which emits the
                // action's signal at once.
                shared->setProperty("SettingsPageTypeProperty", AdvancedPage);
                shared->setProperty("SettingsSectionTypeProperty", CredentialsSection);
                shared->setProperty("SettingsItemTextIdProperty", MyRoomDialInNumberItem);
                shared->trigger();
            });
        }
    }
    if (forLeftPaneIcon) {
        if (QAction* addRoom = createAddRoomAction(menu)) {
            menu->addSeparator();
            menu->addAction(addRoom);
        }
    }
    open(menu);
}

// Returns null unless both project rooms and room creation are enabled, and the caller then leaves
// out the separator too. Otherwise the action belongs to `parent`, here the popup, and goes away
// with it.
QAction* MenuHandler::createAddRoomAction(QObject* parent)
{
    if (!configFlag(Ids::ProjectRoomsEnabled) || !configFlag(Ids::RoomCreationEnabled))
        return nullptr;
    auto* addRoom = new QAction(tr("Add Room"), parent);
    // A new room acts on no selection: what counts is that chat may start now, not whether the
    // contacts last selected offer it.
    const bool chatAllowed = m_ActionsProvider && m_ActionsProvider->isActionAllowed(Zelcor::Actions::Action::Chat);
    const Zelcor::Sessions::SubSession* xmpp
        = m_SessionManager ? static_cast<Zelcor::Sessions::SubSession*>(m_SessionManager->getXmppSession()) : nullptr;
    // Chat must be allowed and the XMPP session connected. Without a provider, a session manager
    // or a session the entry is shown but disabled. The state is taken when the popup is built and
    // does not follow a later connect or disconnect.
    addRoom->setEnabled(chatAllowed && xmpp && xmpp->getState() == Zelcor::Sessions::SubSession::Connected);
    // The lambda holds a guarded pointer, which turns null if the controller is destroyed while
    // the popup is open. Choosing the entry then does nothing.
    const QPointer<Zelcor::Controllers::CommsSessionController> controller = m_CommsController;
    CHECKED_CONNECT(addRoom, &QAction::triggered, controller.data(), [controller]() {
        // The empty list starts the room without any invited contacts.
        if (controller)
            controller->createChat(QList<Zelcor::Contacts::IContact*>());
    });
    return addRoom;
}

void MenuHandler::showContactsMenu()
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    // The provider builds this menu. If there is none, no popup opens, though aboutToOpenMenu()
    // has been emitted by then.
    QMenu* menu = m_MenuActionProvider ? m_MenuActionProvider->getSortContactsMenuItems(nullptr, nullptr) : nullptr;
    if (menu)
        open(menu);
}

void MenuHandler::openChatRoom(QString roomJid)
{
    if (m_ChatRoomActions)
        m_ChatRoomActions->openRoom(roomJid);
}

void MenuHandler::showChatRoomMenu(QString roomJid, QString roomName)
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    // As with the contacts menu, a missing helper or a null menu means that no popup opens.
    QMenu* menu = m_ChatRoomActions ? m_ChatRoomActions->createRoomMenu(roomJid, roomName) : nullptr;
    if (menu)
        open(menu);
}

void MenuHandler::showNewTabButtonMenu()
{
    emit aboutToOpenMenu();
    auto* menu = new QMenu;
    // Chats with several people need both chat and group messaging.
    if (configFlag(Ids::ChatEnabled) && configFlag(Ids::GroupMessagingEnabled)) {
        QAction* newChat = menu->addAction(tr("New Chat"));
        CHECKED_CONNECT(newChat, &QAction::triggered, this, &MenuHandler::newChatTriggered);
    }
    QAction* newContact = menu->addAction(tr("New Contact"));
    CHECKED_CONNECT(newContact, &QAction::triggered, this, &MenuHandler::newContactTriggered);
    QAction* newGroup = menu->addAction(tr("New Group"));
    CHECKED_CONNECT(newGroup, &QAction::triggered, this, &MenuHandler::addGroupTriggered);
    QAction* invitation = m_MenuActionProvider
        ? m_MenuActionProvider->getAction(Providers::MenuActionId::ActionNewMyRoomInvitation)
        : nullptr;
    // The shared invitation action serves as the switch: while it is hidden the entry is left out.
    // The popup gets an entry with its own text that triggers the shared one, so both lead to the
    // same handling.
    if (invitation && invitation->isVisible()) {
        QAction* newInvitation = menu->addAction(tr("New My Room Invitation"));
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
    // The availability menu belongs to the presence helper. addMenu() only links it in and does
    // not take ownership, so it outlives this popup.
    if (showAvailabilityMenu && presenceHelper && presenceHelper->getAvailabilityMenu()) {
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
    const Zelcor::Presence::PresenceData* presence = own ? own->getPresenceData() : nullptr;
    // The photo entries are disabled only when the presence is known to be offline. If the own
    // contact or its presence data is missing, they stay enabled.
    if (presence && !presence->online()) {
        change->setEnabled(false);
        clear->setEnabled(false);
    }
    open(menu);
}

} // namespace Utils
