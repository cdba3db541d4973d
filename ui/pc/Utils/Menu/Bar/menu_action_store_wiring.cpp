// MenuActionStore: what an action item does, by the type of its layout item. Application and
// communication-window entries mirror their action; menu-bar entries get the wiring of their id.
// An id whose receiver this window lacks stays visible and does nothing.

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_item_adapter.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "libqml/components/loginwindow.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/login_handler.h"

#include <QAction>

namespace Utils {
namespace {

using MenuBar::ActionId;
using MenuBar::ItemType;

} // namespace

void MenuActionStore::connectMenuItem(Menu::MenuItem* menuItem)
{
    ASSERT_RETURN(menuItem);
    const int id = menuItem->getId();
    switch (menuItem->getLayoutItemType()) {
    case ItemType::EZelcorAction:
        // Core actions are bound by the handler of the action context they stand in.
        break;
    case ItemType::EProviderAction:
        connectMenuItem(Providers::MenuActionId(id), menuItem);
        break;
    case ItemType::EMenuBarAction:
        connectMenuItem(ActionId::Value(id), menuItem);
        break;
    case ItemType::ECommsWindowAction:
        connectMenuItem(Actions::CommunicationsWindowMenuActions::ActionType(id), menuItem);
        break;
    default:
        LOG_ERROR << "invalid type: " << MenuBar::enumToString(menuItem->getLayoutItemType());
        LOG_ERROR << "false failed";
        break;
    }
}

void MenuActionStore::connectMenuItem(Providers::MenuActionId id, Menu::MenuItem* menuItem)
{
    ASSERT_RETURN(m_MenuActionProvider);
    QAction* action = m_MenuActionProvider->getAction(id);
    if (!action)
        return;
    new Menu::MenuItemAdapter(menuItem, action);
    switch (id) {
    case Providers::MenuActionId::ActionNewMyRoomInvitation:
    case Providers::MenuActionId::ActionCopyGuestLink:
    case Providers::MenuActionId::ActionEmailGuestLink:
    case Providers::MenuActionId::ActionResetGuestLink:
        // The guest links need the chat sub-session.
        connectSessionStateWatcher(SessionStateWatcherEnabler::EXmppSession, menuItem);
        break;
    default:
        break;
    }
}

void MenuActionStore::connectMenuItem(
    Actions::CommunicationsWindowMenuActions::ActionType type, Menu::MenuItem* menuItem)
{
    ASSERT_RETURN(m_CommsWindowMenuActions);
    QAction* action = m_CommsWindowMenuActions->getAction(type);
    AggregationEnabler* aggregator = getAggregator(menuItem);
    if (!action) { // the session has no such action (a broadcast chat has no hold, ...)
        aggregator->setVisibleBySender(false, this);
        return;
    }
    new Menu::MenuItemAdapter(menuItem, action);
    // An action without text (ending a chat-only session) has no entry to show.
    auto voteText = [this, action, aggregator]() { aggregator->setVisibleBySender(!action->text().isEmpty(), this); };
    voteText();
    CHECKED_CONNECT(action, &QAction::changed, aggregator, voteText);
}

void MenuActionStore::connectMenuItem(Menu::MenuItem* menuItem, Providers::MenuActionId id, Qt::ConnectionType connType)
{
    ASSERT_RETURN(m_MenuActionProvider);
    QAction* pa = m_MenuActionProvider->getAction(id);
    // The item keeps its own text and state: only its trigger reaches the action.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, pa, &QAction::triggered, connType);
}

void MenuActionStore::connectMenuItem(MenuBar::ActionId::Value id, Menu::MenuItem* menuItem)
{
    if (id < ActionId::EQuit || id >= ActionId::EInvalid) {
        LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
        LOG_ERROR << "false failed";
        return;
    }
    switch (id) {
    case ActionId::EQuit:
    case ActionId::EEmoji:
    case ActionId::ECheckForUpdates:
        connectApplicationMenuItem(menuItem, id);
        break;
    case ActionId::ESignOut:
        connectMenuItem(menuItem, Providers::MenuActionId::ActionSignOut, Qt::QueuedConnection);
        break;
    case ActionId::ESignIn:
    case ActionId::ECancelSignIn: {
        QML::LoginWindow* window = getLoginWindow();
        if (!window) {
            LOG_ERROR << "getLoginWindow() failed. break with failed assertion";
            break;
        }
        Zelcor::LoginHandler* handler = window->getLoginHandler();
        if (id == ActionId::ESignIn)
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, handler, &Zelcor::LoginHandler::beginSignin);
        else
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, handler, &Zelcor::LoginHandler::signout);
        break;
    }
    case ActionId::ECut:
    case ActionId::ECopy:
    case ActionId::EPaste:
    case ActionId::ESelectAll:
        connectTextFieldAction(menuItem, id);
        break;
    case ActionId::EVolumeUp:
    case ActionId::EVolumeDown:
        handleVolumeLevelMenuItem(menuItem, id == ActionId::EVolumeUp);
        break;
    case ActionId::EMinimize:
    case ActionId::EZoom:
    case ActionId::EShowLMCommsWindow:
    case ActionId::EClose:
    case ActionId::ECloseTab:
    case ActionId::ESelectNextTab:
    case ActionId::ESelectPreviousTab:
    case ActionId::EAlwaysOnTop:
        connectWindowMenuItem(menuItem, id);
        break;
    case ActionId::EDeleteContacts:
    case ActionId::EShowMainWindow:
    case ActionId::EChangeProfilePhoto:
    case ActionId::EClearProfilePhoto:
    case ActionId::EOpenMyRoom:
    case ActionId::EOpenContacts:
    case ActionId::EOpenEnterpriseDirectory:
    case ActionId::EMarkAllHistoryAsViewed:
    case ActionId::EShowDialpad:
    case ActionId::EShowWebLinks1:
    case ActionId::EShowWebLinks2:
    case ActionId::EShowWebLinks3:
    case ActionId::EShowWebLinks4:
    case ActionId::EShowOstrel:
    case ActionId::ETeamTelephony:
    case ActionId::EShowCalls:
    case ActionId::EMarkCallAsViewed:
    case ActionId::EShowChats:
    case ActionId::EMarkChatAsViewed:
    case ActionId::EShowVoiceMails:
    case ActionId::EMarkVoiceMailAsViewed:
    case ActionId::ENewChat:
    case ActionId::ENewContact:
    case ActionId::ENewGroup:
    case ActionId::ESearchContacts:
    case ActionId::EOwnProfile:
        connectMainWindowMenuItem(menuItem, id);
        break;
    case ActionId::EMuteMicrophone:
    case ActionId::EShowInCallDialpad:
    case ActionId::ETransferToExecutive:
        connectCallMenuItem(menuItem, id);
        break;
    case ActionId::EShowCommsWindow:
    case ActionId::EOpenCommsTab:
    case ActionId::EHideCommsWindow:
    case ActionId::EShowAllChatHistory:
    case ActionId::EViewParticipants:
    case ActionId::EHideParticipants:
    case ActionId::ESaveProfile:
    case ActionId::ECancelEdit:
    case ActionId::EImportProfile:
    case ActionId::EAddContact:
    case ActionId::ESendFile:
        connectCommunicationMenuItem(menuItem, id);
        break;
    case ActionId::EStartShare:
    case ActionId::EPauseShare:
    case ActionId::EResumeShare:
    case ActionId::EFitToScreenShare:
    case ActionId::E50PercentShare:
    case ActionId::E100PercentShare:
    case ActionId::E200PercentShare:
    case ActionId::EZoomInShare:
    case ActionId::EZoomOutShare:
    case ActionId::EStopShare:
    case ActionId::EStopParticipantShare:
    case ActionId::EShowAppWhenSharing:
    case ActionId::EAllowParticipantShare:
        connectShareMenuItem(menuItem, id);
        break;
    case ActionId::ELockAudioConference:
    case ActionId::EUnlockAudioConference:
    case ActionId::EDismissAllParticipants:
    case ActionId::EMuteAllParticipants:
    case ActionId::EUnmuteAllParticipants:
    case ActionId::EMuteParticipant:
    case ActionId::EUnmuteParticipant:
    case ActionId::EPrivateChat:
    case ActionId::EDismissParticipant:
    case ActionId::EPromoteToModerator:
    case ActionId::EDemoteFromModerator:
    case ActionId::ECopyMyRoomAttendees:
        connectParticipantMenuItem(menuItem, id);
        break;
    default:
        // The QML documents of the window complete these (the sign-in document's Edit Server
        // Address, for one); the rest act once their family's receivers are wired here.
        break;
    }
}

} // namespace Utils
