#pragma once
// One signed-in session of the core client over a simulated server built from a data file, with
// the driver of that server: for tests of the session's own objects without the sign-in road.

#include "zelcor/simulation/service_data.h"

#include <QScopedPointer>
#include <QString>

#include <memory>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {
class Driver;
class Server;
} // namespace Simulation
} // namespace Zelcor

namespace TestSupport {

class SimulatedSession
{
public:
    // Reads a data file; the test fails at once (and the data is empty) when it is refused.
    static Zelcor::Simulation::ServiceData readData(const QString& path);

    SimulatedSession(const Zelcor::Simulation::ServiceData& data, const QString& account);
    // The demo account over the built-in service data, not started.
    static std::unique_ptr<SimulatedSession> demo();
    ~SimulatedSession();

    Zelcor::Simulation::Server* server() const { return m_Server.data(); }
    Zelcor::Simulation::Driver* driver() const { return m_Driver.data(); }
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Session.data(); }
    QString account() const { return m_Account; }
    // Starts the session; true once every sub-session is connected.
    bool start();
    // Starts the session; true once, besides, the contacts and the chat roster have arrived.
    bool startWithRosters();
    // The session of a call the driver offers from a directory user; null when none came.
    Zelcor::Controllers::CommunicationSession* offerIncomingCall(const QString& fromId) const;

private:
    QString m_Account;
    QScopedPointer<Zelcor::Simulation::Server> m_Server;
    QScopedPointer<Zelcor::Simulation::Driver> m_Driver;
    QScopedPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

} // namespace TestSupport
