// The session's service objects (web collaboration, busy lamps, the personal room, executives,
// call services, tokens and page reloads, add-ins) and the server pushes that reach them.

#include "zelcor/sessions/session_manager_base.h"

#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/contacts/blf_controller.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/controllers/halvane_anywhere_controller.h"
#include "zelcor/controllers/lync_controller.h"
#include "zelcor/controllers/simultaneous_ring_controller.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/qvi/token_retriever.h"
#include "zelcor/register_call_protocol/register_call_protocol_helper.h"
#include "zelcor/services/call_center_agent_handler.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/services/voicemail_settings_handler.h"
#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/sessions/sip/utils/blf_holder.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/native_event_observer.h"
#include "zelcor/utils/url_reload_manager.h"
#include "zelcor/webcollab/webcollab_controller_new.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Sessions {

using Simulation::Driver;
using Simulation::Feature;

// Optional objects are made only where the server offers the feature or the member they depend on
// is set; otherwise their pointers are left as they were, and later code tests them. The contacts,
// m_CommsSessionController, m_Sip, m_Qvi, m_Blf, m_MyRoom and m_OstrelLogin are read from the
// session here, so the caller must have set them first: one that is set afterwards is not wired up
// by this method.
void SessionManagerBase::createServicesObjects(Simulation::Server* server, const QString& account)
{
    // The account names a directory user, and that user's entry gives the JID.
    const QString ownJid = server->directory().user(server->accounts().account(account).directoryId).jid;
    if (server->offers(Feature::WebCollaboration)) {
        m_WebcollabController = new Webcollab::WebcollabControllerNew(this);
        m_WebcollabController->setOwnJid(ownJid);
        m_WebcollabController->setRecorder(server->recorder());
        Webcollab::WebcollabControllerNew* shares = m_WebcollabController;
        // The lambda holds the controller itself, not the member, so it asks the object that sent
        // the signal. Qt ends the connection when either the controller or the session is
        // destroyed.
        connect(shares, &Webcollab::WebcollabControllerNew::shareOngoingChanged, this,
            [this, shares] { emit shareStateChanged(shares->isShareOngoing()); });
        // Joining a peer's share goes through the communications controller, which therefore needs
        // to know the web collaboration one.
        if (m_CommsSessionController)
            m_CommsSessionController->setWebcollabController(m_WebcollabController);
    }
    if (m_Blf)
        m_Blf->setController(new Contacts::BlfController(server, account, m_Contacts, m_Sip, m_Blf));
    if (m_MyRoom) {
        m_MyRoom->connectServer(server, account, m_CommsSessionController);
        connect(m_MyRoom, &MyRoom::Controller::guestLinkReset, this, &SessionManagerBase::guestLinkReset);
    }
    // The handler is made if the account has at least one executive or one assistant. With no
    // executives and two assistants the inner condition is false and the handler is created; with
    // both lists empty it is not, and a later assistant status is only logged. The lists are read
    // once, so an assistant added afterwards does not bring a handler.
    if (server->offers(Feature::Executive)
        && !(server->callServices().executiveIds(account).isEmpty()
            && server->callServices().assistantIds(account).isEmpty()))
        m_ExecutiveHandler = new Controllers::ExecutiveHandler(server, account, m_Contacts, this);
    if (server->offers(Feature::CallSettings)) {
        m_CallSettingsHandler = new Services::CallSettingsHandler(server, account, this);
        m_HalvaneAnywhereController = new Controllers::HalvaneAnywhereController(server, account, this);
        m_SimultaneousRingController = new Controllers::SimultaneousRingController(server, account, this);
    }
    if (server->offers(Feature::VoicemailSettings))
        m_VoicemailSettingsHandler = new Services::VoicemailSettingsHandler(server, account, this);
    if (server->offers(Feature::CallCentreAgent))
        m_CallCenterAgentHandler = new Services::CallCenterAgentHandler(server, account, this);
    m_RegisterCallProtocolHelper = new RegisterCallProtocol::RegisterCallProtocolHelper(this);
    if (m_Qvi)
        m_TokenRetriever = new Qvi::TokenRetriever(server, m_Qvi, this);
    m_UrlReloadManager = new Utils::UrlReloadManager(m_OstrelLogin, this);
    // The client answers password changes; the control passes the answer on.
    if (auto* client = qobject_cast<Client*>(parent())) {
        // This works only when the session's parent is a Client; with another parent, or none, the
        // cast gives null and no answer is passed on.
        if (m_QviCredentials)
            connect(client, &Client::passwordChangeResult, m_QviCredentials,
                &Qvi::QviCredentialsControl::reportPasswordChange);
    }
    // Must stay last: the driver's signals are connected to the objects that exist by now, so
    // anything created after this call would miss its pushes.
    connectServicesDriver(server, account);
}

// Turns the driver's signals into calls on the session's objects. Some receivers are tested once,
// while connecting, and an object created later gets nothing from them. Others, such as the room,
// the executive handler and the shortcut dialler, are tested when the signal arrives, because
// those connections belong to the session; they may be set later, and a push without a receiver is
// logged or dropped.
void SessionManagerBase::connectServicesDriver(Simulation::Server* server, const QString& account)
{
    Driver* driver = Driver::forServer(server);
    // A server without a driver sends no pushes, so nothing is connected, the add-in signals
    // included.
    if (!driver)
        return;
    // The driver names users by id while the controllers expect JIDs. The id is resolved when a
    // push arrives, not when it is connected, so the server must outlive these connections.
    auto jidOf = [server](const QString& id) { return server->resolveParty(id).jid; };
    if (m_WebcollabController) {
        // The web collaboration controller is the context object of this group, so Qt drops the
        // connections with it and the lambdas can use the member without a test. A started share
        // goes to the communications controller instead, and is silently dropped if there is none.
        connect(driver, &Driver::shareStartedByPeer, m_WebcollabController,
            [this, jidOf](const QString& fromId, const QString& shareId) {
                if (m_CommsSessionController)
                    m_CommsSessionController->joinShareOfPeer(jidOf(fromId), shareId);
            });
        connect(driver, &Driver::sharerChanged, m_WebcollabController,
            [this, jidOf](const QString& shareId, const QString& sharerId) {
                m_WebcollabController->onSharerChanged(shareId, jidOf(sharerId));
            });
        // The signal carries the error type as a plain int, and the cast does no range check: the
        // sender has to use the numbers of OrskClient::ErrorType.
        connect(
            driver, &Driver::shareFailed, m_WebcollabController, [this](const QString& shareId, uint code, int type) {
                m_WebcollabController->onShareError(shareId, code, static_cast<OrskClient::ErrorType>(type));
            });
        connect(driver, &Driver::shareRoomClosing, m_WebcollabController,
            [this](const QString& shareId, uint secondsLeft, bool byOwner) {
                m_WebcollabController->onShareRoomClosing(shareId, secondsLeft, byOwner);
            });
        connect(driver, &Driver::externalShareInvitation, m_WebcollabController,
            [this, jidOf](const QString& fromId, const QString& joinUrl) {
                m_WebcollabController->onExternalInvitation(jidOf(fromId), joinUrl);
            });
    }
    if (m_Blf) {
        // The controller is looked up even while the lamps are unavailable. Through
        // blfController() a caller change that arrives while SIP is not connected would be lost,
        // as that getter returns null then.
        connect(driver, &Driver::busyLampCallerChanged, m_Blf, [this](const QString& userId, const QString& caller) {
            if (Contacts::BlfController* controller = m_Blf->controllerEvenIfUnavailable())
                controller->onRemoteCallerChanged(userId, caller);
        });
    }
    // The driver serves the whole server, so a push can concern another account's room. That case
    // is left without a word; the warning is for this account's own push when the session has no
    // room.
    connect(driver, &Driver::myRoomReady, this, [this, account](const QString& roomAccount) {
        if (roomAccount != account)
            return;
        if (m_MyRoom)
            m_MyRoom->onRoomReady();
        else
            ZELCOR_LOG_WARNING << "The session has no personal room; ready ignored";
    });
    // roomAccount is the owner of the room and fromId the one who knocks; only the latter is
    // resolved to a JID and a display name.
    connect(driver, &Driver::myRoomGuestKnocked, this,
        [this, server, account](const QString& roomAccount, const QString& fromId, bool asGuest) {
            if (roomAccount != account)
                return;
            const Simulation::Party guest = server->resolveParty(fromId);
            if (m_CommsSessionController)
                m_CommsSessionController->onGuestKnocked(guest.jid, guest.displayName, asGuest);
        });
    // Filtered by account like the room pushes, so a status meant for another user never changes
    // this session's handler.
    connect(driver, &Driver::personalAssistantStatusChanged, this, [this, account](const QString& of, bool active) {
        if (of != account)
            return;
        if (m_ExecutiveHandler)
            m_ExecutiveHandler->onPersonalAssistantStatus(active);
        else
            ZELCOR_LOG_WARNING << "The session has no executive handler; assistant status ignored";
    });
    // The meaning is turned round on the way: the signal says whether answers succeed, the setter
    // whether they fail. A signal with true therefore calls setAnswersFail(false).
    if (m_TokenRetriever) {
        connect(driver, &Driver::tokenAnswersChanged, m_TokenRetriever,
            [this](bool succeed) { m_TokenRetriever->setAnswersFail(!succeed); });
    }
    // The reload manager is used without a test because createServicesObjects makes it
    // unconditionally before calling this method.
    connect(driver, &Driver::pageReloadRequested, m_UrlReloadManager, &Utils::UrlReloadManager::requestReload);
    connect(driver, &Driver::ostrelReloadRequested, this, &SessionManagerBase::reloadOstrel);
    connectApiProviderDriver(driver);
    connect(driver, &Driver::shortcutDialed, this, [this](const QString& address, bool confirmationRequired) {
        if (m_ShortcutDial)
            m_ShortcutDial->dial(address, confirmationRequired);
        else
            ZELCOR_LOG_WARNING << "No shortcut-dial controller; shortcut ignored";
    });
    // Tested while connecting: a messenger controller set later receives neither signal.
    if (m_Lync) {
        connect(driver, &Driver::messengerConnectionChanged, m_Lync, &Controllers::LyncController::setConnected);
        connect(driver, &Driver::messengerCall, m_Lync, &Controllers::LyncController::startCallFromMessenger);
    }
    if (auto* client = qobject_cast<Client*>(parent())) {
        if (Utils::NativeEventObserver* observer = client->getNativeEventObserver())
            connect(
                driver, &Driver::desktopVisibilityChanged, observer, &Utils::NativeEventObserver::setDesktopVisible);
    }
}

// Connects the add-in signals to the session rather than to the add-in interface, which can be
// bound, replaced or unbound at any time. Each lambda carries its own copy of the lookup below and
// runs it for each signal, so no connection has to be renewed when the interface changes.
void SessionManagerBase::connectApiProviderDriver(Driver* driver)
{
    // Connectors reach the add-in interface only while it is bound to this session.
    auto bound = [this]() -> ApiProvider::Controller* {
        // The lookup logs the missing interface itself, so the callers just skip a null result.
        if (!m_ApiProvider)
            ZELCOR_LOG_WARNING << "No add-in interface bound to the session; connector ignored";
        return m_ApiProvider.data();
    };
    connect(driver, &Driver::connectorConnected, this,
        [bound](int clientId, const QString& name, const QString& vendor, const QString& description,
            const QString& version) {
            if (ApiProvider::Controller* controller = bound())
                controller->onConnectorConnected(clientId, name, vendor, description, version);
        });
    connect(driver, &Driver::connectorDisconnected, this, [bound](int clientId) {
        if (ApiProvider::Controller* controller = bound())
            controller->onConnectorDisconnected(clientId);
    });
    connect(driver, &Driver::webTabOpenRequested, this, [bound](int clientId, const QString& url, const QString& name) {
        if (ApiProvider::Controller* controller = bound())
            controller->onOpenWebTabCommand(clientId, url, name);
    });
    connect(driver, &Driver::webTabUpdateRequested, this,
        [bound](int clientId, const QUuid& tabId, const QString& url, const QString& name) {
            if (ApiProvider::Controller* controller = bound())
                controller->onUpdateWebTabCommand(clientId, tabId, url, name);
        });
    connect(driver, &Driver::webTabCloseRequested, this, [bound](int clientId, const QUuid& tabId) {
        if (ApiProvider::Controller* controller = bound())
            controller->onCloseWebTabCommand(clientId, tabId);
    });
    connect(driver, &Driver::connectorCommand, this, [bound](int clientId, const QString& command) {
        if (ApiProvider::Controller* controller = bound())
            controller->onConnectorCommand(clientId, command);
    });
    // The connector names its party by an address of its own kind: the call address of a call,
    // the chat address otherwise, the id of the newest call with the user for its session.
    connect(driver, &Driver::connectorCommunicationCommand, this,
        [bound, driver](int clientId, const QString& command, const QString& argument) {
            // The lookup comes first, so a missing interface is logged even when the server is
            // gone too; a missing server alone ends the command without a message.
            ApiProvider::Controller* controller = bound();
            const Simulation::Server* server = driver->server();
            if (!controller || !server)
                return;
            // For "call" the user id becomes that user's call address. For "activateSession" it
            // becomes the number callWith returns, as decimal text, so 7 is passed as "7".
            // "communicationControls" keeps its argument untouched, and other commands, including
            // ones not known here, get the JID. A new command whose argument is not a user
            // therefore needs its own exception in this chain.
            QString address = argument;
            if (command == QLatin1String("call"))
                address = server->resolveParty(argument).callAddress;
            else if (command == QLatin1String("activateSession"))
                address = QString::number(driver->callWith(argument));
            else if (command != QLatin1String("communicationControls"))
                address = server->resolveParty(argument).jid;
            controller->onCommunicationCommand(clientId, command, address);
        });
    connect(driver, &Driver::connectorPresenceCommand, this, [bound](int clientId, int state) {
        if (ApiProvider::Controller* controller = bound())
            controller->onSetPresenceCommand(clientId, state);
    });
    connect(driver, &Driver::connectorFreeTextCommand, this, [bound](int clientId, const QString& text) {
        if (ApiProvider::Controller* controller = bound())
            controller->onSetFreeTextCommand(clientId, text);
    });
}

// Null without a lamp holder and also while the holder counts the lamps as unavailable, so callers
// must test the result each time instead of keeping it.
Contacts::BlfController* SessionManagerBase::getBlfController() const
{
    return m_Blf ? m_Blf->blfController() : nullptr;
}

ApiProvider::Controller* SessionManagerBase::apiProviderController() const
{
    return m_ApiProvider.data();
}

// Takes effect with the next connector signal, since the lookup in connectApiProviderDriver reads
// the member anew. Null unbinds the interface, and connector signals are then logged and ignored.
void SessionManagerBase::setApiProviderController(ApiProvider::Controller* controller)
{
    m_ApiProvider = controller;
}

void SessionManagerBase::recordRequest(const QString& kind, const QVariantMap& details) const
{
    Simulation::Recorder::recordOn(m_Server, kind, details);
}

} // namespace Sessions
} // namespace Zelcor
