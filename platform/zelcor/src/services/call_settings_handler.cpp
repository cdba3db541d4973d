#include "zelcor/services/call_settings_handler.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Services {

CallSettingsHandler::CallSettingsHandler(Simulation::Server* server, const QString& account, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
{
    if (!server)
        return;
    server->recorder()->record(QStringLiteral("call services requested"));
    Simulation::Clock::later(this, [this] {
        if (!m_Server)
            return;
        for (const Simulation::CallService& service : m_Server->callServices().callServices(m_Account))
            m_Types << static_cast<int>(service.type);
        m_Ready = true;
        emit servicesReady();
    });
}

} // namespace Services
} // namespace Zelcor
