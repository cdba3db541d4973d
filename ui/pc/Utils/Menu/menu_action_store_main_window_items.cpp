// MenuActionStore: the main window's views, history marks, new contact, group and chat, the own
// photo and profile, My Room and the team telephony window. A communication window's view entries
// reach the application's main window; those needing its popup handler stay unwired there.

#include "Utils/Menu/aggregation_enabler.h"
#include "Utils/Menu/menu_action_store.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"
#include "libqml/components/main_window.h"
#include "zelcor/contacts/blf_controller.h"
#include "zelcor/models/timeline.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sip/utils/blf_holder.h"

namespace Utils {
namespace {

using MenuBar::ActionId;
using QML::MainWindow;

// The timeline filters that Show Calls and Show Voicemails hand to the history view.
constexpr int CallsFilter = 1;
constexpr int VoiceMailsFilter = 2;

} // namespace

// Chooses the wiring by id, and an id with no case leaves the item untouched. The view entries, My
// Room and team telephony go to helpers because they need more than one connect or a check of the
// session manager first; the others connect here to the menu handler, the main window or its
// timeline.
void MenuActionStore::connectMainWindowMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    switch (id) {
    // These ids are listed a second time in connectShowView, which picks the view. An id added
    // only here would bring the main window to the front and leave its view as it was, because the
    // switch there ignores ids it has no case for.
    case ActionId::EOpenContacts:
    case ActionId::EOpenEnterpriseDirectory:
    case ActionId::EShowDialpad:
    case ActionId::EShowWebLinks1:
    case ActionId::EShowWebLinks2:
    case ActionId::EShowWebLinks3:
    case ActionId::EShowWebLinks4:
    case ActionId::EShowOstrel:
    case ActionId::EShowCalls:
    case ActionId::EShowChats:
    case ActionId::EShowVoiceMails:
    case ActionId::ESearchContacts:
        connectShowView(menuItem, id);
        break;
    case ActionId::EDeleteContacts:
        // The queued connection puts the removal off until control is back in the event loop, so
        // it does not run inside the item's own triggered emission.
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_MenuHandler.data(),
            &MenuHandler::removeContactsTriggered, Qt::QueuedConnection);
        break;
    case ActionId::EShowMainWindow:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, getMainWindow(), &QML::Window::showAndActivate);
        break;
    case ActionId::EChangeProfilePhoto:
        CHECKED_CONNECT(
            menuItem, &Menu::MenuItem::triggered, m_MenuHandler.data(), &MenuHandler::changeAvatarTriggered);
        break;
    case ActionId::EClearProfilePhoto:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_MenuHandler.data(), &MenuHandler::clearAvatarTriggered);
        break;
    case ActionId::EMarkAllHistoryAsViewed:
    case ActionId::EMarkCallAsViewed:
    case ActionId::EMarkChatAsViewed:
    case ActionId::EMarkVoiceMailAsViewed: {
        // The window is needed now, not only at the click, since the receiver of the signal is its
        // timeline model. Without a window the entry stays unconnected.
        MainWindow* mainWindow = getMainWindow();
        if (!mainWindow) {
            LOG_ERROR << "mainWindow failed. break with failed assertion";
            break;
        }
        // Marking leaves the main window where it is.
        Zelcor::Models::Timeline* timeline = mainWindow->timelineModel();
        // The slot is settled once, while wiring. The last branch stands for
        // EMarkVoiceMailAsViewed without testing for it, so a further id added to the labels above
        // needs its own condition here, or it would clear the unread voicemails.
        void (Zelcor::Models::Timeline::*clear)() = id == ActionId::EMarkAllHistoryAsViewed
            ? &Zelcor::Models::Timeline::clearMissedHistory
            : id == ActionId::EMarkCallAsViewed ? &Zelcor::Models::Timeline::clearMissedCalls
            : id == ActionId::EMarkChatAsViewed ? &Zelcor::Models::Timeline::clearMissedChatItems
                                                : &Zelcor::Models::Timeline::clearUnreadVoiceMails;
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, timeline, clear);
        break;
    }
    case ActionId::ENewChat:
    case ActionId::ENewContact:
    case ActionId::ENewGroup: {
        // Leaving here also skips the session state watcher further down, so without a handler a
        // new contact entry gets neither its slot nor its tie to the chat session.
        if (!m_MenuHandler) {
            LOG_ERROR << "m_MenuHandler failed. break with failed assertion";
            break;
        }
        // As with the history marks, the last branch is the untested one: whatever is neither
        // ENewChat nor ENewContact asks for a new group.
        void (MenuHandler::*request)() = id == ActionId::ENewChat ? &MenuHandler::newChatTriggered
            : id == ActionId::ENewContact                         ? &MenuHandler::newContactTriggered
                                                                  : &MenuHandler::addGroupTriggered;
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_MenuHandler.data(), request);
        // A new contact goes into the roster on the chat server.
        if (id == ActionId::ENewContact)
            connectSessionStateWatcher(SessionStateWatcherEnabler::EXmppSession, menuItem);
        break;
    }
    case ActionId::EOwnProfile:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, getMainWindow(), &MainWindow::showOwnContactCard);
        break;
    case ActionId::EOpenMyRoom:
        connectOpenMyRoom(menuItem);
        break;
    case ActionId::ETeamTelephony:
        connectTeamTelephony(menuItem);
        break;
    default:
        break;
    }
}

// Gives each view entry two connections to the same signal, one that raises the window and one
// that selects the view, and marks the two history entries with the filter they stand for.
void MenuActionStore::connectShowView(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    // The main window comes to the front first, then switches its view.
    MainWindow* mainWindow = getMainWindow();
    // Qt calls the slots of one signal in the order in which they were connected, so this connect
    // has to stay ahead of the switch. Placed after it, the view would change before the window is
    // raised.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, mainWindow, &QML::Window::showAndActivate);
    switch (id) {
    case ActionId::EOpenContacts:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, mainWindow, &MainWindow::showContactList);
        break;
    case ActionId::EOpenEnterpriseDirectory:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, mainWindow, &MainWindow::showEnterpriseDirectory);
        break;
    case ActionId::EShowDialpad:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, mainWindow, &MainWindow::showDialpad);
        break;
    case ActionId::EShowWebLinks1:
    case ActionId::EShowWebLinks2:
    case ActionId::EShowWebLinks3:
    case ActionId::EShowWebLinks4: {
        // The subtraction relies on the four ids following one another in the enum: EShowWebLinks1
        // then gives index 0 and EShowWebLinks4 gives 3. An id put between them would shift the
        // index of those after it.
        const int index = id - ActionId::EShowWebLinks1;
        // The window is the context object as well as a capture, so Qt drops the connection when
        // the window is destroyed and the lambda cannot run with a dangling pointer.
        CHECKED_CONNECT(
            menuItem, &Menu::MenuItem::triggered, mainWindow, [mainWindow, index] { mainWindow->showWebLinks(index); });
        break;
    }
    case ActionId::EShowOstrel:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, mainWindow, &MainWindow::showOstrel);
        break;
    // Both entries connect to the same slot. Only the timelineFilterType property set after the
    // switch tells them apart, 1 for calls and 2 for voicemails.
    case ActionId::EShowCalls:
    case ActionId::EShowVoiceMails:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, mainWindow, &MainWindow::showCallHistory);
        break;
    case ActionId::EShowChats:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, mainWindow, &MainWindow::showChatHistory);
        break;
    case ActionId::ESearchContacts:
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, mainWindow, &MainWindow::setSearchFieldFocused);
        break;
    default:
        break;
    }
    // The history view reads from the entry which of its filters was asked for.
    if (id == ActionId::EShowCalls)
        menuItem->setProperty("timelineFilterType", CallsFilter);
    else if (id == ActionId::EShowVoiceMails)
        menuItem->setProperty("timelineFilterType", VoiceMailsFilter);
}

// An absent My Room controller is taken as a normal state: the method returns without logging, and
// the item is left unconnected with no vote cast on it. Only a missing session manager is logged.
void MenuActionStore::connectOpenMyRoom(Menu::MenuItem* menuItem)
{
    ASSERT_RETURN_LOGGING(m_SessionMgr, "m_SessionMgr failed. break with failed assertion");
    if (!m_SessionMgr->myroomController())
        return;
    // The lambda holds a guarded pointer and asks for the controller again when the entry is
    // chosen. If the session manager has been destroyed or has no controller by then, the click
    // does nothing.
    QPointer<Zelcor::Sessions::SessionManagerBase> session = m_SessionMgr;
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, m_SessionMgr->myroomController(), [session]() {
        if (session && session->myroomController())
            session->myroomController()->startMyRoom(QString());
    });
}

// The entry's enabled state follows the BLF controller, first from its present state and then from
// the holder's signal, while the click opens a window through the main window.
void MenuActionStore::connectTeamTelephony(Menu::MenuItem* menuItem)
{
    ASSERT_RETURN_LOGGING(m_SessionMgr, "m_SessionMgr failed. break with failed assertion");
    Zelcor::Sessions::Sip::Utils::BlfHolder* blf = m_SessionMgr->getBlf();
    ASSERT_RETURN_LOGGING(blf, "blf failed. break with failed assertion");
    AggregationEnabler* aggregator = getAggregator(menuItem);
    // The signal connected below reports only what happens later, so a controller that is already
    // there has to be read now. With none yet, no vote is cast here and the signal brings the
    // first one. The vote is cast in the name of blf, the same object that sends the signal.
    if (const Zelcor::Contacts::BlfController* controller = blf->blfController())
        aggregator->setEnabledBySender(controller->isControllerReady(), blf);
    CHECKED_CONNECT(blf, &Zelcor::Sessions::Sip::Utils::BlfHolder::blfControllerAvailable, aggregator,
        &AggregationEnabler::setEnabled);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, getMainWindow(), &MainWindow::showBlfWindow);
}

} // namespace Utils
