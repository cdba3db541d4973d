// The device choices of the Audio/Video page against a real sound server with two outputs: the
// ring and the ring-signal preview play on the ringing device, other sounds on the chosen output
// (and the ring follows it while "Use Output Device" is chosen), the level meter records from the
// chosen input, and a call starts on the chosen output and input.

#include "log_file.h"
#include "media_page.h"
#include "pulse_audio_server.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Utils/Settings/settings_section.h"
#include "Utils/Sounds/incoming_call_player.h"
#include "Utils/Sounds/temporary_file_player.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

#include <memory>

using Fixture::MediaPage;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Id = Utils::Settings::SettingsItemTextId;

// The sound server, the log and the session serve the whole run, while each test gets a new page
// on cleared settings. The checks ask the sound server what is really playing or recording, and
// wait for it, because streams start and stop with a delay.
class TestAudioDeviceRouting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The server comes first: the program's audio reaches the server it finds when it opens.
        m_Pulse = std::make_unique<TestSupport::PulseAudioServer>();
        // Skipping here skips every test of the class, so a machine without a sound server reports
        // no failures.
        if (!m_Pulse->isRunning())
            QSKIP(qPrintable(QStringLiteral("No sound server to play on: ") + m_Pulse->failure()));
        m_Log = std::make_unique<TestSupport::LogFile>();
        m_Simulated = TestSupport::SimulatedSession::demo();
        QVERIFY(m_Simulated->session()->callController()->GetMediaHandlerAudio());
    }

    void init()
    {
        // Cleared before the page is made, so that the page does not start with the devices the
        // last test chose.
        m_Folder.clear();
        m_Page = std::make_unique<MediaPage>(SettingsConfig(m_Simulated->session()));
        // The device lists can fill after the page is made. Tests choose "sink_b" straight away,
        // so they must not start before it is listed.
        QTRY_VERIFY(item(Id::RingingDevices)->getValues().contains("sink_b"));
    }

    // Runs after failed tests too. Destroying the page has to silence its preview, which the
    // ringing test leaves playing, and the wait keeps that sound from being taken for the next
    // test's.
    void cleanup()
    {
        m_Page.reset();
        QTRY_VERIFY(m_Pulse->sinksPlaying().isEmpty());
    }

    // Takes things down in the reverse order of their making, with the sound server last because
    // the session's audio is connected to it. Resetting an empty pointer does nothing, so this
    // also works when the set-up stopped early.
    void cleanupTestCase()
    {
        m_Page.reset();
        m_Simulated.reset();
        m_Log.reset();
        m_Pulse.reset();
    }

    void ringPlaysOnTheChosenRingingDevice_data()
    {
        QTest::addColumn<QString>("ringingDevice");
        // The ringing device differs from the speaker output, always "sink_a", so a ring that
        // wrongly followed the speaker would fail this row.
        QTest::newRow("second output") << "sink_b";
        QTest::newRow("first output") << "sink_a";
    }

    void ringPlaysOnTheChosenRingingDevice()
    {
        QFETCH(QString, ringingDevice);
        item(Id::SpeakerOutputDevices)->setValue("sink_a");
        item(Id::RingingDevices)->setValue(ringingDevice);

        Utils::Sounds::IncomingCallPlayer ring(m_Simulated->session());
        ring.setLoops(0);
        ring.play();
        // The whole list is compared, so the ring must play on this output and on no other.
        QTRY_COMPARE_WITH_TIMEOUT(m_Pulse->sinksPlaying(), QStringList { ringingDevice }, 5000);
        ring.stop();
        // The ring has to be silent before the preview starts, or the next check could pass on the
        // ring's own sound.
        QTRY_VERIFY(m_Pulse->sinksPlaying().isEmpty());

        // The page's preview button is heard where calls ring.
        item(Id::RingSignalsPlayButton)->clicked();
        QTRY_COMPARE_WITH_TIMEOUT(m_Pulse->sinksPlaying(), QStringList { ringingDevice }, 5000);
    }

    void otherSoundsPlayOnTheChosenOutput()
    {
        // With this choice the ring has no device of its own and follows the speaker output.
        item(Id::RingingDevices)->setValue("Use Output Device");
        Utils::Sounds::IncomingCallPlayer ring(m_Simulated->session());
        ring.setLoops(0);
        Utils::Sounds::TemporaryFilePlayer calling(m_Simulated->session(), ":/sounds/calling.wav");
        calling.setLoops(0);

        // Both players were made before any output was chosen here and are used for both rounds,
        // so they have to take up a new choice without being made again.
        for (const QString& output : { QStringLiteral("sink_b"), QStringLiteral("sink_a") }) {
            item(Id::SpeakerOutputDevices)->setValue(output);
            calling.play();
            QTRY_COMPARE_WITH_TIMEOUT(m_Pulse->sinksPlaying(), QStringList { output }, 5000);
            calling.stop();
            ring.play();
            QTRY_COMPARE_WITH_TIMEOUT(m_Pulse->sinksPlaying(), QStringList { output }, 5000);
            ring.stop();
            QTRY_VERIFY(m_Pulse->sinksPlaying().isEmpty());
        }
    }

    void levelMeterRecordsTheChosenInput()
    {
        // In PulseAudio a sink's monitor is a source that records what the sink plays, so the two
        // outputs also give two inputs and no microphone is needed.
        item(Id::SpeakerInputDevices)->setValue("sink_b.monitor");
        m_Page->activate(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_Pulse->sourcesRecorded(), QStringList { "sink_b.monitor" }, 5000);
        // Another choice moves the running meter.
        item(Id::SpeakerInputDevices)->setValue("sink_a.monitor");
        QTRY_COMPARE_WITH_TIMEOUT(m_Pulse->sourcesRecorded(), QStringList { "sink_a.monitor" }, 5000);
        // The meter may record only while the page is active, so leaving the page must release the
        // input.
        m_Page->activate(false);
        QTRY_VERIFY(m_Pulse->sourcesRecorded().isEmpty());
    }

    void aCallStartsOnTheChosenDevices()
    {
        item(Id::SpeakerOutputDevices)->setValue("sink_b");
        item(Id::SpeakerInputDevices)->setValue("sink_a.monitor");
        Zelcor::Simulation::Recorder* recorder = m_Simulated->server()->recorder();
        // Drops earlier requests, so that the one found below is this test's call.
        recorder->clear();
        Zelcor::MediaEngine::Call call = m_Simulated->session()->callController()->placeCall(
            QStringLiteral("+15550600"), Zelcor::MediaEngine::CallBasePtr::Audio, QString());
        QVERIFY(call);
        const QList<Zelcor::Simulation::RecordedRequest> placed = recorder->requests(QStringLiteral("call placed"));
        QCOMPARE(placed.size(), 1);
        // The simulated server notes the devices the call was started with. Output and input are
        // chosen from different sinks, so mixing them up would show.
        QCOMPARE(placed.first().details.value("output").toString(), QString("sink_b"));
        QCOMPARE(placed.first().details.value("input").toString(), QString("sink_a.monitor"));
        // The session outlives this test, so the call must be ended here and not be left running
        // in it.
        call->close();
    }

private:
    // Finds an item of the current page and never returns null: qFatal ends the program with the
    // missing id, so callers can use the result directly.
    SettingsItem* item(Id::Value textId) const
    {
        SettingsItem* found = m_Page->item(textId);
        if (!found)
            qFatal("The Audio/Video page has no item %d", int(textId));
        return found;
    }

    // Declared first and so destroyed last, after the session and page that play through it, even
    // if cleanupTestCase() has not run.
    std::unique_ptr<TestSupport::PulseAudioServer> m_Pulse;
    TestSupport::UserSettingsFolder m_Folder;
    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;
    std::unique_ptr<MediaPage> m_Page;
};

QTEST_MAIN(TestAudioDeviceRouting)
#include "tst_audio_device_routing.moc"
