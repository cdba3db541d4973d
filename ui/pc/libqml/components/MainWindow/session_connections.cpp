/*
 * Wires the parts of a session to the main window in two passes, one for state and one for
 * requests. Each pass asks the session for its parts and skips the rows of a part that is null, so
 * a part that appears after a pass is not picked up by it. Nothing is stored here; the functions
 * work only on the window they are given. Presence on demand is the exception to plain wiring: a
 * handler that exists already is also handed to the window on the spot.
 */
#include "libqml/components/MainWindow/session_connections.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/app_logging.h"
#include "Utils/presence_helper.h"
#include "libqml/components/main_window.h"
#include "zelcor/client.h"
#include "zelcor/communications/im_sync_handler.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
using Zelcor::Controllers::CommsSessionController;

} // namespace

void SessionConnections::connectState(MainWindow* window, bool chatPresence)
{
    // May be null. Each lookup below tests it again, so without a session the window's own signals
    // are still connected while the session's rows drop out.
    Zelcor::Sessions::SessionManagerBase* current = window->session();
    if (Zelcor::Services::CallSettingsHandler* services = current ? current->getCallSettingsHandler() : nullptr)
        CHECKED_CONNECT(services, &Zelcor::Services::CallSettingsHandler::servicesReady, window,
            &MainWindow::onCallSettingsServicesReady);
    Zelcor::Sessions::XmppSession* chat = current ? current->getXmppSession() : nullptr;
    // The presence rules row is nested here on purpose of order: with `chatPresence` false it is
    // not made either, even where the configuration enables the rules.
    if (chatPresence && chat) {
        CHECKED_CONNECT(
            chat, &Zelcor::Sessions::SubSession::stateChanged, window, &MainWindow::onXmppConnectStateChanged);
        if (window->configFlag(Ids::PresenceRulesEnabled))
            CHECKED_CONNECT(
                chat, &Zelcor::Sessions::XmppSession::presenceRulesEnabled, window, &MainWindow::presenceRulesEnabled);
    }
    if (CommsSessionController* comms = current ? current->commsSessionController() : nullptr) {
        CHECKED_CONNECT(comms, &CommsSessionController::chatChanged, window,
            &MainWindow::handleChatChangedActivityToDisableMinimize);
        CHECKED_CONNECT(comms, &CommsSessionController::chatActivityChanged, window, &MainWindow::disableAutoMinimize);
    }
    // The window is sender and receiver in these two rows: the base window's signals are passed on
    // to the main window's own members.
    CHECKED_CONNECT(window, &Window::alwaysOnTopChanged, window, &MainWindow::windowAlwaysOnTopChanged);
    CHECKED_CONNECT(window, &Window::isFullscreenChanged, window, &MainWindow::windowFullScreenChanged);
    // Without a window manager both rows log their null receiver and reach no one.
    Utils::CommunicationsWindowManager* commsWin = window->m_CommsWindowManager.data();
    CHECKED_CONNECT(
        window, &MainWindow::checkVoiceMails, commsWin, &Utils::CommunicationsWindowManager::checkVoiceMails);
    // Sessions' participant lists follow the contact list's order.
    CHECKED_CONNECT(window, &MainWindow::primarySortFieldChanged, commsWin,
        &Utils::CommunicationsWindowManager::primarySortFieldChanged);
    // Without a session this is an empty shared pointer, so the tests below cover a missing
    // session and a missing contact list alike.
    const auto contacts
        = current ? current->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    // The client is the preferred source of the roster notice and the contact list the fallback.
    // Only one of them is connected to xmppRosterReceivedChanged, so that one roster is not
    // announced by both.
    if (window->m_Client)
        CHECKED_CONNECT(window->m_Client, &Zelcor::Client::xmppRosterReceivedChanged, window,
            &MainWindow::xmppRosterReceivedChanged);
    else if (contacts)
        CHECKED_CONNECT(contacts.data(), &Zelcor::Contacts::Contacts::rosterReceived, window,
            &MainWindow::xmppRosterReceivedChanged);
    // The group headers come and go with the roster's groups.
    if (contacts) {
        // Needed whichever source was chosen above, since that row does not refresh the group
        // headers. Without a client, rosterReceived thus feeds two rows: the roster notice and
        // this one.
        CHECKED_CONNECT(
            contacts.data(), &Zelcor::Contacts::Contacts::rosterReceived, window, &MainWindow::hasGroupsChanged);
        CHECKED_CONNECT(
            contacts.data(), &Zelcor::Contacts::Contacts::groupAdded, window, &MainWindow::hasGroupsChanged);
        CHECKED_CONNECT(
            contacts.data(), &Zelcor::Contacts::Contacts::groupRemoved, window, &MainWindow::hasGroupsChanged);
    }
}

void SessionConnections::connectRequests(MainWindow* window)
{
    Zelcor::Sessions::SessionManagerBase* current = window->session();
    Zelcor::Sessions::XmppSession* chat = current ? current->getXmppSession() : nullptr;
    if (chat && window->sessionConfigFlag(Ids::ProjectRoomsEnabled))
        CHECKED_CONNECT(
            chat, &Zelcor::Sessions::XmppSession::mucServerChanged, window, &MainWindow::clearAndFetchRooms);
    // Used by two separate rows below: background activation depends on the configuration as well,
    // while the drop on a communication needs only the controller.
    CommsSessionController* comms = current ? current->commsSessionController() : nullptr;
    if (!window->configFlag(Ids::ShowAudioOnlyCalls)) {
        LOG_OTHER << "Connect signaling for background activation.";
        if (comms)
            CHECKED_CONNECT(comms, &CommsSessionController::handleBackgroundActivationChange, window,
                &MainWindow::handleBackgroundActivation);
    }
    if (comms)
        CHECKED_CONNECT(comms, &CommsSessionController::droppedOnCommunication, window, &MainWindow::clearSearchField);
    if (current) {
        // The session may have its presence on demand before the window is made (the roster came
        // during the sign-in): the results follow it at once then.
        if (Zelcor::Presence::PresenceOnDemandHandler* handler = current->getPresenceOnDemandHandler())
            window->onPresenceOnDemandFeatureEnabled(handler);
        // Connected even when a handler was found above, so a later announcement reaches the same
        // slot. The slot can therefore run more than once and during this function, and what it
        // uses must exist before connectRequests is called.
        CHECKED_CONNECT(current, &Zelcor::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled, window,
            &MainWindow::onPresenceOnDemandFeatureEnabled);
    }
    if (Zelcor::Communications::ImSyncHandler* sync = current ? current->imSyncHandler() : nullptr)
        CHECKED_CONNECT(sync, &Zelcor::Communications::ImSyncHandler::fetchTimestampChanged, window,
            &MainWindow::chatHistoryLastUpdatedChanged);
    // The presence helper comes from the window's provider factory and not from the session, so
    // this row is made without a session too.
    Providers::Factory* factory = window->m_ProvidersFactory;
    if (Utils::PresenceHelper* presence = factory ? factory->getPresenceHelper() : nullptr)
        CHECKED_CONNECT(presence, &Utils::PresenceHelper::openAdvancedPresenceDialog, window,
            &MainWindow::onOpenAdvancedPresenceDialog);
}

} // namespace QML
