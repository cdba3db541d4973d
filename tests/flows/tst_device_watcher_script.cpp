// Sound devices and cameras a simulation script plugs in and unplugs, as the signed-in program
// sees them: the session's device watcher lists and tells them, and a camera the user chose
// before is taken up again as it comes back.

#include "application_test.h"
#include "log_tail.h"
#include "session_fixture.h"
#include "settle.h"

#include "Providers/provider_factory.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/device_watcher.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"

#include <QSignalSpy>
#include <QtTest>

using namespace SessionRoad;
using Zelcor::MediaEngine::DeviceWatcher;
using Zelcor::Setting::SettingKey;
namespace Keys = Zelcor::Setting::Keys;

// Plugs devices in and out through simulation scripts and compares what the device watcher signals
// with what it lists. initTestCase signs in and fetches the watcher, which both tests then use.
// The first test follows a headset and a camera through arrival and removal, with the video
// handler's current camera checked at both ends. The second plays events that cannot apply and
// expects a log record and unchanged lists. Devices left plugged in stay for later slots, so the
// second test compares with lists copied just before its event rather than with fixed contents.
class TestDeviceWatcherScript : public QObject
{
    Q_OBJECT
public:
    explicit TestDeviceWatcherScript(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
        QVERIFY(m_App->providersFactory());
        m_Watcher = m_App->providersFactory()->getDeviceWatcher();
        QVERIFY(m_Watcher);
    }

    // The warnings gather over the whole run, so one raised in an earlier slot or row fails this
    // check again.
    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    void pluggedDevicesAreToldAndListed()
    {
        // Stored before the script plays because the choice must already be there when the camera
        // appears. The setting holds the device id, usb-cam, not the label USB Camera.
        Zelcor::Setting::Settings(SettingKey::User).setValue(Keys::CameraName, QByteArray("usb-cam"));
        QSignalSpy added(m_Watcher, &DeviceWatcher::deviceAdded);
        QSignalSpy removed(m_Watcher, &DeviceWatcher::deviceRemoved);

        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [
            { "at": 0, "event": "deviceAdded", "kind": "output", "name": "Desk Headset", "id": "hs-1" },
            { "at": 0, "event": "deviceAdded", "kind": "input", "name": "Desk Headset", "id": "hs-1-mic" },
            { "at": 0, "event": "deviceAdded", "kind": "camera", "name": "USB Camera", "id": "usb-cam" } ] })"));
        QTRY_COMPARE(added.count(), 3);
        // The signal carries the kind and the label, not the id. The order checked is that of the
        // script's events, which are all due at 0.
        QCOMPARE(added.at(0), (QVariantList { DeviceWatcher::OutputDevice, QStringLiteral("Desk Headset") }));
        QCOMPARE(added.at(1), (QVariantList { DeviceWatcher::InputDevice, QStringLiteral("Desk Headset") }));
        QCOMPARE(added.at(2), (QVariantList { DeviceWatcher::Camera, QStringLiteral("USB Camera") }));
        QVERIFY(m_Watcher->outputDevices().contains(QStringLiteral("Desk Headset")));
        QVERIFY(m_Watcher->inputDevices().contains(QStringLiteral("Desk Headset")));
        QVERIFY(m_Watcher->cameras().contains(QStringLiteral("USB Camera")));
        // The camera the user chose before is in use again.
        Zelcor::MediaEngine::IMediaHandlerVideo* video
            = m_App->currentSession()->callController()->GetMediaHandlerVideo();
        QCOMPARE(video->currentCamera().name(), QByteArray("usb-cam"));

        // The headset's input, hs-1-mic, stays plugged in. It shares its label with the output, so
        // the checks below show that removal keeps the kinds apart: Desk Headset leaves
        // outputDevices() and stays in inputDevices().
        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [
            { "at": 0, "event": "deviceRemoved", "kind": "output", "id": "hs-1" },
            { "at": 0, "event": "deviceRemoved", "kind": "camera", "id": "usb-cam" } ] })"));
        QTRY_COMPARE(removed.count(), 2);
        QCOMPARE(removed.at(0), (QVariantList { DeviceWatcher::OutputDevice, QStringLiteral("Desk Headset") }));
        QCOMPARE(removed.at(1), (QVariantList { DeviceWatcher::Camera, QStringLiteral("USB Camera") }));
        QVERIFY(!m_Watcher->outputDevices().contains(QStringLiteral("Desk Headset")));
        QVERIFY(m_Watcher->inputDevices().contains(QStringLiteral("Desk Headset")));
        QVERIFY(!m_Watcher->cameras().contains(QStringLiteral("USB Camera")));
        QVERIFY(video->currentCamera().name() != QByteArray("usb-cam"));
    }

    // A device unplugged that is not there, or plugged in twice, is logged as not run and
    // changes nothing.
    void devicesThatAreNotThereChangeNothing_data()
    {
        // The whole event object as JSON; the test puts it into the events array of a script.
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QString>("logged");
        QTest::newRow("unplugged camera not there")
            << QByteArray(R"({ "at": 0, "event": "deviceRemoved", "kind": "camera", "id": "no-cam" })")
            << QStringLiteral("Not run: no device 'no-cam' of kind 2 is plugged in");
        QTest::newRow("unplugged input not there")
            << QByteArray(R"({ "at": 0, "event": "deviceRemoved", "kind": "input", "id": "no-mic" })")
            << QStringLiteral("Not run: no device 'no-mic' of kind 1 is plugged in");
        QTest::newRow("input plugged in twice")
            << QByteArray(R"({ "at": 0, "event": "deviceAdded", "kind": "input", "name": "Spare", "id": "spare-mic" })")
            << QStringLiteral("Not run: device 'spare-mic' of kind 1 is plugged in already");
    }
    void devicesThatAreNotThereChangeNothing()
    {
        QFETCH(QByteArray, event);
        QFETCH(QString, logged);
        // There before the event, whichever row runs.
        Zelcor::Simulation::Driver::instance()->plugInDevice(
            Zelcor::Simulation::Driver::MediaDevice::Input, QStringLiteral("Spare"), "spare-mic");
        // The plug-in has to reach the lists before they are copied, or its late arrival would
        // look like a change made by the event.
        QVERIFY(TestSupport::settle());
        const QStringList inputs = m_Watcher->inputDevices();
        const QStringList cameras = m_Watcher->cameras();
        // Begun after the direct plug-in has settled. That call repeats with each row, and a
        // record it left must not pass for the one the script's event is expected to cause.
        const TestSupport::LogTail log;
        QSignalSpy removed(m_Watcher, &DeviceWatcher::deviceRemoved);
        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [ )" + event + " ] }"));
        QVERIFY(TestSupport::settle());
        QTRY_VERIFY2(log.contains(logged, QStringLiteral("ZelcorLogger")), qPrintable(log.records().join('\n')));
        // For the repeated spare-mic, the equal list also shows that no second Spare entry was
        // added.
        QCOMPARE(m_Watcher->inputDevices(), inputs);
        QCOMPARE(m_Watcher->cameras(), cameras);
        QCOMPARE(removed.count(), 0);
    }

private:
    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
    // Taken from the provider factory in initTestCase and null until then; the test never deletes
    // it.
    DeviceWatcher* m_Watcher = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestDeviceWatcherScript, SessionRoadApplication>(argc, argv);
}

#include "tst_device_watcher_script.moc"
