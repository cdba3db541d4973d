#pragma once
// What a suite over the signed-in demo account needs around its tests: the shared QML engine, the
// session over the simulated server, a QML warning guard for each test and the flush of deferred
// deletes before the guard is read.
//
//     void initTestCase() { QVERIFY(m_Fixture.start()); ... the suite's objects ... }
//     void init() { m_Fixture.beginTest(); ... }
//     void cleanup() { ... the test's objects go ...; m_Fixture.endTest(); }
//     void cleanupTestCase() { ... the suite's objects go ...; m_Fixture.stop(); }
//
// A suite that wants a fresh session for each test calls start() in init() and endSession() (or
// stop()) in cleanup().

#include "simulated_session.h"

#include <memory>

namespace Zelcor {
namespace Simulation {
class Recorder;
}
} // namespace Zelcor

namespace TestSupport {

class QmlWarningGuard;
class SharedQmlEngineScope;

class SessionFixture
{
public:
    enum class Engine { Shared, None };
    // Connected: every sub-session is connected. WithRosters: the contacts and the chat roster
    // have arrived as well.
    enum class SignIn { Connected, WithRosters };

    explicit SessionFixture(Engine engine = Engine::Shared);
    ~SessionFixture();
    SessionFixture(const SessionFixture&) = delete;
    SessionFixture& operator=(const SessionFixture&) = delete;

    // Makes the engine (once) and signs the demo account in; false when the sign-in does not end.
    [[nodiscard]] bool start(SignIn signIn = SignIn::WithRosters);
    // The session goes; the engine stays for the next start().
    void endSession();
    // The session, then the engine.
    void stop();

    // A fresh warning guard for the test.
    void beginTest();
    // Runs the deferred deletes, then fails the test on any QML warning since beginTest().
    void endTest();

    SimulatedSession* simulated() const { return m_Simulated.get(); }
    Zelcor::Sessions::SessionManagerBase* session() const;
    Zelcor::Simulation::Server* server() const;
    Zelcor::Simulation::Driver* driver() const;
    Zelcor::Simulation::Recorder* recorder() const;
    SharedQmlEngineScope* engine() const { return m_Engine.get(); }
    QmlWarningGuard* guard() const { return m_Guard.get(); }

private:
    const Engine m_EngineWanted;
    std::unique_ptr<SharedQmlEngineScope> m_Engine;
    std::unique_ptr<SimulatedSession> m_Simulated;
    std::unique_ptr<QmlWarningGuard> m_Guard;
};

} // namespace TestSupport
