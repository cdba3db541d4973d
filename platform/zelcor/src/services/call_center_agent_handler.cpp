/*
 * Exchanges a call centre agent's status, unavailable code and queues with the simulated server.
 * Construction asks whether the account has a call centre at all; fetching and putting details
 * each record the request at once and do the work after the clock's delay. A fetch and an accepted
 * change both run takeServerState, so the members mirror what the server keeps and not what was
 * merely asked for.
 */
#include "zelcor/services/call_center_agent_handler.h"

#include "zelcor/services/call_center_agent_queue.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QMetaMethod>

namespace Zelcor {
namespace Services {

const char* const CallCenterAgentHandler::sACDStateSignIn = "SignIn";
const char* const CallCenterAgentHandler::sACDStateAvailable = "Available";
const char* const CallCenterAgentHandler::sACDStateUnavailable = "Unavailable";
const char* const CallCenterAgentHandler::sACDStateWrapUp = "WrapUp";
const char* const CallCenterAgentHandler::sACDStateSignOut = "SignOut";

CallCenterAgentHandler::CallCenterAgentHandler(Simulation::Server* server, const QString& account, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
{
    if (!server)
        return;
    server->recorder()->record(QStringLiteral("call centre requested"));
    Simulation::Clock::later(this, [this] {
        if (!m_Server)
            return;
        // The answer comes after the delay, which leaves the creator time to connect to the
        // signal.
        m_Assigned = m_Server->callServices().hasCallCentre(m_Account);
        emit callCenterServiceAssigned(m_Assigned);
    });
}

void CallCenterAgentHandler::takeServerState()
{
    // The server pointer must be set here; both callers test it first.
    const Simulation::CallCentre centre = m_Server->callServices().callCentre(m_Account);
    m_BasicAgent = centre.basicAgent;
    m_Status = centre.status;
    m_UnavailableCode = centre.unavailableCode;
    m_UnavailableCodes = centre.unavailableCodes;
    m_CodesRequired = centre.codesRequired;
    m_DefaultUnavailableCode = centre.defaultUnavailableCode;
}

void CallCenterAgentHandler::fetchCallCenterAgentDetails()
{
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("call centre agent fetched"));
    Simulation::Clock::later(this, [this] {
        // An account without a call centre gets none of the signals below.
        if (!m_Server || !m_Server->callServices().hasCallCentre(m_Account))
            return;
        takeServerState();
        const QList<Simulation::CallCentreQueue> serverQueues = m_Server->callServices().callCentre(m_Account).queues;
        QList<CallCenterAgentQueue*> queues;
        // The receiver owns the objects: with none they would be lost.
        const bool received
            = isSignalConnected(QMetaMethod::fromSignal(&CallCenterAgentHandler::callCenterQueuesParsed));
        // With three queues on the server and no receiver, the list goes out empty, yet the three
        // name signals still follow.
        queues.reserve(received ? serverQueues.size() : 0);
        for (const Simulation::CallCentreQueue& queue : serverQueues) {
            if (!received)
                break;
            queues.append(
                new CallCenterAgentQueue(queue.serviceUserId, queue.number, queue.available, queue.logOffAllowed));
        }
        // The names come one by one after the list, as the server's directory answers them.
        emit callCenterQueuesParsed(queues);
        // A name is tied to its queue by serviceUserId alone, so a receiver needs the list first
        // to know where each name belongs.
        for (const Simulation::CallCentreQueue& queue : serverQueues)
            emit callCenterAgentQueueNameReceived(queue.serviceUserId, queue.name);
        emit allQueueNamesReceived();
    });
}

void CallCenterAgentHandler::putCallCenterAgentDetails(
    const QString& status, const QString& unavailableCode, const QList<CallCenterAgentQueue*>& queues)
{
    if (!m_Server)
        return;
    // The queues are copied into plain values now, because the caller's objects may change or be
    // deleted before the delayed call runs.
    Simulation::CallCentre wanted;
    wanted.status = status;
    wanted.unavailableCode = unavailableCode;
    for (const CallCenterAgentQueue* queue : queues) {
        if (!queue)
            continue;
        Simulation::CallCentreQueue copy;
        // Only the id and the availability are filled in; the queue's other fields keep their
        // defaults in the request.
        copy.serviceUserId = queue->getServiceUserId();
        copy.available = queue->getAvailable();
        wanted.queues.append(copy);
    }
    // The recorded number counts the copies: three entries, one of them null, are recorded as 2.
    m_Server->recorder()->record(QStringLiteral("call centre agent changed"),
        { { QStringLiteral("status"), status }, { QStringLiteral("unavailableCode"), unavailableCode },
            { QStringLiteral("queues"), wanted.queues.size() } });
    Simulation::Clock::later(this, [this, wanted] {
        if (!m_Server)
            return;
        const bool accepted = m_Server->callServices().changeCallCentre(m_Account, wanted).accepted;
        // A refusal leaves the members as they were. After an acceptance they are refreshed before
        // the signal, so a receiver can read the new state from this object at once.
        if (accepted)
            takeServerState();
        emit callCenterAgentDataPublished(accepted);
    });
}

} // namespace Services
} // namespace Zelcor
