// CommunicationsWindowMenuActions: the enabled, visible and text state of the actions, recomputed
// from the session, its call and its chat whenever one of them changes. Nothing is cached: any
// rule may run at any time.

#include "Utils/Actions/communications_window_menu_actions.h"

#include "Utils/app_logging.h"
#include "Utils/web_address.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QAction>
#include <QUrl>

namespace Utils {
namespace Actions {

namespace {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

// An information page the program may open: an absolute web address.
bool isValidInfoUrl(const QString& text)
{
    // TolerantMode lets QUrl correct small encoding slips in the text before isWebAddress judges
    // the result.
    return isWebAddress(QUrl(text, QUrl::TolerantMode));
}

} // namespace

void CommunicationsWindowMenuActions::sessionStateChanged(CommunicationSession*, uint, uint, bool)
{
    // The arguments go unused because the rules read the session itself. Call actions other than
    // End are not recomputed here; they follow the signals connected in activateCall.
    refreshChatSpecificActions();
}

void CommunicationsWindowMenuActions::refreshEndCommsAction()
{
    setText(ActionEndCommunications);
    const CommunicationSession* current = session();
    // The three conditions mirror the three steps of endCommunicationsTriggered: one thing left to
    // close is enough to enable the action.
    setEnabled(ActionEndCommunications,
        current && (current->chatActive() || current->callActive() || current->webCollabActive()));
}

void CommunicationsWindowMenuActions::refreshCallSpecificActions()
{
    const CommunicationSession* current = session();
    if (!current)
        return;
    const CallBasePtr* call = current->getCall();
    // Runs before the early return below, because a session without a usable call may still have a
    // chat or a web collaboration to end.
    refreshEndCommsAction();
    if (!call || call->isSessionLost()) {
        for (ActionType type : { ActionHoldCall, ActionTransferCall, ActionTransferCallNew, ActionCallPark,
                 ActionAddParticipants, ActionAddParticipantsNew, ActionCallRecordSubmenu, ActionCallRecordStart,
                 ActionCallRecordStop, ActionWebPop })
            setEnabled(type, false);
        return;
    }

    const int state = call->getCallState();
    const bool active = state == CallBasePtr::InACall;
    // Example for LocalHold: active is false and holdable true, so transfer and park stay possible
    // while mute and recording do not. For BothHold both are false and only canToggleHold is true,
    // so hold can be released but transfer, park and inviting are off.
    const bool holdable = active || state == CallBasePtr::LocalHold;
    // Held by both ends, the user's own hold can still be taken off; the far end's hold alone
    // is not the user's to lift.
    const bool canToggleHold = holdable || state == CallBasePtr::BothHold;
    const bool ownMicrophone
        = call->getCallType() != CallBasePtr::Qvi && call->getCallType() != CallBasePtr::QviConference;
    // Adding sessions to a conference disables only the two New actions here. For the menus
    // themselves getActions makes its own test of the same state.
    const bool addingToConference = m_CommsController && m_CommsController->isAddingSessionsToConference();
    const bool transferable = holdable && !current->getHasAssociatedFirstCall() && current->canTransferBySelf();
    const bool invitable = holdable && current->isAllowedToInvite() && !current->isMyRoomSession();
    const int recording = call->getCallRecordingState();

    setText(ActionMuteMic);
    setEnabled(ActionMuteMic, active && ownMicrophone);
    setText(ActionHoldCall);
    setEnabled(ActionHoldCall, canToggleHold);
    setText(ActionTransferCall);
    setEnabled(ActionTransferCall, transferable);
    setEnabled(ActionTransferCallNew, transferable && !addingToConference);
    setText(ActionCallPark);
    setEnabled(ActionCallPark, holdable && !current->getHasAssociatedFirstCall());
    setText(ActionAddParticipants);
    setEnabled(ActionAddParticipants, invitable);
    setEnabled(ActionAddParticipantsNew, invitable && !addingToConference);
    setText(ActionCallRecordSubmenu);
    setEnabled(ActionCallRecordSubmenu, active);
    setText(ActionCallRecordStart);
    setEnabled(ActionCallRecordStart, active);
    setText(ActionCallRecordStop);
    // Stop needs a recording that is running or paused; start is governed by the active call
    // alone.
    setEnabled(ActionCallRecordStop,
        active && (recording == CallBasePtr::Recording || recording == CallBasePtr::RecordingPaused));
    // This rule depends on the address and on the session not being a group, not on the call
    // state, so it also holds during a hold.
    setEnabled(ActionWebPop, isValidInfoUrl(call->getRemotePartyInfoUrl()) && !current->isGroup());
}

void CommunicationsWindowMenuActions::refreshChatSpecificActions()
{
    const CommunicationSession* current = session();
    const bool chatActive = current && current->chatActive();
    setEnabled(ActionDeleteChatHistory, chatActive);
    const Zelcor::Controllers::ChatInterface* chat = current ? current->getChatInterface() : nullptr;
    // Deleting the history asks only for an active chat. Editing the room also asks for ownership,
    // and without it the action is hidden as well as disabled.
    const bool ownRoom = chatActive && chat && chat->isOwner();
    if (QAction* editRoom = getAction(ActionEditRoom)) {
        editRoom->setVisible(ownRoom);
        editRoom->setEnabled(ownRoom);
    }
    // The chat is one of the things End can close, so its state has to be renewed along with the
    // chat actions.
    refreshEndCommsAction();
}

// The contact actions are made by the contact card's providers, not here; the rule keeps them in
// step should one be added.
void CommunicationsWindowMenuActions::refreshContactSpecificActions()
{
    const CommunicationSession* current = session();
    const Zelcor::Contacts::IContact* contact = current ? current->getContact() : nullptr;
    // Without a contact this is false, which disables ActionAddContact and enables
    // ActionEditProfile; the two are exact opposites.
    const bool addable = contact && (contact->isTemporary() || contact->isSearchResult());
    setEnabled(ActionAddContact, addable);
    setEnabled(ActionEditProfile, !addable);
    const bool visible = current && !current->isGroup() && !current->isMyRoomSession();
    for (ActionType type : { ActionAddContact, ActionViewProfile, ActionEditProfile, ActionJoinRoom,
             ActionInviteToMyRoomOne2OneSession, ActionJoinHangout }) {
        if (QAction* action = getAction(type))
            action->setVisible(visible);
    }
}

void CommunicationsWindowMenuActions::activateCall()
{
    CommunicationSession* current = session();
    if (!current)
        return;
    // This method may run again for the same session; a second ordinary connection would run the
    // refresh twice for each signal.
    const auto refresh = &CommunicationsWindowMenuActions::refreshCallSpecificActions;
    UNIQUE_CONNECT(current, &CommunicationSession::callStateChanged, this, refresh);
    UNIQUE_CONNECT(current, &CommunicationSession::videoStateChanged, this, refresh);
    UNIQUE_CONNECT(current, &CommunicationSession::allowedToInviteChanged, this, refresh);
    UNIQUE_CONNECT(current, &CommunicationSession::callRecordingStateChanged, this, refresh);
    UNIQUE_CONNECT(current, &CommunicationSession::callChanged, this, refresh);
    // These two signals belong to the present call object. callChanged above only reruns the
    // rules, so a new call object is followed for mute and loss only after another activateCall.
    if (CallBasePtr* call = current->getCall()) {
        UNIQUE_CONNECT(call, &CallBasePtr::microphoneMutedChanged, this, refresh);
        UNIQUE_CONNECT(call, &CallBasePtr::sessionLostChanged, this, refresh);
    }
    UNIQUE_CONNECT(m_CommsController.data(),
        &Zelcor::Controllers::CommsSessionController::addingSessionsToConferenceChanged, this, refresh);
    // The signals report later changes only; the state already reached is taken over here.
    refreshCallSpecificActions();
}

} // namespace Actions
} // namespace Utils
