/*
 * Builds a simulated server from service data and runs one client session against it inside the
 * test's process. The driver and the session both work on that server, so it is made first and
 * destroyed last. Starting is asynchronous: the start methods turn the event loop until the wanted
 * state is reached or the wait runs out, and their result must be checked before the session is
 * used.
 */
#include "simulated_session.h"
#include "created_sessions.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/services/xmpp/chat_roster.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace TestSupport {

using Zelcor::Sessions::SubSession;

Zelcor::Simulation::ServiceData SimulatedSession::readData(const QString& path)
{
    Zelcor::Simulation::ServiceData data;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // qFail() records the failure but does not leave the function, hence the return below.
        QTest::qFail(qPrintable("Cannot read " + path), __FILE__, __LINE__);
        return data;
    }
    QString error;
    if (!Zelcor::Simulation::DataLoader::parse(file.readAll(), &data, &error))
        QTest::qFail(qPrintable(path + ": " + error), __FILE__, __LINE__);
    return data;
}

// Members are built in the order of their declaration, so the server exists when the driver and
// the session receive its pointer.
SimulatedSession::SimulatedSession(const Zelcor::Simulation::ServiceData& data, const QString& account)
    : m_Account(account)
    , m_Server(new Zelcor::Simulation::Server(data, QString()))
    , m_Driver(new Zelcor::Simulation::Driver(m_Server.data()))
    , m_Session(new Zelcor::Sessions::SessionManagerBase(m_Server.data(), account, nullptr, nullptr))
{ }

std::unique_ptr<SimulatedSession> SimulatedSession::demo()
{
    return std::make_unique<SimulatedSession>(
        readData(QStringLiteral(":/zelcor/default_service.json")), QStringLiteral("demo"));
}

SimulatedSession::~SimulatedSession()
{
    // The session's objects hear the server: they go first.
    m_Session.reset();
}

bool SimulatedSession::start()
{
    m_Session->start();
    // qWaitFor() gives up after five seconds by default and then returns false. An empty list of
    // sub-sessions would count as connected.
    return QTest::qWaitFor([this] {
        for (const SubSession* subSession : m_Session->getSubSessions()) {
            if (subSession->getState() != SubSession::Connected)
                return false;
        }
        return true;
    });
}

bool SimulatedSession::startWithRosters()
{
    if (!start())
        return false;
    const Zelcor::Sessions::XmppSession* xmpp = m_Session->getXmppSession();
    // Without an XMPP session or a chat roster, the contacts alone are waited for. The pointer is
    // fetched once, after connecting, and must stay valid during this second wait.
    const Zelcor::Services::Xmpp::ChatRoster* chatRoster = xmpp ? xmpp->getChatRoster() : nullptr;
    return QTest::qWaitFor([this, chatRoster] {
        return m_Session->contactsManager()->isRosterReceived() && (!chatRoster || chatRoster->isRosterReceived());
    });
}

Zelcor::Controllers::CommunicationSession* SimulatedSession::offerIncomingCall(const QString& fromId) const
{
    // Made before the call is offered and read right after it, with no event loop run here in
    // between: the session has to appear while the driver's call runs.
    TestSupport::CreatedSessions created(m_Session->commsSessionController());
    if (!m_Driver->offerIncomingCall(fromId) || created.isEmpty())
        return nullptr;
    return created.first();
}

} // namespace TestSupport
