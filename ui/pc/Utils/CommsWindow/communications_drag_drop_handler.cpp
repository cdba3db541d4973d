// Which drops a communication accepts, and the drops that need no question.

#include "Utils/CommsWindow/communications_drag_drop_handler.h"

#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

namespace {

const QChar separator(QLatin1Char(','));
const int offlinePresence = 2;

// Calls through the user's phone (2, 5) and the others do not mix.
bool isPhoneCallType(int type)
{
    return type == CallBasePtr::Qvi || type == CallBasePtr::QviConference;
}

// A call that is neither connected (3) nor held here (7).
bool isUnsettled(const CallBasePtr* call)
{
    return call && call->getCallState() != CallBasePtr::InACall && call->getCallState() != CallBasePtr::LocalHold;
}

// Two active chats go together whatever calls they carry. Otherwise both sides need a call, and
// both calls must be phone calls or neither: type 2 dropped on type 5 passes, type 2 on a type
// outside that pair fails, and a session with only a chat does not fit one with only a call.
bool areCompatible(const CommunicationSession* target, const CommunicationSession* dragged)
{
    if (target->chatActive() && dragged->chatActive())
        return true;
    const CallBasePtr* targetCall = target->getCall();
    const CallBasePtr* draggedCall = dragged->getCall();
    return targetCall && draggedCall
        && isPhoneCallType(targetCall->getCallType()) == isPhoneCallType(draggedCall->getCallType());
}

} // namespace

// A null session is tolerated: both members stay null, and sessionOf() and contactOf() then find
// nothing for any id.
CommunicationsDragDropHandler::CommunicationsDragDropHandler(Zelcor::Sessions::SessionManagerBase* session,
    bool transferEnabled, CommunicationSessionUiHelper* uiHelper, QObject* parent)
    : QObject(parent)
    , m_CommsSessionController(session ? session->commsSessionController() : nullptr)
    , m_ContactsManager(session ? session->contactsManager() : nullptr)
    , m_UiHelper(uiHelper)
    , m_TransferEnabled(transferEnabled)
{ }

CommunicationsDragDropHandler::~CommunicationsDragDropHandler() = default;

CommunicationsDragDropHandler::DropKind CommunicationsDragDropHandler::getDropKind(
    const QString& ids, bool containsContacts)
{
    // The separator alone decides: "12" is one party, "12,31" is several. Whether the parts are
    // numbers is left to parseIds(), which the callers run first.
    if (ids.contains(separator))
        return containsContacts ? SeveralContacts : SeveralActives;
    return containsContacts ? OneContact : OneActive;
}

bool CommunicationsDragDropHandler::parseIds(const QString& ids, QList<int>* parsed)
{
    parsed->clear();
    if (ids.isEmpty())
        return false;
    // split() keeps empty parts, so "12," and "12,,31" are refused as well: an empty part is no
    // number. A number too large for an int fails in toInt in the same way. Clearing the list on
    // refusal keeps callers from acting on the ids read before the bad one.
    for (const QString& part : ids.split(separator)) {
        bool number = false;
        const int id = part.toInt(&number, 10);
        // toInt takes blanks and a sign; a drag's ids have neither.
        if (!number || part.isEmpty() || !part.at(0).isDigit() || !part.back().isDigit()) {
            LOG_WARNING << "Dropped ids refused: \"" << ids.left(64) << "\" is not a list of contact ids";
            parsed->clear();
            return false;
        }
        parsed->append(id);
    }
    return true;
}

// A drag names active communications by contact id too, so the same number can lead to a session
// here and to a contact in contactOf().
CommunicationSession* CommunicationsDragDropHandler::sessionOf(int id) const
{
    return m_CommsSessionController ? m_CommsSessionController->getSession(id) : nullptr;
}

Zelcor::Contacts::IContact* CommunicationsDragDropHandler::contactOf(int id) const
{
    // The bare pointer has no share in the contact's lifetime; the callers use it within their own
    // call and do not store it.
    return m_ContactsManager ? m_ContactsManager->getContact(id).data() : nullptr;
}

QString CommunicationsDragDropHandler::mergeSelections(const QString& actives, const QString& contacts) const
{
    if (actives.isEmpty())
        return contacts;
    if (contacts.isEmpty())
        return actives;
    // "12" and "31,40" become "12,31,40". The empty cases return earlier because a leading or
    // trailing separator would make parseIds() refuse the whole string.
    return actives + separator + contacts;
}

bool CommunicationsDragDropHandler::isAnyContactOffline(const QString& ids) const
{
    QList<int> parsed;
    if (!parseIds(ids, &parsed))
        return true;
    for (int id : parsed) {
        const Zelcor::Contacts::IContact* contact = contactOf(id);
        // An id without a contact, or a contact without presence data, does not count as offline.
        const Zelcor::Presence::PresenceData* presence = contact ? contact->getPresenceData() : nullptr;
        if (presence && presence->internalPresence() == offlinePresence)
            return true;
    }
    return false;
}

bool CommunicationsDragDropHandler::checkDropAllowed(
    CommunicationSession* session, const QString& ids, bool containsContacts) const
{
    QList<int> parsed;
    if (!session || !parseIds(ids, &parsed))
        return false;
    // Holds for dropped contacts and for several actives; a single active communication is judged
    // by isSingleDropAllowed() instead, which weighs the two sessions against each other.
    const bool invitable = session->isAllowedToInvite() && areContactsReachable(session, parsed);
    switch (getDropKind(ids, containsContacts)) {
    case OneActive:
        return isSingleDropAllowed(session, parsed.first());
    case OneContact:
        // A my-room session asks only about presence; the right to invite and the addresses play
        // no part there.
        return session->isMyRoomSession() ? !isAnyContactOffline(ids) : invitable;
    case SeveralContacts:
        if (session->isMyRoomSession())
            return !isAnyContactOffline(ids);
        // Several parties are refused while the target's call is active. A single contact is not,
        // as the OneContact case leaves callActive() out.
        return !session->callActive() && invitable;
    case SeveralActives:
        return !session->callActive() && invitable;
    }
    return false;
}

bool CommunicationsDragDropHandler::isSingleDropAllowed(CommunicationSession* target, int id) const
{
    const CommunicationSession* dragged = sessionOf(id);
    // Without a session the id is no active communication, and a session cannot be joined with
    // itself.
    if (!dragged || dragged == target)
        return false;
    // A my-room session on either side rules the drop out. An unsettled call on the dragged side
    // always refuses; on the target's side it refuses only if the target may not invite.
    return !target->isMyRoomSession() && !dragged->isMyRoomSession()
        && (target->isAllowedToInvite() || !isUnsettled(target->getCall())) && !isUnsettled(dragged->getCall())
        && areCompatible(target, dragged);
}

bool CommunicationsDragDropHandler::areContactsReachable(CommunicationSession* target, const QList<int>& ids) const
{
    // The state is a set of flags, so a session with both a call and a chat needs both addresses
    // from each known contact: one with a call address but an empty jid makes the whole drop fail.
    const uint state = target->getState();
    for (int id : ids) {
        const Zelcor::Contacts::IContact* contact = contactOf(id);
        if (!contact)
            continue;
        if (((state & CommunicationSession::CallState) && contact->callAddress().isEmpty())
            || ((state & CommunicationSession::Chat) && contact->jid().isEmpty()))
            return false;
    }
    return true;
}

// The rules of checkDropAllowed() are not applied here, so a caller that wants them asks that
// method first. Only a null session and a malformed id string are turned away.
void CommunicationsDragDropHandler::handleDropOnCommunication(
    CommunicationSession* session, const QString& ids, bool containsContacts)
{
    QList<int> parsed;
    if (!session || !parseIds(ids, &parsed))
        return;
    switch (getDropKind(ids, containsContacts)) {
    case OneActive:
        handleSingleDrop(session, parsed.first(), !m_TransferEnabled);
        break;
    case OneContact:
        if (session->isMyRoomSession())
            addDroppedParticipants(session, ids, containsContacts);
        else
            handleSingleDrop(session, parsed.first(), !m_TransferEnabled);
        break;
    case SeveralActives:
    case SeveralContacts:
        addDroppedParticipants(session, ids, containsContacts);
        break;
    }
}

void CommunicationsDragDropHandler::addDroppedParticipants(
    CommunicationSession* session, const QString& ids, bool containsContacts)
{
    QList<int> parsed;
    // handleDropOnCommunication() has parsed the same string before, so the result needs no second
    // check.
    parseIds(ids, &parsed);
    for (int id : parsed) {
        CommunicationSession* dropped = sessionOf(id);
        // The party's own chat ends: it goes on in the session it was dropped onto.
        if (!containsContacts && dropped && dropped->chatActive())
            dropped->closeChat();
    }
    // The string goes on as a whole, so parties without a session of their own are passed along
    // too.
    session->addParticipants(ids, QString());
}

} // namespace Utils
