// The machine's sound devices, read from a real sound server (two null sinks) on a worker: the
// lists change only on the GUI thread once read, a list asked for meanwhile waits for the read
// instead of reading as "no device", the chosen device stays while the lists are read again, and
// devices scripted during a read win over what the read found.

#include "pulse_audio_server.h"

#include "zelcor/media_engine/imedia_handler_audio.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Zelcor::MediaEngine::IMediaHandlerAudio;

namespace {

QStringList namesOf(const IMediaHandlerAudio::DeviceList& devices)
{
    QStringList names;
    for (const IMediaHandlerAudio::Device& device : devices)
        names << device.first;
    return names;
}

} // namespace

class TestSystemAudioDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Pulse = std::make_unique<TestSupport::PulseAudioServer>();
        if (!m_Pulse->isRunning())
            QSKIP(qPrintable(QStringLiteral("No sound server: ") + m_Pulse->failure()));
    }

    void cleanupTestCase() { m_Pulse.reset(); }

    void devicesAreTakenUpOnceRead()
    {
        IMediaHandlerAudio audio;
        QSignalSpy availability(&audio, &IMediaHandlerAudio::audioDeviceAvailabilityChanged);
        QSignalSpy errors(&audio, &IMediaHandlerAudio::audioDeviceError);
        audio.updateDevices();
        // Nothing is known, and nothing announced, until the worker's answer is taken up here.
        QVERIFY(audio.outputDevices().isEmpty());
        QCOMPARE(availability.count(), 0);
        QTRY_VERIFY(audio.outputDevices().contains("sink_b"));
        QVERIFY(audio.outputDevices().contains("sink_a"));
        QCOMPARE(availability.count(), 1);

        // The chosen output stays through a new read, before and after its answer.
        QVERIFY(audio.selectOutputDevice("sink_b"));
        audio.updateDevices();
        QCOMPARE(audio.currentOutputDevice(), QStringLiteral("sink_b"));
        QTRY_VERIFY(!audio.isReadingDevices());
        QCoreApplication::processEvents();
        QCOMPARE(audio.currentOutputDevice(), QStringLiteral("sink_b"));
        QCOMPARE(availability.count(), 1);
        QCOMPARE(errors.count(), 0);
    }

    void aListAskedForDuringTheReadWaitsForIt()
    {
        IMediaHandlerAudio audio;
        QSignalSpy availability(&audio, &IMediaHandlerAudio::audioDeviceAvailabilityChanged);
        audio.updateDevices();
        IMediaHandlerAudio::DeviceList outputs;
        QVERIFY(audio.getOutputDeviceList(outputs));
        QVERIFY(namesOf(outputs).contains("sink_a"));
        QVERIFY(namesOf(outputs).contains("sink_b"));
        IMediaHandlerAudio::DeviceList inputs;
        QVERIFY(audio.getInputDeviceList(inputs));
        QVERIFY(!inputs.isEmpty());
        // The answer's own arrival later changes nothing more.
        QCoreApplication::processEvents();
        QCOMPARE(availability.count(), 1);
    }

    void devicesScriptedDuringTheReadWin()
    {
        IMediaHandlerAudio audio;
        audio.updateDevices();
        audio.setSystemDevices({ QStringLiteral("Scripted") }, {});
        QTRY_VERIFY(!audio.isReadingDevices());
        QCoreApplication::processEvents();
        QCOMPARE(audio.outputDevices(), QStringList({ "Scripted" }));
    }

private:
    std::unique_ptr<TestSupport::PulseAudioServer> m_Pulse;
};

QTEST_GUILESS_MAIN(TestSystemAudioDevices)
#include "tst_system_audio_devices.moc"
