// The communications an accepted add-in connector starts in the signed-in program, played by a
// simulation script: its call rings out to the party, its chat and its share open their
// sessions, its meeting-room invitation brings the user into the room's chat, and a kind of
// communication the configuration does not offer is logged as not run.

#include "application_test.h"
#include "log_tail.h"
#include "session_fixture.h"
#include "settle.h"

#include "zelcor/api_provider/connector_data.h"
#include "zelcor/api_provider/connectors_model.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/services/xmpp/chat_roster.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace SessionRoad;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Simulation::Driver;

namespace {
// Plays scripted connector commands into the signed-in program and checks what its session
// controller makes of them. initTestCase signs in, connects client 7 and marks it accepted, which
// the later slots build on. They wrap a command with command(), hand it to playScript and then
// poll, since calls, chats and shares may appear only some time after the script is played. The
// slots share one application and session, so a configuration value changed for a command is put
// back, and the refused commands name a party no other slot uses.
constexpr int connectorId = 7;

// Takes the members of one event as bare JSON, without braces or a comma at either end, and closes
// them into a script whose single event is due at 0. The client number is written out here and
// must stay equal to connectorId, the connector that initTestCase accepts.
QByteArray command(const QByteArray& fields)
{
    return R"({ "version": 1, "events": [ { "at": 0, "event": "connectorCommand", "client": 7, )" + fields + " } ] }";
}
} // namespace

class TestConnectorCommunications : public QObject
{
    Q_OBJECT
public:
    explicit TestConnectorCommunications(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
        // A chat goes to a peer of the chat roster.
        QTRY_VERIFY(m_App->currentSession()->getXmppSession()->getChatRoster()->isRosterReceived());
        auto* connectors = qobject_cast<Zelcor::ApiProvider::ConnectorsModel*>(
            m_App->currentSession()->apiProviderController()->getModel(Zelcor::ApiProvider::Controller::AddInsModel));
        QVERIFY(connectors);
        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [ { "at": 0, "event": "connectorConnected",
            "client": 7, "name": "CRM" } ] })"));
        // The connector is in the model only once the scripted event has been handled, so it is
        // waited for before the next line dereferences it.
        QTRY_VERIFY(connectors->connector(connectorId));
        connectors->connector(connectorId)->setState(Zelcor::ApiProvider::ConnectorData::Accepted);
    }

    // Qt Test runs this after each test function and each data row. The list is not emptied here,
    // so a warning from one slot also fails those that follow; the first failure is the one to
    // look at.
    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    // The call rings out to the party; the program knew the local interface started it.
    void theConnectorsCallRingsOut()
    {
        Zelcor::Controllers::CommsSessionController* comms = controller();
        QSignalSpy starting(comms, &Zelcor::Controllers::CommsSessionController::callStarting);
        bool apiInitiating = false;
        // The flag has to be up at the moment of the signal and down again once the call rings, so
        // it is sampled inside the signal; reading it after the wait would be too late.
        connect(comms, &Zelcor::Controllers::CommsSessionController::callStarting, this,
            [&apiInitiating, comms] { apiInitiating = comms->isApiInitiatingCommunication(); });
        QVERIFY(playScript(m_App, command(R"("command": "call", "with": "nina.sorensen")")));
        CommunicationSession* session = nullptr;
        // The assignment sits in the polled condition, so each try looks the session up again and
        // the pointer keeps the last result. The call may come later than the session and is
        // dereferenced next, so both are awaited.
        QTRY_VERIFY((session = comms->getSession(QStringLiteral("nina.sorensen"))) && session->getCall());
        QVERIFY(!session->getCall()->isIncoming());
        QTRY_VERIFY(session->getCall()->isRinging());
        QCOMPARE(starting.count(), 1);
        QVERIFY(apiInitiating);
        QVERIFY(!comms->isApiInitiatingCommunication());

        // Its session comes forward on the connector's word.
        QSignalSpy activated(session, &CommunicationSession::activated);
        QVERIFY(playScript(m_App, command(R"("command": "activateSession", "with": "nina.sorensen")")));
        QTRY_COMPARE(activated.count(), 1);
        session->close();
    }

    void theConnectorsChatShareAndInvitationOpenSessions()
    {
        Zelcor::Controllers::CommsSessionController* comms = controller();
        QVERIFY(playScript(m_App, command(R"("command": "chat", "with": "chloe.dubois")")));
        // The state is tested as a set of bits, so the session may have others beside Chat.
        QTRY_VERIFY(comms->getSession(QStringLiteral("chloe.dubois"))
            && (comms->getSession(QStringLiteral("chloe.dubois"))->getState() & CommunicationSession::Chat));

        // Shares are offered by the configuration.
        Zelcor::Configuration::Config* config = m_App->currentSession()->config();
        // The old value is kept and goes back as soon as the script has been played, before the
        // wait for the session, so a share that fails to open does not leave the switch on for
        // later slots.
        const QVariant sharing = config->value(Zelcor::Configuration::Ids::SharingEnabled);
        config->setValue(Zelcor::Configuration::Ids::SharingEnabled, true);
        QVERIFY(playScript(m_App, command(R"("command": "webCollaboration", "with": "bruno.keller")")));
        config->setValue(Zelcor::Configuration::Ids::SharingEnabled, sharing);
        QTRY_VERIFY(comms->getSession(QStringLiteral("bruno.keller"))
            && comms->getSession(QStringLiteral("bruno.keller"))->getWebCollab());

        QVERIFY(playScript(m_App, command(R"("command": "myRoom", "with": "hugo.silva")")));
        QTRY_COMPARE(recorder()->requests(QStringLiteral("my room invitation sent")).size(), 1);
        // The session that must appear belongs to the room's address, not to hugo.silva, whom the
        // command only names as the invited party.
        QTRY_VERIFY(sessionOfChat(m_App, QStringLiteral("my-room-demo@conference.velmora.test")));

        QVERIFY(playScript(m_App, command(R"("command": "communicationControls", "on": false)")));
        QTRY_VERIFY(!comms->apiCommunicationControls());
    }

    // Communications the configuration does not offer, and a call to name a session with
    // nobody on it: logged as not run, nothing opens.
    void whatTheConfigurationForbidsIsNotRun_data()
    {
        // The id of the configuration switch to turn off for the row; 0 means that the row changes
        // no switch.
        QTest::addColumn<int>("configuration");
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("logged");
        QTest::newRow("call") << Zelcor::Configuration::Ids::AudioCallsEnabled
                              << QByteArray(R"("command": "call", "with": "maria.lopez")")
                              << "Not run: connector command call: the configuration does not offer it";
        QTest::newRow("chat") << Zelcor::Configuration::Ids::ChatEnabled
                              << QByteArray(R"("command": "chat", "with": "maria.lopez")")
                              << "Not run: connector command chat: the configuration does not offer it";
        QTest::newRow("share") << Zelcor::Configuration::Ids::SharingEnabled
                               << QByteArray(R"("command": "webCollaboration", "with": "maria.lopez")")
                               << "Not run: connector command webCollaboration: the configuration does not offer it";
        QTest::newRow("session of no call") << 0 << QByteArray(R"("command": "activateSession", "with": "maria.lopez")")
                                            << "Not run: no session of call 0";
    }
    // Counts the sessions, plays the command with the row's switch off, and expects the log
    // record, the same count and no session for maria.lopez, whom all rows name.
    void whatTheConfigurationForbidsIsNotRun()
    {
        QFETCH(int, configuration);
        QFETCH(QByteArray, fields);
        QFETCH(QString, logged);
        Zelcor::Configuration::Config* config = m_App->currentSession()->config();
        const QVariant before = configuration ? config->value(configuration) : QVariant();
        if (configuration)
            config->setValue(configuration, false);
        const int sessions = controller()->commsList().size();
        const TestSupport::LogTail log;
        QVERIFY(playScript(m_App, command(fields)));
        // The event has to be handled while the switch is still off; restoring the value without
        // settling first could let the command through.
        QVERIFY(TestSupport::settle());
        if (configuration)
            config->setValue(configuration, before);
        QTRY_VERIFY2(log.contains(logged), qPrintable(log.records().join('\n')));
        QCOMPARE(controller()->commsList().size(), sessions);
        QVERIFY(!controller()->getSession(QStringLiteral("maria.lopez")));
    }

private:
    Zelcor::Controllers::CommsSessionController* controller() const
    {
        return m_App->currentSession()->commsSessionController();
    }
    Zelcor::Simulation::Recorder* recorder() const { return m_App->currentSession()->server()->recorder(); }
    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    // Lives in main because QTemporaryDir deletes its folder when destroyed, and the service data
    // has to last until the test run returns.
    QTemporaryDir dataDir;
    if (!SessionRoad::useServiceDataWithAddIns(dataDir))
        return 1;
    return TestSupport::runApplicationTest<TestConnectorCommunications, SessionRoadApplication>(argc, argv);
}

#include "tst_connector_communications.moc"
