// The main window's views, history marks, new contact, group and chat, the own photo and
// profile, My Room and the team telephony window. A communication window's view entries reach the
// application's main window; those needing its popup handler stay unwired there.

#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/app_logging.h"
#include "libqml/components/main_window.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/blf_controller.h"
#include "zelcor/models/timeline.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sip/utils/blf_holder.h"

namespace Utils {
namespace MenuEntries {
namespace {

using MenuBar::ActionId;
using QML::MainWindow;
namespace Ids = Zelcor::Configuration::Ids;

// The timeline filters that Show Calls and Show Voicemails hand to the history view.
constexpr int CallsFilter = 1;
// Used as a template argument of wireShowHistory, which stores it on the menu item as
// timelineFilterType. It has to agree with the number the history view expects.
constexpr int VoiceMailsFilter = 2;

// Decides about both profile photo entries, Change and Clear.
bool presenceEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::PresenceEnabled);
}

bool myRoomEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::MyRoomEnabled);
}

// Gates the Dialpad entry. Either way of calling is enough, through the computer's audio or from
// the phone.
bool callsEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::AudioCallsEnabled) || filter.flag(Ids::CallFromPhoneEnabled);
}

// As in the left pane: a web link without an address would open an empty page.
bool webLinkEnabled(const MenuBarLayoutFilter& filter, ActionId::Value id)
{
    // Turns the entry's id into an offset from the first web link: EShowWebLinks3 gives 2, so
    // WebLink1Enabled + 2 and WebLink1Url + 2 are read next. This needs the four entry ids, the
    // four enabled ids and the four address ids each to be consecutive and in the same order.
    // Inserting an id between them would pair a link with another one's settings.
    const int button = int(id) - int(ActionId::EShowWebLinks1);
    // The address is trimmed first, so one made of spaces alone counts as missing and the entry is
    // dropped even though its flag is on.
    return filter.flag(Ids::WebLink1Enabled + button) && !filter.text(Ids::WebLink1Url + button).trimmed().isEmpty();
}

// The main window comes to the front first, then switches its view.
MainWindow* showMainWindow(const Wiring& w)
{
    // Returns the window so that the caller can connect its view method afterwards. Since Qt calls
    // slots in connection order, a caller must call this before its own connect, or the view would
    // switch before the window is shown.
    MainWindow* mainWindow = w.store.getMainWindow();
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, mainWindow, &QML::Window::showAndActivate);
    return mainWindow;
}

// The view method is a template argument, which gives each row its own plain function for the
// table without a capture. Search Contacts uses it too: there the view is setSearchFieldFocused,
// so the window is in front before the field takes the focus.
template <void (MainWindow::*view)()> void wireShowView(const Wiring& w)
{
    MainWindow* mainWindow = showMainWindow(w);
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, mainWindow, view);
}

void wireShowWebLinks(const Wiring& w)
{
    MainWindow* mainWindow = showMainWindow(w);
    // Counts from zero, as in webLinkEnabled: the entry of the first link passes 0 and that of the
    // fourth passes 3.
    const int index = w.id - ActionId::EShowWebLinks1;
    // The lambda supplies the index that triggered does not carry. It holds the window as a plain
    // pointer, but the window is also the context object, so the connection disappears together
    // with it.
    CHECKED_CONNECT(
        w.item, &Menu::MenuItem::triggered, mainWindow, [mainWindow, index] { mainWindow->showWebLinks(index); });
}

// The history view reads from the entry which of its filters was asked for.
template <int filter> void wireShowHistory(const Wiring& w)
{
    // Reuses the plain view wiring, so Show Calls and Show Voicemail open the same history view
    // and differ only in the property set next.
    wireShowView<&MainWindow::showCallHistory>(w);
    // The number travels on the item and not through the signal, so renaming the property here
    // silently breaks the link to its reader. Setting it after connecting does no harm, as the
    // value is read only once the entry is triggered.
    w.item->setProperty("timelineFilterType", filter);
}

void wireDeleteContacts(const Wiring& w)
{
    // Queued, unlike the other requests to the menu handler in these functions: the contacts are
    // dealt with after the menu has finished with the trigger.
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, w.store.getMenuHandler(), &MenuHandler::removeContactsTriggered,
        Qt::QueuedConnection);
}

void wireShowMainWindow(const Wiring& w)
{
    // Only brings the window forward and leaves the view it last showed in place.
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, w.store.getMainWindow(), &QML::Window::showAndActivate);
}

// For requests the menu handler carries out alone. The main window is not brought to the front,
// and the session state is not watched, in contrast to wireNewItem.
template <void (MenuHandler::*request)()> void wireMenuHandlerRequest(const Wiring& w)
{
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, w.store.getMenuHandler(), request);
}

// Marking leaves the main window where it is.
template <void (Zelcor::Models::Timeline::*clear)()> void wireMarkHistory(const Wiring& w)
{
    MainWindow* mainWindow = w.store.getMainWindow();
    // Needed before the connect below, which calls getTimeline() on the window to find the
    // receiver.
    ASSERT_RETURN_LOGGING(mainWindow, "mainWindow failed. break with failed assertion");
    // The receiver is the timeline itself, and the template argument picks how much is cleared:
    // the whole missed history, the calls, the chats or the voicemails.
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, mainWindow->getTimeline(), clear);
}

// Serves New Chat, New Contact and New Group. All three send a request to the menu handler; only
// New Contact is tied to the chat server session as well, so with that session down the other two
// are not affected from here.
template <void (MenuHandler::*request)()> void wireNewItem(const Wiring& w)
{
    ASSERT_RETURN_LOGGING(w.store.getMenuHandler(), "m_MenuHandler failed. break with failed assertion");
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, w.store.getMenuHandler(), request);
    // A new contact goes into the roster on the chat server.
    if (w.id == ActionId::ENewContact)
        w.store.connectSessionStateWatcher(SessionStateWatcherEnabler::EXmppSession, w.item);
}

void wireOwnProfile(const Wiring& w)
{
    // Connects the contact card directly, without showMainWindow(), so the call to bring the
    // window forward is not part of this wiring.
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, w.store.getMainWindow(), &MainWindow::showOwnContactCard);
}

void wireOpenMyRoom(const Wiring& w)
{
    Zelcor::Sessions::SessionManagerBase* sessionMgr = w.store.getSessionManager();
    ASSERT_RETURN_LOGGING(sessionMgr, "m_SessionMgr failed. break with failed assertion");
    // A session manager without a My Room controller is accepted silently. The entry then has no
    // action, as the controller is looked up for the connection only now.
    if (!sessionMgr->myroomController())
        return;
    QPointer<Zelcor::Sessions::SessionManagerBase> session = sessionMgr;
    // The controller is fetched again at the trigger through the guarded session manager, so the
    // one current at that moment is used. As the context object, the controller found while wiring
    // also ends the connection when it is destroyed. startMyRoom() is handed a null string as its
    // argument.
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, sessionMgr->myroomController(), [session]() {
        if (session && session->myroomController())
            session->myroomController()->startMyRoom(QString());
    });
}

// The holder exists before its controller does, so the enabled state comes in two steps: a first
// vote if the controller is already there, then the holder's signal for whatever happens later.
void wireTeamTelephony(const Wiring& w)
{
    Zelcor::Sessions::SessionManagerBase* sessionMgr = w.store.getSessionManager();
    ASSERT_RETURN_LOGGING(sessionMgr, "m_SessionMgr failed. break with failed assertion");
    Zelcor::Sessions::Sip::Utils::BlfHolder* blf = sessionMgr->getBlf();
    ASSERT_RETURN_LOGGING(blf, "blf failed. break with failed assertion");
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(w.item);
    // Without a controller no first vote is cast, and blfControllerAvailable has to bring it. The
    // holder, not the controller, is named as sender because it also emits that signal.
    if (const Zelcor::Contacts::BlfController* controller = blf->blfController())
        aggregator->setEnabledBySender(controller->isControllerReady(), blf);
    CHECKED_CONNECT(blf, &Zelcor::Sessions::Sip::Utils::BlfHolder::blfControllerAvailable, aggregator,
        &AggregationEnabler::setEnabled);
    // Opens the window through the main window's showBlfWindow() and does not bring the main
    // window itself to the front.
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, w.store.getMainWindow(), &MainWindow::showBlfWindow);
}

} // namespace

const std::vector<MenuEntry>& mainWindowEntries()
{
    using Timeline = Zelcor::Models::Timeline;
    // The order inside each row is id, text, text argument, filter, wiring and completion note;
    // every row here has a wiring function, so the note is null throughout. The four web link rows
    // share filter and wiring and are told apart by id alone. The Ostrel row's text is just %1, so
    // its whole label comes from the text argument.
    static const std::vector<MenuEntry> entries = {
        { ActionId::EDeleteContacts,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Delete Contacts", "In ../Profile/ menu"), TextArgument::None,
            nullptr, wireDeleteContacts, nullptr },
        { ActionId::EShowMainWindow, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Main &Window", "In Window/ menu"),
            TextArgument::None, nullptr, wireShowMainWindow, nullptr },
        { ActionId::EChangeProfilePhoto,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Change Profile Photo", "In ../Profile Photo/ menu"),
            TextArgument::None, presenceEnabled, wireMenuHandlerRequest<&MenuHandler::changeAvatarTriggered>, nullptr },
        { ActionId::EClearProfilePhoto,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Clear &Profile Photo", "In ../Profile Photo/ menu"),
            TextArgument::None, presenceEnabled, wireMenuHandlerRequest<&MenuHandler::clearAvatarTriggered>, nullptr },
        { ActionId::EOpenMyRoom, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "My &Room", "In Conversations/ menu"),
            TextArgument::None, myRoomEnabled, wireOpenMyRoom, nullptr },
        { ActionId::EOpenContacts, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Contacts", "In Window/ menu"),
            TextArgument::None, nullptr, wireShowView<&MainWindow::showContactList>, nullptr },
        { ActionId::EOpenEnterpriseDirectory,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Enterprise Directory", "In Window/ menu"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) { return filter.flag(Ids::DirectoryEnabled); },
            wireShowView<&MainWindow::showEnterpriseDirectory>, nullptr },
        { ActionId::EMarkAllHistoryAsViewed,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Mark All as Viewed && &Read", "In Window/ menu"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) {
                // The voicemail, chat and audio call flags are judged together here, because this
                // entry covers the whole history. The rows further down mark one kind at a time.
                return filter.twoOf(Ids::VisualVoicemailEnabled, Ids::ChatEnabled, Ids::AudioCallsEnabled);
            },
            wireMarkHistory<&Timeline::clearMissedHistory>, nullptr },
        { ActionId::EShowDialpad, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Dialpad", "In Window/ menu"),
            TextArgument::None, callsEnabled, wireShowView<&MainWindow::showDialpad>, nullptr },
        { ActionId::EShowWebLinks1, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Web Links", "In Window/ menu"),
            TextArgument::None, webLinkEnabled, wireShowWebLinks, nullptr },
        { ActionId::EShowWebLinks2, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Web Links 2", "In Window/ menu"),
            TextArgument::None, webLinkEnabled, wireShowWebLinks, nullptr },
        { ActionId::EShowWebLinks3, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Web Links 3", "In Window/ menu"),
            TextArgument::None, webLinkEnabled, wireShowWebLinks, nullptr },
        { ActionId::EShowWebLinks4, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Web Links 4", "In Window/ menu"),
            TextArgument::None, webLinkEnabled, wireShowWebLinks, nullptr },
        { ActionId::EShowOstrel,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "%1", "In Window/ menu, %1 will be translated Ostrel text"),
            TextArgument::OstrelMenuName,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) { return filter.flag(Ids::OstrelEnabled); },
            wireShowView<&MainWindow::showOstrel>, nullptr },
        { ActionId::ETeamTelephony, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Team Telephony", "In Window/ menu"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) { return filter.flag(Ids::TeamTelephonyEnabled); },
            wireTeamTelephony, nullptr },
        { ActionId::EShowCalls, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Show Calls", "In ../Calls/ menu"),
            TextArgument::None, nullptr, wireShowHistory<CallsFilter>, nullptr },
        { ActionId::EMarkCallAsViewed,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Mark as Viewed", "In ../Calls/ and ../Voicemails/  menus"),
            TextArgument::None, nullptr, wireMarkHistory<&Timeline::clearMissedCalls>, nullptr },
        { ActionId::EShowChats, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Show Chats", "In ../Chat History/ menu"),
            TextArgument::None, nullptr, wireShowView<&MainWindow::showChatHistory>, nullptr },
        { ActionId::EMarkChatAsViewed,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Mark as Read", "In ../Chats/ menu"), TextArgument::None,
            nullptr, wireMarkHistory<&Timeline::clearMissedChatItems>, nullptr },
        { ActionId::EShowVoiceMails,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Show Voicemail", "In ../Voicemail/ menu"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) { return filter.flag(Ids::VisualVoicemailEnabled); },
            wireShowHistory<VoiceMailsFilter>, nullptr },
        { ActionId::EMarkVoiceMailAsViewed,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Mark as Viewed", "In ../Calls/ and ../Voicemails/  menus"),
            TextArgument::None, nullptr, wireMarkHistory<&Timeline::clearUnreadVoiceMails>, nullptr },
        { ActionId::ENewChat, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&New Chat", "In Conversations/ menu"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) {
                // Both flags are required: with chat on but group messaging off, New Chat is left
                // out.
                return filter.flag(Ids::ChatEnabled) && filter.flag(Ids::GroupMessagingEnabled);
            },
            wireNewItem<&MenuHandler::newChatTriggered>, nullptr },
        { ActionId::ENewContact, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&New Contact", "In Contacts/ menu"),
            TextArgument::None, nullptr, wireNewItem<&MenuHandler::newContactTriggered>, nullptr },
        { ActionId::ENewGroup, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "New G&roup", "In Contacts/ menu"),
            TextArgument::None, nullptr, wireNewItem<&MenuHandler::addGroupTriggered>, nullptr },
        { ActionId::ESearchContacts,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Search Contacts", "In Contacts/ menu"), TextArgument::None,
            nullptr, wireShowView<&MainWindow::setSearchFieldFocused>, nullptr },
        { ActionId::EOwnProfile, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "My Profile", "In Window/ menu"),
            TextArgument::None, nullptr, wireOwnProfile, nullptr },
    };
    return entries;
}

} // namespace MenuEntries
} // namespace Utils
