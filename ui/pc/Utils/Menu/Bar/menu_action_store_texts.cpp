// The three text tables of the menu-bar items: core actions, menu-bar actions and menu titles.
// Each translator comment names the menus that show the entry; it is part of the translation key,
// so every comment stands as a literal for the translation tools.

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "Utils/string_helper.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/utils/system_info.h"

#include <QCoreApplication>

namespace Utils {
namespace {

using MenuBar::ActionId;
using MenuBar::ItemType;
using MenuBar::MenuId;
using Zelcor::Actions::Action;

} // namespace

void MenuActionStore::setText(Menu::MenuItem* item)
{
    QString text;
    switch (item->getLayoutItemType()) {
    case ItemType::EZelcorAction:
        text = getText(item->getId(), MenuBar::Context::Value(item->getContext()));
        break;
    case ItemType::EMenuBarAction:
        text = getText(ActionId::Value(item->getId()));
        break;
    case ItemType::EMenu:
        text = getText(MenuId::Value(item->getId()));
        break;
    case ItemType::EProviderAction:
    case ItemType::ECommsWindowAction:
    case ItemType::EText:
        // Their own source gives these items their text.
        return;
    default:
        LOG_ERROR << "false failed";
        return;
    }
    // An empty table entry never clears the text the item's own wiring gave it.
    if (!text.isEmpty())
        item->setText(text);
}

bool MenuActionStore::isInCommunication() const
{
    return qobject_cast<CommunicationSessionUiData*>(parent()) != nullptr;
}

QString MenuActionStore::getText(int coreActionId, MenuBar::Context::Value context) const
{
    const auto isActive
        = [this, coreActionId]() { return ActionsHelper::isActionActive(coreActionId, m_ActionsProvider.data()); };
    // The "Add ..." forms apply in a communication, except in a voicemail's call-back menu.
    const auto addsToCommunication
        = [this, context]() { return isInCommunication() && context != MenuBar::Context::EVoiceMailCommsActions; };

    switch (coreActionId) {
    case Action::Chat:
        if (isInCommunication())
            return tr("Add &Chat", "In Communication/ and ../any_communication/ menus");
        return tr("&Chat", "In Contacts/ and Contact/ menus");
    case Action::Call:
        if (isActive())
            return tr("End C&all", "In Communication/ and ../any_communication/ menus");
        if (addsToCommunication())
            return tr("Add Ca&ll", "In Communication/ and ../any_communication/ menus");
        return tr("Ca&ll", "In Contacts/, Contact/ and Voicemail/ menus");
    case Action::VideoCall:
        if (isActive())
            return tr("Remove &Video", "In Communication/ and ../any_communication/ menus");
        if (addsToCommunication())
            return tr("Add &Video", "In Communication/ and ../any_communication/ menus");
        return tr("&Video Call", "In Contacts/, Contact/ and Voicemail/ menus");
    case Action::QviCall:
        if (isActive())
            return tr("End Call fro&m Phone", "In Communication/ and ../any_communication/ menus");
        if (addsToCommunication())
            return tr("Add Call fro&m Phone", "In Communication/ and ../any_communication/ menus");
        return tr("Call fro&m Phone", "In Contacts/, Contact/ and Voicemail/ menus");
    case Action::JoinRoom:
        return tr("&Join Room", "In Contacts/ and Contact/ menus");
    case Action::InviteToMyRoom:
        return tr("&Invite to My Room", "In Contacts/ and Contact/ menus");
    case Action::Email:
        return tr("&Email", "In Contacts/ and Contact/ menus");
    case Action::ViewOstrel:
        return tr("V&iew %1", "In Contacts/ and Contact/ menus, %1 will be translated Ostrel text")
            .arg(StringHelper::ostrelName(true));
    case Action::HideOstrel:
        return tr("&Hide %1", "In Contacts/ and Contact/ menus, %1 will be translated Ostrel text")
            .arg(StringHelper::ostrelName(true));
    case Action::CopyDetail:
        return tr("Copy Phone &Number", "In ../Profile/ and Contact/ menus");
    case Action::AddFavourite:
        return tr("Set as &Favorite", "In ../Profile/ and Contact/ menus");
    case Action::RemoveFavourite:
        return tr("Remove from &Favorites", "In ../Profile/ and Contact/ menus");
    case Action::ViewProfile:
        return tr("&View Profile", "In ../Profile/ menu");
    case Action::EditProfile:
        return tr("&Edit Profile", "In ../Profile/ menu");
    case Action::AddContact:
        return tr("A&dd to Contacts", "In Contacts/ and Contact/ menus");
    case Action::Subscribe:
        return tr("Subscribe", "In ../Profile/ and Contact/ menus");
    case Action::Unsubscribe:
        return tr("Unsubscribe", "In ../Profile/ and Contact/ menus");
    case Action::RemoveContact:
        return tr("&Delete Contact", "In ../Profile/ and Contact/ menus");
    default:
        break;
    }
    LOG_ERROR << "invalid id: " << Action::enumToString(Action::Id(coreActionId));
    LOG_ERROR << "false failed";
    return QString();
}

QString MenuActionStore::getText(MenuBar::ActionId::Value id)
{
    switch (id) {
    case ActionId::EQuit:
        if (Zelcor::Utils::SystemInfo::isMacOs())
            return tr("Quit %1", "In application_name/ menu on OSX platform, %1 is the application name")
                .arg(QCoreApplication::applicationName());
        return tr("&Exit %1", "In File/ menu on Windows platform, %1 is the application name")
            .arg(QCoreApplication::applicationName());
    case ActionId::ESignOut:
        return tr("&Sign Out", "In File/ and application_name/ menus");
    case ActionId::ESignIn:
        return tr("&Sign In", "In File/ and application_name/ menus");
    case ActionId::ECancelSignIn:
        return tr("&Cancel Sign In", "In File/ and application_name/ menus");
    case ActionId::EEditServerAddress:
        return tr("E&dit Server Address", "In File/ and application_name/ menus");
    case ActionId::ECut:
        return tr("&Cut", "In Edit/ menu");
    case ActionId::ECopy:
        return tr("C&opy", "In Edit/ menu");
    case ActionId::EPaste:
        return tr("&Paste", "In Edit/ menu");
    case ActionId::ESelectAll:
        return tr("&Select All", "In Edit/ menu");
    case ActionId::EEmoji:
        return tr("Emoji && Symbols", "In Edit/ menu");
    case ActionId::EDeleteContacts:
        return tr("&Delete Contacts", "In ../Profile/ menu");
    case ActionId::EMuteMicrophone:
        return tr("&Mute", "In Calls/ menu");
    case ActionId::EVolumeUp:
        return tr("Volume &Up", "In Calls/ menu");
    case ActionId::EVolumeDown:
        return tr("Volume &Down", "In Calls/ menu");
    case ActionId::EConnectAudioCall:
        return tr("Connect Audio", "In Meeting/ menu");
    case ActionId::EDisconnectAudioCall:
        return tr("Disconnect Audio", "In Meeting/ menu");
    case ActionId::EShowVideoPreview:
        return tr("Show Video Preview", "In Meeting/ menu");
    case ActionId::EHideVideoPreview:
        return tr("Hide Video Preview", "In Meeting/ menu");
    case ActionId::EEndMeeting:
        return tr("End Meeting", "In Meeting/ menu");
    case ActionId::EAcceptIncomingQviCall:
        return tr("Accept", "In Calls/ menu");
    case ActionId::EAnswerIncomingCallWithAudio:
        return tr("Answer", "In Calls/ menu");
    case ActionId::EAnswerIncomingCallWithVideo:
        return tr("Answer with Video", "In Calls/ menu");
    case ActionId::EDeclineIncomingCall:
        return tr("Decline", "In Calls/ menu");
    case ActionId::EMinimize:
        return tr("Minimize", "In Window/ menu on OSX platform");
    case ActionId::EZoom:
        return tr("Zoom", "In Window/ menu on OSX platform");
    case ActionId::EClose:
        return tr("&Close", "In File/ menu on Windows platform and Window/ menu on OSX platform");
    case ActionId::ECloseTab:
        return tr("Close T&ab", "In File/ menu on Windows platform and Window/ menu on OSX platform");
    case ActionId::ESelectNextTab:
        return tr("Select N&ext Tab", "In File/ menu on Windows platform and Window/ menu on OSX platform");
    case ActionId::ESelectPreviousTab:
        return tr("Select P&revious Tab", "In File/ menu on Windows platform and Window/ menu on OSX platform");
    case ActionId::EAlwaysOnTop:
        return tr("Always &on Top", "In Window/ menu");
    case ActionId::EShowMainWindow:
        return tr("Main &Window", "In Window/ menu");
    case ActionId::EChangeProfilePhoto:
        return tr("&Change Profile Photo", "In ../Profile Photo/ menu");
    case ActionId::EClearProfilePhoto:
        return tr("Clear &Profile Photo", "In ../Profile Photo/ menu");
    case ActionId::EOpenMyRoom:
        return tr("My &Room", "In Conversations/ menu");
    case ActionId::EOpenContacts:
        return tr("&Contacts", "In Window/ menu");
    case ActionId::EOpenEnterpriseDirectory:
        return tr("&Enterprise Directory", "In Window/ menu");
    case ActionId::EMarkAllHistoryAsViewed:
        return tr("Mark All as Viewed && &Read", "In Window/ menu");
    case ActionId::EShowDialpad:
        return tr("&Dialpad", "In Window/ menu");
    case ActionId::EShowWebLinks1:
        return tr("&Web Links", "In Window/ menu");
    case ActionId::EShowWebLinks2:
        return tr("Web Links 2", "In Window/ menu");
    case ActionId::EShowWebLinks3:
        return tr("Web Links 3", "In Window/ menu");
    case ActionId::EShowWebLinks4:
        return tr("Web Links 4", "In Window/ menu");
    case ActionId::EShowOstrel:
        return tr("%1", "In Window/ menu, %1 will be translated Ostrel text").arg(StringHelper::ostrelMenuName());
    case ActionId::ETeamTelephony:
        return tr("&Team Telephony", "In Window/ menu");
    case ActionId::EShowCalls:
        return tr("&Show Calls", "In ../Calls/ menu");
    case ActionId::EMarkCallAsViewed:
    case ActionId::EMarkVoiceMailAsViewed:
        return tr("&Mark as Viewed", "In ../Calls/ and ../Voicemails/  menus");
    case ActionId::EShowChats:
        return tr("&Show Chats", "In ../Chat History/ menu");
    case ActionId::EMarkChatAsViewed:
        return tr("&Mark as Read", "In ../Chats/ menu");
    case ActionId::EShowVoiceMails:
        return tr("&Show Voicemail", "In ../Voicemail/ menu");
    case ActionId::ENewChat:
        return tr("&New Chat", "In Conversations/ menu");
    case ActionId::ENewContact:
        return tr("&New Contact", "In Contacts/ menu");
    case ActionId::ENewGroup:
        return tr("New G&roup", "In Contacts/ menu");
    case ActionId::ESearchContacts:
        return tr("&Search Contacts", "In Contacts/ menu");
    case ActionId::EShowInCallDialpad:
        return tr("Show In-Call &Dialpad", "In Communication/ and ../any_communication/ menus");
    case ActionId::EShowCommsWindow:
        return tr("Show &Window", "In ../any_communication/ menu");
    case ActionId::EOpenCommsTab:
        return tr("Open &Tab", "In ../any_communication/ menu");
    case ActionId::EHideCommsWindow:
        return tr("Hide Window", "In Communication/ and ../any_communication/ menus");
    case ActionId::EShowAllChatHistory:
        return tr("Show All Chat History", "In Communication/ and ../any_communication/ menus");
    case ActionId::ELockAudioConference:
        return tr("Lock Audio Conference", "In Communication/ and ../any_communication/ menus");
    case ActionId::EUnlockAudioConference:
        return tr("Unlock Audio Conference", "In Communication/ and ../any_communication/ menus");
    case ActionId::EEnterFullScreen:
        return tr("Enter Full Screen", "In View/ menu");
    case ActionId::EExitFullScreen:
        return tr("Exit Full Screen", "In View/ menu");
    case ActionId::EViewParticipants:
        return tr("View &Participants", "In Communication/, View/ and ../any_communication/ menus");
    case ActionId::EHideParticipants:
        return tr("Hide &Participants", "In Communication/, View/ and ../any_communication/ menus");
    case ActionId::EDismissAllParticipants:
        return tr("Dismiss All Participants", "In Communication/ and ../any_communication/ menus");
    case ActionId::EMuteAllParticipants:
        return tr("Mute All Participants", "In Communication/ and ../any_communication/ menus");
    case ActionId::EUnmuteAllParticipants:
        return tr("Unmute All Participants", "In Communication/ and ../any_communication/ menus");
    case ActionId::EOwnProfile:
        return tr("My Profile", "In Window/ menu");
    case ActionId::ESaveProfile:
        return tr("Save Profile", "In ../Contact/ menu");
    case ActionId::ECancelEdit:
        return tr("Cancel Edit", "In ../Contact/ menu");
    case ActionId::EImportProfile:
        return tr("Import Directory Information to Profile", "In ../Contact/ menu");
    case ActionId::EAddContact:
        return tr("&Add to Contacts", "In ../Contact/ and ../Profile/ menus");
    case ActionId::ESendFile:
        return tr("Send &File", "In Communication/ and ../any_communication/ menus");
    case ActionId::EStartShare:
        return tr("Sta&rt Sharing", "In ../Sharing/ menu");
    case ActionId::EPauseShare:
        return tr("&Pause Sharing", "In ../Sharing/ menu");
    case ActionId::EResumeShare:
        return tr("Resume Sharing", "In ../Sharing/ menu");
    case ActionId::EFitToScreenShare:
        return tr("Fit To Screen", "In ../Sharing/ menu");
    case ActionId::E50PercentShare:
        return tr("50%", "In ../Sharing/ menu");
    case ActionId::E100PercentShare:
        return tr("100% Actual Size", "In ../Sharing/ menu");
    case ActionId::E200PercentShare:
        return tr("200%", "In ../Sharing/ menu");
    case ActionId::EZoomInShare:
        return tr("Zoom In", "In ../Sharing/ menu");
    case ActionId::EZoomOutShare:
        return tr("Zoom Out", "In ../Sharing/ menu");
    case ActionId::EStopShare:
        return tr("&End Sharing", "In ../Sharing/ menu");
    case ActionId::EShowAppWhenSharing:
        return tr("Sh&ow %1 When Sharing", "In ../Sharing/, %1 is the application name")
            .arg(QCoreApplication::applicationName());
    case ActionId::EAllowParticipantShare:
        return tr("&Allow Participant Share", "In ../Sharing/ menu");
    case ActionId::EMuteParticipant:
        return tr(
            "Mute Participant", "In Communication/any_participant/ and ../any_communication/any_participant/ menus");
    case ActionId::EUnmuteParticipant:
        return tr(
            "Unmute Participant", "In Communication/any_participant/ and ../any_communication/any_participant/ menus");
    case ActionId::EPrivateChat:
        return tr("Private Chat", "In Communication/any_participant/ and ../any_communication/any_participant/ menus");
    case ActionId::EDismissParticipant:
        return tr(
            "Dismiss Participant", "In Communication/any_participant/ and ../any_communication/any_participant/ menus");
    case ActionId::EPromoteToModerator:
        return tr("Promote to Moderator",
            "In Communication/any_participant/ and ../any_communication/any_participant/ menus");
    case ActionId::EDemoteFromModerator:
        return tr("Demote from Moderator",
            "In Communication/any_participant/ and ../any_communication/any_participant/ menus");
    case ActionId::ECopyMyRoomAttendees:
        return tr("Copy Recent Attendee List to Clipboard", "In Communication/ and ../any_communication/ menus");
    case ActionId::ECheckForUpdates:
        return tr("Check for Updates...", "In Help/ and application_name/ menus");
    case ActionId::EShowLMCommsWindow:
    case ActionId::EStopParticipantShare:
    case ActionId::ETransferToExecutive:
        // Their wiring gives these items their text.
        return QString();
    default:
        break;
    }
    LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
    LOG_ERROR << "false failed";
    return QString();
}

QString MenuActionStore::getText(MenuBar::MenuId::Value id)
{
    switch (id) {
    case MenuId::EFileOrAppName:
        return tr("&File", "File menu title");
    case MenuId::EEdit:
        return tr("&Edit", "Edit menu title");
    case MenuId::EContacts:
        return tr("&Contacts", "Contacts menu title");
    case MenuId::ECalls:
        return tr("C&alls", "Calls menu title");
    case MenuId::EConversations:
        return tr("C&onversations", "Conversations menu title");
    case MenuId::EView:
        return tr("&View", "View menu title");
    case MenuId::EMeeting:
        return tr("&Meeting", "Meeting menu title");
    case MenuId::EWindow:
        return tr("&Window", "Window menu title");
    case MenuId::EHelp:
        return tr("&Help", "Help menu title");
    case MenuId::ECommunication:
        return tr("&Communication", "Communication menu title");
    case MenuId::EContact:
        return tr("&Contact", "Contact menu title");
    case MenuId::EGroups:
        return tr("&Groups", "In Contacts/ menu");
    case MenuId::EExecutiveAssistant:
        return tr("E&xecutive Assistant", "In Calls/ menu");
    case MenuId::EVoiceMail:
        return tr("&Voicemail", "In Calls/ menu");
    case MenuId::ESharing:
        return tr("&Sharing", "In Conversations/any_communication/ and Communication/ menus");
    case MenuId::ETransferTo:
        return tr("&Transfer To", "In Conversations/any_communication/ and Communication/ menus");
    case MenuId::EConferenceWith:
        return tr("Co&nference With", "In Conversations/any_communication/ and Communication/ menus");
    case MenuId::EShowOrMarkCalls:
        return tr("Ca&lls", "In Window/ menu");
    case MenuId::EShowOrMarkChats:
        return tr("Chat Hi&story", "In Window/ menu");
    case MenuId::EShowOrMarkVoiceMails:
        return tr("Vo&icemails", "In Window/ menu");
    case MenuId::EProfile:
        return tr("&Profile",
            "In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and "
            "Contact/ menus");
    case MenuId::EAddToGroup:
        return tr("Add to Group", "In .../Profile/ menu");
    case MenuId::ERemoveFromGroup:
        return tr("Remove from Group", "In .../Profile/ menu");
    case MenuId::ECallSecurity:
        return tr("Call Sec&urity", "In ../any_communication/ and Communication/ menus");
    case MenuId::ECallRecording:
        return tr("Call &Recording", "In ../any_communication/ and Communication/ menus");
    case MenuId::EMyRoomInvitations:
        return tr("&My Room Invitations", "In Conversations/ menus");
    case MenuId::EProfilePhoto:
        return tr("&Profile Photo", "In Window/ menus");
    case MenuId::ERetrieveParkedCall:
        return tr("&Retrieve Parked Call", "In Calls/ menus");
    case MenuId::EDefaultCallType:
    case MenuId::EAvailability:
        // These items take the texts of the menus they mirror.
        return QString();
    default:
        break;
    }
    LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
    LOG_ERROR << "false failed";
    return QString();
}

} // namespace Utils
