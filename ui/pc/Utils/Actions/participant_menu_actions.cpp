#include "Utils/Actions/participant_menu_actions.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/provider.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>
#include <QMenu>

namespace Utils {
namespace Actions {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::Data::CommsSessionParticipant;
using Zelcor::Utils::ContactCardModes;

ParticipantMenuActions::ParticipantMenuActions(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Zelcor::Actions::Provider* provider, CommunicationSessionUiData* uiData, QObject* parent)
    : QObject(parent)
    , m_SessionManager(sessionManager)
    , m_Provider(provider)
    , m_UiData(uiData)
{ }

void ParticipantMenuActions::setParticipantsModel(Zelcor::Models::CommsSessionParticipants* participants)
{
    m_Participants = participants;
}

void ParticipantMenuActions::setCallActionsHandler(QObject* handler)
{
    m_CallActionsHandler = handler;
}

QMenu* ParticipantMenuActions::createParticipantMenu(
    CommunicationSession* session, const QList<CommsSessionParticipant*>& participants)
{
    if (!session)
        return nullptr;
    auto* menu = new QMenu();
    if (participants.size() == 1) {
        CommsSessionParticipant* participant = participants.first();
        if (session->isGroup())
            addProfileAction(menu, participant->getContact());
        // The menu names this participant only while it exists.
        CHECKED_CONNECT(participant, &QObject::destroyed, menu, &QObject::deleteLater);
    } else if (!session->isLiveMeetingSession()) {
        addPrivateGroupChatAction(menu, session, participants);
    }
    return menu;
}

void ParticipantMenuActions::addOwnParticipantMenuActions(
    QMenu* menu, CommunicationSession* session, bool hasPendingParticipants)
{
    ASSERT_RETURN(session);
    ASSERT_RETURN(menu);
    if (hasPendingParticipants && session->isGroup() && session->isSessionOwner())
        addPendingParticipantsActions(menu, session);
}

void ParticipantMenuActions::addProfileAction(QMenu* menu, Zelcor::Contacts::IContact* contact)
{
    if (!contact)
        return;
    // A contact the user keeps is edited, anyone else is only viewed.
    const bool stored = !contact->isTemporary() && !contact->isSearchResult() && !contact->isReadOnly();
    const ContactCardModes::Mode mode = stored ? ContactCardModes::EditMode : ContactCardModes::ViewMode;
    QAction* action = menu->addAction(stored ? tr("Edit Profile") : tr("View Profile"));
    action->setProperty(ContactCardModeProperty, int(mode));
    const QPointer<Zelcor::Contacts::IContact> guarded(contact);
    CHECKED_CONNECT(action, &QAction::triggered, this, [this, guarded, mode] {
        if (guarded)
            emit showParticipantProfile(Zelcor::Contacts::ContactPtr(guarded.data()), mode);
    });
}

void ParticipantMenuActions::addPrivateGroupChatAction(
    QMenu* menu, CommunicationSession* session, const QList<CommsSessionParticipant*>& participants)
{
    QList<QPointer<Zelcor::Contacts::IContact>> contacts;
    for (const CommsSessionParticipant* participant : participants) {
        if (participant->getContact())
            contacts.append(participant->getContact());
    }
    QAction* action = menu->addAction(tr("Private Group Chat"));
    action->setEnabled(session->chatActive() && !contacts.isEmpty());
    CHECKED_CONNECT(action, &QAction::triggered, this, [this, contacts] {
        Zelcor::Controllers::CommsSessionController* controller
            = m_SessionManager ? m_SessionManager->commsSessionController() : nullptr;
        ASSERT_RETURN(controller);
        QList<Zelcor::Contacts::IContact*> chosen;
        for (const QPointer<Zelcor::Contacts::IContact>& contact : contacts) {
            if (contact)
                chosen.append(contact.data());
        }
        controller->createChatSession(chosen, true);
    });
}

void ParticipantMenuActions::addPendingParticipantsActions(QMenu* menu, CommunicationSession* session)
{
    if (!menu->isEmpty() && !menu->actions().constLast()->isSeparator())
        menu->addSeparator();
    const QPointer<CommunicationSession> guarded(session);
    QAction* accept = menu->addAction(tr("Accept All Pending Participants"));
    CHECKED_CONNECT(accept, &QAction::triggered, this, [this, guarded] { answerPendingParticipants(guarded, true); });
    QAction* decline = menu->addAction(tr("Decline All Pending Participants"));
    CHECKED_CONNECT(decline, &QAction::triggered, this, [this, guarded] { answerPendingParticipants(guarded, false); });
}

void ParticipantMenuActions::answerPendingParticipants(CommunicationSession* session, bool accept)
{
    if (!session || !session->getParticipants())
        return;
    for (const CommsSessionParticipant* participant : session->getParticipants()->getParticipants()) {
        if (!participant->isPending())
            continue;
        if (accept)
            session->handleNewGuestRequestAccepted(participant->address());
        else
            session->handleNewGuestRequestRejected(participant->address());
    }
}

} // namespace Actions
} // namespace Utils
