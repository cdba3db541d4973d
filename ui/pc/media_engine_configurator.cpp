/*
 * Applies the stored media settings to the audio and video handlers, once at construction and
 * again whenever either handler reports a device change. configChanged does the whole pass:
 * recording folder, camera and level, then audio. cameraAdded does only the part needed when the
 * stored camera comes back. A change reported by the watcher goes straight to the video handler
 * and does not run configChanged by itself.
 */
#include "media_engine_configurator.h"

#include "Utils/app_logging.h"
#include "Utils/preferences_watcher.h"

#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/setting/settings.h"

#include <QStandardPaths>

using Zelcor::MediaEngine::IMediaHandlerVideo;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;
namespace Keys = Zelcor::Setting::Keys;

MediaEngineConfigurator::MediaEngineConfigurator(Preferences::Watcher& watcher,
    Zelcor::MediaEngine::IMediaHandlerAudio& audioHandler, IMediaHandlerVideo& videoHandler, QObject* parent)
    : QObject(parent)
    , m_Watcher(&watcher)
    , m_AudioHandler(&audioHandler)
    , m_VideoHandler(&videoHandler)
{
    CHECKED_CONNECT((&audioHandler), (&Zelcor::MediaEngine::IMediaHandlerAudio::audioDeviceChanged), (this),
        (&MediaEngineConfigurator::configChanged));
    CHECKED_CONNECT(
        (&videoHandler), (&IMediaHandlerVideo::videoDeviceChanged), (this), (&MediaEngineConfigurator::configChanged));
    CHECKED_CONNECT((&watcher), (&Preferences::Watcher::preferencesChanged), (&videoHandler),
        (&IMediaHandlerVideo::preferencesChanged));
    CHECKED_CONNECT(
        (&videoHandler), (&IMediaHandlerVideo::cameraAdded), (this), (&MediaEngineConfigurator::cameraAdded));
    CHECKED_CONNECT(
        (&videoHandler), (&IMediaHandlerVideo::cameraRemoved), (this), (&MediaEngineConfigurator::cameraRemoved));
    configChanged();
}

void MediaEngineConfigurator::configChanged()
{
    ASSERT_RETURN(m_VideoHandler && m_AudioHandler);
    Settings userSettings(SettingKey::User);

    // Filled in only when empty, so a folder the user chose is kept and the read at the end of
    // this method finds a value.
    if (userSettings.value(Keys::RecordingFolder).toString().isEmpty()) {
        userSettings.setValue(Keys::RecordingFolder,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/" + tr("My Recording Files"));
    }

    const int defaultLevel = m_VideoHandler->defaultProfileLevel();
    int level = userSettings.value(Keys::CameraLevel, defaultLevel).toInt();
    // The default passed to value() covers only a missing key; a stored 0, or text that is no
    // number, ends up here.
    if (level == 0)
        level = defaultLevel;

    const QByteArray storedName = userSettings.value(Keys::CameraName).toByteArray();
    LOG_DEBUG << "device: " << storedName;

    QList<IMediaHandlerVideo::Camera> cameras;
    m_VideoHandler->getCameraList(cameras);
    bool selected = false;
    if (!storedName.isEmpty()) {
        for (IMediaHandlerVideo::Camera& camera : cameras) {
            LOG_DEBUG << "Comparing: " << storedName << ", " << camera.name();
            if (camera.name() != storedName)
                continue;
            // A camera that already has a level keeps it; -1 is the answer that lets the stored
            // level in.
            if (camera.selectedProfileLevel(nullptr, nullptr) == -1)
                camera.setSelectedProfileLevel(level);
            selected = m_VideoHandler->selectCamera(camera);
            break;
        }
    }

    // Reached without a stored name, without a matching camera, or when selectCamera refused. The
    // current camera then stays and takes the level, even if it had another one.
    if (!selected) {
        IMediaHandlerVideo::Camera current = m_VideoHandler->currentCamera();
        if (!current.isNull()) {
            LOG_DEBUG << "camera: applying level " << level << " to " << current.dispname();
            current.setSelectedProfileLevel(level);
        }
    }

    m_AudioHandler->updateDevices();
    // The devices chosen in an earlier run are the ones sounds and calls use from the start.
    m_AudioHandler->applyDeviceSelection();
    m_AudioHandler->setVoiceProcessing(
        Settings(SettingKey::Application).value(Keys::AudioVoiceProcessing, true).toBool());
    m_AudioHandler->setRecordingFolder(userSettings.value(Keys::RecordingFolder).toString());
}

// Selects the stored camera when it returns. Unlike configChanged, this leaves the camera's level
// as it is.
void MediaEngineConfigurator::cameraAdded(IMediaHandlerVideo::Camera camera)
{
    LOG_DEBUG << camera.dispname();
    ASSERT_RETURN(m_VideoHandler);
    const QByteArray storedName = Settings(SettingKey::User).value(Keys::CameraName).toByteArray();
    if (!storedName.isEmpty() && camera.name() == storedName) {
        LOG_DEBUG << "Setting plugged in capture device as default";
        m_VideoHandler->selectCamera(camera);
    }
}

// The stored name is left alone, so cameraAdded can still match the camera later.
void MediaEngineConfigurator::cameraRemoved(IMediaHandlerVideo::Camera camera)
{
    LOG_DEBUG << camera.dispname();
}
