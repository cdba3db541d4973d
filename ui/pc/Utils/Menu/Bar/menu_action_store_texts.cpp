// The text tables of the menu-bar items: core actions and menu titles here, the menu-bar actions
// in their rows (Entries/). Each translator comment names the menus that show the entry; it is
// part of the translation key, so every comment stands as a literal for the translation tools.

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "Utils/string_helper.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"

namespace Utils {
namespace {

using MenuBar::ActionId;
using MenuBar::ItemType;
using MenuBar::MenuId;
using Zelcor::Actions::Action;

} // namespace

// Sorts an item by its layout type and reads the same numeric id as a core action, a menu-bar
// action or a menu. Returning early and ending with an empty text have the same result: the item
// keeps the text it already had, so a failed lookup costs a log line and not a blank menu entry.
void MenuActionStore::setText(Menu::MenuItem* item)
{
    QString text;
    switch (item->getLayoutItemType()) {
    case ItemType::EZelcorAction:
        // A core action is the only kind whose text also depends on the item's context, so the
        // context travels along with the plain int id.
        text = getText(item->getItemId(), MenuBar::Context::Value(item->getContext()));
        break;
    case ItemType::EMenuBarAction:
        // The cast picks the overload: ActionId::Value leads to the entry table, MenuId::Value
        // below to the menu titles. With the wrong enum the same number would name an unrelated
        // item.
        text = getText(ActionId::Value(item->getItemId()));
        break;
    case ItemType::EMenu:
        text = getText(MenuId::Value(item->getItemId()));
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

// Tells by the QObject parent whether this store serves a communication. The cast gives null for a
// parent of another type and for no parent at all, so both count as outside a communication. The
// parent is looked at on every call and nothing is cached.
bool MenuActionStore::isInCommunication() const
{
    return qobject_cast<CommunicationSessionUiData*>(parent()) != nullptr;
}

// Picks the text of a core action from its id, the state of the action and the place of the menu.
// The & in a text marks the keyboard mnemonic and belongs to the translatable string. An id
// without a case is logged and yields an empty string, which setText ignores.
QString MenuActionStore::getText(int coreActionId, MenuBar::Context::Value context) const
{
    // Asked only by the cases that have an active form, and evaluated at that moment, so the text
    // matches the action's state at the time of this call. A later change of state needs another
    // call to show.
    const auto isActive
        = [this, coreActionId]() { return ActionsHelper::isActionActive(coreActionId, m_ActionsProvider.data()); };
    // The "Add ..." forms apply in a communication, except in a voicemail's call-back menu.
    const auto addsToCommunication
        = [this, context]() { return isInCommunication() && context != MenuBar::Context::EVoiceMailCommsActions; };

    switch (coreActionId) {
    // Chat has no active form and does not look at the context: the store's parent alone decides
    // between the two texts.
    case Action::Chat:
        if (isInCommunication())
            return tr("Add &Chat", "In Communication/ and ../any_communication/ menus");
        return tr("&Chat", "In Contacts/ and Contact/ menus");
    case Action::Call:
        // The order of the tests matters, since an action that is already active must offer its
        // end even inside a communication. For Call in a communication, active gives "End C&all"
        // and inactive gives "Add Ca&ll"; with the voicemail context, inactive gives "Ca&ll".
        if (isActive())
            return tr("End C&all", "In Communication/ and ../any_communication/ menus");
        if (addsToCommunication())
            return tr("Add Ca&ll", "In Communication/ and ../any_communication/ menus");
        return tr("Ca&ll", "In Contacts/, Contact/ and Voicemail/ menus");
    // All three forms mark V, so the mnemonic stays the same while the text follows the state.
    case Action::VideoCall:
        if (isActive())
            return tr("Remove &Video", "In Communication/ and ../any_communication/ menus");
        if (addsToCommunication())
            return tr("Add &Video", "In Communication/ and ../any_communication/ menus");
        return tr("&Video Call", "In Contacts/, Contact/ and Voicemail/ menus");
    // Marks M in all three forms, which keeps it apart from the L of "Ca&ll" in the menus that
    // show both.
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
    // The name goes in through %1 after the translation. Building the sentence first would give
    // tr() a source text that the translation tables do not hold, and translators could not move
    // the name within the sentence.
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
    // Reached by ids that have no case above. The cast back to Action::Id serves only to log a
    // readable name.
    LOG_ERROR << "invalid id: " << Action::enumToString(Action::Id(coreActionId));
    LOG_ERROR << "false failed";
    return QString();
}

// Looks the action up among the entry rows, so a new menu-bar action gets its text from its row
// and needs no case here. An id without a row is logged and gives an empty string.
QString MenuActionStore::getText(MenuBar::ActionId::Value id)
{
    if (const MenuEntries::MenuEntry* entry = MenuEntries::find(id))
        return MenuEntries::translatedText(*entry);
    LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
    LOG_ERROR << "false failed";
    return QString();
}

// Gives the title of a top-level menu or submenu from its id alone; neither the parent nor the
// context plays a part. Entries with similar words, such as ECalls and EShowOrMarkCalls, are
// separate translations, because both the marked letter and the translator comment differ.
QString MenuActionStore::getText(MenuBar::MenuId::Value id)
{
    switch (id) {
    case MenuId::EFileOrAppName:
        return tr("&File", "File menu title");
    case MenuId::EEdit:
        return tr("&Edit", "Edit menu title");
    case MenuId::EContacts:
        return tr("&Contacts", "Contacts menu title");
    // Contacts, Calls and Conversations begin with the same letter, so they mark C, A and O to
    // stay distinct from the keyboard.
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
        // The compiler joins the two adjacent literals into one translator comment. The space
        // before the closing quote of the first is part of it, so moving the line break must leave
        // the joined string unchanged.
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
    // Handled apart from the default so that the empty result is not logged as an error; setText
    // then leaves the text of these items alone.
    case MenuId::EDefaultCallType:
    case MenuId::EAvailability:
        // These items take the texts of the menus they mirror.
        return QString();
    default:
        break;
    }
    // A menu id added to the enum without a case ends here, and its item keeps whatever text it
    // had.
    LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
    LOG_ERROR << "false failed";
    return QString();
}

} // namespace Utils
