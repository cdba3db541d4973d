// CommsSessionController: the custom actions of the transfer and conference menus, which name two
// open sessions by their addresses, and the merge of one session's call into another's conference.

#include "zelcor/controllers/comms_session_controller.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QAction>

namespace Zelcor {
namespace Controllers {

namespace {
// Carries out actions on two open sessions: one call is transferred to the other's party, or the
// other's party is merged into the first call. A menu's QAction and handleActionWithId are the two
// ways in; both insist on two different sessions and meet in carryOutCustomAction, which picks the
// work by the codes below. A merge ends in a later step, and until then m_BeingAdded lists the
// session being added. Joining a hosted conference and pushing a diverted call work on the call of
// a single session.
enum CustomActionCode { ConferenceCode = 33, TransferCode = 34, MergeCode = 40 };
} // namespace

bool CommsSessionController::isSessionBeingAddedToConference(const CommunicationSession* session) const
{
    // The list holds QPointers, which turn null when their session is deleted. The first test
    // keeps such an entry from matching a null session.
    for (const QPointer<CommunicationSession>& added : m_BeingAdded) {
        if (added && added == session)
            return true;
    }
    return false;
}

void CommsSessionController::handleCommsCustomActions()
{
    // sender() is set only while a signal is being delivered, so this has to run as a slot
    // connected to a QAction; a direct call ends in the warning.
    const auto* action = qobject_cast<const QAction*>(sender());
    if (!action) {
        ZELCOR_LOG_WARNING << "A custom action needs its QAction";
        return;
    }
    CommunicationSession* origin = getSession(action->property(getOriginatorKey().toLatin1().constData()).toString());
    CommunicationSession* other = getSession(action->property(getDestinationKey().toLatin1().constData()).toString());
    if (!origin || !other || origin == other) {
        ZELCOR_LOG_WARNING << "Custom action " << action->data().toInt() << " names no two open sessions";
        return;
    }
    carryOutCustomAction(action->data().toInt(), origin, other);
}

bool CommsSessionController::handleActionWithId(int id, CommunicationSession* session, CommunicationSession* other)
{
    // Recorded before the check, so refused actions are on record too, with 0 for a session that
    // is absent.
    record(QStringLiteral("action with id"),
        { { "id", id }, { "session", session ? session->getId() : 0 }, { "other", other ? other->getId() : 0 } });
    if (!session || !other || session == other) {
        ZELCOR_LOG_WARNING << "Action " << id << " names no two open sessions";
        return false;
    }
    return carryOutCustomAction(id, session, other);
}

bool CommsSessionController::carryOutCustomAction(int code, CommunicationSession* origin, CommunicationSession* other)
{
    switch (code) {
    case TransferCode:
        // An attended transfer: the far end of this call is put through to the other party, and
        // the user's call with the other party ends.
        if (!transferCall(origin, other->uri()))
            return false;
        // The other session may have no call, as the transfer needs only its address.
        if (other->getCall())
            other->getCall()->close(0);
        return true;
    case ConferenceCode:
    case MergeCode:
        // Returning true says only that the code is known; mergeIntoConference does not report
        // whether the party was added.
        mergeIntoConference(origin, other);
        return true;
    default:
        ZELCOR_LOG_WARNING << "Unknown custom action " << code;
        return false;
    }
}

// The other session's party joins this session's call; its own call ends once the conference has it.
void CommsSessionController::mergeIntoConference(CommunicationSession* session, CommunicationSession* other)
{
    // A second request while the first is under way does nothing, so a session is neither listed
    // nor added twice.
    if (isSessionBeingAddedToConference(other))
        return;
    // Listed before the party is added, so the session already counts as being added during that
    // step. A refusal takes it off again and signals the change a second time.
    m_BeingAdded.append(other);
    emit addingSessionsToConferenceChanged();
    if (!addParticipants(session, { other->uri() })) {
        m_BeingAdded.removeAll(other);
        emit addingSessionsToConferenceChanged();
        return;
    }
    // The session may be deleted before the later step runs; the QPointer is then null and no call
    // is closed.
    QPointer<CommunicationSession> guard(other);
    Simulation::Clock::later(this, [this, guard] {
        m_BeingAdded.removeAll(guard);
        // Clears entries whose sessions were deleted in the meantime.
        m_BeingAdded.removeAll(nullptr);
        if (guard && guard->getCall())
            guard->getCall()->close(0);
        // Signalled last, when the list no longer holds the session and its call has been told to
        // close.
        emit addingSessionsToConferenceChanged();
    });
}

bool CommsSessionController::joinHostedConference(CommunicationSession* session, const QStringList& memberIds)
{
    MediaEngine::CallBasePtr* call = session ? session->getCall() : nullptr;
    if (!call || call->isEnded() || !m_Server) {
        ZELCOR_LOG_WARNING << "Not run: hosted conference: the session has no running call";
        return false;
    }
    const Simulation::Party host = m_Server->resolveParty(session->uri());
    record(QStringLiteral("hosted conference joined"),
        { { "session", session->getId() }, { "host", host.directoryId }, { "members", memberIds } });
    Models::CommsSessionParticipants* participants = session->getParticipants();
    for (const QString& memberId : memberIds) {
        const Simulation::Party member = m_Server->resolveParty(memberId);
        // A member without a matching contact is still added, by address and display name, with a
        // null contact.
        Contacts::IContact* contact = m_Contacts ? m_Contacts->getContactByKey(member.directoryId).data() : nullptr;
        participants->addParticipant(member.callAddress, member.displayName, contact, false);
    }
    // The address is built from the host's directory id, so host 1001 gives conference-1001 at the
    // server's domain. A host without an id falls back on the call's id: call 7 gives
    // conference-7.
    call->applyConference(QStringLiteral("sip:conference-%1@%2")
                              .arg(host.directoryId.isEmpty() ? QString::number(call->getCallId()) : host.directoryId,
                                  m_Server->domain()),
        false);
    emit session->participantUpdated();
    return true;
}

bool CommsSessionController::pushCallToExecutive(CommunicationSession* session)
{
    MediaEngine::CallBasePtr* call = session ? session->getCall() : nullptr;
    const Qor::Sip::UriPtr diversion = call ? call->getDiversionUri() : Qor::Sip::UriPtr();
    // One test covers a missing session, a missing call and a call without a diversion, as all
    // three leave the pointer null. Otherwise the call is transferred to the address in its
    // diversion URI.
    if (!diversion.get()) {
        ZELCOR_LOG_WARNING << "Push refused: the session's call was not diverted";
        return false;
    }
    return transferCall(session, diversion->Address().toQString());
}

} // namespace Controllers
} // namespace Zelcor
