// The entries of a communication's menus that act on its window, chat history, information pane
// and contact card, and Send File. The communication's QML actions enabler votes on most of them
// and completes the full-screen entries.

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/utils/property_notifier.h"

namespace Utils {
namespace MenuEntries {
namespace {

using MenuBar::ActionId;
using Zelcor::Utils::PropertyNotifier;
namespace Ids = Zelcor::Configuration::Ids;

// The history link that shows the whole chat history.
constexpr int AllHistory = 4;
// The contact card's modes in which its menu entries apply.
constexpr int CardViewMode = 1;
// Compared with the card's mode property as a plain number, so this constant and CardViewMode must
// stay in step with the values ContactCardData uses.
constexpr int CardEditMode = 3;
// The core action that sends a file.
constexpr int SendFileAction = 11;

// Given by both full-screen rows in place of a wiring function.
constexpr char FullScreenCompletes[] = "the communication window's QML connects the full-screen entries";

// One enabled kind of communication is enough for the window entries: with chat and audio calls
// off but calling from the phone on, Show Window, Open Tab and Hide Window are still offered.
bool communicationsEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::ChatEnabled) || filter.flag(Ids::AudioCallsEnabled)
        || filter.flag(Ids::CallFromPhoneEnabled);
}

bool participantsPaneEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    // In a live meeting window the configuration flags are not consulted at all.
    if (filter.isLiveMeetingWindow())
        return true;
    // Chat alone suffices, while calling from the phone counts only together with the moderator
    // controls. With chat off, phone calls on and moderator controls off the result is false.
    return filter.flag(Ids::ChatEnabled)
        || (filter.flag(Ids::CallFromPhoneEnabled) && filter.flag(Ids::ConferenceModeratorControls));
}

// Visible while the card is in `mode`.
PropertyNotifier* cardModeNotifier(ContactCardData* card, int mode, QObject* parent)
{
    // The mode is a number, but a visibility vote needs a yes or no, so the notifier gets its own
    // bool getter. With mode = 3 it answers true while the card's mode is 3 and false when it goes
    // back to 1.
    auto* notifier = new PropertyNotifier11(card, "mode", QMetaType::Int, parent);
    // The getter captures the notifier it is stored in, so the captured pointer is valid for as
    // long as the getter can be called. The mode is captured by value because the parameter is
    // gone by then.
    notifier->setBoolGetter([notifier, mode]() { return notifier->getAsInt() == mode; });
    return notifier;
}

// Used for both Show Window and Open Tab, which differ only in text and id. qOverload selects the
// variant taking a bool, which receives the checked flag of triggered.
void wireShowCommsWindow(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    CommunicationSessionUiData* uiData = w.store.getCommsUiData();
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData,
        qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow));
}

void wireHideCommsWindow(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    CommunicationSessionUiData* uiData = w.store.getCommsUiData();
    // Without UI data there is no window to act on; the failure is logged and the entry is left
    // unconnected.
    ASSERT_RETURN_LOGGING(uiData, "uiData failed. break with failed assertion");
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData, &CommunicationSessionUiData::hideWindow);
}

void wireShowAllChatHistory(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    CommunicationSessionUiData* uiData = w.store.getCommsUiData();
    ASSERT_RETURN_LOGGING(uiData, "uiData failed. break with failed assertion");
    // Only while the chat is active and its messages are there.
    MenuActionStore::voteEnabled(
        menuItem, new PropertyNotifier(w.store.getSession(), "chatActive", QMetaType::Bool, menuItem));
    // A second vote beside the one on chatActive. Each vote has its own notifier, so either
    // condition can change without the other being read again here.
    MenuActionStore::voteEnabled(
        menuItem, new PropertyNotifier(uiData, "messageModel", QMetaType::QObjectStar, menuItem));
    // The functor belongs to the menu item, not to the UI data, and may outlive it. The guarded
    // pointer lets a late trigger do nothing.
    QPointer<CommunicationSessionUiData> data = uiData;
    // The functor wraps a fixed argument: triggered knows nothing of history ranges, so the lambda
    // supplies AllHistory.
    auto* functor = new Functor(
        [data]() {
            if (data)
                data->setHistoryAgeSelected(AllHistory);
        },
        menuItem);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Functor::exec);
}

// View and Hide Participants both toggle; the QML votes show only the fitting one.
void wireParticipantsPane(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    CommunicationSessionUiData* uiData = w.store.getCommsUiData();
    ASSERT_RETURN_LOGGING(uiData, "uiData failed. break with failed assertion");
    QPointer<CommunicationSessionUiData> data = uiData;
    // The pane's state is read at the trigger and inverted: a visible pane gives true, so false is
    // set. Because of that, View and Hide can share this function, and the entry's id plays no
    // part in it.
    auto* functor = new Functor(
        [data]() {
            if (data)
                data->setInfoPaneVisible(!data->infoPaneVisible());
        },
        menuItem);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Functor::exec);
}

// The card's entries show in the card's mode while the information pane shows.
void voteCardVisibility(const Wiring& w, ContactCardData* contactCardData, int mode)
{
    Menu::MenuItem* menuItem = w.item;
    CommunicationSessionUiData* uiData = w.store.getCommsUiData();
    // Mode and pane are separate votes. Switching the card from editing to viewing withdraws the
    // first, and closing the information pane withdraws the second, without either notifier
    // knowing of the other.
    MenuActionStore::voteVisible(menuItem, cardModeNotifier(contactCardData, mode, menuItem));
    MenuActionStore::voteVisible(menuItem, new PropertyNotifier(uiData, "infoPaneVisible", QMetaType::Bool, menuItem));
}

// The method to run is a template argument, since the table's wiring column takes a function with
// only the Wiring parameter. Save Profile instantiates it with saveDetails and Cancel Edit with
// cancelEdit; everything else about the two is shared.
template <void (ContactCardData::*run)()> void wireCardEdit(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    ContactCardData* contactCardData = w.store.getContactCardData();
    // Having no contact card is not treated as an error: nothing is logged, and the entry gets
    // neither an action nor visibility votes from here.
    if (!contactCardData)
        return;
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, contactCardData, run);
    voteCardVisibility(w, contactCardData, CardEditMode);
}

// Casts the same kind of votes as voteCardVisibility, for the view mode instead of the edit mode,
// plus one asking whether an import is possible. A new condition common to the card's entries has
// to be added in both places.
void wireImportProfile(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    ContactCardData* contactCardData = w.store.getContactCardData();
    if (!contactCardData)
        return;
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, contactCardData, &ContactCardData::importFromDirectory);
    CommunicationSessionUiData* uiData = w.store.getCommsUiData();
    MenuActionStore::voteVisible(menuItem, cardModeNotifier(contactCardData, CardViewMode, menuItem));
    // This notifier watches the card, whereas the one for infoPaneVisible watches the
    // communication's UI data.
    MenuActionStore::voteVisible(
        menuItem, new PropertyNotifier(contactCardData, "importFromDirectoryPossible", QMetaType::Bool, menuItem));
    MenuActionStore::voteVisible(menuItem, new PropertyNotifier(uiData, "infoPaneVisible", QMetaType::Bool, menuItem));
}

void wireAddContact(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    ContactCardData* contactCardData = w.store.getContactCardData();
    if (!contactCardData)
        return;
    // The card's fields are saved into the contact before it is added.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, contactCardData, &ContactCardData::saveDetails);
    // Must remain the second connection: Qt calls the slots of a signal in the order they were
    // connected, so swapping the two would add the contact before the edited fields are stored in
    // it.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, contactCardData, &ContactCardData::addContact);
}

// The core action decides whether the entry is enabled, and the UI data does the work. Triggering
// the entry does not run the action itself.
void wireSendFile(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    Zelcor::Actions::Provider* provider = w.store.getActionsProvider();
    ASSERT_RETURN_LOGGING(provider, "provider failed. break with failed assertion");
    Zelcor::Actions::Action* action = provider->getActionById(SendFileAction);
    // An id the provider does not know ends the wiring here, before the file choice is connected.
    ASSERT_RETURN_LOGGING(action, "action failed. break with failed assertion");
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(menuItem);
    // The action's present state is entered by hand because its signal reports only later changes.
    // The action is named as the sender, the same object whose signal is connected next, so both
    // refer to one source.
    aggregator->setEnabledBySender(action->isEnabled(), action);
    CHECKED_CONNECT(action, &Zelcor::Actions::Action::enabled, aggregator, &AggregationEnabler::setEnabled);
    // The communication comes to the front before the file choice opens.
    CommunicationSessionUiData* uiData = w.store.getCommsUiData();
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData,
        qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow));
    // Connected after showAndActivateWindow because connection order is call order; the other way
    // round the file choice could open while the window is still behind others.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData, &CommunicationSessionUiData::sendFile);
}

} // namespace

const std::vector<MenuEntry>& communicationEntries()
{
    // The filter functions judge configuration flags, while the wiring functions add votes that
    // change as the program runs. Entries come in pairs sharing one wiring function, such as View
    // and Hide Participants. Save Profile, Cancel Edit and Add to Contacts have no filter and
    // depend on a contact card being there when they are wired.
    static const std::vector<MenuEntry> entries = {
        { ActionId::EShowCommsWindow,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Show &Window", "In ../any_communication/ menu"),
            TextArgument::None, communicationsEnabled, wireShowCommsWindow, nullptr },
        { ActionId::EOpenCommsTab,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Open &Tab", "In ../any_communication/ menu"),
            TextArgument::None, communicationsEnabled, wireShowCommsWindow, nullptr },
        { ActionId::EHideCommsWindow,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "Hide Window", "In Communication/ and ../any_communication/ menus"),
            TextArgument::None, communicationsEnabled, wireHideCommsWindow, nullptr },
        { ActionId::EShowAllChatHistory,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "Show All Chat History", "In Communication/ and ../any_communication/ menus"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) { return filter.flag(Ids::ChatEnabled); },
            wireShowAllChatHistory, nullptr },
        { ActionId::EEnterFullScreen,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Enter Full Screen", "In View/ menu"), TextArgument::None,
            nullptr, nullptr, FullScreenCompletes },
        { ActionId::EExitFullScreen, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Exit Full Screen", "In View/ menu"),
            TextArgument::None, nullptr, nullptr, FullScreenCompletes },
        { ActionId::EViewParticipants,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "View &Participants",
                "In Communication/, View/ and ../any_communication/ menus"),
            TextArgument::None, participantsPaneEnabled, wireParticipantsPane, nullptr },
        { ActionId::EHideParticipants,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Hide &Participants",
                "In Communication/, View/ and ../any_communication/ menus"),
            TextArgument::None, participantsPaneEnabled, wireParticipantsPane, nullptr },
        { ActionId::ESaveProfile, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Save Profile", "In ../Contact/ menu"),
            TextArgument::None, nullptr, wireCardEdit<&ContactCardData::saveDetails>, nullptr },
        { ActionId::ECancelEdit, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Cancel Edit", "In ../Contact/ menu"),
            TextArgument::None, nullptr, wireCardEdit<&ContactCardData::cancelEdit>, nullptr },
        { ActionId::EImportProfile,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "Import Directory Information to Profile", "In ../Contact/ menu"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) {
                // Checked first, so that without a configuration the entry is left out and the
                // text comparison below is never reached.
                if (!filter.hasConfiguration())
                    return false;
                // Both comparisons ignore case and must fail for the entry to be offered. A source
                // of "Automatic" matches the first and gives false; "automatic-ldap" passes the
                // first but matches the second, also giving false.
                const QString source = filter.text(Ids::ContactSource);
                return source.compare(QLatin1String("automatic"), Qt::CaseInsensitive) != 0
                    && source.compare(QLatin1String("automatic-ldap"), Qt::CaseInsensitive) != 0;
            },
            wireImportProfile, nullptr },
        { ActionId::EAddContact,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Add to Contacts", "In ../Contact/ and ../Profile/ menus"),
            TextArgument::None, nullptr, wireAddContact, nullptr },
        { ActionId::ESendFile,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "Send &File", "In Communication/ and ../any_communication/ menus"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) {
                // Either kind of file transfer is enough, that of a chat or that of a room.
                return filter.flag(Ids::FileTransferEnabled) || filter.flag(Ids::RoomFileTransferEnabled);
            },
            wireSendFile, nullptr },
    };
    return entries;
}

} // namespace MenuEntries
} // namespace Utils
