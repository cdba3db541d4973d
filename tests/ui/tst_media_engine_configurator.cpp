// The media-engine configurator: the saved camera is chosen by its device name (the current camera
// stays when it is missing or refused), the stored level reaches only a camera without one, the
// saved camera is chosen again when plugged in, and a recording folder is always stored.

#include "Utils/preferences_watcher.h"
#include "media_engine_configurator.h"

#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/setting/settings.h"

#include <QScopedPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Zelcor::MediaEngine::IMediaHandlerAudio;
using Zelcor::MediaEngine::IMediaHandlerVideo;
using Zelcor::Setting::SettingKey;
namespace Keys = Zelcor::Setting::Keys;
using Zelcor::Setting::Settings;
using Camera = IMediaHandlerVideo::Camera;

namespace {

class TestWatcher : public Preferences::Watcher
{
public:
    void changed() override { emit preferencesChanged(true); }
    void qualityDetectionEnabled() override { }
};

void store(const SettingKey& key, const QVariant& value)
{
    QVERIFY(Settings(SettingKey::User).setValue(key, value));
}

int levelOf(const Camera& camera)
{
    return camera.selectedProfileLevel(nullptr, nullptr);
}

} // namespace

class TestMediaEngineConfigurator : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_Folder.reset(new QTemporaryDir);
        for (int group = SettingKey::User; group <= SettingKey::Install; ++group)
            Settings::setPath(group, m_Folder->path());
        m_Audio.reset(new IMediaHandlerAudio);
        m_Video.reset(new IMediaHandlerVideo);
        m_Video->setDefaultProfileLevel(3);
        m_Front = m_Video->addCamera("usb-front", QStringLiteral("Front camera"));
        m_Desk = m_Video->addCamera("usb-desk", QStringLiteral("Desk camera"));
    }

    void cleanup()
    {
        m_Configurator.reset();
        m_Video.reset();
        m_Audio.reset();
    }

    void choosesStoredCameraWithStoredLevel_data()
    {
        QTest::addColumn<QByteArray>("storedName");
        QTest::addColumn<QVariant>("storedLevel");
        QTest::addColumn<QByteArray>("expectedCurrent");
        QTest::addColumn<int>("expectedLevel");

        QTest::newRow("stored camera, stored level")
            << QByteArray("usb-desk") << QVariant(4) << QByteArray("usb-desk") << 4;
        QTest::newRow("stored camera, no level") << QByteArray("usb-desk") << QVariant() << QByteArray("usb-desk") << 3;
        QTest::newRow("stored level 0 reads as default")
            << QByteArray("usb-desk") << QVariant(0) << QByteArray("usb-desk") << 3;
        QTest::newRow("missing camera keeps current")
            << QByteArray("usb-gone") << QVariant(1) << QByteArray("usb-front") << 1;
        QTest::newRow("no stored name keeps current") << QByteArray() << QVariant(4) << QByteArray("usb-front") << 4;
        // Names are compared byte for byte.
        QTest::newRow("prefix is no match") << QByteArray("usb-des") << QVariant(2) << QByteArray("usb-front") << 2;
    }

    void choosesStoredCameraWithStoredLevel()
    {
        QFETCH(QByteArray, storedName);
        QFETCH(QVariant, storedLevel);
        QFETCH(QByteArray, expectedCurrent);
        QFETCH(int, expectedLevel);
        if (!storedName.isEmpty())
            store(Keys::CameraName, storedName);
        if (storedLevel.isValid())
            store(Keys::CameraLevel, storedLevel);

        createConfigurator();

        QCOMPARE(m_Video->currentCamera().name(), expectedCurrent);
        QCOMPARE(levelOf(m_Video->currentCamera()), expectedLevel);
    }

    void cameraWithOwnLevelKeepsIt()
    {
        m_Desk.setSelectedProfileLevel(1);
        store(Keys::CameraName, QByteArray("usb-desk"));
        store(Keys::CameraLevel, 4);

        createConfigurator();

        QCOMPARE(m_Video->currentCamera(), m_Desk);
        QCOMPARE(levelOf(m_Desk), 1);
    }

    void refusedCameraLeavesCurrentWithStoredLevel()
    {
        m_Desk.setBusy(true);
        store(Keys::CameraName, QByteArray("usb-desk"));
        store(Keys::CameraLevel, 4);

        createConfigurator();

        QCOMPARE(m_Video->currentCamera(), m_Front);
        QCOMPARE(levelOf(m_Front), 4);
    }

    void firstOfTwoSameNamedCamerasIsChosen()
    {
        const Camera twin = m_Video->addCamera("usb-desk", QStringLiteral("Desk camera (2)"));
        store(Keys::CameraName, QByteArray("usb-desk"));

        createConfigurator();

        QCOMPARE(m_Video->currentCamera(), m_Desk);
        QCOMPARE(levelOf(twin), -1);
    }

    void storedCameraIsChosenAgainWhenPluggedIn()
    {
        store(Keys::CameraName, QByteArray("usb-desk"));
        store(Keys::CameraLevel, 2);
        createConfigurator();
        QCOMPARE(m_Video->currentCamera(), m_Desk);

        // Unplugged: the engine falls back to another camera, which takes the stored level.
        QVERIFY(m_Video->removeCamera(m_Desk));
        QCOMPARE(m_Video->currentCamera(), m_Front);
        QCOMPARE(levelOf(m_Front), 2);

        // Another camera plugged in changes nothing.
        const Camera other = m_Video->addCamera("usb-other", QStringLiteral("Other camera"));
        QCOMPARE(m_Video->currentCamera(), m_Front);

        // The saved camera comes back and is chosen again.
        const Camera back = m_Video->addCamera("usb-desk", QStringLiteral("Desk camera"));
        QCOMPARE(m_Video->currentCamera(), back);
        QCOMPARE(levelOf(back), 2);
        QVERIFY(other != back);
    }

    void settingsAreReadAgainOnEveryChange()
    {
        createConfigurator();
        QCOMPARE(m_Video->currentCamera(), m_Front);

        // The user picks another camera in the settings; the next device change applies it.
        store(Keys::CameraName, QByteArray("usb-desk"));
        emit m_Video->videoDeviceChanged();
        QCOMPARE(m_Video->currentCamera(), m_Desk);
    }

    void recordingFolder()
    {
        const QString defaultFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            + QStringLiteral("/My Recording Files");
        createConfigurator();
        QCOMPARE(Settings(SettingKey::User).value(Keys::RecordingFolder).toString(), defaultFolder);
        QCOMPARE(m_Audio->recordingFolder(), defaultFolder);

        // A folder the user chose is never replaced, and reaches the engine with the next change.
        store(Keys::RecordingFolder, QStringLiteral("/data/recordings"));
        m_Configurator->configChanged();
        QCOMPARE(
            Settings(SettingKey::User).value(Keys::RecordingFolder).toString(), QStringLiteral("/data/recordings"));
        QCOMPARE(m_Audio->recordingFolder(), QStringLiteral("/data/recordings"));
    }

    // The audio side gets the voice-processing choice (on unless stored off) and the devices read
    // again, each time an audio device changes.
    void audioSideFollowsDeviceChanges()
    {
        createConfigurator();
        QVERIFY(m_Audio->voiceProcessing());

        Settings(SettingKey::Application).setValue(Keys::AudioVoiceProcessing, false);
        store(Keys::RecordingFolder, QStringLiteral("/data/calls"));
        m_Audio->setSystemDevices({ QStringLiteral("Headset") }, { QStringLiteral("Headset microphone") });
        QVERIFY(!m_Audio->voiceProcessing());
        QCOMPARE(m_Audio->recordingFolder(), QStringLiteral("/data/calls"));
        QCOMPARE(m_Audio->currentOutputDevice(), QStringLiteral("Headset"));

        // Unplugging the last device is told as an audio-device error.
        QSignalSpy error(m_Audio.data(), &IMediaHandlerAudio::audioDeviceError);
        m_Audio->setSystemDevices({}, {});
        QCOMPARE(error.count(), 1);
        QVERIFY(m_Audio->currentOutputDevice().isEmpty());
    }

    void preferencesReachTheVideoHandler()
    {
        createConfigurator();
        m_Watcher.changed();
        QCOMPARE(m_Video->preferencesChangeCount(), 1);

        // Deleting the configurator before the handlers go away leaves the handlers working.
        m_Configurator.reset();
        const Camera added = m_Video->addCamera("usb-late", QStringLiteral("Late camera"));
        QVERIFY(m_Video->selectCamera(added));
    }

private:
    void createConfigurator()
    {
        m_Configurator.reset(new MediaEngineConfigurator(m_Watcher, *m_Audio, *m_Video, nullptr));
    }

    QScopedPointer<QTemporaryDir> m_Folder;
    TestWatcher m_Watcher;
    QScopedPointer<IMediaHandlerAudio> m_Audio;
    QScopedPointer<IMediaHandlerVideo> m_Video;
    QScopedPointer<MediaEngineConfigurator> m_Configurator;
    Camera m_Front;
    Camera m_Desk;
};

QTEST_MAIN(TestMediaEngineConfigurator)
#include "tst_media_engine_configurator.moc"
