#pragma once
// Watches the media engine's devices for the windows of a session: tells each sound device and
// camera plugged in or unplugged by its name, and lists those there are now. Placeholder cameras
// (virtual devices without a picture) are never offered to the user and not told.

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace Zelcor {
namespace MediaEngine {

class IMediaHandlerAudio;
class IMediaHandlerVideo;

class DeviceWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList outputDevices READ outputDevices NOTIFY devicesChanged)
    Q_PROPERTY(QStringList inputDevices READ inputDevices NOTIFY devicesChanged)
    Q_PROPERTY(QStringList cameras READ cameras NOTIFY devicesChanged)
public:
    enum Kind { OutputDevice = 0, InputDevice = 1, Camera = 2 };
    Q_ENUM(Kind)

    // Either handler may be null: its devices are then never listed.
    DeviceWatcher(IMediaHandlerAudio* audio, IMediaHandlerVideo* video, QObject* parent = nullptr);

    QStringList outputDevices() const { return m_Outputs; }
    QStringList inputDevices() const { return m_Inputs; }
    QStringList cameras() const;

signals:
    void deviceAdded(int kind, const QString& name);
    void deviceRemoved(int kind, const QString& name);
    void devicesChanged();

private:
    void onAudioDevicesChanged();
    // Tells what `now` has that `before` had not, and the other way round; a name two devices
    // share counts twice.
    void tellDifference(Kind kind, const QStringList& before, const QStringList& now);

    QPointer<IMediaHandlerAudio> m_Audio;
    QPointer<IMediaHandlerVideo> m_Video;
    QStringList m_Outputs;
    QStringList m_Inputs;
};

} // namespace MediaEngine
} // namespace Zelcor
