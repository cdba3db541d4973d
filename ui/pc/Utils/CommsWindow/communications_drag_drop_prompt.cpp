// One party dropped onto a communication: the question whether to transfer or to start a
// conference or chat room, and what its buttons do.

#include "Utils/CommsWindow/communications_drag_drop_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsSession/delayed_add_participant.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/setting/settings.h"

#include <QPushButton>

namespace Utils {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

namespace {

const QChar separator(QLatin1Char(','));

QString titleOf(CommunicationSessionUiHelper* uiHelper, CommunicationSession* session)
{
    return uiHelper ? uiHelper->getFormCommunicationTitle(session) : QString();
}

} // namespace

// Works out which of two offers apply, conference and transfer, and opens the prompt if at least
// one does. Transfer needs the server's switch, a call on both sides and a party at the target.
// Conference starts as the target's right to invite, and the kind of the sessions involved can
// then change it.
void CommunicationsDragDropHandler::handleSingleDrop(CommunicationSession* target, int id, bool noTransfer)
{
    const Zelcor::Contacts::IContact* targetContact = target->getContact();
    // The target's party stands first, the order transferButtonClicked() relies on: party 12 with
    // 31 dropped gives "12,31". A target without a party gives just "31", and transfer is then
    // ruled out below.
    const QString joined
        = targetContact ? QString::number(targetContact->id()) + separator + QString::number(id) : QString::number(id);

    bool conference = target->isAllowedToInvite();
    // Transferring needs the target's party: without it there is nobody to hand the call to.
    bool transfer = !noTransfer && target->getCall() && targetContact;

    const Zelcor::Contacts::IContact* contact = contactOf(id);
    if (!contact)
        return;
    CommunicationSession* dragged = sessionOf(id);
    if (dragged == target)
        return;
    // A contact without a call of its own has nothing to hand over, so at most the conference
    // offer remains.
    if (!dragged || !dragged->getCall())
        transfer = false;

    QString droppedName;
    if (dragged && dragged->isMyRoomSession()) {
        conference = false;
        droppedName = titleOf(m_UiHelper, dragged);
    } else {
        droppedName = contact->displayName();
    }

    QString targetName;
    if (target->isMyRoomSession() || target->isGroup()) {
        // Replaces the value worked out so far: a group offers the conference whatever
        // isAllowedToInvite() said, a my-room session does not offer it.
        conference = !target->isMyRoomSession();
        // The owner of a group loses the transfer offer, while the owner of a my-room session
        // keeps it. For anyone else the earlier result stands.
        if (transfer && target->isSessionOwner())
            transfer = target->isMyRoomSession();
        targetName = titleOf(m_UiHelper, target);
    } else if (targetContact) {
        targetName = targetContact->displayName();
    }

    if (conference || transfer)
        createTransferOrConferenceDialog(target, dragged, droppedName, targetName, joined, conference, transfer);
}

void CommunicationsDragDropHandler::createTransferOrConferenceDialog(CommunicationSession* targetSession,
    CommunicationSession* dragged, const QString& droppedName, const QString& targetName, const QString& joined,
    bool conference, bool transfer)
{
    ASSERT_RETURN(targetSession);
    // An active call on either side is enough to speak of a conference; only without one is the
    // outcome a chat room.
    const bool chatOnly = !targetSession->callActive() && !(dragged && dragged->callActive());
    // A target with both a call and a chat leaves open which of them a dropped contact should
    // join, so the user gets two buttons for it. This is only for a contact without a session of
    // its own, dropped on a target that is not a group.
    const bool ucaas = !dragged && !targetSession->isGroup() && targetSession->getCall() && targetSession->getChat()
        && targetSession->isGroupChatEnabled() && Zelcor::Setting::Settings::isUCaaSVariant();

    QString title;
    QString text;
    // No conference means transfer here, because handleSingleDrop() opens the prompt only when at
    // least one of the two holds.
    if (!conference) {
        title = tr("Transfer");
        text = tr("Do you want to transfer %1 to %2?").arg(droppedName, targetName);
    } else if (transfer) {
        title = tr("Transfer or Conference");
        text = tr("Do you want to transfer %1 to %2 or start a conference?").arg(droppedName, targetName);
    } else if (ucaas) {
        title = tr("Conference");
        text = tr("Add %1 to call or chat?").arg(droppedName);
    } else {
        title = chatOnly ? tr("Chat room") : tr("Conference");
        if (targetSession->isGroup())
            text = tr("Add %1 to %2?").arg(droppedName, chatOnly ? tr("chat room") : tr("conference call"));
        else
            text = tr("Do you want to %1?").arg(chatOnly ? tr("create a chat room") : tr("start a conference call"));
    }

    Dialogs::MessageWindow* dialog
        = Dialogs::MessageWindow::showMessage(title, text, false, QDialogButtonBox::Cancel, false, false, nullptr);
    dialog->setObjectName(QStringLiteral("dropPrompt"));
    // The question is moot once either call ends.
    if (CallBasePtr* targetCall = targetSession->getCall())
        CHECKED_CONNECT(targetCall, &Zelcor::MediaEngine::CallBasePtr::closed, dialog, &QWidget::close);
    if (CallBasePtr* draggedCall = dragged ? dragged->getCall() : nullptr)
        CHECKED_CONNECT(draggedCall, &Zelcor::MediaEngine::CallBasePtr::closed, dialog, &QWidget::close);

    // This button and the Call and Chat pair do not meet in one prompt: a transfer needs a dragged
    // session, the pair needs that there is none.
    if (transfer)
        mapButton(dialog->addButton(tr("Transfer"), QDialogButtonBox::NoRole, false), joined,
            &CommunicationsDragDropHandler::transferButtonClicked);

    if (conference && ucaas) {
        addDelayedParticipants(
            targetSession, joined, dialog->addButton(tr("Call"), QDialogButtonBox::NoRole, false), dialog);
        // The string normally starts with the target's party already, so "12,31" stays as it is.
        // The check adds the party only where it is absent and avoids naming it twice.
        QStringList chatIds = joined.split(separator);
        const Zelcor::Contacts::IContact* targetContact = targetSession->getContact();
        if (targetContact && !chatIds.contains(QString::number(targetContact->id())))
            chatIds.append(QString::number(targetContact->id()));
        mapButton(dialog->addButton(tr("Chat"), QDialogButtonBox::NoRole, false), chatIds.join(separator),
            &CommunicationsDragDropHandler::chatButtonClicked);
    } else if (conference) {
        QPushButton* button
            = dialog->addButton(chatOnly ? tr("Chat") : tr("Conference"), QDialogButtonBox::NoRole, false);
        // Sessions being merged into a conference join it instead of inviting each other.
        const bool merging = m_CommsSessionController && dragged
            && ((targetSession->isBeingAddedToConference()
                    && m_CommsSessionController->isSessionBeingAddedToConference(dragged))
                || (dragged->isBeingAddedToConference()
                    && m_CommsSessionController->isSessionBeingAddedToConference(targetSession)));
        // Either of the two sessions may be the one on its way into a conference; the controller
        // is asked about the other, so both must be part of the merge. In all other cases the
        // click adds the ids to the target.
        if (merging)
            mapButton(button, joined, &CommunicationsDragDropHandler::addSessionToConference);
        else
            addDelayedParticipants(targetSession, joined, button, dialog);
    }
    // The focus starts on Cancel, so the keyboard does not begin on a button that moves a call or
    // adds somebody.
    dialog->focusButton(QDialogButtonBox::Cancel);
}

// The lambda holds its own copy of the id string, since the method that built the prompt has long
// returned when the button is clicked.
void CommunicationsDragDropHandler::mapButton(
    QAbstractButton* button, const QString& ids, void (CommunicationsDragDropHandler::*slot)(const QString&))
{
    // The mapping goes with the button (or with the handler, should it go first).
    if (!CHECKED_CONNECT(button, &QAbstractButton::clicked, this, [this, ids, slot] { (this->*slot)(ids); }))
        LOG_ERROR << "The prompt's button \"" << button->text() << "\" does nothing";
}

void CommunicationsDragDropHandler::addDelayedParticipants(
    CommunicationSession* session, const QString& ids, QAbstractButton* button, Dialogs::MessageWindow* dialog)
{
    // The adder is a child of the handler and goes with it at the latest. Usually it ends sooner:
    // the prompt's destruction calls abort(), and the aborted signal leads to its deletion.
    // deleteLater() is used because that signal comes from the adder itself, which must still
    // finish the running call.
    auto* participantAdder = new DelayedAddParticipant(this);
    participantAdder->setSession(session);
    participantAdder->setParticipantIds(ids);
    CHECKED_CONNECT(button, &QAbstractButton::clicked, participantAdder, &DelayedAddParticipant::addParticipants);
    CHECKED_CONNECT(dialog, &QObject::destroyed, participantAdder, &DelayedAddParticipant::abort);
    CHECKED_CONNECT(participantAdder, &DelayedAddParticipant::aborted, participantAdder, &QObject::deleteLater);
}

void CommunicationsDragDropHandler::transferButtonClicked(const QString& ids)
{
    // A single id means the target had no party, so there is no second side to transfer to.
    const QStringList parts = ids.split(separator);
    if (parts.size() < 2)
        return;
    // Both sessions are looked up again by id, as either may have gone while the prompt was open.
    CommunicationSession* first = sessionOf(parts.at(0).toInt());
    CommunicationSession* second = sessionOf(parts.at(1).toInt());
    if (!first || !second)
        return;
    // The dropped session's call goes to the target, whose party stands first.
    first->setCallTransferAssociatedSession(second, false);
    // Each session knows its counterpart before transferCall() starts. With "12,31" the flag is
    // true on the session of 31, the one whose call is transferred.
    second->setCallTransferAssociatedSession(first, true);
    second->transferCall(QString());
}

void CommunicationsDragDropHandler::addSessionToConference(const QString& ids)
{
    QList<int> parsed;
    parseIds(ids, &parsed);
    for (int id : parsed) {
        // The state is tested again at the click: a session that has ended or is no longer being
        // added is passed over, and the remaining ids are still handled.
        CommunicationSession* session = sessionOf(id);
        if (session && session->isBeingAddedToConference())
            session->addToConference(session);
    }
}

void CommunicationsDragDropHandler::chatButtonClicked(const QString& ids)
{
    QList<int> parsed;
    parseIds(ids, &parsed);
    QList<Zelcor::Contacts::IContact*> contacts;
    for (int id : parsed) {
        // An id without a contact is left out and does not stop the chat. The order of the ids is
        // kept, so the target's party comes first.
        if (Zelcor::Contacts::IContact* contact = contactOf(id))
            contacts.append(contact);
    }
    if (m_CommsSessionController)
        m_CommsSessionController->createChatSession(contacts, true);
}

} // namespace Utils
