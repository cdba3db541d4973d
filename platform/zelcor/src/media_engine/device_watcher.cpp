/*
 * Turns the audio handler's bare notice that something changed into one signal per device that
 * came or went, by comparing the new name lists with those kept from the last time. Camera signals
 * already carry their device, so they are passed on directly, with dummy cameras left out.
 */
#include "zelcor/media_engine/device_watcher.h"

#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/imedia_handler_video.h"

#include <utility>

namespace Zelcor {
namespace MediaEngine {

DeviceWatcher::DeviceWatcher(IMediaHandlerAudio* audio, IMediaHandlerVideo* video, QObject* parent)
    : QObject(parent)
    , m_Audio(audio)
    , m_Video(video)
{
    // These lists are the baseline for the first comparison, so devices already present are not
    // announced.
    if (audio) {
        m_Outputs = audio->outputDevices();
        m_Inputs = audio->inputDevices();
        connect(
            audio, &IMediaHandlerAudio::audioDeviceAvailabilityChanged, this, &DeviceWatcher::onAudioDevicesChanged);
    }
    if (video) {
        connect(video, &IMediaHandlerVideo::cameraAdded, this, [this](const IMediaHandlerVideo::Camera& camera) {
            if (camera.isDummyCamera())
                return;
            emit deviceAdded(Camera, camera.dispname());
            emit devicesChanged();
        });
        connect(video, &IMediaHandlerVideo::cameraRemoved, this, [this](const IMediaHandlerVideo::Camera& camera) {
            if (camera.isDummyCamera())
                return;
            emit deviceRemoved(Camera, camera.dispname());
            emit devicesChanged();
        });
    }
}

QStringList DeviceWatcher::cameras() const
{
    QStringList names;
    if (!m_Video)
        return names;
    QList<IMediaHandlerVideo::Camera> cameras;
    m_Video->getCameraList(cameras);
    for (const IMediaHandlerVideo::Camera& camera : cameras) {
        if (!camera.isDummyCamera())
            names << camera.dispname();
    }
    return names;
}

void DeviceWatcher::onAudioDevicesChanged()
{
    const QStringList outputs = m_Audio->outputDevices();
    const QStringList inputs = m_Audio->inputDevices();
    if (outputs == m_Outputs && inputs == m_Inputs)
        return;
    // The members take the new lists before any signal goes out, so a slot that leads back here
    // compares with the current state and announces nothing twice.
    const QStringList oldOutputs = std::exchange(m_Outputs, outputs);
    const QStringList oldInputs = std::exchange(m_Inputs, inputs);
    tellDifference(OutputDevice, oldOutputs, outputs);
    tellDifference(InputDevice, oldInputs, inputs);
    emit devicesChanged();
}

void DeviceWatcher::tellDifference(Kind kind, const QStringList& before, const QStringList& now)
{
    QStringList removed = before;
    QStringList added;
    // Each current name strikes out one equal earlier name, so equal names are counted. With A, A,
    // B before and A, C now, one A and B are removed and C is added. Removals are told first.
    for (const QString& name : now) {
        if (!removed.removeOne(name))
            added << name;
    }
    for (const QString& name : qAsConst(removed))
        emit deviceRemoved(kind, name);
    for (const QString& name : qAsConst(added))
        emit deviceAdded(kind, name);
}

} // namespace MediaEngine
} // namespace Zelcor
