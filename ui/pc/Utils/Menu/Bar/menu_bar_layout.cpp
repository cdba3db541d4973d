/*
 * Builds the tree of menu entries for one kind of window or one action context, as plain data
 * without any wiring. The constructors fill m_Items: a window's context selects top-level menus,
 * and filledMenu and createSubItems call each other to fill these and the menus nested in them. An
 * action context goes through createActionContext instead and puts its entries at top level. The
 * window context, tested by isWindow, decides which entries a window gets, while the context
 * handed down the calls selects the variant of the profile menu. Layout and action-group items
 * stay placeholders here, so countItems and getFlattenedItems see them unexpanded.
 */
#include "Utils/Menu/Bar/menu_bar_layout.h"

#include "Providers/menu_action_id.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/controllers/communication_session.h"

#include <limits>

namespace Utils {
namespace {

using MenuBar::ActionGroupId;
using MenuBar::ActionId;
using MenuBar::Context;
using MenuBar::ItemType;
using MenuBar::MenuId;
using MenuBar::TextId;
using MenuBar::WindowContext;
using Providers::MenuActionId;
using Core = Zelcor::Actions::Action;
using CommsAction = Actions::CommunicationsWindowMenuActions;
using Keys = KeyboardShortcuts;

// Counts matches at every depth. A menu that matches is counted itself and its entries are not
// searched; other menus are searched through. In the main window's layout EShowVoiceMails gives 2,
// once from the voicemail menu under Calls and once from the show-or-mark menu under Window.
int countIn(const QList<MenuBarLayoutItem>& items, ItemType::Value type, int id)
{
    int count = 0;
    for (const MenuBarLayoutItem& item : items) {
        if (item.getType() == type && item.getId() == id)
            ++count;
        else if (item.getType() == ItemType::EMenu)
            count += countIn(item.getSubItems(), type, id);
    }
    return count;
}

// Collects the entries depth first, in layout order, into one list shared by all the recursive
// calls. The flag swaps two kinds: when true, menus without entries are kept and labels dropped;
// when false, labels are kept and empty menus vanish. Separators, action groups and layout
// placeholders are left out either way.
void flatten(const QList<MenuBarLayoutItem>& items, bool keepEmptyMenus, QList<MenuBarLayoutItem>& result)
{
    for (const MenuBarLayoutItem& item : items) {
        switch (item.getType()) {
        case ItemType::EZelcorAction:
        case ItemType::EProviderAction:
        case ItemType::EMenuBarAction:
        case ItemType::ECommsWindowAction:
            result.append(item);
            break;
        case ItemType::EText:
            if (!keepEmptyMenus)
                result.append(item);
            break;
        case ItemType::EMenu:
            // A menu such as EAddToGroup has no entries in the layout, so descending into it would
            // lose it; here it is kept as an item of its own.
            if (keepEmptyMenus && item.getSubItems().isEmpty())
                result.append(item);
            else
                flatten(item.getSubItems(), keepEmptyMenus, result);
            break;
        default:
            break;
        }
    }
}

} // namespace

MenuBarLayoutItem::MenuBarLayoutItem(unsigned windowContext, MenuBar::ItemType::Value type, int id,
    KeyboardShortcuts::Shortcut shortcut, unsigned visibilityContext, MenuBar::Context::Value context)
    : m_Type(type)
    , m_Id(id)
    , m_Shortcut(shortcut)
    , m_WindowContext(windowContext)
    , m_VisibilityContext(visibilityContext)
    , m_Context(context)
{ }

MenuBarLayout::MenuBarLayout(MenuBar::WindowContext::Value windowContext, MenuBar::Context::Value context)
    : m_WindowContext(unsigned(windowContext))
{
    // EInvalid asks for the window's own menu bar: window context 2, the main window, becomes
    // context 42. If the window context names no single window kind, getContext returns EInvalid
    // again and createLayout leaves the layout empty.
    createLayout(context == Context::EInvalid ? getContext() : context);
}

MenuBarLayout::MenuBarLayout(
    MenuBar::WindowContext::Value windowContext, MenuBar::MenuId::Value menuId, MenuBar::Context::Value)
    : m_WindowContext(unsigned(windowContext))
{
    // The layout holds one top-level item, the filled menu. Its context comes from the window, so
    // a profile menu built this way has neither the contact card's in-place editing entries nor
    // the one that deletes a selection.
    m_Items.append(createSubItems(menu(menuId), getContext()));
}

MenuBar::Context::Value MenuBarLayout::getContext() const
{
    // The match is exact, not by bits: a set such as 2 | 4 = 6 has no context of its own and ends
    // in the error below. The cast back to int makes the unsigned member comparable with the
    // signed enumerators.
    switch (int(m_WindowContext)) {
    case WindowContext::EMainWindow:
        return Context::EMainWindow;
    case WindowContext::ECommsWindow:
        return Context::ECommsWindow;
    case WindowContext::ELMCommsWindow:
        return Context::ELMCommsWindow;
    case WindowContext::ELoginWindow:
        return Context::ELoginWindow;
    case WindowContext::ELMLoginWindow:
        return Context::ELMLoginWindow;
    default:
        break;
    }
    LOG_ERROR << "invalid context: " << MenuBar::enumToString(WindowContext::Value(int(m_WindowContext)));
    LOG_ERROR << "false failed";
    return Context::EInvalid;
}

int MenuBarLayout::countItems(MenuBar::ItemType::Value type, int id) const
{
    return countIn(m_Items, type, id);
}

QList<MenuBarLayoutItem> MenuBarLayout::getFlattenedItems(bool keepEmptyMenus) const
{
    QList<MenuBarLayoutItem> result;
    flatten(m_Items, keepEmptyMenus, result);
    return result;
}

bool MenuBarLayout::isWindow(MenuBar::WindowContext::Value windowContext) const
{
    // Equality rather than a bit test, so a layout made for several window kinds counts as none of
    // them.
    return m_WindowContext == unsigned(windowContext);
}

MenuBarLayoutItem MenuBarLayout::item(MenuBar::ItemType::Value type, int id, KeyboardShortcuts::Shortcut shortcut) const
{
    // Visibility and item context are left at the constructor's defaults; entries that need
    // others, such as the voicemail call-backs, construct MenuBarLayoutItem directly.
    return MenuBarLayoutItem(m_WindowContext, type, id, shortcut);
}

MenuBarLayoutItem MenuBarLayout::action(MenuBar::ActionId::Value id, KeyboardShortcuts::Shortcut shortcut) const
{
    return item(ItemType::EMenuBarAction, id, shortcut);
}

MenuBarLayoutItem MenuBarLayout::coreAction(int id, KeyboardShortcuts::Shortcut shortcut) const
{
    // Core ids come from another enumeration than the menu-bar ids, so the item type has to travel
    // with the number to tell what it means.
    return item(ItemType::EZelcorAction, id, shortcut);
}

MenuBarLayoutItem MenuBarLayout::menu(MenuBar::MenuId::Value id) const
{
    // Leaves the menu without entries. Used directly, it serves the menus createSubItems has no
    // case for, such as EDefaultCallType or EAvailability.
    return item(ItemType::EMenu, id);
}

MenuBarLayoutItem MenuBarLayout::filledMenu(MenuBar::MenuId::Value id, MenuBar::Context::Value context) const
{
    // The context is passed on unchanged, so a profile menu several levels down still knows which
    // action context it was built for.
    return createSubItems(menu(id), context);
}

MenuBarLayoutItem MenuBarLayout::separator() const
{
    // A separator needs no id; the smallest int lies outside the shared id space, which runs from
    // 42 to 212, so it cannot be taken for a menu, action or text.
    return item(ItemType::ESeparator, std::numeric_limits<int>::min());
}

void MenuBarLayout::createLayout(MenuBar::Context::Value context)
{
    // The order of this list becomes the order of the menus in the bar, as the loop at the end
    // appends them one by one.
    QList<MenuId::Value> menus;
    switch (context) {
    case Context::EMainWindow:
        menus = { MenuId::EFileOrAppName, MenuId::EEdit, MenuId::EContacts, MenuId::ECalls, MenuId::EConversations,
            MenuId::EWindow, MenuId::EHelp };
        break;
    case Context::ECommsWindow:
        // Compared with the main window, Contacts and Conversations are missing and the menu of
        // the communication itself is added.
        menus = { MenuId::EFileOrAppName, MenuId::EEdit, MenuId::ECalls, MenuId::ECommunication, MenuId::EWindow,
            MenuId::EHelp };
        break;
    case Context::ELMCommsWindow:
        // View and Meeting stand here in place of Calls and Communication, so microphone, volume
        // and sharing entries come from the meeting menu.
        menus = { MenuId::EFileOrAppName, MenuId::EEdit, MenuId::EView, MenuId::EMeeting, MenuId::EWindow,
            MenuId::EHelp };
        break;
    case Context::ELoginWindow:
    case Context::ELMLoginWindow:
        menus = { MenuId::EFileOrAppName, MenuId::EEdit, MenuId::EWindow, MenuId::EHelp };
        break;
    case Context::ESelectedContactsActions:
    case Context::EContactsCommsActions:
    case Context::EContactsEditActions:
    case Context::EIncomingCall:
    case Context::ECommsActions:
    case Context::EVoiceMailCommsActions:
    case Context::ECommsContactActions:
        // Action contexts have no top-level menus, so their entries are appended there and the
        // loop below is skipped.
        createActionContext(context);
        return;
    default:
        // An unknown context is only logged and leaves m_Items empty, which
        // MenuBarHandler::createActions reports again when it finds nothing to build.
        LOG_ERROR << "false failed";
        return;
    }
    // qAsConst keeps the range loop from detaching the Qt list, which would copy it if its data
    // were shared.
    for (MenuId::Value id : qAsConst(menus))
        m_Items.append(filledMenu(id, context));
}

// The entries of an action context stand at top level; the menu population puts them in place of
// the context's item.
void MenuBarLayout::createActionContext(MenuBar::Context::Value context)
{
    // The order of this list matters because two contexts cut it by position. ECommsActions takes
    // the first four, Chat to VideoCall, with mid(0, 4); ECommsContactActions takes the other
    // five, JoinRoom to HideOstrel, with mid(4). An entry inserted among the first four would push
    // VideoCall into the second part.
    const QList<MenuBarLayoutItem> contactComms { coreAction(Core::Chat, Keys::sChat),
        coreAction(Core::Call, Keys::sCall), coreAction(Core::QviCall, Keys::sQviCall),
        coreAction(Core::VideoCall, Keys::sVideoCall), coreAction(Core::JoinRoom, Keys::sJoinRoom),
        coreAction(Core::InviteToMyRoom, Keys::sInviteToMyRoom), coreAction(Core::Email, Keys::sEmail),
        coreAction(Core::ViewOstrel), coreAction(Core::HideOstrel) };
    switch (context) {
    case Context::ESelectedContactsActions:
        // Handing on the context makes the profile menu end with the entry that deletes several
        // selected contacts.
        m_Items << item(ItemType::EText, TextId::ESelectedContactName) << contactComms
                << filledMenu(MenuId::EProfile, context) << coreAction(Core::AddContact);
        break;
    case Context::EContactsCommsActions:
        m_Items << item(ItemType::EText, TextId::ESelectedContactName) << contactComms;
        break;
    case Context::EContactsEditActions:
        // The two group menus are added without entries, because the groups to offer are known
        // only at run time.
        m_Items << coreAction(Core::CopyDetail) << separator() << coreAction(Core::AddFavourite, Keys::sSetAsFavorite)
                << coreAction(Core::RemoveFavourite) << menu(MenuId::EAddToGroup) << menu(MenuId::ERemoveFromGroup)
                << separator() << coreAction(Core::Subscribe) << coreAction(Core::Unsubscribe)
                << coreAction(Core::RemoveContact, Keys::sDeleteContact);
        break;
    case Context::EIncomingCall:
        m_Items << action(ActionId::EAcceptIncomingQviCall, Keys::sAnswerIncomingCallWithAudio)
                << action(ActionId::EAnswerIncomingCallWithAudio, Keys::sAnswerIncomingCallWithAudio)
                << action(ActionId::EAnswerIncomingCallWithVideo, Keys::sAnswerIncomingCallWithVideo)
                << action(ActionId::EDeclineIncomingCall, Keys::sDeclineIncomingCall);
        break;
    case Context::ECommsActions:
        // The chat and call part of the list. The communication menu places this context and
        // ECommsContactActions one after the other, so together they give the whole list once.
        m_Items << contactComms.mid(0, 4);
        break;
    case Context::EVoiceMailCommsActions:
        // The voicemail's call-backs carry their context: their texts and shortcuts are their own.
        for (auto idAndKey :
            { qMakePair(int(Core::Call), Keys::sCallVoiceMail), qMakePair(int(Core::QviCall), Keys::sQviCallVoiceMail),
                qMakePair(int(Core::VideoCall), Keys::sVideoCallVoiceMail) })
            m_Items << MenuBarLayoutItem(m_WindowContext, ItemType::EZelcorAction, idAndKey.first, idAndKey.second,
                unsigned(WindowContext::EAllContexts), Context::EVoiceMailCommsActions);
        break;
    case Context::ECommsContactActions:
        // The remainder of the list, followed by a profile menu that gains the save, cancel and
        // import entries through its context.
        m_Items << contactComms.mid(4) << filledMenu(MenuId::EProfile, context) << coreAction(Core::AddContact);
        break;
    default:
        break;
    }
}

// Returns a copy of the parent with the entries of its menu id appended. Menus nested in it are
// filled through filledMenu, which calls back here with the same context; the recursion ends at
// menus whose entries hold no further filled menu.
MenuBarLayoutItem MenuBarLayout::createSubItems(const MenuBarLayoutItem& parent, MenuBar::Context::Value context) const
{
    // The id is read as a MenuId below, which makes sense only for a menu item; another type comes
    // back unchanged.
    ASSERT_RETURN_LOGGING(parent.getType() == ItemType::EMenu,
        "parent.getType() == MenuBar::ItemType::EMenu failed. Returning from failed assertion with return value",
        parent);
    auto provider = [this](MenuActionId id, Keys::Shortcut shortcut = Keys::sNone) {
        return item(ItemType::EProviderAction, int(id), shortcut);
    };
    auto comms = [this](CommsAction::ActionType type) { return item(ItemType::ECommsWindowAction, type); };
    auto group = [this](ActionGroupId::Value id) { return item(ItemType::EActionGroup, id); };

    MenuBarLayoutItem result = parent;
    // Refers to the list inside result, so what the cases and the add methods append ends up in
    // the returned item and not in the parent.
    QList<MenuBarLayoutItem>& entries = result.getSubItems();
    switch (parent.getId()) {
    case MenuId::EFileOrAppName:
        entries << provider(MenuActionId::ActionAbout) << separator();
        // Of the five window kinds, this leaves the entry to the main window and the communication
        // window.
        if (!isWindow(WindowContext::ELMCommsWindow) && !isWindow(WindowContext::ELoginWindow)
            && !isWindow(WindowContext::ELMLoginWindow))
            entries << provider(MenuActionId::ActionUpdateEmergencyAddress);
        entries << provider(MenuActionId::ActionPreferences, Keys::sPreferences) << separator();
        // The main window does not close from this menu: it has ECloseTab in its window menu, with
        // the same shortcut.
        if (isWindow(WindowContext::ECommsWindow))
            entries << action(ActionId::EClose, Keys::sCloseWindow);
        // The two remaining kinds besides the sign-in window, main and communication, get the
        // sign-out entry; addSignInOutItems makes that choice.
        if (!isWindow(WindowContext::ELMCommsWindow) && !isWindow(WindowContext::ELMLoginWindow))
            addSignInOutItems(entries);
        entries << action(ActionId::EQuit, Keys::sQuit);
        break;
    case MenuId::EEdit:
        entries << action(ActionId::ECut, Keys::sCut) << action(ActionId::ECopy, Keys::sCopy)
                << action(ActionId::EPaste, Keys::sPaste) << action(ActionId::ESelectAll, Keys::sSelectAll);
        break;
    case MenuId::EContacts:
        // The last item is a placeholder for a whole action context, which has its own layout; the
        // entries themselves are not part of this tree, so countItems does not find them here.
        entries << action(ActionId::ENewContact, Keys::sNewContact) << action(ActionId::ENewGroup, Keys::sNewGroup)
                << filledMenu(MenuId::EGroups, context) << separator() << action(ActionId::ESearchContacts)
                << separator() << group(ActionGroupId::EContactListStyle) << separator()
                << item(ItemType::ELayout, Context::ESelectedContactsActions);
        break;
    case MenuId::ECalls:
        // The default call type and parked call menus are left empty, and the incoming-call
        // entries are a placeholder, since all three depend on what is known only while the
        // program runs.
        entries << action(ActionId::EMuteMicrophone, Keys::sMute) << action(ActionId::EVolumeUp, Keys::sVolumeUp)
                << action(ActionId::EVolumeDown, Keys::sVolumeDown) << separator()
                << group(ActionGroupId::ECallSettings) << separator()
                << provider(MenuActionId::ActionSettingsIncomingCalls)
                << provider(MenuActionId::ActionSettingsOutgoingCalls) << menu(MenuId::EDefaultCallType)
                << item(ItemType::ELayout, Context::EIncomingCall) << separator() << menu(MenuId::ERetrieveParkedCall)
                << group(ActionGroupId::ECallPullAndPark) << separator()
                << filledMenu(MenuId::EExecutiveAssistant, context) << separator()
                << filledMenu(MenuId::EVoiceMail, context) << separator() << provider(MenuActionId::ActionTestCall);
        break;
    case MenuId::EConversations:
        // The label stands directly before the group whose entries it heads, so the two have to be
        // moved together.
        entries << action(ActionId::ENewChat, Keys::sNewChat) << separator()
                << action(ActionId::EOpenMyRoom, Keys::sMyRoom) << filledMenu(MenuId::EMyRoomInvitations, context)
                << separator() << item(ItemType::EText, TextId::EActiveCommunications)
                << group(ActionGroupId::ECurrentCommunications);
        break;
    case MenuId::EView:
        // Both directions of each switch are laid out, because the layout holds no window or call
        // state from which to choose one.
        entries << action(ActionId::EEnterFullScreen) << action(ActionId::EExitFullScreen)
                << action(ActionId::EViewParticipants) << action(ActionId::EHideParticipants);
        break;
    case MenuId::EMeeting:
        // Connecting and disconnecting the audio are separate entries given the same shortcut, so
        // a change of key has to be made in both.
        entries << action(ActionId::EConnectAudioCall, Keys::sCall)
                << action(ActionId::EDisconnectAudioCall, Keys::sCall) << action(ActionId::EMuteMicrophone, Keys::sMute)
                << action(ActionId::EVolumeUp, Keys::sVolumeUp) << action(ActionId::EVolumeDown, Keys::sVolumeDown)
                << separator() << group(ActionGroupId::ECallSettings) << action(ActionId::EShowVideoPreview)
                << action(ActionId::EHideVideoPreview) << filledMenu(MenuId::ESharing, context) << separator()
                << action(ActionId::EEndMeeting);
        break;
    case MenuId::EWindow:
        addWindowEntries(entries, context);
        break;
    case MenuId::EHelp:
        entries << provider(MenuActionId::ActionHelp, Keys::sHelp);
        // The sign-in windows offer only the help entry itself.
        if (!isWindow(WindowContext::ELoginWindow) && !isWindow(WindowContext::ELMLoginWindow))
            entries << action(ActionId::ECheckForUpdates);
        break;
    case MenuId::ECommunication:
        addCommunicationEntries(entries, context);
        break;
    case MenuId::EContact:
        entries << item(ItemType::ELayout, Context::EContactsEditActions) << action(ActionId::EAddContact);
        break;
    case MenuId::EGroups:
        entries << group(ActionGroupId::EGroups);
        break;
    case MenuId::EExecutiveAssistant:
        entries << item(ItemType::EText, TextId::ECallAs) << group(ActionGroupId::ECallAsExecutiveAssistant);
        break;
    case MenuId::EVoiceMail:
        // No shortcut is given here: the main window's layout also holds this action in the
        // show-or-mark menu, and the shortcut belongs to that entry.
        entries << action(ActionId::EShowVoiceMails) << separator() << group(ActionGroupId::EVoiceMailCommsActions);
        break;
    case MenuId::ESharing:
        addSharingEntries(entries);
        break;
    case MenuId::ETransferTo:
        // Two different items share the name ETransferToExecutive: the action, 185, and the group,
        // 203. The item type and the number keep them apart.
        entries << action(ActionId::ETransferToExecutive) << separator() << group(ActionGroupId::ETransferToExecutive)
                << separator() << group(ActionGroupId::ETransferToCommunications) << separator()
                << comms(CommsAction::ActionTransferCallNew);
        break;
    case MenuId::EConferenceWith:
        entries << group(ActionGroupId::EConferenceWithCommunications) << separator()
                << comms(CommsAction::ActionAddParticipantsNew);
        break;
    case MenuId::EShowOrMarkCalls:
        entries << action(ActionId::EShowCalls, Keys::sHistoryCalls) << action(ActionId::EMarkCallAsViewed);
        break;
    case MenuId::EShowOrMarkChats:
        entries << action(ActionId::EShowChats, Keys::sHistoryChats) << action(ActionId::EMarkChatAsViewed);
        break;
    case MenuId::EShowOrMarkVoiceMails:
        entries << action(ActionId::EShowVoiceMails, Keys::sHistoryVoicemails)
                << action(ActionId::EMarkVoiceMailAsViewed);
        break;
    case MenuId::EProfile:
        addProfileEntries(entries, context);
        break;
    case MenuId::ECallSecurity:
        entries << group(ActionGroupId::ECallSecurityLevels);
        break;
    case MenuId::ECallRecording:
        // Start and stop are both listed, like the other pairs; the layout does not know whether a
        // recording is running.
        entries << comms(CommsAction::ActionCallRecordStart) << comms(CommsAction::ActionCallRecordStop);
        break;
    case MenuId::EMyRoomInvitations:
        entries << provider(MenuActionId::ActionNewMyRoomInvitation) << separator()
                << provider(MenuActionId::ActionCopyGuestLink) << provider(MenuActionId::ActionEmailGuestLink)
                << provider(MenuActionId::ActionResetGuestLink);
        break;
    case MenuId::EProfilePhoto:
        entries << action(ActionId::EChangeProfilePhoto) << action(ActionId::EClearProfilePhoto);
        break;
    case MenuId::ECommsParticipant:
        // Muting and unmuting, or promoting and demoting, stand side by side for the same reason.
        // The profile menu at the end is filled for the context of the window, so it is the basic
        // variant.
        entries << action(ActionId::EMuteParticipant) << action(ActionId::EUnmuteParticipant)
                << action(ActionId::EPrivateChat) << action(ActionId::EDismissParticipant)
                << action(ActionId::EPromoteToModerator) << action(ActionId::EDemoteFromModerator) << separator()
                << filledMenu(MenuId::EProfile, context);
        break;
    default:
        // Groups, parked calls, the default call type and availability are filled at run time.
        LOG_ERROR << "false failed";
        // The menu is returned without entries, just as menu() would have made it.
        break;
    }
    return result;
}

void MenuBarLayout::addSignInOutItems(QList<MenuBarLayoutItem>& entries) const
{
    // A user in the sign-in window is not signed in yet, so sign-in, its cancellation and the
    // server address take the place of signing out.
    if (isWindow(WindowContext::ELoginWindow))
        entries << action(ActionId::ESignIn) << action(ActionId::ECancelSignIn) << action(ActionId::EEditServerAddress);
    else
        entries << action(ActionId::ESignOut, Keys::sSignOut);
}

// Appends in three stages: the always-on-top entry, the tab or main window entries, and a long
// part for the main window alone. A sign-in window matches none of the conditions, so its window
// menu receives just the two separators and has nothing to act on.
void MenuBarLayout::addWindowEntries(QList<MenuBarLayoutItem>& entries, MenuBar::Context::Value context) const
{
    const bool mainWindow = isWindow(WindowContext::EMainWindow);
    if (mainWindow || isWindow(WindowContext::ECommsWindow) || isWindow(WindowContext::ELMCommsWindow))
        entries << action(ActionId::EAlwaysOnTop, Keys::sAlwaysOnTop);
    entries << separator();
    if (mainWindow)
        entries << action(ActionId::ECloseTab, Keys::sCloseWindow)
                << action(ActionId::ESelectNextTab, Keys::sSelectNextTab)
                << action(ActionId::ESelectPreviousTab, Keys::sSelectPreviousTab);
    // Four of the five window kinds are ruled out, which leaves the communication window as the
    // one that offers the way back to the main window.
    if (!mainWindow && !isWindow(WindowContext::ELMCommsWindow) && !isWindow(WindowContext::ELoginWindow)
        && !isWindow(WindowContext::ELMLoginWindow))
        entries << action(ActionId::EShowMainWindow, Keys::sShowMainWindow);
    entries << separator();
    // The entries below open places inside the main window, so the other windows are finished
    // here.
    if (!mainWindow)
        return;
    // The availability menu stays empty for run time, while the photo and the three show-or-mark
    // menus are filled now. The four web link entries are fixed places with ids and shortcuts of
    // their own, not a group that can grow.
    entries << action(ActionId::EOwnProfile) << menu(MenuId::EAvailability)
            << filledMenu(MenuId::EProfilePhoto, context) << separator()
            << action(ActionId::EOpenContacts, Keys::sContacts)
            << action(ActionId::EOpenEnterpriseDirectory, Keys::sEnterpriseDirectory) << separator()
            << filledMenu(MenuId::EShowOrMarkChats, context) << filledMenu(MenuId::EShowOrMarkCalls, context)
            << filledMenu(MenuId::EShowOrMarkVoiceMails, context) << action(ActionId::EMarkAllHistoryAsViewed)
            << separator() << action(ActionId::EShowDialpad, Keys::sDialpad)
            << action(ActionId::EShowWebLinks1, Keys::sWebLinks1) << action(ActionId::EShowWebLinks2, Keys::sWebLinks2)
            << action(ActionId::EShowWebLinks3, Keys::sWebLinks3) << action(ActionId::EShowWebLinks4, Keys::sWebLinks4)
            << action(ActionId::EShowOstrel, Keys::sOstrel) << separator() << action(ActionId::ETeamTelephony)
            << item(ItemType::EProviderAction, int(MenuActionId::ActionCallCenterQueues));
}

void MenuBarLayout::addCommunicationEntries(QList<MenuBarLayoutItem>& entries, MenuBar::Context::Value context) const
{
    auto comms = [this](CommsAction::ActionType type) { return item(ItemType::ECommsWindowAction, type); };
    // Showing the window or opening its tab is offered where the communication is listed, in the
    // main window's menus.
    auto mainWindowOnly = [this](ActionId::Value id) {
        // Built directly because item() cannot set the visibility context. In a communication
        // window's layout the entry then carries window context 4 but visibility 2, which marks it
        // as not meant for that window.
        return MenuBarLayoutItem(
            m_WindowContext, ItemType::EMenuBarAction, id, Keys::sNone, unsigned(WindowContext::EMainWindow));
    };
    // Chat, call and contact entries are two placeholders, filled from the contexts ECommsActions
    // and ECommsContactActions. The second carries the shortcut that ViewProfile has in the
    // profile menu it stands for, so both must change together. The participants' label and group
    // come last, so however many participants there are, the entries above keep their places.
    entries << comms(CommsAction::ActionInviteToMyRoom) << comms(CommsAction::ActionHoldCall)
            << filledMenu(MenuId::ETransferTo, context) << filledMenu(MenuId::EConferenceWith, context)
            << comms(CommsAction::ActionCallPark) << filledMenu(MenuId::ECallSecurity, context)
            << filledMenu(MenuId::ECallRecording, context) << action(ActionId::EShowInCallDialpad) << separator()
            << mainWindowOnly(ActionId::EShowCommsWindow) << mainWindowOnly(ActionId::EOpenCommsTab)
            << action(ActionId::EHideCommsWindow) << action(ActionId::EShowAllChatHistory)
            << comms(CommsAction::ActionDeleteChatHistory) << separator()
            << action(ActionId::ESendFile, Keys::sSendFile) << filledMenu(MenuId::ESharing, context) << separator()
            << item(ItemType::ELayout, Context::ECommsActions) << separator()
            << item(ItemType::ELayout, Context::ECommsContactActions, Keys::sViewProfile) << separator()
            << comms(CommsAction::ActionWebPop) << separator() << action(ActionId::ECopyMyRoomAttendees) << separator()
            << action(ActionId::ELockAudioConference) << action(ActionId::EUnlockAudioConference)
            << action(ActionId::EViewParticipants) << action(ActionId::EHideParticipants)
            << action(ActionId::EDismissAllParticipants) << action(ActionId::EMuteAllParticipants)
            << action(ActionId::EUnmuteAllParticipants) << separator() << item(ItemType::EText, TextId::EParticipants)
            << item(ItemType::EActionGroup, ActionGroupId::ECommsParticipants);
}

// Serves all profile menus with one common list and two additions chosen by the context. The
// common part has 14 items, separators and empty menus included; a communication's contact card
// gets three more, making 17, and a contact selection one more, making 15.
void MenuBarLayout::addProfileEntries(QList<MenuBarLayoutItem>& entries, MenuBar::Context::Value context) const
{
    entries << coreAction(Core::ViewProfile, Keys::sViewProfile) << coreAction(Core::EditProfile);
    // The contact card of a communication edits the profile in place.
    if (context == Context::ECommsContactActions)
        entries << action(ActionId::ESaveProfile, Keys::sSaveProfile) << action(ActionId::ECancelEdit)
                << action(ActionId::EImportProfile);
    // Adding a contact is the menu-bar action here, whereas the action contexts that hold this
    // menu place the core action AddContact beside it. The two group menus are again left to be
    // filled at run time.
    entries << coreAction(Core::CopyDetail) << separator() << coreAction(Core::AddFavourite, Keys::sSetAsFavorite)
            << coreAction(Core::RemoveFavourite) << menu(MenuId::EAddToGroup) << menu(MenuId::ERemoveFromGroup)
            << separator() << coreAction(Core::Subscribe) << coreAction(Core::Unsubscribe) << separator()
            << action(ActionId::EAddContact) << coreAction(Core::RemoveContact, Keys::sDeleteContact);
    // A selection of several contacts is deleted at once.
    if (context == Context::ESelectedContactsActions)
        entries << action(ActionId::EDeleteContacts, Keys::sDeleteContact);
}

// Fills the sharing submenu of both the meeting menu and the communication menu, so an entry added
// here appears in both. No window or context is tested: starting, pausing, resuming and stopping
// are all listed, together with the zoom steps, whatever the state of the share.
void MenuBarLayout::addSharingEntries(QList<MenuBarLayoutItem>& entries) const
{
    entries << action(ActionId::EStartShare) << action(ActionId::EPauseShare) << action(ActionId::EResumeShare)
            << action(ActionId::EStopShare) << action(ActionId::EStopParticipantShare) << separator()
            << action(ActionId::EShowAppWhenSharing) << action(ActionId::EAllowParticipantShare) << separator()
            << action(ActionId::EFitToScreenShare) << separator() << action(ActionId::E50PercentShare)
            << action(ActionId::E100PercentShare) << action(ActionId::E200PercentShare) << separator()
            << action(ActionId::EZoomInShare) << action(ActionId::EZoomOutShare);
}

} // namespace Utils
