/*
 * Connects menu actions and popup-menu requests to the main window, the providers factory and the
 * history's timeline. Both public functions only make connections and keep no state, so everything
 * they do takes effect later, when an action is triggered or the handler emits. Entries that
 * depend on the configuration or the session are tested for before they are connected.
 */
#include "libqml/components/MainWindow/menu_connections.h"

#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/app_logging.h"
#include "libqml/components/main_window.h"
#include "zelcor/models/timeline.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>
#include <QMenu>

namespace QML {

// A null provider connects nothing. Nothing here removes a connection, so call this once for a
// window and its provider: a second call would connect the lambdas again, and one click would ask
// for the settings page twice.
void MenuConnections::connectActions(MainWindow* window, Providers::MenuActionProvider* actions, bool chatPresence)
{
    if (!actions)
        return;
    using Providers::MenuActionId;
    using Utils::Settings::SettingsPageType;
    // The settings open after the menu has closed.
    if (QAction* incoming = actions->getAction(MenuActionId::ActionSettingsIncomingCalls))
        CHECKED_CONNECT(
            incoming, &QAction::triggered, window,
            [window]() { emit window->openSettingsPage(SettingsPageType::IncomingCalls); }, Qt::QueuedConnection);
    // The window is the lambda's context object, so a queued request still waiting when the window
    // is destroyed is dropped and the captured pointer is not used.
    if (QAction* outgoing = actions->getAction(MenuActionId::ActionSettingsOutgoingCalls))
        CHECKED_CONNECT(
            outgoing, &QAction::triggered, window,
            [window]() { emit window->openSettingsPage(SettingsPageType::OutgoingCalls); }, Qt::QueuedConnection);

    // This entry and the two sort entries are taken for present and connected without a test. The
    // action's checked state becomes the argument of setAlwaysOnTop, whose bool overload has to be
    // named.
    CHECKED_CONNECT(actions->getAction(MenuActionId::ActionAlwaysOnTop), &QAction::triggered, window,
        qOverload<bool>(&MainWindow::setAlwaysOnTop));
    CHECKED_CONNECT(actions->getAction(MenuActionId::ActionContactSortByFirstName), &QAction::triggered, window,
        &MainWindow::contactSortByFirstNameTriggered);
    CHECKED_CONNECT(actions->getAction(MenuActionId::ActionContactSortByLastName), &QAction::triggered, window,
        &MainWindow::contactSortByLastNameTriggered);
    if (chatPresence) {
        CHECKED_CONNECT(actions->getAction(MenuActionId::ActionContactShowOfflineContacts), &QAction::triggered, window,
            &MainWindow::showOfflineContactsTriggered);
        // The receiver here is the window's providers factory, so this connection lasts as long as
        // the factory and not the window.
        CHECKED_CONNECT(actions->getAction(MenuActionId::ActionContactShowProfilePhotos), &QAction::triggered,
            window->m_ProvidersFactory, &Providers::Factory::showProfilePhotosTriggered);
    }
    if (QAction* testCall = actions->getAction(MenuActionId::ActionTestCall))
        CHECKED_CONNECT(testCall, &QAction::triggered, window, &MainWindow::testCallTriggered);
    if (QAction* queues = actions->getAction(MenuActionId::ActionCallCenterQueues))
        CHECKED_CONNECT(queues, &QAction::triggered, window, &MainWindow::openCallCenterQueuesSettings);
    connectMyRoomActions(window, actions);
}

void MenuConnections::connectMyRoomActions(MainWindow* window, Providers::MenuActionProvider* actions)
{
    // The conditions are read once, at wiring time. A guest handler or room controller that
    // appears later does not get these entries connected unless the wiring runs again.
    Zelcor::Sessions::SessionManagerBase* current = window->session();
    if (!current || !current->guestHandler() || !current->myroomController())
        return;
    using Providers::MenuActionId;
    // The table pairs each action with a window method that takes no arguments, so the checked
    // state sent by triggered is dropped. A new My Room entry needs only another row here.
    const QList<QPair<MenuActionId, void (MainWindow::*)()>> entries {
        { MenuActionId::ActionNewMyRoomInvitation, &MainWindow::onNewMyRoomInvitationTriggered },
        { MenuActionId::ActionCopyGuestLink, &MainWindow::copyGuestLink },
        { MenuActionId::ActionEmailGuestLink, &MainWindow::emailGuestLink },
        { MenuActionId::ActionResetGuestLink, &MainWindow::resetGuestLink },
    };
    // Each action is looked up on its own: if the provider has no ActionEmailGuestLink, the other
    // three are still connected.
    for (const auto& entry : entries)
        if (QAction* action = actions->getAction(entry.first))
            CHECKED_CONNECT(action, &QAction::triggered, window, entry.second);
}

// All three pointers must be valid, as none is tested here. The timeline receives four of the
// requests itself, so those connections end with the timeline, the others with the window.
void MenuConnections::connectMenuHandler(
    MainWindow* window, Utils::MenuHandler* handler, Zelcor::Models::Timeline* timeline)
{
    using Utils::MenuHandler;
    using Zelcor::Models::Timeline;
    // These two members belong to the base class Window, which MainWindow has to derive from for
    // the connections to compile.
    CHECKED_CONNECT(handler, &MenuHandler::aboutToOpenMenu, window, &Window::aboutToOpenMenu);
    CHECKED_CONNECT(handler, &MenuHandler::openMenu, window, &Window::openMenu);
    CHECKED_CONNECT(handler, &MenuHandler::commActionTriggered, window, &MainWindow::commActionTriggered);
    CHECKED_CONNECT(handler, &MenuHandler::startMyRoom, window, &MainWindow::emitStartMyRoom);
    CHECKED_CONNECT(handler, &MenuHandler::changeAvatarTriggered, window, &MainWindow::changeAvatar);
    CHECKED_CONNECT(handler, &MenuHandler::clearAvatarTriggered, window, &MainWindow::clearAvatar);
    CHECKED_CONNECT(handler, &MenuHandler::newChatTriggered, window, &MainWindow::openNewTab);
    CHECKED_CONNECT(handler, &MenuHandler::newContactTriggered, window, &MainWindow::onNewContactTriggered);
    CHECKED_CONNECT(handler, &MenuHandler::addGroupTriggered, window, &MainWindow::onNewGroupTriggered);
    CHECKED_CONNECT(handler, &MenuHandler::addContactsToGroup, window, &MainWindow::addContactsToGroupTriggered);
    CHECKED_CONNECT(
        handler, &MenuHandler::removeContactsFromGroup, window, &MainWindow::removeContactsFromGroupTriggered);
    CHECKED_CONNECT(handler, &MenuHandler::removeContactsTriggered, window, &MainWindow::removeContactsTriggered);
    // The combined request has a timeline method of its own, as do chats, calls and voicemails
    // below; each signal maps to exactly one method.
    CHECKED_CONNECT(
        handler, &MenuHandler::clearMissedCallsAndVoiceMails, timeline, &Timeline::clearMissedCallsAndVoiceMails);
    CHECKED_CONNECT(handler, &MenuHandler::clearMissedChats, timeline, &Timeline::clearMissedChatItems);
    CHECKED_CONNECT(handler, &MenuHandler::clearMissedCalls, timeline, &Timeline::clearMissedCalls);
    CHECKED_CONNECT(handler, &MenuHandler::clearUnreadVoiceMails, timeline, &Timeline::clearUnreadVoiceMails);
    // Deleting goes to the window, unlike the clearing requests above, which reach the timeline
    // directly.
    CHECKED_CONNECT(handler, &MenuHandler::deleteVoiceMails, window, &MainWindow::deleteVoiceMails);
}

} // namespace QML
