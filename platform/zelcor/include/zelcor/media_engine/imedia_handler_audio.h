#pragma once
// The audio side of the media engine: output volume and mute, the headset choice, the sound
// devices, the folder call recordings go to, and the sound objects that ring and alert.
// A change is announced only when it changes something.

#include <QByteArray>
#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace MediaEngine {

class LevelMeter;
class Sound;

class IMediaHandlerAudio : public QObject
{
    Q_OBJECT
public:
    // Which devices are left when a device fails: 0 none, 1 no output, 2 no input.
    enum AvailableAudioDevices { NoAudioDevices = 0, NoOutputDevice = 1, NoInputDevice = 2 };
    Q_ENUM(AvailableAudioDevices)

    // A sound device: its display name and its identifier, which stays the same while the device
    // is plugged in (the name may be shared by two devices of one make).
    using Device = QPair<QString, QByteArray>;
    using DeviceList = QList<Device>;

    explicit IMediaHandlerAudio(QObject* parent = nullptr);
    // Sounds played are recorded on `server` when there is one.
    explicit IMediaHandlerAudio(Simulation::Server* server, QObject* parent = nullptr);
    ~IMediaHandlerAudio() override;

    int outputVolume() const { return m_Volume; }
    // Volumes outside 0 to 100 are clamped.
    void setOutputVolume(int volume);
    // The step of volumeUp and volumeDown.
    static constexpr int VolumeStep = 10;
    bool isOutputMuted() const { return m_Muted; }
    void setOutputMute(bool mute);
    bool isUsingHeadset() const { return m_Headset; }
    void setUsingHeadset(bool headset);

    // ---- devices, as the system reported them at the last update (names; empty before the
    // first update and when it has none)
    QStringList outputDevices() const { return m_Outputs; }
    QStringList inputDevices() const { return m_Inputs; }
    QString currentOutputDevice() const { return m_Output; }
    QString currentInputDevice() const { return m_Input; }
    // False for a device the system does not have.
    bool selectOutputDevice(const QString& name);
    bool selectInputDevice(const QString& name);
    // Reads the system's devices again; announces audioDeviceChanged when they changed. The
    // system's devices are read on a worker (asking the sound system takes long) and taken up
    // here once read; scripted devices at once. Until then the lists are as before.
    void updateDevices();
    // True while a worker reads the system's devices.
    bool isReadingDevices() const { return m_Reading.isRunning(); }
    // From now on the system reports these devices (a scripted machine, a plug-in or unplug);
    // devices given by name only are identified by their name.
    void setSystemDevices(const QStringList& outputs, const QStringList& inputs);
    void setSystemDeviceList(const DeviceList& outputs, const DeviceList& inputs);
    // One output (or input) device is plugged in or unplugged, the others staying as they are.
    // False, with nothing changed, for a device already plugged in or one that is not.
    bool plugInDevice(bool output, const Device& device);
    bool unplugDevice(bool output, const QByteArray& identifier);
    // The devices with their identifiers, in the system's order; the same list serves the
    // devices that ring. Reads the system's devices first when they were never read. True when
    // the list was filled.
    bool getOutputDeviceList(DeviceList& devices);
    bool getInputDeviceList(DeviceList& devices);
    // The devices the user chose were stored (user keys 41 to 45): the engine takes them up. Sounds
    // play on them from their next start; a running level meter moves to the chosen input.
    void applyDeviceSelection();
    int deviceSelectionsApplied() const { return m_DeviceSelectionsApplied; }
    // The identifiers sounds and the microphone use now: the headset's devices while the headset
    // is in use, else the speakers'. Empty for the system's default device.
    QByteArray playbackDevice() const;
    QByteArray inputDevice() const;
    // The chosen ringing device, or the playback device while none is chosen.
    QByteArray ringingDevice() const;

    // ---- the microphone level, for the level meter of the preferences (0 to 32768): the chosen
    // input of the system is read while its devices are the system's, else the simulated room's
    bool startLevelMetering(bool inputLevel);
    // False while no metering runs; level is then left as it was.
    bool getLevel(int& level, bool inputLevel) const;
    void stopLevelMetering();
    bool isLevelMetering() const { return m_Metering; }
    // What the microphone picks up from now on (the simulated room's loudness).
    void setInputLevel(int level) { m_InputLevel = level; }

    // ---- what the user chose in the preferences
    bool voiceProcessing() const { return m_VoiceProcessing; }
    // Echo cancelling and gain control on the microphone.
    void setVoiceProcessing(bool on) { m_VoiceProcessing = on; }
    QString recordingFolder() const { return m_RecordingFolder; }
    void setRecordingFolder(const QString& folder) { m_RecordingFolder = folder; }

    // ---- sounds
    // A new sound object for a file (a path or a ":/" resource), owned by the caller; a ring
    // plays on the ringing device, any other sound on the playback device.
    Sound* createSound(const QString& file);
    Sound* createRingSound(const QString& file);
    // Called after every play request of a player: the engine routes the ring again to the
    // chosen output. Counts the requests.
    void soundPlayRequested() { ++m_PlayRequests; }
    int soundPlayRequests() const { return m_PlayRequests; }

public slots:
    // One step louder or quieter, within 0 to 100.
    void volumeUp() { setOutputVolume(m_Volume + VolumeStep); }
    void volumeDown() { setOutputVolume(m_Volume - VolumeStep); }

signals:
    void outputMuteChanged();
    void outputVolumeChanged();
    // The volume reached (true) or left (false) 100, or 0.
    void volumeAtMaximum(bool atMaximum);
    void volumeAtMinimum(bool atMinimum);
    void audioDeviceChanged();
    // Devices were plugged in or unplugged: the device lists changed.
    void audioDeviceAvailabilityChanged();
    void audioDeviceError();
    void audioOutputSampleRateNotSupported();
    void debugMessage(QString message);

private:
    struct SystemDeviceLists
    {
        DeviceList outputs;
        DeviceList inputs;
    };
    void applyDevices(const DeviceList& outputs, const DeviceList& inputs);
    void readSystemDevices();
    void takeReadDevices();
    // The lists are known before they are handed out: a read under way is waited for, so an
    // empty list never stands for devices not read yet.
    void ensureDevicesRead();
    void openLevelMeter();

    QPointer<Simulation::Server> m_Server;
    bool m_Scripted = false;
    bool m_Updated = false;
    QFuture<SystemDeviceLists> m_Reading;
    QFutureWatcher<SystemDeviceLists> m_ReadWatcher;
    bool m_ReadTaken = true;
    bool m_ReadAgain = false;
    DeviceList m_ScriptedOutputs;
    DeviceList m_ScriptedInputs;
    DeviceList m_OutputDevices;
    DeviceList m_InputDevices;
    int m_Volume = 50;
    bool m_Muted = false;
    bool m_Headset = false;
    QStringList m_Outputs;
    QStringList m_Inputs;
    QString m_Output;
    QString m_Input;
    bool m_VoiceProcessing = true;
    QString m_RecordingFolder;
    int m_PlayRequests = 0;
    int m_DeviceSelectionsApplied = 0;
    QByteArray m_HeadsetOutput;
    QByteArray m_HeadsetInput;
    QByteArray m_SpeakerOutput;
    QByteArray m_SpeakerInput;
    QByteArray m_RingingDevice;
    bool m_Metering = false;
    std::unique_ptr<LevelMeter> m_LevelMeter;
    int m_InputLevel = 0;
};

} // namespace MediaEngine
} // namespace Zelcor
