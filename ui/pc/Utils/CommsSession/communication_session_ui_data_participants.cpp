// CommunicationSessionUiData: the session's participants (grouped, sorted, selected), their menus,
// hover card and actions, the attended-call number, the My Room invitation, self-unmute and the
// presence of the session's one-to-one contact.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Providers/provider_factory.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Selection/participant_selection_handler.h"
#include "Utils/app_logging.h"
#include "libqml/components/contact_mouse_over.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/models/comms_session_participants_sort.h"
#include "zelcor/models/grouped_participants.h"
#include "zelcor/models/helper.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>

namespace Utils {

using Zelcor::Data::CommsSessionParticipant;
using Zelcor::Models::CommsSessionParticipants;

namespace {

constexpr int ParticipantItemType = 3;

// The contact field the participant lists sort by: the user's choice of first or last name.
int primarySortField(const Zelcor::Sessions::SessionManagerBase* sessionManager)
{
    return Zelcor::Models::Helper::getPrimarySortField(sessionManager)
            == QLatin1String(Zelcor::Models::Helper::lastName())
        ? Zelcor::Contacts::Properties::LastName
        : Zelcor::Contacts::Properties::FirstName;
}

CommsSessionParticipant* participantOf(const QVariant& value)
{
    return qobject_cast<CommsSessionParticipant*>(value.value<QObject*>());
}

} // namespace

void CommunicationSessionUiData::initializeParticipantModels()
{
    const int sortField = primarySortField(m_SessionManager);
    m_ParticipantsSort = new Zelcor::Models::CommsSessionParticipantsSort(sortField, false, this);
    m_Participants = new Zelcor::Models::SelectionHandler(m_ParticipantsSort, ParticipantItemType, this);
    auto* selection = new QItemSelectionModel(m_Participants, this);
    m_ParticipantSelectionHandler = new ParticipantSelectionHandler(m_Participants, selection, this);
    m_Participants->setSelectionModel(selection);
    Zelcor::Actions::Provider* provider
        = m_ProvidersFactory ? m_ProvidersFactory->createActionsProvider(this, true, nullptr) : nullptr;
    m_ParticipantActions = new Actions::ParticipantMenuActions(m_SessionManager, provider, this, this);
    m_ParticipantsSortedNoGroup = new Zelcor::Models::CommsSessionParticipantsSort(sortField, false, this);
    if (Zelcor::Contacts::Contacts* contacts = m_SessionManager ? m_SessionManager->contactsManager().data() : nullptr)
        CHECKED_CONNECT(contacts, &Zelcor::Contacts::Contacts::primarySortFieldChanged, this,
            &CommunicationSessionUiData::primarySortFieldChanged);
}

void CommunicationSessionUiData::setParticipants(CommsSessionParticipants* participants)
{
    if (!participants)
        return;
    m_GroupedParticipants = new Zelcor::Models::GroupedParticipants(
        participants, m_SessionManager ? m_SessionManager->config() : nullptr, this);
    m_ParticipantsSort->setSourceModel(m_GroupedParticipants);
    m_ParticipantsSort->sort(0, Qt::AscendingOrder);
    m_Participants->setSourceModel(m_ParticipantsSort);
    m_ParticipantsSortedNoGroup->setSourceModel(participants);
    emit groupedParticipantsChanged();
    emit participantsChanged();
    emit participantsSortedNoGroupChanged();

    // A new selection over the rows as they are now; the first one goes with its handler.
    QItemSelectionModel* oldSelection = m_Participants->selectionModel();
    ParticipantSelectionHandler* oldHandler = m_ParticipantSelectionHandler;
    auto* selection = new QItemSelectionModel(m_Participants, this);
    m_ParticipantSelectionHandler = new ParticipantSelectionHandler(m_Participants, selection, this);
    m_Participants->setSelectionModel(selection);
    delete oldHandler;
    delete oldSelection;

    const bool ownsConference = m_Session
        && ((m_Session->isOwnMyRoomSession() && !m_Session->isLiveMeetingSession())
            || (m_SessionManager && m_SessionManager->config()
                && m_SessionManager->config()->value(Zelcor::Configuration::Ids::RoomsUseVindel).toBool()
                && m_Session->isSessionOwner()));
    if (ownsConference)
        m_ParticipantActions->setCallActionsHandler(participants->getCallActionsHandler());
    CHECKED_CONNECT(participants, &CommsSessionParticipants::callActionsHandlerChanged, this,
        [this, participants] { m_ParticipantActions->setCallActionsHandler(participants->getCallActionsHandler()); });
    CHECKED_CONNECT(m_ParticipantActions, &Actions::ParticipantMenuActions::showParticipantProfile, this,
        &CommunicationSessionUiData::showParticipantContactCard);
    CHECKED_CONNECT(m_ParticipantActions, &Actions::ParticipantMenuActions::unmuteSelf, this,
        &CommunicationSessionUiData::unmuteSelf);
    // Whether an owner is there decides who sorts on top.
    CHECKED_CONNECT(participants, &CommsSessionParticipants::hasOwnerChanged, m_ParticipantsSort,
        &QSortFilterProxyModel::invalidate);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::hasOwnerChanged, m_ParticipantsSortedNoGroup,
        &QSortFilterProxyModel::invalidate);
    m_ParticipantActions->setParticipantsModel(participants);
}

void CommunicationSessionUiData::primarySortFieldChanged()
{
    const int sortField = primarySortField(m_SessionManager);
    m_ParticipantsSort->changePrimarySortField(sortField);
    m_ParticipantsSortedNoGroup->changePrimarySortField(sortField);
}

QAbstractItemModel* CommunicationSessionUiData::participantsModel() const
{
    return m_Participants;
}

QAbstractItemModel* CommunicationSessionUiData::groupedParticipantsModel() const
{
    return m_GroupedParticipants;
}

QAbstractItemModel* CommunicationSessionUiData::participantsSortedNoGroup() const
{
    return m_ParticipantsSortedNoGroup;
}

QObject* CommunicationSessionUiData::participantSelectionHandlerObject() const
{
    return m_ParticipantSelectionHandler;
}

QObject* CommunicationSessionUiData::participantActionsObject() const
{
    return m_ParticipantActions;
}

void CommunicationSessionUiData::openParticipantMenu(QMenu* menu, QPoint pos)
{
    emit openMenu(menu, pos, true, nullptr);
}

void CommunicationSessionUiData::showOwnParticipantPopupMenu(QPoint pos)
{
    emit aboutToOpenMenu();
    auto* menu = new QMenu();
    m_ParticipantActions->addOwnParticipantMenuActions(
        menu, m_Session, m_GroupedParticipants && m_GroupedParticipants->getHasPendingParticipants());
    emit aboutToOpenOwnParticipantPopupMenu();
    openParticipantMenu(menu, pos);
}

void CommunicationSessionUiData::showOwnParticipantPopupMenu()
{
    showOwnParticipantPopupMenu(QPoint());
}

void CommunicationSessionUiData::showParticipantPopupMenu(const QList<QObject*>& participants, QPoint pos)
{
    emit aboutToOpenMenu();
    QList<CommsSessionParticipant*> selected;
    for (QObject* object : participants) {
        if (auto* participant = qobject_cast<CommsSessionParticipant*>(object))
            selected.append(participant);
    }
    openParticipantMenu(m_ParticipantActions->createParticipantMenu(m_Session, selected), pos);
}

void CommunicationSessionUiData::showParticipantPopupMenu(const QList<QObject*>& participants)
{
    showParticipantPopupMenu(participants, QPoint());
}

void CommunicationSessionUiData::showParticipantMouseOver(const QVariant& participant)
{
    CommsSessionParticipant* shown = participantOf(participant);
    const QWindow* window = getWindow();
    // A card over another program's window, or over a window in the background, would be in the way.
    if (!shown || !window || QGuiApplication::focusWindow() != window || !m_ProvidersFactory)
        return;
    if (QML::ContactMouseOver* card = getContactMouseOver())
        card->setContact(shown, true);
}

void CommunicationSessionUiData::triggerParticipantAction(const QVariant& participant, int actionId)
{
    const CommsSessionParticipant* chosen = participantOf(participant);
    if (!chosen || !m_ContactActionsProvider)
        return;
    m_ContactActionsProvider->setActionSource(chosen->getContact());
    m_ContactActionsProvider->triggerAction(actionId);
}

void CommunicationSessionUiData::triggerParticipantDefaultAction(const QVariant& participant)
{
    const CommsSessionParticipant* chosen = participantOf(participant);
    if (!chosen || !m_ContactActionsProvider)
        return;
    m_ContactActionsProvider->setActionSource(chosen->getContact());
    m_ContactActionsProvider->triggerDefaultAction();
}

void CommunicationSessionUiData::showParticipantContactCard(
    Zelcor::Contacts::ContactPtr contact, Zelcor::Utils::ContactCardModes::Mode mode)
{
    // The tab's contact card data is one of its children.
    if (auto* card = findChild<ContactCardData*>(QString(), Qt::FindDirectChildrenOnly))
        card->showContact(contact, mode);
    if (mode != Zelcor::Utils::ContactCardModes::None && m_Session && m_Session->getState() != 0) {
        setInfoPaneVisible(true);
        emit showAndActivateWindow(false);
    }
}

void CommunicationSessionUiData::setAttendedCallNumber(const QString& number)
{
    if (m_AttendedCallSource)
        m_AttendedCallSource->setFieldValue(Zelcor::Contacts::Properties::WorkPhone, number);
}

void CommunicationSessionUiData::inviteParticipantsToMyRoom()
{
    const Zelcor::Controllers::ChatInterface* chat = m_Session ? m_Session->getChatInterface() : nullptr;
    const auto contacts = m_SessionManager ? m_SessionManager->contactsManager() : nullptr;
    if (!chat || !contacts)
        return;
    QStringList ids;
    for (const QString& jid : chat->getParticipantJids()) {
        if (const Zelcor::Contacts::ContactPtr contact = contacts->getContactByJid(jid))
            ids.append(QString::number(contact->id()));
    }
    if (!ids.isEmpty())
        emit startAndInviteToMyRoom(ids.join(QLatin1Char(',')));
}

void CommunicationSessionUiData::unmuteSelf()
{
    // Bridge conferences unmute the caller on "*1".
    if (Zelcor::MediaEngine::CallBasePtr* call = m_Session ? m_Session->getCall() : nullptr)
        call->sendDtmf(QStringLiteral("*1"));
}

void CommunicationSessionUiData::setSessionContactToPresenceController(bool add)
{
    Zelcor::Contacts::IContact* contact = m_Session ? m_Session->getContact() : nullptr;
    Zelcor::Controllers::IPresenceController* controller
        = m_SessionManager ? m_SessionManager->presenceController() : nullptr;
    ASSERT_RETURN(contact && controller);
    const Zelcor::Presence::PresenceData* presence = contact->getPresenceData();
    if (!presence)
        return;
    if (presence->internalPresence() == 0) {
        if (!add) {
            controller->removeContactPresence(contact);
            return;
        }
        controller->addContactPresence(contact);
    }
    // People outside the roster have no presence subscription: it is asked for while the chat runs.
    const bool outsideRoster = contact->isTemporary() || contact->isSearchResult();
    if (add && outsideRoster && presence->getResourceCaps().isEmpty() && !m_Session->isGroup())
        controller->addContactPresence(contact);
}

} // namespace Utils
