#include "zelcor/services/call_center_agent_handler.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Services {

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
        m_Assigned = m_Server->callServices().hasCallCentre(m_Account);
        emit callCenterServiceAssigned(m_Assigned);
    });
}

} // namespace Services
} // namespace Zelcor
