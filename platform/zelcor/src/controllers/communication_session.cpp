/*
 * Holds together the call, chat, share and room parts of one communication with a party. Setters
 * attach a part and follow its signals, and updateState then folds the parts into the bits of
 * m_State and announces the change, ending with closed when no part is left. The offered actions,
 * the group test and the call tests are worked out on request from those parts and the
 * participants model. Work that reaches beyond the session, such as transfers, adding participants
 * or admitting guests, is handed to the controller, which may be null.
 */
#include "zelcor/controllers/communication_session.h"

#include "actions/party_actions.h"
#include "zelcor/communications/call_actions_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/share_handler.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/webcollab/webcollab_external.h"
#include "zelcor/webcollab/webcollab_new.h"
#include "zelcor_logging.h"

#include <QAction>
#include <QUrl>

namespace Zelcor {
namespace Controllers {

using MediaEngine::CallBasePtr;

// A session built this way has no controller, id 0 and no configuration, so transferCall,
// addParticipants and isGroupChatEnabled return false on it.
CommunicationSession::CommunicationSession(QObject* parent)
    : CommunicationSession(nullptr, 0, nullptr, false, parent)
{ }

CommunicationSession::CommunicationSession(
    CommsSessionController* controller, int id, const Configuration::Config* config, bool incoming, QObject* parent)
    : Actions::Source(parent)
    , m_Controller(controller)
    , m_Id(id)
    , m_Config(config)
    , m_Incoming(incoming)
    , m_Participants(new Models::CommsSessionParticipants(this))
{
    // getActions reads the state, the contact and the call afresh each time, so a change in one of
    // them has to be passed on as actionsChanged.
    connect(this, &CommunicationSession::stateChanged, this, &Source::actionsChanged);
    connect(this, &CommunicationSession::contactChanged, this, &Source::actionsChanged);
    connect(this, &CommunicationSession::callStateChanged, this, &Source::actionsChanged);
    connect(m_Participants, &Models::CommsSessionParticipants::participantsCountChanged, this,
        &CommunicationSession::participantsCountChanged);
    // The conference's controls come and go with it; its lock is told through them.
    connect(m_Participants, &Models::CommsSessionParticipants::callActionsHandlerChanged, this, [this] {
        // The handler may be null once the conference is gone, and meetMeConferenceChanged is
        // still emitted then. Qt::UniqueConnection keeps a handler that is announced twice from
        // reporting its lock twice.
        if (Communications::CallActionsHandler* handler = m_Participants->getCallActionsHandler())
            connect(handler, &Communications::CallActionsHandler::lockedChanged, this,
                &CommunicationSession::meetMeConferenceChanged, Qt::UniqueConnection);
        emit meetMeConferenceChanged();
    });
}

// Builds the list in two steps: the party's own actions are filtered by what already runs, then
// the actions that belong to the running call are added. With a chat open and no call, for
// example, Chat is dropped while Call, VideoCall and QviCall stay if the party offers them.
QList<Actions::ActionData> CommunicationSession::getActions()
{
    using Actions::Action;
    using Actions::ActionData;
    const bool callRuns = m_State & CallState;
    // A session with a person offers what that person offers for what is not running yet; a
    // group offers to add the media it lacks.
    QList<ActionData> party = m_Contact && !isGroup()
        ? m_Contact->getActions()
        : Actions::PartyActions::ofAddress(isGroup() ? QString() : m_Uri, m_Jid);
    QList<ActionData> actions;
    for (const ActionData& action : party) {
        switch (action.getId()) {
        case Action::Chat:
            if (!(m_State & Chat))
                actions.append(action);
            break;
        case Action::Call:
            // Once answered, the call action stays as the way to end the call, without the
            // party's number choices.
            if (m_CallActiveFlag)
                actions.append(ActionData(Action::Call));
            else if (!callRuns)
                actions.append(action);
            break;
        case Action::VideoCall:
            // A video call ringing here, or the far end's offer of video, is taken with video
            // by this action.
            if (!callRuns || videoToAnswer())
                actions.append(action);
            break;
        case Action::QviCall:
            if (!callRuns)
                actions.append(action);
            break;
        case Action::Webcollab:
            if (!(m_State & Share))
                actions.append(action);
            break;
        case Action::SendFile:
        case Action::ViewProfile:
        case Action::AddContact:
        case Action::Email:
            actions.append(action);
            break;
        // An action of the party that is not named above is left out, so a new kind of action
        // needs its own case to appear in a session.
        default:
            break;
        }
    }
    // m_State may lag behind the call object, which may also have gone, so both are checked before
    // the call is asked.
    if (callRuns && m_CallObject && m_CallObject->isActive())
        actions.append(ActionData(Action::CallPark));
    if (callRuns && m_CallObject && m_CallObject->remotePartyInfoUrlValid())
        actions.append(ActionData(Action::WebPop, 0, m_CallObject->getRemotePartyInfoUrl()));
    return actions;
}

// True in two cases: the far end offers video on this call, or an incoming video call is still
// ringing. getActions uses it to keep VideoCall on offer although a call already runs.
bool CommunicationSession::videoToAnswer() const
{
    if (!m_CallObject)
        return false;
    return m_CallObject->isVideoOffered()
        || (m_CallObject->isIncoming() && m_CallObject->isRinging() && m_CallObject->isVideoCall());
}

CommunicationSession::~CommunicationSession() = default;

QObject* CommunicationSession::participantsObject() const
{
    return m_Participants;
}

// Hands the participants model the contact together with m_Uri as it is at this moment. setUri
// does not pass a later address on to the model.
void CommunicationSession::setContact(Contacts::IContact* contact)
{
    if (contact == m_Contact)
        return;
    m_Contact = contact;
    m_Participants->setRemoteParty(contact, m_Uri);
    emit contactChanged();
}

void CommunicationSession::setJid(const QString& jid)
{
    if (jid == m_Jid)
        return;
    m_Jid = jid;
    emit addressChanged();
}

void CommunicationSession::setUri(const QString& uri)
{
    if (uri == m_Uri)
        return;
    m_Uri = uri;
    emit addressChanged();
}

// One sign is enough: more than one remote participant, a group chat, or a dial-in number of a
// conference bridge. A bridge session with a single remote participant therefore counts as a group
// already.
bool CommunicationSession::isGroup() const
{
    const ChatInterface* chat = getChatInterface();
    return m_Participants->remoteCount() > 1 || (chat && chat->isGroupChat()) || !m_BridgeDialInNumber.isEmpty();
}

bool CommunicationSession::hasParticipants() const
{
    return m_Participants->remoteCount() > 0;
}

bool CommunicationSession::getMeetMeConferenceStarted() const
{
    return m_Participants->getCallActionsHandler() != nullptr;
}

bool CommunicationSession::getMeetMeConferenceLocked() const
{
    const Communications::CallActionsHandler* handler = m_Participants->getCallActionsHandler();
    return handler && handler->isLocked();
}

// Once a conference call has ended, the answer falls back to who placed the call.
bool CommunicationSession::isSessionOwner() const
{
    // A conference the server made of the call names its host; any other call is the placer's.
    if (m_CallObject && !m_CallObject->getConferenceUri().isEmpty() && !m_CallObject->isEnded())
        return m_CallObject->isConferenceHost();
    return !m_Incoming;
}

void CommunicationSession::setConferenceBridge(const QString& dialInNumber, const QString& conferenceId)
{
    if (dialInNumber == m_BridgeDialInNumber && conferenceId == m_ConferenceId)
        return;
    m_BridgeDialInNumber = dialInNumber;
    m_ConferenceId = conferenceId;
    // isGroup depends on the dial-in number, so participantUpdated goes out too, although no
    // participant has changed.
    emit conferenceBridgeChanged();
    emit participantUpdated();
}

// m_Call has to be set before followCall, which compares it with the call to decide whether the
// session manages the call's activity itself.
void CommunicationSession::setCall(const MediaEngine::Call& call)
{
    m_Call = call;
    followCall(call.get());
}

// Takes a call whose activity its owner reports through setCallActive. m_Call is let go first, so
// that followCall does not take an earlier call for the managed one.
void CommunicationSession::setCall(CallBasePtr* call)
{
    m_Call.release();
    followCall(call);
}

// Moves the session from one call object to another, or to none when call is null. Passing the
// call already followed does nothing, which keeps its signals from being connected twice.
void CommunicationSession::followCall(CallBasePtr* call)
{
    if (m_CallObject == call)
        return;
    // Drops the lambda connections as well, since they were made with this session as their
    // context. Otherwise the previous call would go on changing the session.
    if (m_CallObject)
        disconnect(m_CallObject.data(), nullptr, this, nullptr);
    m_CallObject = call;
    if (call) {
        connect(call, &CallBasePtr::callStateChanged, this, &CommunicationSession::onCallStateChanged);
        connect(call, &CallBasePtr::videoStateChanged, this, [this, call] { emit videoStateChanged(call); });
        connect(call, &CallBasePtr::recordingStateChanged, this, &CommunicationSession::callRecordingStateChanged);
        connect(call, &CallBasePtr::callTypeChanged, this, &CommunicationSession::callTypeChanged);
        // A bare call's activity is set by its owner; a placed or received call's by the call.
        const bool managed = m_Call.get() == call;
        // managed is captured by value, so it keeps the answer from the moment of connecting,
        // whatever m_Call holds when the call opens.
        connect(call, &CallBasePtr::opened, this, [this, managed] {
            if (managed)
                setCallActive(true);
            emit opened();
        });
    }
    // Listeners to callChanged still see the old m_State; the bits follow in updateState.
    emit callChanged();
    updateState();
}

// Reports the call's new state first, then takes back what depended on the call, and recomputes
// m_State last. Listeners to callStateChanged therefore run before the session can close because
// of the ended call.
void CommunicationSession::onCallStateChanged()
{
    CallBasePtr* call = m_CallObject.data();
    if (!call)
        return;
    const int state = call->getCallState();
    // Ringing is announced for calls placed from here; an incoming call does not pass this test.
    if (!call->isIncoming() && (state == CallBasePtr::Calling || state == CallBasePtr::RemoteRinging))
        emit ringing(m_Call);
    if (state == CallBasePtr::Answered)
        emit earlymediaReceived();
    emit callStateChanged(call);
    // For a bare call the flag is left to the owner that set it.
    if (call->isEnded() && m_Call.get() == call)
        setCallActive(false);
    // A share room in which nobody shares any more goes with the call: left open, it would keep
    // the ended call's window up.
    if (call->isEnded() && m_Webcollab && m_Webcollab->isInUse() && !m_Webcollab->isOwnShareOngoing()
        && !m_Webcollab->isOtherShareOngoing() && !m_Webcollab->isPreparingShare()
        && !m_Webcollab->getShareHandler()->isActive())
        closeWebcollab();
    updateState();
}

// Emits actionsChanged because the flag decides in getActions whether Call appears as the way to
// end the call.
void CommunicationSession::setCallActive(bool active)
{
    if (m_CallActiveFlag == active)
        return;
    m_CallActiveFlag = active;
    emit actionsChanged();
}

// Masks the call bit out of m_State and requires the rest to be zero. CallState alone leaves 0 and
// passes; CallState with Chat leaves Chat and fails.
bool CommunicationSession::isOnlyAudioCall() const
{
    return m_CallObject && !m_CallObject->isVideoCall() && !(m_State & ~uint(CallState));
}

bool CommunicationSession::qviCallActive() const
{
    return m_CallObject && m_CallObject->getCallKind() != CallBasePtr::SipKind && !m_CallObject->isEnded();
}

void CommunicationSession::setHasAssociatedFirstCall(bool associated)
{
    if (associated == m_HasAssociatedFirstCall)
        return;
    m_HasAssociatedFirstCall = associated;
    emit hasAssociatedFirstCallChanged();
}

// The controller does the transfer; false means there is none or it did not take the request.
bool CommunicationSession::transferCall(const QString& address)
{
    if (!m_Controller) {
        ZELCOR_LOG_WARNING << "Session " << m_Id << " has no controller to transfer through";
        return false;
    }
    return m_Controller->transferCall(this, address);
}

// ids is a comma-separated list, while uri is taken whole as one more address. For ids "a, ,b" and
// uri "c", splitting and trimming give "a", "", "b", "c", and removing the empty entry leaves
// three addresses. If nothing is left, the controller is not asked.
bool CommunicationSession::addParticipants(const QString& ids, const QString& uri)
{
    QStringList addresses = ids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!uri.trimmed().isEmpty())
        addresses.append(uri.trimmed());
    for (QString& address : addresses)
        address = address.trimmed();
    addresses.removeAll(QString());
    if (!m_Controller || addresses.isEmpty())
        return false;
    return m_Controller->addParticipants(this, addresses);
}

// One button serves two purposes: it pauses a running recording if the mode allows pausing, and in
// all other cases asks the call to start, also when the recording is paused.
void CommunicationSession::callRecordClicked()
{
    CallBasePtr* call = m_CallObject.data();
    if (!call)
        return;
    if (call->getCallRecordingState() == CallBasePtr::Recording
        && call->getCallRecordMode() == CallBasePtr::RecordOnDemandWithPause)
        call->pauseRecording();
    else
        call->startRecording();
}

void CommunicationSession::callRecordStopClicked()
{
    if (m_CallObject)
        m_CallObject->stopRecording();
}

// A transfer needs a call that is connected, either active or on hold; a ringing or ended one does
// not qualify.
bool CommunicationSession::canTransferBySelf() const
{
    return m_CallObject && (m_CallObject->isActive() || m_CallObject->isOnHold());
}

bool CommunicationSession::canTransferWith(const CommunicationSession* other) const
{
    return other && other != this && canTransferBySelf() && other->canTransferBySelf();
}

// Returns 1 if the two sessions can be joined in a conference and 0 if not. Both need a call that
// can be transferred, and the other party must not be the user's own contact, compared without
// regard to case.
int CommunicationSession::getConferencingOptions(const CommunicationSession* other, const QString& ownContact) const
{
    if (!other || other == this || !canTransferBySelf() || !other->canTransferBySelf())
        return 0;
    const bool withSelf = !ownContact.isEmpty() && other->jid().compare(ownContact, Qt::CaseInsensitive) == 0;
    return withSelf ? 0 : 1;
}

bool CommunicationSession::isBeingAddedToConference() const
{
    return m_Controller && m_Controller->isSessionBeingAddedToConference(this);
}

// Works as a slot of a QAction that carries the executive's address as its data. Called directly,
// sender() gives no action, so the address is empty and nothing is transferred.
void CommunicationSession::transferToExecutive()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    const QString executive = action ? action->data().toString() : QString();
    if (executive.isEmpty()) {
        ZELCOR_LOG_WARNING << "Session " << m_Id << ": no executive to transfer to";
        return;
    }
    transferCall(executive);
}

void CommunicationSession::setCallTransferAssociatedSession(CommunicationSession* session, bool isTarget)
{
    m_TransferAssociated = session;
    m_TransferTarget = isTarget;
}

void CommunicationSession::addToConference(CommunicationSession* session)
{
    if (m_Controller)
        m_Controller->addToConference(session);
}

// Group chat needs both settings on; without a configuration it counts as off.
bool CommunicationSession::isGroupChatEnabled() const
{
    return m_Config && m_Config->value(Configuration::Ids::ChatEnabled).toBool()
        && m_Config->value(Configuration::Ids::GroupMessagingEnabled).toBool();
}

void CommunicationSession::setChat(QObject* chat, ChatInterface* chatInterface)
{
    if (chat == m_Chat && chatInterface == m_ChatInterface)
        return;
    // Taken before the chat is replaced, since isGroup looks at the chat. Comparing it afterwards
    // limits participantUpdated to a change between group and non-group.
    const bool wasGroup = isGroup();
    // The old chat's destroyed signal must not reach the session any more, or its end would clear
    // the interface of the new chat.
    if (m_Chat)
        disconnect(m_Chat.data(), nullptr, this, nullptr);
    m_Chat = chat;
    m_ChatInterface = chat ? chatInterface : nullptr;
    // A chat object that goes away ends the chat part of the session.
    if (chat)
        connect(chat, &QObject::destroyed, this, [this] {
            // The interface goes with the chat object, so it is dropped before chatChanged lets
            // listeners look at the session.
            m_ChatInterface = nullptr;
            emit chatChanged();
            updateState();
        });
    emit chatChanged();
    if (isGroup() != wasGroup)
        emit participantUpdated();
    updateState();
}

// This flag is separate from the Chat bit: a chat can be attached, and so keep the session open,
// without being active.
void CommunicationSession::setChatActive(bool active)
{
    if (active == m_ChatActive)
        return;
    m_ChatActive = active;
    emit chatActiveChanged();
}

bool CommunicationSession::isXmppConnected() const
{
    return m_Controller && m_Controller->isXmppConnected();
}

// Leaves out the user's own entry and puts unknownName in place of an empty name, so the list has
// one entry for each remote participant.
QStringList CommunicationSession::getAttendeeNames(const QString& unknownName) const
{
    QStringList names;
    for (const Data::CommsSessionParticipant* participant : m_Participants->getParticipants()) {
        if (participant->isOwnParticipant())
            continue;
        const QString name = participant->name();
        names << (name.isEmpty() ? unknownName : name);
    }
    return names;
}

void CommunicationSession::setMyRoomSession(bool myRoom, bool own)
{
    if (m_MyRoom == myRoom && m_OwnMyRoom == own)
        return;
    m_MyRoom = myRoom;
    m_OwnMyRoom = own;
    emit myRoomSessionChanged();
}

// Unlike setContact, this leaves the participants model alone: owning the room does not make the
// contact a remote party in it.
void CommunicationSession::setRoomOwnerContact(Contacts::IContact* owner)
{
    if (owner == m_Contact)
        return;
    m_Contact = owner;
    emit contactChanged();
}

void CommunicationSession::handleAllPendingRequestsAccepted()
{
    for (const Data::CommsSessionParticipant* participant : m_Participants->getParticipants()) {
        // Both tests are needed: the answer is recorded with the controller before the waiting
        // list is consulted, so a participant who is not waiting must be filtered out here.
        if (participant->isPending() && isGuestWaiting(participant->address()))
            handleNewGuestRequestAccepted(participant->address());
    }
}

void CommunicationSession::handleAllPendingRequestsRejected()
{
    // Declining removes the row: the addresses are taken first.
    QStringList waiting;
    for (const Data::CommsSessionParticipant* participant : m_Participants->getParticipants()) {
        if (participant->isPending() && isGuestWaiting(participant->address()))
            waiting << participant->address();
    }
    for (const QString& address : qAsConst(waiting))
        handleNewGuestRequestRejected(address);
}

void CommunicationSession::acceptChat()
{
    setChatActive(true);
}

void CommunicationSession::ignoreChat()
{
    // Ignoring sets the announcement aside, not the chat: nobody dismissed the user, and the chat
    // stays open for when the user turns to it.
}

// Detaching the chat runs updateState, which closes the session if the chat was its last part.
void CommunicationSession::closeChat()
{
    setChatActive(false);
    setChat(nullptr, nullptr);
}

bool CommunicationSession::sendChatMessage(const QString& text)
{
    // Messages and files go through XmppChat alone; with another kind of chat, or none, the cast
    // gives null and the result is false.
    auto* chat = qobject_cast<XmppChat*>(m_Chat.data());
    return chat && chat->sendMessage(text);
}

bool CommunicationSession::transferFile(const QUrl& url)
{
    auto* chat = qobject_cast<XmppChat*>(m_Chat.data());
    return chat && url.isLocalFile() && chat->transferFile(url.toLocalFile());
}

void CommunicationSession::setShareActive(bool active)
{
    m_Share = active;
    updateState();
}

QObject* CommunicationSession::getWebCollab() const
{
    return m_Webcollab.data();
}

QObject* CommunicationSession::getShareHandler() const
{
    return m_Webcollab ? m_Webcollab->shareHandlerObject() : nullptr;
}

// Replaces the share room and lets followShareRoom bring the Share bit in line. With null the room
// counts as not in use, so a running share part is switched off.
void CommunicationSession::setWebCollab(Webcollab::WebcollabNew* webcollab)
{
    if (webcollab == m_Webcollab)
        return;
    // Comes before the pointer is replaced, so that a late signal from the old room cannot detach
    // the new one.
    if (m_Webcollab)
        disconnect(m_Webcollab.data(), nullptr, this, nullptr);
    m_Webcollab = webcollab;
    if (webcollab) {
        // A closed or vanished room ends the share part of the session.
        connect(webcollab, &Webcollab::WebcollabNew::roomClosed, this, [this] { setWebCollab(nullptr); });
        connect(webcollab, &QObject::destroyed, this, [this] {
            emit webCollabChanged();
            setShareActive(false);
        });
        // The share part is on while the user is in the room, not while the room merely exists.
        connect(webcollab, &Webcollab::WebcollabNew::stateChanged, this, &CommunicationSession::followShareRoom);
        connect(webcollab, &Webcollab::WebcollabNew::joiningRoomChanged, this, &CommunicationSession::followShareRoom);
    }
    emit webCollabChanged();
    followShareRoom();
}

void CommunicationSession::followShareRoom()
{
    const bool inUse = m_Webcollab && m_Webcollab->isInUse();
    // The comparison keeps room signals that do not change whether the room is in use from running
    // updateState.
    if (inUse != m_Share)
        setShareActive(inUse);
}

QObject* CommunicationSession::getExternalWebCollab() const
{
    return m_ExternalWebcollab.data();
}

// An external share does not count in m_State, so it neither keeps the session open nor closes it.
void CommunicationSession::setExternalWebCollab(Webcollab::WebcollabExternal* external)
{
    if (external == m_ExternalWebcollab)
        return;
    m_ExternalWebcollab = external;
    emit webCollabChanged();
}

void CommunicationSession::acceptExternalWebcollabInvitation()
{
    if (m_ExternalWebcollab && m_ExternalWebcollab->getReadyToJoin())
        m_ExternalWebcollab->join();
}

void CommunicationSession::startWebCollab()
{
    // An invitation to another system's share is taken up there; otherwise the session's own
    // share room opens and the user chooses what to share.
    if (m_ExternalWebcollab && m_ExternalWebcollab->getReadyToJoin()) {
        m_ExternalWebcollab->join();
        return;
    }
    // The controller is asked for a room only if the session has none in use. A refusal, or a
    // missing controller, ends here without opening the selector.
    if (!(m_Webcollab && m_Webcollab->isInUse()) && !(m_Controller && m_Controller->startWebcollab(this))) {
        ZELCOR_LOG_WARNING << "Session " << m_Id << ": no share room to start";
        return;
    }
    emit openOrskShareSelector();
}

void CommunicationSession::closeWebcollab()
{
    // The share has to be stopped while m_Webcollab still points to the room, since the next step
    // detaches it.
    if (m_Webcollab && m_Webcollab->isOwnShareOngoing())
        m_Webcollab->stopShare();
    setWebCollab(nullptr);
    setShareActive(false);
}

void CommunicationSession::setRoomActive(bool active)
{
    m_Room = active;
    updateState();
}

void CommunicationSession::setActionsProvider(QObject* provider)
{
    if (provider == m_ActionsProvider)
        return;
    m_ActionsProvider = provider;
    emit actionsProviderChanged();
}

// Tells the controller first, then ends the parts one by one. A call that has not ended when
// close() returns keeps the CallState bit, and the session then reaches None later through
// onCallStateChanged.
void CommunicationSession::close()
{
    if (m_Controller)
        m_Controller->closeSession(this);
    if (m_CallObject && !m_CallObject->isEnded())
        m_CallObject->close();
    closeChat();
    closeWebcollab();
    m_Room = false;
    updateState();
}

// The dismissal is recorded and announced before anything is closed, because closing the last part
// emits closed. where is a set of bits: with DismissedChat and DismissedShare both set, both parts
// are closed, while other bits are just reported.
void CommunicationSession::dismiss(uint where, const QString& reason)
{
    if (m_Controller)
        m_Controller->recordDismissal(this, where, reason);
    emit dismissed(where, reason);
    if (where & DismissedChat)
        closeChat();
    if (where & DismissedShare)
        closeWebcollab();
}

// Listeners to aboutToBeDestroyed can still use the whole session, as deleteLater leaves the
// deletion to the event loop.
void CommunicationSession::destroyLater()
{
    emit aboutToBeDestroyed();
    deleteLater();
}

// Recomputes the bits from the parts instead of switching single ones, so calling it too often
// does no harm. If the call ends in a session with a chat, the state goes from Chat and CallState
// to Chat, and closed is not emitted.
void CommunicationSession::updateState()
{
    uint state = None;
    if (m_Chat)
        state |= Chat;
    if (m_CallObject && !m_CallObject->isEnded())
        state |= CallState;
    if (m_Share)
        state |= Share;
    if (m_Room)
        state |= Room;
    if (state == m_State)
        return;
    // m_State is replaced before the signals go out, so listeners read the new value; the old one
    // is kept for comparing the bits that came or went.
    const uint old = m_State;
    m_State = state;
    emit stateChanged();
    // A call that ended as transferred took its flag away with this change.
    const bool transferred = (old & CallState) && !(state & CallState) && m_CallObject
        && m_CallObject->endReason() == MediaEngine::CallBasePtr::Transferred;
    emit sessionStateChanged(this, old, state, m_Incoming, transferred);
    // Fires when the Share bit appears, not on later changes while it stays set.
    if ((state & Share) && !(old & Share))
        emit handleShareActivation();
    if (state == None)
        emit closed();
}

} // namespace Controllers
} // namespace Zelcor
