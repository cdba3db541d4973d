/*
 * Carries out the commands of the participant menus. A triggering entry holds its data in dynamic
 * properties, and most slots read them from sender(), turn the participant ids into objects
 * through the participants model, and pass the list to a shared private method. Muting, dismissing
 * and locking pass mayModerate first, which warns the user when it refuses; promoting and demoting
 * ask for the room owner's affiliation instead. Requests then go to the call actions handler, the
 * chat controller, the screen share or the live meeting. The model and the handler are set after
 * construction and may be missing, so they are tested before use.
 */
#include "Utils/Actions/participant_menu_actions.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/app_logging.h"
#include "Utils/my_room_helper.h"
#include "Utils/qml_window_traits.h"
#include "zelcor/actions/provider.h"
#include "zelcor/communications/call_actions_handler.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/sessions/live_meeting_session_manager.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QWindow>

namespace Utils {
namespace Actions {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::Data::CommsSessionParticipant;
using Zelcor::Utils::ContactCardModes;

ParticipantMenuActions::ParticipantMenuActions(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Zelcor::Actions::Provider* actionsProvider, CommunicationSessionUiData* commsUiData, QObject* parent)
    : QObject(parent)
    , m_SessionManager(sessionManager)
    , m_CommsUiData(commsUiData)
    , m_XmppChatController(sessionManager ? sessionManager->xmppChatController() : nullptr)
    , m_ActionsProvider(actionsProvider)
{
    if (m_XmppChatController) {
        CHECKED_CONNECT(m_XmppChatController, &Zelcor::Controllers::XmppChatController::moderationRefused, this,
            [this](const QString& roomJid, const QString&, int, bool forbidden) {
                const CommunicationSession* current = session();
                const QObject* chat = current ? current->getChat() : nullptr;
                // Refusals for other rooms also arrive here, so the room is compared with the chat
                // of this session; without that test the user would be told about a conversation
                // this menu does not serve. Failures that are not marked forbidden are passed
                // over.
                if (forbidden && chat && chat->property("chatId").toString() == roomJid)
                    showModerationRefused();
            });
    }
}

void ParticipantMenuActions::setParticipantsModel(Zelcor::Models::CommsSessionParticipants* participantsModel)
{
    m_ParticipantsModel = participantsModel;
}

// May be called again with another handler, the same one or null. The old connection is cut first,
// so that a replaced handler no longer raises the message and setting the same handler twice does
// not show it twice for one refusal.
void ParticipantMenuActions::setCallActionsHandler(Zelcor::Communications::CallActionsHandler* meetMeQviActionsHandler)
{
    if (m_CallActionsHandler)
        disconnect(m_CallActionsHandler, nullptr, this, nullptr);
    m_CallActionsHandler = meetMeQviActionsHandler;
    if (m_CallActionsHandler) {
        CHECKED_CONNECT(m_CallActionsHandler, &Zelcor::Communications::CallActionsHandler::requestRefused, this,
            &ParticipantMenuActions::showModerationRefused);
    }
}

// Null entries are skipped, so the id list can be shorter than the given one. Ids are stored
// rather than pointers, which keeps an open menu from holding a participant that is gone by the
// time of the click; chosenParticipants() looks them up again.
void ParticipantMenuActions::setParticipantIdsProperty(QObject* target, const QList<CommsSessionParticipant*>& list)
{
    ASSERT_RETURN(target);
    QVariantList ids;
    for (const CommsSessionParticipant* participant : list) {
        if (participant)
            ids << participant->getId();
    }
    target->setProperty(ParticipantIdsProperty, ids);
}

int ParticipantMenuActions::ownAffiliation(const CommunicationSession* session)
{
    if (!session)
        return 0;
    // The value is read by property name; a chat without that property yields an invalid variant,
    // which converts to 0.
    int own = session->getChatInterface() ? session->getChatInterface()->property("ownAffiliation").toInt() : 0;
    if (session->isLiveMeetingSession() && session->getParticipants()) {
        // In a live meeting the own participant's affiliation replaces the chat's value. While the
        // model has no own participant, the chat's value stands.
        if (const CommsSessionParticipant* self = session->getParticipants()->getOwnParticipant())
            own = self->getChatAffiliation();
    }
    return own;
}

// The participant must not be null; dismissParticipants() sorts out null entries before it asks.
bool ParticipantMenuActions::isProtected(const CommsSessionParticipant* participant)
{
    const int affiliation = participant->getChatAffiliation();
    return affiliation == CommsSessionParticipant::Outcast || affiliation == CommsSessionParticipant::ServiceParty
        || affiliation == CommsSessionParticipant::RoomOwner;
}

// Works only while a slot runs in answer to a signal: on a direct call sender() is null and the
// list comes back empty. The same holds for an entry whose ids were never set, so callers must
// cope with an empty list.
QList<CommsSessionParticipant*> ParticipantMenuActions::chosenParticipants() const
{
    const QObject* trigger = sender();
    if (!trigger || !m_ParticipantsModel)
        return {};
    QList<int> ids;
    for (const QVariant& id : trigger->property(ParticipantIdsProperty).toList())
        ids << id.toInt();
    return m_ParticipantsModel->getParticipants(ids);
}

QList<CommsSessionParticipant*> ParticipantMenuActions::everybodyElse() const
{
    return m_ParticipantsModel ? m_ParticipantsModel->getParticipantsExcludeSelf() : QList<CommsSessionParticipant*>();
}

CommunicationSession* ParticipantMenuActions::session() const
{
    return m_CommsUiData ? m_CommsUiData->getSession() : nullptr;
}

// Null when the session manager is missing or of another kind, which is how callers tell a live
// meeting from other sessions.
Zelcor::Sessions::LiveMeetingSession* ParticipantMenuActions::liveMeetingSession() const
{
    if (auto* manager = qobject_cast<Zelcor::Sessions::LiveMeetingSessionManager*>(m_SessionManager))
        return manager->lmSession();
    return nullptr;
}

bool ParticipantMenuActions::mayModerate(const char* what) const
{
    const CommunicationSession* current = session();
    // Either standing is enough. Affiliation 6 or 7 passes by itself, while 5 or 0 passes only for
    // the session's owner. Without a session the request is refused.
    if (current && (ownAffiliation(current) >= ModeratingAffiliation || current->isSessionOwner()))
        return true;
    LOG_WARNING << what << " not sent: the user does not moderate the session";
    // An entry the menus show to everybody (the conference lock) must not do nothing silently.
    showModerationRefused();
    return false;
}

void ParticipantMenuActions::muteParticipants(const QList<CommsSessionParticipant*>& participants, bool mute)
{
    if (!mayModerate(mute ? "Mute" : "Unmute"))
        return;
    if (m_CallActionsHandler) {
        // The handler's flag has the opposite sense of ours: true means unmute. Muting (mute =
        // true) therefore passes false. The live meeting call below takes the flag unchanged.
        m_CallActionsHandler->muteParticipants(participants, !mute);
        // The handler takes precedence: when it is set, the live meeting is not asked as well.
        return;
    }
    if (Zelcor::Sessions::LiveMeetingSession* meeting = liveMeetingSession()) {
        for (const CommsSessionParticipant* participant : participants)
            meeting->muteParticipant(participant->getLMParticipantId(), mute);
    }
}

void ParticipantMenuActions::muteTriggered()
{
    muteParticipants(chosenParticipants(), true);
}

void ParticipantMenuActions::unmuteTriggered()
{
    muteParticipants(chosenParticipants(), false);
}

void ParticipantMenuActions::toggleParticipantMute()
{
    const QList<CommsSessionParticipant*> participants = chosenParticipants();
    // A toggle needs one current state to reverse, so nothing happens for an empty or a multiple
    // selection.
    if (participants.size() != 1)
        return;
    const bool muted = participants.first()->getParticipantCallState() & CommsSessionParticipant::MutedBit;
    muteParticipants(participants, !muted);
}

// Takes the participant as an argument instead of from sender(), so it can be invoked without a
// menu entry. A variant that holds no participant object is ignored.
void ParticipantMenuActions::muteParticipant(QVariant participant)
{
    auto* chosen = qobject_cast<CommsSessionParticipant*>(participant.value<QObject*>());
    if (!chosen)
        return;
    muteParticipants({ chosen }, !chosen->getCallMuted());
}

// The sender is the entry itself, which must carry the participant ids. Its text names the next
// step, not the state: a muted participant gives "Unmute". With several ids the first one decides.
void ParticipantMenuActions::participantMuteChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QList<CommsSessionParticipant*> participants = chosenParticipants();
    if (!participants.isEmpty())
        action->setText(participants.first()->getCallMuted() ? tr("Unmute") : tr("Mute"));
}

void ParticipantMenuActions::muteAllTriggered()
{
    // Checked here because the handler branch does not go through muteParticipants(). The live
    // meeting branch is checked there a second time, but a refusal already returns here, so the
    // user sees one message.
    if (!mayModerate("Mute all"))
        return;
    if (m_CallActionsHandler) {
        m_CallActionsHandler->muteParticipants(everybodyElse(), false);
        return;
    }
    if (liveMeetingSession())
        muteParticipants(everybodyElse(), true);
}

void ParticipantMenuActions::unmuteAllTriggered()
{
    if (!mayModerate("Unmute all"))
        return;
    if (m_CallActionsHandler) {
        m_CallActionsHandler->muteParticipants(everybodyElse(), true);
        const CommsSessionParticipant* self = m_ParticipantsModel ? m_ParticipantsModel->getOwnParticipant() : nullptr;
        // everybodyElse() leaves the user out, so the own microphone is not covered by the request
        // above. The signal leaves that part to whoever is connected.
        if (self && self->getCallMuted())
            emit unmuteSelf();
        return;
    }
    if (liveMeetingSession())
        muteParticipants(everybodyElse(), false);
}

void ParticipantMenuActions::lockConferenceTriggered()
{
    // The handler is tested first, so that without one the command ends quietly and the user is
    // not told of a refusal.
    if (m_CallActionsHandler && mayModerate("Lock"))
        m_CallActionsHandler->lockConference(true);
}

void ParticipantMenuActions::unlockConferenceTriggered()
{
    if (m_CallActionsHandler && mayModerate("Unlock"))
        m_CallActionsHandler->lockConference(false);
}

void ParticipantMenuActions::dismissTriggered()
{
    const QObject* trigger = sender();
    if (!trigger)
        return;
    // An entry without the dismiss-all property reads as false and so falls back to the
    // participants it names.
    const QList<CommsSessionParticipant*> participants
        = trigger->property(DismissAllProperty).toBool() ? everybodyElse() : chosenParticipants();
    dismissParticipants(participants, trigger->property(RoomJidProperty).toString(),
        trigger->property(WebcollabProperty).value<QObject*>());
}

void ParticipantMenuActions::dismissAllTriggered(QString roomJid, QObject* webcollab)
{
    dismissParticipants(everybodyElse(), roomJid, webcollab);
}

void ParticipantMenuActions::dismissParticipants(
    QList<CommsSessionParticipant*> participants, const QString& roomJid, QObject* webcollab)
{
    if (!mayModerate("Dismiss"))
        return;
    // Read once, after the check above. It can still be 0 here, when the user passed as the
    // session's owner without a chat affiliation.
    const int own = ownAffiliation(session());
    // The owner and the parties the room protects are left out once, for every part below, so
    // that the conference does not drop whom the room keeps.
    QList<CommsSessionParticipant*> dismissed;
    for (CommsSessionParticipant* participant : participants) {
        if (!participant || !participant->getContact()) {
            LOG_INFO << "Participant or participant contact is null";
            continue;
        }
        // Nobody of equal or higher standing is dismissed: with an own affiliation of 6, a
        // participant with 5 is dropped and one with 6 stays. At 0 the comparison is skipped,
        // since it would otherwise spare everybody with an affiliation of 0 or more.
        if (isProtected(participant) || (own > 0 && participant->getChatAffiliation() >= own))
            continue;
        dismissed << participant;
    }
    auto* share = qobject_cast<Zelcor::Webcollab::WebcollabNew*>(webcollab);
    // A share without a room has nobody to remove, so it is treated like a missing one in the loop
    // below.
    if (share && !share->hasRoom())
        share = nullptr;
    if (m_CallActionsHandler)
        m_CallActionsHandler->dismissParticipants(dismissed);
    Zelcor::Sessions::LiveMeetingSession* meeting = liveMeetingSession();
    for (CommsSessionParticipant* participant : qAsConst(dismissed)) {
        participant->setParticipantLeaveReason(CommsSessionParticipant::Kicked);
        const QString address = participant->getContact()->jid();
        // The chat room is addressed by the chat user id, with the contact's jid as fallback. The
        // share below knows only the jid, so a participant without one is skipped there but can
        // still be removed from the room.
        const QString chatUser = participant->getChatUserId().isEmpty() ? address : participant->getChatUserId();
        if (!chatUser.isEmpty() && !roomJid.isEmpty() && m_XmppChatController)
            m_XmppChatController->kickParticipant(roomJid, chatUser);
        if (share && !address.isEmpty())
            share->kickParticipant(address);
        if (meeting)
            meeting->dismissParticipant(participant->getLMParticipantId());
    }
}

void ParticipantMenuActions::promoteTriggered()
{
    promoteOrDemote(true);
}

void ParticipantMenuActions::demoteTriggered()
{
    promoteOrDemote(false);
}

// Acts on the first chosen participant only. Both slots call it directly, so sender() is still the
// menu entry here.
void ParticipantMenuActions::promoteOrDemote(bool promote)
{
    const QObject* trigger = sender();
    ASSERT_RETURN(trigger);
    const QString roomJid = trigger->property(RoomJidProperty).toString();
    ASSERT_RETURN(!roomJid.isEmpty());
    // Stricter than mayModerate(): only affiliation 7 passes, and being the session's owner does
    // not help. A refusal is logged without a message to the user.
    if (ownAffiliation(session()) != OwnerAffiliation) {
        LOG_WARNING << (promote ? "Promote" : "Demote") << " not sent: the user does not own the room";
        return;
    }
    const QList<CommsSessionParticipant*> participants = chosenParticipants();
    const Zelcor::Contacts::IContact* contact = participants.isEmpty() ? nullptr : participants.first()->getContact();
    QString user = contact ? contact->jid() : QString();
    // The order is the reverse of that in dismissParticipants(): the contact's jid comes first,
    // and the chat user id serves when there is no contact or its jid is empty.
    if (user.isEmpty() && !participants.isEmpty())
        user = participants.first()->getChatUserId();
    if (!m_XmppChatController || user.isEmpty())
        return;
    if (promote)
        m_XmppChatController->promoteParticipant(roomJid, user);
    else
        m_XmppChatController->demoteParticipant(roomJid, user);
}

void ParticipantMenuActions::participantProfileTriggered()
{
    const QObject* trigger = sender();
    ASSERT_RETURN(trigger);
    const QList<CommsSessionParticipant*> participants = chosenParticipants();
    ASSERT_RETURN(participants.count() == 1);
    emit showParticipantProfile(Zelcor::Contacts::ContactPtr(participants.first()->getContact()),
        ContactCardModes::Mode(trigger->property(ContactCardModeProperty).toInt()));
}

void ParticipantMenuActions::privateGroupChatTriggered()
{
    QList<Zelcor::Contacts::IContact*> contacts;
    for (const CommsSessionParticipant* participant : chosenParticipants()) {
        // Participants without a contact are left out of the new chat; if none remains, no chat is
        // created.
        if (participant->getContact())
            contacts << participant->getContact();
    }
    ASSERT_RETURN(!contacts.isEmpty());
    if (Zelcor::Controllers::CommsSessionController* controller
        = m_SessionManager ? m_SessionManager->commsSessionController() : nullptr)
        controller->createChatSession(contacts, true);
}

void ParticipantMenuActions::copyAttendeesTriggered()
{
    // Created on first use and owned by this object through its parent; later calls reuse it.
    if (!m_MyRoomHelper)
        m_MyRoomHelper = new MyRoomHelper(m_SessionManager, this);
    m_MyRoomHelper->copyAttendeeNamesToClipboard();
}

void ParticipantMenuActions::copyMyRoomInfoTriggered()
{
    const QObject* trigger = sender();
    ASSERT_RETURN(trigger);
    const QString text = trigger->property(MyRoomInfoProperty).toString();
    // An entry without room information leaves the clipboard as it was.
    if (!text.isEmpty())
        MyRoomHelper::copyHtmlToClipboard(text, QString());
}

void ParticipantMenuActions::acceptAllPendingParticipantsTriggered()
{
    confirmPendingParticipants(true);
}

void ParticipantMenuActions::dismissAllPendingParticipantsTriggered()
{
    confirmPendingParticipants(false);
}

// Sends nothing itself: the box's accepted signal is forwarded to one of this class's two signals,
// so the answer is carried out by their receivers.
void ParticipantMenuActions::confirmPendingParticipants(bool accept)
{
    const QString title = accept ? tr("Confirm Acceptance") : tr("Confirm Declining");
    const QString text = accept ? tr("Are you sure you want to accept all pending participants?")
                                : tr("Are you sure you want to decline all pending participants?");
    // Taken before the box opens, while the focus window is still the one the user worked in;
    // afterwards the box itself could have the focus.
    const bool onTop = isQmlWindowAlwaysOnTop(QGuiApplication::focusWindow());
    auto* box = Dialogs::MessageWindow::showMessage(title, text, onTop, QDialogButtonBox::NoButton, false, true);
    QPushButton* cancel = box->addButton(tr("Cancel"), QDialogButtonBox::NoRole, true);
    // The focus starts on Cancel, so that a stray key press does not answer for all pending
    // participants at once.
    if (cancel)
        cancel->setFocus();
    box->addButton(accept ? tr("Accept") : tr("Decline"), QDialogButtonBox::YesRole, false);
    if (accept)
        CHECKED_CONNECT(
            box, &Dialogs::MessageWindow::messageAccepted, this, &ParticipantMenuActions::acceptAllPendingParticipants);
    else
        CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this,
            &ParticipantMenuActions::dismissAllPendingParticipants);
}

void ParticipantMenuActions::showModerationRefused() const
{
    Dialogs::MessageWindow::showMessage(tr("Not Allowed"),
        tr("The server did not allow this: you do not moderate this conversation."), false, QDialogButtonBox::Ok);
}

} // namespace Actions
} // namespace Utils
