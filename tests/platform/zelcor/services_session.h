#pragma once
// A signed-in session of the built-in service data's "demo" account, built straight over a server
// and a driver with no answer delay, for the tests of the session's service objects. `change`
// edits the data first (features taken away, ids added). The sub-sessions stay down until
// connectSubSessions().

#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QScopedPointer>
#include <QString>

#include <functional>

namespace Fixture {

class ServicesSession
{
public:
    explicit ServicesSession(const std::function<void(Zelcor::Simulation::ServiceData&)>& change = {})
    {
        Zelcor::Simulation::Clock::setDelayMs(0);
        Zelcor::Simulation::ServiceData data = Zelcor::Simulation::DataLoader::builtIn();
        if (change)
            change(data);
        m_Server.reset(new Zelcor::Simulation::Server(data, QString()));
        m_Driver.reset(new Zelcor::Simulation::Driver(m_Server.data()));
        m_Session.reset(new Zelcor::Sessions::SessionManagerBase(m_Server.data(), account(), nullptr, nullptr));
    }

    static QString account() { return QStringLiteral("demo"); }
    static QString ownJid() { return QStringLiteral("demo.user@velmora.test"); }

    Zelcor::Simulation::Server* server() const { return m_Server.data(); }
    Zelcor::Simulation::Driver* driver() const { return m_Driver.data(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Server->recorder(); }
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Session.data(); }

    void connectSubSessions() const
    {
        for (Zelcor::Sessions::SubSession* subSession : m_Session->getSubSessions())
            subSession->setState(Zelcor::Sessions::SubSession::Connected);
    }

private:
    // Destroyed in reverse: the session first, the server last.
    QScopedPointer<Zelcor::Simulation::Server> m_Server;
    QScopedPointer<Zelcor::Simulation::Driver> m_Driver;
    QScopedPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

} // namespace Fixture
