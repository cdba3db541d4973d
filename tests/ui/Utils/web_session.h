#pragma once
// A session of the built-in data's demo account over a simulated server with no answer delay, for
// the tests of web pages and web buttons: `change` edits the data first (configuration ids, the
// web-services interface taken away). The sub-sessions are connected without signing in, so
// sign-in tokens can be had at once.

#include "simulated_session.h"

#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"

#include <QScopedPointer>

#include <functional>

namespace Fixture {

class WebSession
{
public:
    explicit WebSession(const std::function<void(Zelcor::Simulation::ServiceData&)>& change = {})
    {
        Zelcor::Simulation::Clock::setDelayMs(0);
        Zelcor::Simulation::ServiceData data = Zelcor::Simulation::DataLoader::builtIn();
        if (change)
            change(data);
        m_Simulated.reset(new TestSupport::SimulatedSession(data, QStringLiteral("demo")));
        for (Zelcor::Sessions::SubSession* subSession : session()->getSubSessions())
            subSession->setState(Zelcor::Sessions::SubSession::Connected);
    }

    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    Zelcor::Simulation::Driver* driver() const { return m_Simulated->driver(); }
    Zelcor::Simulation::Server* server() const { return m_Simulated->server(); }

private:
    QScopedPointer<TestSupport::SimulatedSession> m_Simulated;
};

} // namespace Fixture
