/*
 * Owns the engine, the simulated session and the warning guard of a suite and fixes the order in
 * which they come and go. The engine is made before the session and outlasts it, so several
 * sessions can follow one another on one engine. The guard spans a single test, between
 * beginTest() and endTest().
 */
#include "session_fixture.h"

#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "simulated_session.h"

#include "zelcor/simulation/server.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

namespace TestSupport {

SessionFixture::SessionFixture(Engine engine)
    : m_EngineWanted(engine)
{ }

SessionFixture::~SessionFixture()
{
    stop();
}

bool SessionFixture::start(SignIn signIn)
{
    if (m_EngineWanted == Engine::Shared && !m_Engine)
        m_Engine = std::make_unique<SharedQmlEngineScope>();
    // The new session is built before the assignment destroys one left from an earlier start();
    // call endSession() first if they must not overlap.
    m_Simulated = SimulatedSession::demo();
    return signIn == SignIn::WithRosters ? m_Simulated->startWithRosters() : m_Simulated->start();
}

void SessionFixture::endSession()
{
    m_Simulated.reset();
}

void SessionFixture::stop()
{
    // The guard goes first, so warnings raised while the session and engine are torn down are not
    // recorded.
    m_Guard.reset();
    endSession();
    m_Engine.reset();
}

void SessionFixture::beginTest()
{
    m_Guard.reset(); // the guard of a test that ended without endTest() first: guards nest
    m_Guard = std::make_unique<QmlWarningGuard>();
}

void SessionFixture::endTest()
{
    // Runs while the guard still listens, so warnings from these destructors count against the
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!m_Guard)
        return;
    // Held locally, the guard ends with this call whatever the check finds, and a second endTest()
    // has nothing to check.
    const std::unique_ptr<QmlWarningGuard> guard = std::move(m_Guard);
    QTest::qVerify(guard->isClean(), "no QML warnings", qPrintable(guard->report()), __FILE__, __LINE__);
}

Zelcor::Sessions::SessionManagerBase* SessionFixture::session() const
{
    return m_Simulated ? m_Simulated->session() : nullptr;
}

Zelcor::Simulation::Server* SessionFixture::server() const
{
    return m_Simulated ? m_Simulated->server() : nullptr;
}

Zelcor::Simulation::Driver* SessionFixture::driver() const
{
    return m_Simulated ? m_Simulated->driver() : nullptr;
}

Zelcor::Simulation::Recorder* SessionFixture::recorder() const
{
    return m_Simulated ? m_Simulated->server()->recorder() : nullptr;
}

} // namespace TestSupport
