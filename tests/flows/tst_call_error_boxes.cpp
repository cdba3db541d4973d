// The call-error boxes a signed-in user meets, each from what the service does: the media engine's
// failures and debug messages a simulation script plays, and a call to a number the service
// cannot connect.

#include "application_test.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "settle.h"

#include "Dialogs/message_window.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/records.h"

#include <QSignalSpy>
#include <QtTest>

using namespace SessionRoad;
using Zelcor::Simulation::Driver;

// Plays media-engine events and places calls in a signed-in program, then checks the title, text
// and number of the message windows that appear. All tests share one program run and one session:
// initTestCase prepares it once, and cleanup closes the boxes after each test so that the next can
// count from none. The scripted tests send JSON through playScript and look only at the boxes. The
// two call tests go through the session's controller and also check what the simulated server
// recorded.
class TestCallErrorBoxes : public QObject
{
    Q_OBJECT
public:
    explicit TestCallErrorBoxes(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        // Starts before initialize, so warnings from loading the first windows count too. Nothing
        // in this class empties the list, and cleanup reads it after each test.
        m_QmlWarnings = watchQmlWarnings();
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::ShowMediaDebugMessages, true);
        // If a check in this function fails, Qt Test skips the test functions, so none of them
        // runs without a session.
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
        // The server supports no emergency calls from this client (taken at sign-in).
        Driver::instance()->changeConfiguration(Zelcor::Configuration::Ids::EmergencyCallsSupported, false);
        QVERIFY(signIn(m_App));
        QVERIFY(TestSupport::settle());
    }

    // Qt Test calls this after each data row as well as after each plain test, also when the test
    // failed.
    void cleanup()
    {
        // Comes before the warnings check, which returns on failure and would leave the boxes
        // open. A leftover box would break the next count of one, and could be taken for the new
        // one where two rows share a title.
        TestSupport::closeMessageWindows();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    void scriptedMediaFailureShowsItsBox_data()
    {
        // The event is wrapped in QByteArray in each row because the column's type must match
        // exactly; a bare literal is stored as a QString, which suits the other two columns.
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("camera") << QByteArray(R"({ "at": 0, "event": "mediaFailure", "kind": "camera" })")
                                << "Video Call Failed"
                                << "Unable to start video, please check that other applications are not using the "
                                   "camera. Please also ensure that your web-camera drivers are up to date.";
        QTest::newRow("no sound device")
            << QByteArray(R"({ "at": 0, "event": "mediaFailure", "kind": "audioDevices" })") << "Audio Device Error"
            << "Could not detect a working audio device. Please confirm that your audio device is connected and "
               "working.";
        QTest::newRow("no output device")
            << QByteArray(R"({ "at": 0, "event": "mediaFailure", "kind": "outputDevice" })") << "Output Device Error"
            << "Could not detect a working output device. Please confirm that your audio device is connected and "
               "working.";
        QTest::newRow("no input device")
            << QByteArray(R"({ "at": 0, "event": "mediaFailure", "kind": "inputDevice" })") << "Input Device Error"
            << "Could not detect a working input device. Please confirm that your audio device is connected and "
               "working.";
        // Has the same title as the "no sound device" row, so only the text tells the two boxes
        // apart.
        QTest::newRow("sample rate") << QByteArray(R"({ "at": 0, "event": "mediaFailure", "kind": "sampleRate" })")
                                     << "Audio Device Error"
                                     << "The current output device is not supported. Check your device settings to "
                                        "ensure that the sample rate is no more than 96 kHz or change output device.";
        QTest::newRow("video debug message")
            << QByteArray(R"({ "at": 0, "event": "mediaDebugMessage", "text": "Decoder restarted", "video": true })")
            << "Debug Message"
            << "Decoder restarted";
    }
    void scriptedMediaFailureShowsItsBox()
    {
        QFETCH(QByteArray, event);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The row holds a single event object; the script around it is added here, giving {
        // "version": 1, "events": [ {...} ] }.
        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [ )" + event + " ] }"));
        QTRY_VERIFY(TestSupport::messageWindow(title));
        QCOMPARE(TestSupport::messageWindows().size(), 1);
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow(title)), text);
    }

    // A second debug message replaces the text of the open box rather than opening another.
    void aSecondDebugMessageReplacesTheFirst()
    {
        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [
            { "at": 0, "event": "mediaDebugMessage", "text": "first" },
            { "at": 0, "event": "mediaDebugMessage", "text": "second" } ] })"));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Debug Message")));
        // The box found above may still show "first"; settling gives the second message time to
        // arrive before the count and the text are read.
        QVERIFY(TestSupport::settle());
        QCOMPARE(TestSupport::messageWindows().size(), 1);
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow()), QStringLiteral("second"));
    }

    // The server supports no emergency calls here: an emergency number is never dialled, the user
    // is told to use another phone.
    void anEmergencyNumberIsRefusedWithItsBox()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_App->currentSession();
        // The spaces around the number are deliberate: the refusal recorded below must name plain
        // "112".
        QVERIFY(!session->commsSessionController()->createCall(QStringLiteral(" 112 "), 4));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Call Failed")));
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow(QStringLiteral("Call Failed"))),
            QStringLiteral("Emergency calls are not supported. Please use another phone."));
        QVERIFY(session->callController()->getCalls().isEmpty());
        Zelcor::Simulation::Recorder* recorder = session->server()->recorder();
        // Asks for no placed call at all, not just none to this number. Qt Test runs the slots in
        // the order they are declared, so a test that places a call belongs after this one.
        QVERIFY(recorder->requests(QStringLiteral("call placed")).isEmpty());
        const QList<Zelcor::Simulation::RecordedRequest> refused
            = recorder->requests(QStringLiteral("emergency call refused"));
        // Must pass before first() is called, which needs a list that is not empty.
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().details.value(QStringLiteral("to")).toString(), QStringLiteral("112"));
    }

    // A busy far end: the user is told so by name, and the call is kept in the history.
    void aBusyFarEndShowsItsBoxAndReachesHistory()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_App->currentSession();
        const QString account = QStringLiteral("demo");
        // Taken before the call, so the test does not depend on how much history the account
        // starts with: 5 entries before must be 6 after.
        const int before = session->server()->records().history(account).size();
        // Unlike the emergency number, this call is accepted at first; the busy answer arrives
        // later, hence the wait for the box.
        QVERIFY(session->commsSessionController()->createCall(QStringLiteral("sip:oskar.brandt@velmora.test"), 4));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Call Failed")));
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow(QStringLiteral("Call Failed"))),
            QStringLiteral("Oskar Brandt is busy. Please try again later."));
        // The history is read only once the call has left the controller's list, so that the ended
        // call is what gets compared.
        QTRY_VERIFY(session->callController()->getCalls().isEmpty());
        const QList<Zelcor::Simulation::HistoryEntry> history = session->server()->records().history(account);
        QCOMPARE(history.size(), before + 1);
        QCOMPARE(history.last().peerId, QStringLiteral("oskar.brandt"));
        QCOMPARE(history.last().direction, Zelcor::Simulation::Direction::Outgoing);
    }

private:
    // Passed in by the constructor and not deleted here.
    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

// The test class needs the application in its constructor, so QTEST_MAIN, which default-constructs
// the test object, would not fit.
int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestCallErrorBoxes, SessionRoadApplication>(argc, argv);
}

#include "tst_call_error_boxes.moc"
