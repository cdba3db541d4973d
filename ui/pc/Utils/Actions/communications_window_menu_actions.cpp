// CommunicationsWindowMenuActions: construction, which actions exist, what triggering them does,
// the always-on-top action and the language change.

#include "Utils/Actions/communications_window_menu_actions.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"
#include "libqml/window/qml_window.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/helper.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPointer>

namespace Utils {
namespace Actions {

namespace {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
namespace Ids = Zelcor::Configuration::Ids;

// A QAction for a core action, triggering it through its provider; null while the core action is
// disabled. Its text is the caller's.
QAction* createCoreAction(Zelcor::Actions::Action* coreAction, Zelcor::Actions::Provider* provider, QObject* parent)
{
    if (!coreAction || !provider || !coreAction->isEnabled())
        return nullptr;
    auto* action = new QAction(parent);
    provider->linkQAction(action, coreAction->getId());
    return action;
}

} // namespace

CommunicationsWindowMenuActions::CommunicationsWindowMenuActions(
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
    Zelcor::Controllers::CommsSessionController* controller, CommunicationSessionUiData* uiData, QObject* parent)
    : QObject(parent)
    , m_CommsSessionUiData(uiData)
    , m_Session(uiData ? uiData->getSession() : nullptr)
    , m_Contacts(contacts)
    , m_CommsController(controller)
{
    // The order matters: createActions reads the session and its configuration through the members
    // set above, and setActionTexts reaches only actions already in the map. The closing refresh
    // covers the chat actions and End; the call actions stay disabled until
    // refreshCallSpecificActions runs, for instance through activateCall.
    createActions();
    connectSessionSignals();
    setActionTexts();
    QObjectLanguageChange::Subscribe(this);
    refreshChatSpecificActions();
}

CommunicationsWindowMenuActions::~CommunicationsWindowMenuActions()
{
    // The recording menu has no parent; once no event loop runs, a later deletion would never come.
    if (QAction* holder = getAction(ActionCallRecordSubmenu))
        delete holder->menu();
    // Only the lookup is emptied here. The actions are children of this object and are deleted by
    // the QObject destructor.
    m_Actions.clear();
}

QAction* CommunicationsWindowMenuActions::getAction(ActionType type) const
{
    // Null for a type that was not created is an ordinary answer: setText and setEnabled rely on
    // it to skip actions that the configuration or the kind of chat ruled out.
    return m_Actions.value(type, nullptr);
}

bool CommunicationsWindowMenuActions::configFlag(int id) const
{
    // Without a session or a configuration each flag reads as false, so the actions that depend on
    // one are not created.
    const CommunicationSession* current = session();
    const Zelcor::Configuration::Config* config = current ? current->getConfig() : nullptr;
    return config && config->value(id).toBool();
}

bool CommunicationsWindowMenuActions::isBroadcastChat() const
{
    const CommunicationSession* current = session();
    const Zelcor::Controllers::ChatInterface* chat = current ? current->getChatInterface() : nullptr;
    return chat && chat->isBroadcast();
}

// A room the user may configure: a group chat that is neither moderated (its moderators run it)
// nor a group broadcast, and no broadcast.
bool CommunicationsWindowMenuActions::isEditableRoom() const
{
    const CommunicationSession* current = session();
    const Zelcor::Controllers::ChatInterface* chat = current ? current->getChatInterface() : nullptr;
    return chat && chat->isGroupChat() && !chat->isModeratedRoom()
        && chat->getChatType() != Zelcor::Controllers::ChatType::GroupBroadcast && !chat->isBroadcast();
}

QAction* CommunicationsWindowMenuActions::addAction(ActionType type)
{
    auto* action = new QAction(this);
    // The map keeps a plain pointer while this object owns the action. Inserting a type twice
    // would replace the entry but leave the old action alive as a child, which is why
    // addAlwaysOnTopAction removes the old one first.
    m_Actions.insert(type, action);
    return action;
}

void CommunicationsWindowMenuActions::createActions()
{
    const bool broadcast = isBroadcastChat();
    CHECKED_CONNECT(addAction(ActionEndCommunications), &QAction::triggered, this,
        &CommunicationsWindowMenuActions::endCommunicationsTriggered);
    if (!broadcast)
        createCallActions();
    createChatActions(broadcast);

    // The state rules enable what the session allows.
    for (QAction* action : qAsConst(m_Actions))
        action->setEnabled(false);

    // The actions from here on are made after the loop that disables, so they start out enabled.
    // Moved above it, they would begin disabled like the call and chat actions.
    CommunicationSessionUiData* uiData = m_CommsSessionUiData;
    CHECKED_CONNECT(
        addAction(ActionHideAudioOnlyWindow), &QAction::triggered, uiData, &CommunicationSessionUiData::hideWindow);
    CHECKED_CONNECT(addAction(ActionOpenTabOrWindow), &QAction::triggered, uiData,
        qOverload<>(&CommunicationSessionUiData::showAndActivateWindow));
    CHECKED_CONNECT(
        addAction(ActionCloseTabOrWindow), &QAction::triggered, uiData, &CommunicationSessionUiData::closeUi);
    if (broadcast)
        CHECKED_CONNECT(addAction(ActionInviteToMyRoom), &QAction::triggered, uiData,
            &CommunicationSessionUiData::inviteParticipantsToMyRoom);
}

void CommunicationsWindowMenuActions::createCallActions()
{
    CommunicationSessionUiData* uiData = m_CommsSessionUiData;
    CHECKED_CONNECT(
        addAction(ActionMuteMic), &QAction::triggered, this, &CommunicationsWindowMenuActions::muteMicrophoneTriggered);
    Zelcor::Actions::Provider* provider = uiData ? uiData->getActionsProvider() : nullptr;

    // One of the three call kinds is enough to offer hold; with all three off the type stays
    // absent from the map.
    if (configFlag(Ids::AudioCallsEnabled) || configFlag(Ids::VideoCallsEnabled)
        || configFlag(Ids::CallFromPhoneEnabled))
        CHECKED_CONNECT(
            addAction(ActionHoldCall), &QAction::triggered, this, &CommunicationsWindowMenuActions::holdTriggered);

    // The web pop action is inserted by hand because createCoreAction has already made it, with
    // this object as parent; addAction would make a second one.
    if (provider) {
        if (QAction* webPop
            = createCoreAction(provider->getActionById(Zelcor::Actions::Action::WebPop), provider, this))
            m_Actions.insert(ActionWebPop, webPop);
    }

    // ActionAddParticipants gets no handler here: it is the holder to which getActions attaches
    // the menu of other sessions. ActionAddParticipantsNew below is made whatever these groups
    // allow.
    const CommunicationSession* current = session();
    const Zelcor::Actions::Helper helper(current ? current->getConfig() : nullptr);
    if (current
        && (helper.isEnabledForGroup(Zelcor::Actions::Helper::ConferenceGroup, true, false, false)
            || helper.isEnabledForGroup(Zelcor::Actions::Helper::GroupChatGroup, true, false, false)))
        addAction(ActionAddParticipants);

    QAction* addNew = addAction(ActionAddParticipantsNew);
    // Slots of one receiver run in the order they were connected, so the request to add
    // participants goes out before the window is shown and activated. ActionTransferCallNew below
    // is built the same way.
    CHECKED_CONNECT(addNew, &QAction::triggered, uiData, &CommunicationSessionUiData::addParticipantsTriggered);
    CHECKED_CONNECT(
        addNew, &QAction::triggered, uiData, qOverload<>(&CommunicationSessionUiData::showAndActivateWindow));

    // getActions uses ActionTransferCall as the holder of the transfer menu and adds
    // ActionTransferCallNew as an entry in it. Both raise transferCallTriggered, but only the
    // second also brings the window forward.
    if (configFlag(Ids::TransferEnabled)) {
        CHECKED_CONNECT(addAction(ActionTransferCall), &QAction::triggered, uiData,
            &CommunicationSessionUiData::transferCallTriggered);
        QAction* transferNew = addAction(ActionTransferCallNew);
        CHECKED_CONNECT(transferNew, &QAction::triggered, uiData, &CommunicationSessionUiData::transferCallTriggered);
        CHECKED_CONNECT(
            transferNew, &QAction::triggered, uiData, qOverload<>(&CommunicationSessionUiData::showAndActivateWindow));
    }

    const Zelcor::Actions::Action* park
        = provider ? provider->getActionById(Zelcor::Actions::Action::CallPark) : nullptr;
    if (park && park->isEnabled())
        CHECKED_CONNECT(
            addAction(ActionCallPark), &QAction::triggered, uiData, &CommunicationSessionUiData::callParkTriggered);

    if (configFlag(Ids::CallRecordingEnabled))
        addCallRecordingActions();
}

void CommunicationsWindowMenuActions::createChatActions(bool broadcast)
{
    if (!configFlag(Ids::ChatEnabled))
        return;
    CHECKED_CONNECT(addAction(ActionDeleteChatHistory), &QAction::triggered, m_CommsSessionUiData,
        &CommunicationSessionUiData::deleteChatHistory);
    // Past this test the session and its chat are known to exist, because isEditableRoom is false
    // without either; the next lines use both without a further check.
    if (broadcast || !isEditableRoom())
        return;
    Zelcor::Controllers::ChatInterface* chat = session()->getChatInterface();
    CHECKED_CONNECT(addAction(ActionEditRoom), &QAction::triggered, chat,
        &Zelcor::Controllers::ChatInterface::requestRoomConfiguration);
    CHECKED_CONNECT(qobject_cast<Zelcor::Controllers::ChatInterface*>(session()->getChat()),
        &Zelcor::Controllers::ChatInterface::roomOwnerChanged, this,
        &CommunicationsWindowMenuActions::refreshChatSpecificActions);
}

// Mode 3 records every call (start only), 4 on demand (start only), 5 on demand with pause,
// resume and stop in a sub-menu; other modes record nothing.
void CommunicationsWindowMenuActions::addCallRecordingActions()
{
    CommunicationSession* current = session();
    // A missing session counts as mode 0, which lies below RecordAlways and so creates nothing.
    // Mode 4 yields ActionCallRecordStart alone; mode 5 yields the holder, start and stop.
    const int mode = current ? current->getCallRecordMode() : 0;
    if (mode < CallBasePtr::RecordAlways || mode > CallBasePtr::RecordOnDemandWithPause)
        return;
    QAction* submenu = mode == CallBasePtr::RecordOnDemandWithPause ? addAction(ActionCallRecordSubmenu) : nullptr;
    QAction* start = addAction(ActionCallRecordStart);
    CHECKED_CONNECT(start, &QAction::triggered, current, &CommunicationSession::callRecordClicked);
    if (!submenu)
        return;
    QAction* stop = addAction(ActionCallRecordStop);
    CHECKED_CONNECT(stop, &QAction::triggered, current, &CommunicationSession::callRecordStopClicked);
    // QMenu accepts only a widget as parent and this object is none, so the menu is made without
    // one and tied to its holder by the connection below. Adding start and stop does not hand them
    // over: they remain children of this object and outlive the menu.
    auto* menu = new QMenu;
    menu->addAction(start);
    menu->addAction(stop);
    submenu->setMenu(menu);
    CHECKED_CONNECT(submenu, &QObject::destroyed, menu, &QObject::deleteLater);
}

void CommunicationsWindowMenuActions::connectSessionSignals()
{
    // The signals that follow a call in progress, such as callStateChanged, are not connected here
    // but in activateCall.
    CommunicationSession* current = session();
    if (current) {
        CHECKED_CONNECT(current, &CommunicationSession::sessionStateChanged, this,
            &CommunicationsWindowMenuActions::sessionStateChanged);
        CHECKED_CONNECT(current, &CommunicationSession::chatActiveChanged, this,
            &CommunicationsWindowMenuActions::refreshChatSpecificActions);
        CHECKED_CONNECT(current, &CommunicationSession::hasAssociatedFirstCallChanged, this,
            &CommunicationsWindowMenuActions::refreshCallSpecificActions);
    }
    if (m_CommsSessionUiData)
        CHECKED_CONNECT(m_CommsSessionUiData, &TabData::uiShowModeChanged, this,
            &CommunicationsWindowMenuActions::onUiShowModeChanged);
}

void CommunicationsWindowMenuActions::addAlwaysOnTopAction(QML::Window* commsWindow)
{
    ASSERT_RETURN(commsWindow);
    // Keeps at most one such action; deleting the old one also drops its connections to the
    // previous window.
    removeAlwaysOnTopAction();
    auto* action = new QAction(this);
    action->setCheckable(true);
    // The action flipped its own mark before it asked: a window that refused shows its old state.
    CHECKED_CONNECT(action, &QAction::triggered, commsWindow, [commsWindow, action](bool onTop) {
        commsWindow->setAlwaysOnTop(onTop);
        action->setChecked(commsWindow->isAlwaysOnTop());
    });
    // setChecked emits toggled but not triggered, so a change reported by the window updates the
    // mark without being sent back to the window.
    CHECKED_CONNECT(commsWindow, &QML::Window::alwaysOnTopChanged, action, &QAction::setChecked);
    action->setChecked(commsWindow->isAlwaysOnTop());
    m_Actions.insert(ActionAlwaysOnTop, action);
    // setText finds the action through the map, so the insertion has to come first.
    setText(ActionAlwaysOnTop);
}

void CommunicationsWindowMenuActions::removeAlwaysOnTopAction()
{
    // take returns null when there is no such action, and deleting null does nothing, so a
    // repeated call has no effect.
    delete m_Actions.take(ActionAlwaysOnTop);
}

void CommunicationsWindowMenuActions::holdTriggered()
{
    // The call is looked up at the time of the click, so none has to be remembered here and a
    // session without a call is simply ignored.
    CommunicationSession* current = session();
    if (CallBasePtr* call = current ? current->getCall() : nullptr)
        call->toggleHold();
}

void CommunicationsWindowMenuActions::muteMicrophoneTriggered()
{
    CommunicationSession* current = session();
    CallBasePtr* call = current ? current->getCall() : nullptr;
    if (!call)
        return;
    // The call's present state picks the direction, not a mark on the action, so a mute made
    // elsewhere is undone by the next click.
    if (call->microphoneMuted())
        call->unmuteMicrophone();
    else
        call->muteMicrophone();
}

// Each step reads the session anew: ending the call may change what else is open.
void CommunicationsWindowMenuActions::endCommunicationsTriggered()
{
    // Ending the call may end the session and these actions with it.
    const QPointer<CommunicationsWindowMenuActions> alive(this);
    if (CommunicationSession* current = session()) {
        CallBasePtr* call = current->getCall();
        if (call && current->callActive()) {
            // The address is read before close, after which this call pointer is not used again. A
            // missing address is logged as empty text.
            const Qor::Sip::UriPtr remote = call->getRemoteUri();
            LOG_DEBUG << "Closing call with: " << (remote.get() ? remote->Address().toQString() : QString());
            call->close(0);
        }
    }
    // The guard lives on the stack and can be read even if this object is gone, whereas session()
    // reads a member and cannot. The test therefore stands before each further step that uses the
    // session.
    if (!alive)
        return;
    if (CommunicationSession* current = session(); current && current->chatActive())
        current->closeChat();
    if (!alive)
        return;
    if (CommunicationSession* current = session(); current && current->webCollabActive())
        current->closeWebcollab();
}

void CommunicationsWindowMenuActions::setActionTexts()
{
    for (auto it = m_Actions.cbegin(); it != m_Actions.cend(); ++it)
        it.value()->setText(getActionText(it.key()));
}

void CommunicationsWindowMenuActions::setText(ActionType type)
{
    if (QAction* action = getAction(type))
        action->setText(getActionText(type));
}

void CommunicationsWindowMenuActions::setEnabled(ActionType type, bool enabled)
{
    if (QAction* action = getAction(type))
        action->setEnabled(enabled);
}

bool CommunicationsWindowMenuActions::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setActionTexts();
    return QObject::event(event);
}

} // namespace Actions
} // namespace Utils
