// What the service tells one communication session of the signed-in program, played by a
// simulation script: the Ostrel pane shown or hidden, a failed conference control of the call's
// owner, a dismissal, and a call an operator hands on, whose session changes as transferred.

#include "application_test.h"
#include "log_tail.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "settle.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"

#include <QSignalSpy>
#include <QtTest>

using namespace SessionRoad;
using Utils::CommunicationSessionUiData;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Simulation::Driver;

namespace {
// Plays scripts of one event each against the signed-in program and checks what reaches the
// session with Alice Martin: its UI data, the message windows, the log and the session's change
// signal. initTestCase() opens that session by placing a call, and the tests before the last one
// work on it as it stands. The last test ends the call, so it asks connectedCallWithAlice() for a
// live one at the start of each row. Events find their session by the user they name, which is why
// the ones naming Bruno Keller have no effect.
const QString alice = QStringLiteral("alice.martin");
const QString aliceAddress = QStringLiteral("sip:alice.martin@velmora.test");

// Wraps the text of one event in the script's outer object. The text goes in unchanged, so it must
// be valid JSON by itself, and several events would need commas between them.
QByteArray script(const QByteArray& events)
{
    return R"({ "version": 1, "events": [ )" + events + " ] }";
}
} // namespace

class TestSessionPushesScript : public QObject
{
    Q_OBJECT
public:
    explicit TestSessionPushesScript(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
        // The user controls the conferences of calls they placed; audio calls alone open no
        // window by themselves.
        Zelcor::Configuration::Config* config = m_App->currentSession()->config();
        // Both values are set, and the program has settled, before the call is placed, so the
        // call's session starts under them.
        config->setValue(Zelcor::Configuration::Ids::RoomsUseVindel, true);
        config->setValue(Zelcor::Configuration::Ids::ShowAudioOnlyCalls, false);
        QVERIFY(TestSupport::settle());
        // The call creates the session that the scripts naming alice.martin need; without it they
        // would be logged as not run.
        QVERIFY(connectedCallWithAlice());
    }

    void cleanup()
    {
        TestSupport::closeMessageWindows();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    void theServiceShowsAndHidesTheOstrelPane()
    {
        CommunicationSessionUiData* uiData = aliceUiData();
        QVERIFY(uiData);
        QSignalSpy shown(uiData, qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow));
        // Hiding comes first and showing second, so whatever state the pane starts in, the second
        // round is a real change. The pane ends up shown.
        for (const bool visible : { false, true }) {
            QVERIFY(playScript(m_App,
                script(R"({ "at": 0, "event": "ostrelPane", "with": "alice.martin", "visible": )"
                    + QByteArray(visible ? "true" : "false") + " }")));
            QTRY_COMPARE(uiData->ostrelVisible(), visible);
            // The user's setting must follow the service's event as well as the pane. A new
            // Settings object reads it in each round.
            QCOMPARE(Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                         .value(Zelcor::Setting::Keys::OstrelPanelVisible)
                         .toBool(),
                visible);
        }
        // The spy covers both rounds; the lower bound allows for additional requests to show the
        // window.
        QVERIFY(shown.count() >= 2);
    }

    // The rows share one session, and its line stays set from row to row. The expected texts must
    // therefore differ: with two equal ones in succession, the wait would be met by the old line.
    void aFailedConferenceControlShowsItsLine_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("line");
        QTest::newRow("dismiss") << 0 << "Dismiss participant failed";
        QTest::newRow("unlock") << 2 << "Unlock conference failed";
        QTest::newRow("unmute") << 4 << "Unmute participant failed";
    }
    void aFailedConferenceControlShowsItsLine()
    {
        QFETCH(int, error);
        QFETCH(QString, line);
        CommunicationSessionUiData* uiData = aliceUiData();
        QVERIFY(uiData);
        // For the "unlock" row the number is written in as "error": 2, and the line to wait for is
        // "Unlock conference failed".
        QVERIFY(playScript(m_App,
            script(R"({ "at": 0, "event": "conferenceControlError", "with": "alice.martin", "error": )"
                + QByteArray::number(error) + " }")));
        QTRY_COMPARE(uiData->sovraMeError(), line);
    }

    void aDismissalTellsTheUser_data()
    {
        // The first row names who dismissed the user, and the id bruno.keller must appear as the
        // display name Bruno Keller. The share row has no "by", and its sentence ends without a
        // name. The meeting row has none either: the name in its text is that of the session's
        // other party.
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("chat, by name") << QByteArray(
            R"({ "at": 0, "event": "dismissed", "with": "alice.martin", "from": "chat",
                               "by": "bruno.keller" })")
                                       << "Dismissed from Chat"
                                       << "You have been dismissed from chat by Bruno Keller.";
        QTest::newRow("share") << QByteArray(R"({ "at": 0, "event": "dismissed", "with": "alice.martin",
                                                  "from": "share" })")
                               << "Dismissed from Share"
                               << "You have been dismissed from share.";
        QTest::newRow("meeting, in the room of the session's party")
            << QByteArray(R"({ "at": 0, "event": "dismissed", "with": "alice.martin", "from": "meeting" })")
            << "Dismissed from Meeting"
            << "You have been dismissed from the meeting in Alice Martin's Room.";
    }
    void aDismissalTellsTheUser()
    {
        QFETCH(QByteArray, event);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QVERIFY(playScript(m_App, script(event)));
        QTRY_VERIFY(TestSupport::messageWindow(title));
        // Exactly one window may be open. This holds across rows because cleanup() runs after
        // every row and closes what the previous one opened.
        QCOMPARE(TestSupport::messageWindows().size(), 1);
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow(title)), text);
    }

    // A user with whom no session is open: the event is logged as not run, nothing shows.
    void anEventForAUserWithoutASessionChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QString>("logged");
        QTest::newRow("Ostrel pane") << QByteArray(
            R"({ "at": 0, "event": "ostrelPane", "with": "bruno.keller", "visible": false })")
                                     << "Not run: Ostrel pane: no session with 'bruno.keller'";
        QTest::newRow("conference control")
            << QByteArray(R"({ "at": 0, "event": "conferenceControlError", "with": "bruno.keller", "error": 1 })")
            << "Not run: conference control error: no session with 'bruno.keller'";
        QTest::newRow("dismissal") << QByteArray(
            R"({ "at": 0, "event": "dismissed", "with": "bruno.keller", "from": "chat" })")
                                   << "Not run: dismissal: no session with 'bruno.keller'";
    }
    void anEventForAUserWithoutASessionChangesNothing()
    {
        QFETCH(QByteArray, event);
        QFETCH(QString, logged);
        CommunicationSessionUiData* uiData = aliceUiData();
        QVERIFY(uiData);
        // Earlier tests have left their marks on this session, such as the last conference error,
        // so the values are compared with a snapshot and not with defaults.
        const QString line = uiData->sovraMeError();
        const bool ostrelVisible = uiData->ostrelVisible();
        const int sessions = m_App->currentSession()->commsSessionController()->commsList().size();
        // The log is followed from before the script starts, so the record cannot be missed.
        const TestSupport::LogTail log;
        // Playing the script must still succeed: an event without a session is reported in the log
        // and does not fail the playback.
        QVERIFY(playScript(m_App, script(event)));
        // Nothing is expected to happen, so there is no change to wait for; settling gives a wrong
        // reaction time to show before the checks.
        QVERIFY(TestSupport::settle());
        QTRY_VERIFY2(log.contains(logged, QStringLiteral("ZelcorLogger")), qPrintable(log.records().join('\n')));
        QVERIFY(TestSupport::messageWindows().isEmpty());
        QCOMPARE(uiData->sovraMeError(), line);
        QCOMPARE(uiData->ostrelVisible(), ostrelVisible);
        QCOMPARE(m_App->currentSession()->commsSessionController()->commsList().size(), sessions);
    }

    // A call an operator hands on ends as transferred, and its session's change says so; a call
    // hung up does not. The session keeps its chat.
    void aCallHandedOnChangesItsSessionAsTransferred_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<int>("endReason");
        QTest::addColumn<bool>("transferred");
        QTest::newRow("handed on") << QByteArray(
            R"({ "at": 0, "event": "callTransferred", "call": "alice.martin", "to": "bruno.keller" })")
                                   << int(Zelcor::MediaEngine::CallBasePtr::Transferred) << true;
        QTest::newRow("hung up") << QByteArray(R"({ "at": 0, "event": "remoteHangUp", "call": "alice.martin" })")
                                 << int(Zelcor::MediaEngine::CallBasePtr::RemoteHangUp) << false;
    }
    void aCallHandedOnChangesItsSessionAsTransferred()
    {
        QFETCH(QByteArray, ending);
        QFETCH(int, endReason);
        QFETCH(bool, transferred);
        // The row before has ended its call, so a new one is placed and answered here when none is
        // active.
        QVERIFY(connectedCallWithAlice());
        CommunicationSession* session = aliceSession();
        // The call may be destroyed once it has ended. The guarded pointer turns null in that
        // case, and the check further down catches it before endReason() is read.
        QPointer<Zelcor::MediaEngine::CallBasePtr> call = session->getCall();
        // The session must hold a chat beside the call, because the states compared below are chat
        // with call before and chat alone after. The incoming message is played just when the chat
        // is not there yet.
        if (!(session->getState() & CommunicationSession::Chat)) {
            QVERIFY(playScript(m_App,
                script(R"({ "at": 0, "event": "incomingChat", "from": "alice.martin", "text": "Still there?" })")));
            QTRY_VERIFY(session->getState() & CommunicationSession::Chat);
        }
        // Late changes from answering the call or opening the chat must be over before the spy
        // starts, since the checks read the first change it records.
        QVERIFY(TestSupport::settle());
        QSignalSpy changed(session, &CommunicationSession::sessionStateChanged);

        QVERIFY(playScript(m_App, script(ending)));
        QTRY_VERIFY(!changed.isEmpty());
        QVERIFY(TestSupport::settle());
        QVERIFY(call);
        QCOMPARE(int(call->endReason()), endReason);
        // Argument 1 is the state before the change and argument 2 the state after it. Both are
        // compared as whole values, so any further flag in either fails the test. Argument 4 tells
        // whether the call was transferred: true for "handed on", false for "hung up".
        QCOMPARE(changed.first().at(1).toUInt(), uint(CommunicationSession::Chat | CommunicationSession::CallState));
        QCOMPARE(changed.first().at(2).toUInt(), uint(CommunicationSession::Chat));
        QCOMPARE(changed.first().at(4).toBool(), transferred);
    }

private:
    CommunicationSession* aliceSession() const
    {
        return m_App->currentSession()->commsSessionController()->getSession(aliceAddress);
    }
    // Null when there is no session with Alice, so the tests check the result before using it.
    CommunicationSessionUiData* aliceUiData() const
    {
        CommunicationSession* session = aliceSession();
        return session ? m_App->commsWindowManager()->getCommsUiDataForSession(session) : nullptr;
    }
    // A call the user placed to Alice Martin, answered.
    bool connectedCallWithAlice()
    {
        CommunicationSession* session = aliceSession();
        if (session && session->getCall() && session->getCall()->isActive())
            return true;
        if (!m_App->currentSession()->commsSessionController()->createCall(aliceAddress, 4))
            return false;
        // The scripted answer names the call by its party, so the call has to exist in the session
        // before the script is played.
        if (!QTest::qWaitFor([this] { return aliceSession() && aliceSession()->getCall(); }))
            return false;
        if (!playScript(m_App, script(R"({ "at": 0, "event": "remoteAnswer", "call": "alice.martin" })")))
            return false;
        return QTest::qWaitFor([this] { return aliceSession()->getCall()->isActive(); });
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestSessionPushesScript, SessionRoadApplication>(argc, argv);
}

#include "tst_session_pushes_script.moc"
