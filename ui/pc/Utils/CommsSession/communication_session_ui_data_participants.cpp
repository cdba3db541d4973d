// CommunicationSessionUiData: the participants' actions and profile, the attended-call number, the
// My Room invitation. The participant models, self-unmute and the presence of the session's
// one-to-one contact are SessionParticipants', the menus and hover card SessionParticipantMenus'.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Utils/CommsSession/session_participants.h"
#include "Utils/Selection/participant_selection_handler.h"

#include "Providers/provider_factory.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/CommsSession/session_contact_card.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

using Zelcor::Data::CommsSessionParticipant;
using Zelcor::Models::CommsSessionParticipants;

namespace {

// Turns the variant into a participant in two steps, either of which can yield null: a variant
// without a QObject gives a null pointer, and qobject_cast gives null for an object of another
// type. Callers must test the result before using it.
CommsSessionParticipant* participantOf(const QVariant& value)
{
    return qobject_cast<CommsSessionParticipant*>(value.value<QObject*>());
}

} // namespace

QObject* CommunicationSessionUiData::participantSelectionHandlerObject() const
{
    return m_SessionParticipants->selectionHandler();
}

QObject* CommunicationSessionUiData::participantActionsObject() const
{
    return m_SessionParticipants->actions();
}

// Does nothing when the value holds no participant or there is no actions provider.
void CommunicationSessionUiData::triggerParticipantAction(const QVariant& participant, int actionId)
{
    const CommsSessionParticipant* chosen = participantOf(participant);
    if (!chosen || !m_ContactActionsProvider)
        return;
    // The provider must know whose contact it works on before the action is triggered; in the
    // other order the action would run with the source set by an earlier call.
    m_ContactActionsProvider->setActionSource(chosen->getContact());
    m_ContactActionsProvider->triggerAction(actionId);
}

void CommunicationSessionUiData::triggerParticipantDefaultAction(const QVariant& participant)
{
    const CommsSessionParticipant* chosen = participantOf(participant);
    if (!chosen || !m_ContactActionsProvider)
        return;
    // As in triggerParticipantAction, the source is set first, but here the provider picks the
    // action itself.
    m_ContactActionsProvider->setActionSource(chosen->getContact());
    m_ContactActionsProvider->triggerDefaultAction();
}

void CommunicationSessionUiData::showParticipantContactCard(
    Zelcor::Contacts::ContactPtr contact, Zelcor::Utils::ContactCardModes::Mode mode)
{
    m_ContactCard->showParticipant(contact, mode);
}

// The number is written as the work phone of the attended call's source, overwriting the former
// value. Without a source the number is dropped, not kept for later.
void CommunicationSessionUiData::setAttendedCallNumber(const QString& number)
{
    if (m_AttendedCallSource)
        m_AttendedCallSource->setFieldValue(Zelcor::Contacts::Properties::WorkPhone, number);
}

// Collects the contact ids of the chat's participants and hands them on in one signal; the room
// itself is started by whoever receives it. Needs both a chat and a contacts manager.
void CommunicationSessionUiData::inviteParticipantsToMyRoom()
{
    const Zelcor::Controllers::ChatInterface* chat = m_Session ? m_Session->getChatInterface() : nullptr;
    const auto contacts = m_SessionManager ? m_SessionManager->contactsManager() : nullptr;
    if (!chat || !contacts)
        return;
    QStringList ids;
    for (const QString& jid : chat->getParticipantJids()) {
        // A participant whose JID has no contact is left out, as the invitation goes by contact
        // id. Ids 12 and 40 become "12,40".
        if (const Zelcor::Contacts::ContactPtr contact = contacts->getContactByJid(jid))
            ids.append(QString::number(contact->id()));
    }
    // With no known contact among the participants no signal is sent, so the room is not started
    // for an empty list.
    if (!ids.isEmpty())
        emit startAndInviteToMyRoom(ids.join(QLatin1Char(',')));
}

} // namespace Utils
