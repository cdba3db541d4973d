// Utils::SessionParticipants: the participant models and menu actions of a session.

#include "Utils/CommsSession/session_participants.h"

#include "Providers/provider_factory.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Selection/participant_selection_handler.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/models/comms_session_participants_sort.h"
#include "zelcor/models/grouped_participants.h"
#include "zelcor/models/helper.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QItemSelectionModel>

namespace Utils {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::Models::CommsSessionParticipants;

namespace {

constexpr int ParticipantItemType = 3;

// The contact field the participant lists sort by: the user's choice of first or last name.
int primarySortField(const Zelcor::Sessions::SessionManagerBase* sessionManager)
{
    // Only an exact match with the last-name setting sorts by last name; every other value falls
    // back to the first name.
    return Zelcor::Models::Helper::getPrimarySortField(sessionManager)
            == QLatin1String(Zelcor::Models::Helper::lastName())
        ? Zelcor::Contacts::Properties::LastName
        : Zelcor::Contacts::Properties::FirstName;
}

} // namespace

// Builds the sorting, the selection and the menu actions while there are no participants yet, so
// the lists exist, empty, from the start. setParticipants() later feeds them. The UI data object
// is the parent and also receives the error and contact card signals.
SessionParticipants::SessionParticipants(CommunicationSessionUiData* uiData, CommunicationSession* session,
    Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* factory)
    : QObject(uiData)
    , m_UiData(uiData)
    , m_Session(session)
    , m_SessionManager(sessionManager)
{
    // One value for both sorted models, so the grouped and the ungrouped list agree;
    // primarySortFieldChanged() keeps them in step later.
    const int sortField = primarySortField(m_SessionManager);
    m_ParticipantsSort = new Zelcor::Models::CommsSessionParticipantsSort(sortField, false, this);
    // The model and its selection need each other: the model is made first, the selection over it
    // next, and setSelectionModel() then closes the circle.
    m_Participants = new Zelcor::Models::SelectionHandler(m_ParticipantsSort, ParticipantItemType, this);
    auto* selection = new QItemSelectionModel(m_Participants, this);
    m_ParticipantSelectionHandler = new ParticipantSelectionHandler(m_Participants, selection, this);
    m_Participants->setSelectionModel(selection);
    // Without a factory the menu actions are still made, with a null provider.
    Zelcor::Actions::Provider* provider = factory ? factory->createActionsProvider(uiData, true, nullptr) : nullptr;
    m_ParticipantActions = new Actions::ParticipantMenuActions(m_SessionManager, provider, uiData, this);
    m_ParticipantsSortedNoGroup = new Zelcor::Models::CommsSessionParticipantsSort(sortField, false, this);
    // Without a session manager or a contact list the field chosen above stays for good.
    if (Zelcor::Contacts::Contacts* contacts = m_SessionManager ? m_SessionManager->contactsManager().data() : nullptr)
        CHECKED_CONNECT(contacts, &Zelcor::Contacts::Contacts::primarySortFieldChanged, this,
            &SessionParticipants::primarySortFieldChanged);
}

void SessionParticipants::setParticipants(CommsSessionParticipants* participants)
{
    // Null leaves the lists as they were; there is no way here to empty them again.
    if (!participants)
        return;
    // Two chains start at the participants. One runs through the grouping, then
    // m_ParticipantsSort, then m_Participants, which is the list with the selection. The other
    // goes straight into m_ParticipantsSortedNoGroup.
    m_GroupedParticipants = new Zelcor::Models::GroupedParticipants(
        participants, m_SessionManager ? m_SessionManager->config() : nullptr, this);
    m_ParticipantsSort->setSourceModel(m_GroupedParticipants);
    // A QSortFilterProxyModel keeps the order of its source until sort() names a column.
    m_ParticipantsSort->sort(0, Qt::AscendingOrder);
    m_Participants->setSourceModel(m_ParticipantsSort);
    m_ParticipantsSortedNoGroup->setSourceModel(participants);
    // Announced only after every model has its source, so a listener that fetches one of them
    // finds it filled.
    emit groupedParticipantsChanged();
    emit participantsChanged();
    emit participantsSortedNoGroupChanged();

    // A new selection over the rows as they are now; the first one goes with its handler.
    QItemSelectionModel* oldSelection = m_Participants->selectionModel();
    // Remembered before the field is overwritten; both old objects live on until the model has its
    // new selection, so it never points at a deleted one.
    ParticipantSelectionHandler* oldHandler = m_ParticipantSelectionHandler;
    auto* selection = new QItemSelectionModel(m_Participants, this);
    m_ParticipantSelectionHandler = new ParticipantSelectionHandler(m_Participants, selection, this);
    m_Participants->setSelectionModel(selection);
    // The handler goes first because it was built on the old selection, which must still exist
    // while the handler is destroyed.
    delete oldHandler;
    delete oldSelection;

    // The user's own room counts unless it is a live meeting. Otherwise, and so also for an own
    // room in a live meeting, the configuration must have RoomsUseVindel on and the user must be
    // the session's owner.
    const bool ownsConference = m_Session
        && ((m_Session->isOwnMyRoomSession() && !m_Session->isLiveMeetingSession())
            || (m_SessionManager && m_SessionManager->config()
                && m_SessionManager->config()->value(Zelcor::Configuration::Ids::RoomsUseVindel).toBool()
                && m_Session->isSessionOwner()));
    if (ownsConference) {
        // The owner's conference controls that fail show as the call area's error line.
        CHECKED_CONNECT(participants, &CommsSessionParticipants::errorReceived, m_UiData,
            &CommunicationSessionUiData::onSovraMeErrorReceived);
        // Hands over the handler that exists now; one that comes later arrives through the
        // connection below.
        m_ParticipantActions->setCallActionsHandler(participants->getCallActionsHandler());
    }
    // The lambda may use `participants` without a check: it is the sender, so it exists whenever
    // the signal arrives. This connection is made for every session, not only for an owner's.
    CHECKED_CONNECT(participants, &CommsSessionParticipants::callActionsHandlerChanged, this,
        [this, participants] { m_ParticipantActions->setCallActionsHandler(participants->getCallActionsHandler()); });
    CHECKED_CONNECT(m_ParticipantActions, &Actions::ParticipantMenuActions::showParticipantProfile, m_UiData,
        &CommunicationSessionUiData::showParticipantContactCard);
    CHECKED_CONNECT(
        m_ParticipantActions, &Actions::ParticipantMenuActions::unmuteSelf, this, &SessionParticipants::unmuteSelf);
    // Whether an owner is there decides who sorts on top.
    CHECKED_CONNECT(participants, &CommsSessionParticipants::hasOwnerChanged, m_ParticipantsSort,
        &QSortFilterProxyModel::invalidate);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::hasOwnerChanged, m_ParticipantsSortedNoGroup,
        &QSortFilterProxyModel::invalidate);
    // Handed over last, when the signals of the actions and of the participants are already
    // connected.
    m_ParticipantActions->setParticipantsModel(participants);
}

void SessionParticipants::primarySortFieldChanged()
{
    const int sortField = primarySortField(m_SessionManager);
    // Both models change together, or the same people would stand in a different order in the two
    // lists.
    m_ParticipantsSort->changePrimarySortField(sortField);
    m_ParticipantsSortedNoGroup->changePrimarySortField(sortField);
}

QAbstractItemModel* SessionParticipants::participantsModel() const
{
    // The end of the grouped chain and the model that carries the selection. The object stays the
    // same for the life of this class; setParticipants() only changes its source and selection.
    return m_Participants;
}

QAbstractItemModel* SessionParticipants::groupedParticipantsModel() const
{
    // Null until setParticipants() has run, unlike the other two models, which the constructor
    // makes.
    return m_GroupedParticipants;
}

QAbstractItemModel* SessionParticipants::participantsSortedNoGroup() const
{
    return m_ParticipantsSortedNoGroup;
}

void SessionParticipants::unmuteSelf()
{
    // Bridge conferences unmute the caller on "*1".
    if (Zelcor::MediaEngine::CallBasePtr* call = m_Session ? m_Session->getCall() : nullptr)
        call->sendDtmf(QStringLiteral("*1"));
}

void SessionParticipants::setSessionContactToPresenceController(bool add)
{
    Zelcor::Contacts::IContact* contact = m_Session ? m_Session->getContact() : nullptr;
    Zelcor::Controllers::IPresenceController* controller
        = m_SessionManager ? m_SessionManager->presenceController() : nullptr;
    // Past this line the session is known to exist as well, since the contact came from it; the
    // isGroup() call further down depends on that.
    ASSERT_RETURN(contact && controller);
    const Zelcor::Presence::PresenceData* presence = contact->getPresenceData();
    // Without presence data nothing is added or removed.
    if (!presence)
        return;
    // Removal happens only at an internal presence of 0. With any other value a call with add =
    // false changes nothing, because the second condition below asks for add too.
    if (presence->internalPresence() == 0) {
        if (!add) {
            controller->removeContactPresence(contact);
            return;
        }
        controller->addContactPresence(contact);
    }
    // People outside the roster have no presence subscription: it is asked for while the chat runs.
    const bool outsideRoster = contact->isTemporary() || contact->isSearchResult();
    // Resource capabilities that are already known mean that no request is needed, and a group's
    // contact is left out.
    if (add && outsideRoster && presence->getResourceCaps().isEmpty() && !m_Session->isGroup())
        controller->addContactPresence(contact);
}

} // namespace Utils
