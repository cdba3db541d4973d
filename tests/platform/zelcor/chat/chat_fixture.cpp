/*
 * Puts a session on top of a simulated server and its driver. Construction signs nothing in:
 * connect() starts the session and runs the event loop until chat is ready, so call it before
 * using chats or the roster. Requests noted by the server's recorder are read back with
 * recorded().
 */
#include "chat_fixture.h"

#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/services/xmpp/chat_roster.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/data_loader.h"

#include <QtTest>

namespace Fixture {

const QString Alice = QStringLiteral("alice.martin@velmora.test");
const QString Echo = QStringLiteral("echo.service@velmora.test");
const QString TeamRoom = QStringLiteral("team-room@conference.velmora.test");
const QString SalesRoom = QStringLiteral("sales-weekly@conference.velmora.test");

using Zelcor::Sessions::SubSession;

ChatFixture::ChatFixture()
    : ChatFixture(Zelcor::Simulation::DataLoader::builtIn())
{ }

ChatFixture::ChatFixture(const Zelcor::Simulation::ServiceData& data)
    : m_Server(new Zelcor::Simulation::Server(data, QString()))
    , m_Driver(new Zelcor::Simulation::Driver(m_Server.data()))
    , m_Session(new Zelcor::Sessions::SessionManagerBase(m_Server.data(), QStringLiteral("demo"), nullptr, nullptr))
{ }

ChatFixture::~ChatFixture()
{
    // The session and the driver both hold a bare pointer to the server, so it goes last.
    m_Session.reset();
    m_Driver.reset();
    m_Server.reset();
}

bool ChatFixture::connect()
{
    m_Session->start();
    Zelcor::Sessions::XmppSession* xmpp = m_Session->getXmppSession();
    const Zelcor::Services::Xmpp::ChatRoster* roster = xmpp->getChatRoster();
    // Waits for both conditions, up to ten seconds, and returns false on timeout, so callers must
    // check the result.
    return QTest::qWaitFor(
        [xmpp, roster] { return xmpp->getState() == SubSession::Connected && roster->isRosterReceived(); }, 10000);
}

Zelcor::Controllers::XmppChatController* ChatFixture::chats() const
{
    return m_Session->xmppChatController();
}

// Keeps the recorder's order; the list is empty if nothing of that kind was recorded.
QList<QVariantMap> ChatFixture::recorded(const QString& kind) const
{
    QList<QVariantMap> details;
    for (const Zelcor::Simulation::RecordedRequest& request : recorder()->requests(kind))
        details << request.details;
    return details;
}

} // namespace Fixture
