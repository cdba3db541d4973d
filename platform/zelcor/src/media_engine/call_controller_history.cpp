// Every call that ends leaves an entry in the account's call history, as a call server keeps one:
// what the history view lists and the state file keeps.

#include "zelcor/media_engine/call_controller.h"

#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace MediaEngine {

void CallController::addHistoryEntry(const CallBasePtr& call)
{
    if (!m_Server || call.isRealAnonymous())
        return;
    Simulation::HistoryEntry entry;
    entry.kind = Simulation::HistoryKind::Call;
    entry.direction = call.isIncoming() ? Simulation::Direction::Incoming : Simulation::Direction::Outgoing;
    const Simulation::Party party = m_Server->resolveParty(call.getPhoneNumber());
    entry.peerId = party.directoryId;
    // A directory user is found again by id; anybody else only by the address called.
    if (!party.inDirectory())
        entry.address = call.getPhoneNumber();
    entry.time = call.startTime();
    const bool answered = call.answerTime().isValid();
    if (answered)
        entry.durationSeconds = int(call.answerTime().secsTo(QDateTime::currentDateTimeUtc()));
    entry.video = call.isVideoCall();
    // A call that rang here and stopped unanswered is missed, unless the user turned it down.
    entry.missed = call.isIncoming() && !answered && call.endReason() != CallBasePtr::Declined;
    entry.seen = !entry.missed;
    m_Server->records().addHistoryEntry(m_Account, entry);
}

} // namespace MediaEngine
} // namespace Zelcor
