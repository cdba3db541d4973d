/*
 * Keeps the lists of audio devices, the choice among them, and the volume, mute and level metering
 * state. The lists come from the sound system, read on a worker thread, or from a script; both
 * ways end in applyDevices, which repairs the choice and emits the signals. Once devices are
 * scripted, results read from the system are dropped. The list getters first wait for a read under
 * way, so they can block. The identifiers loaded from the settings are held apart from the device
 * names chosen through the select methods.
 */
#include "zelcor/media_engine/imedia_handler_audio.h"

#include "zelcor/media_engine/audio_backend.h"
#include "zelcor/media_engine/sound.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QtConcurrent>
#include <QtGlobal>

namespace Zelcor {
namespace MediaEngine {

namespace {
// The system names each device uniquely, so its name is its identifier too.
IMediaHandlerAudio::DeviceList systemDevices(bool output)
{
    IMediaHandlerAudio::DeviceList devices;
    const AudioBackend* audio = AudioBackend::system();
    // Without a sound system the loop runs over an empty list. A repeated name is dropped, as two
    // entries would share one identifier.
    for (const QString& name : audio ? audio->deviceNames(output) : QStringList()) {
        const IMediaHandlerAudio::Device entry { name, name.toUtf8() };
        if (!devices.contains(entry))
            devices.append(entry);
    }
    return devices;
}

IMediaHandlerAudio::DeviceList namedDevices(const QStringList& names)
{
    IMediaHandlerAudio::DeviceList devices;
    for (const QString& name : names)
        devices.append({ name, name.toUtf8() });
    return devices;
}

QStringList namesOf(const IMediaHandlerAudio::DeviceList& devices)
{
    QStringList names;
    for (const IMediaHandlerAudio::Device& device : devices)
        names.append(device.first);
    return names;
}

// The chosen device while the system still has it, else its first one.
QString keptOrFirst(const QString& chosen, const QStringList& devices)
{
    if (devices.contains(chosen))
        return chosen;
    return devices.isEmpty() ? QString() : devices.first();
}
} // namespace

IMediaHandlerAudio::IMediaHandlerAudio(QObject* parent)
    : IMediaHandlerAudio(nullptr, parent)
{ }

IMediaHandlerAudio::IMediaHandlerAudio(Simulation::Server* server, QObject* parent)
    : QObject(parent)
    , m_Server(server)
{
    connect(&m_ReadWatcher, &QFutureWatcherBase::finished, this, &IMediaHandlerAudio::takeReadDevices);
}

IMediaHandlerAudio::~IMediaHandlerAudio()
{
    // The worker touches nothing of this object, but the sound system must not be asked while
    // the program goes down.
    m_Reading.waitForFinished();
}

void IMediaHandlerAudio::applyDeviceSelection()
{
    // The settings are copied here and the device getters use the copies, so a changed setting
    // takes effect only once this runs again.
    ++m_DeviceSelectionsApplied;
    const Setting::Settings settings(Setting::SettingKey::User);
    m_HeadsetOutput = settings.value(Setting::Keys::HeadsetOutputDevice).toByteArray();
    m_HeadsetInput = settings.value(Setting::Keys::HeadsetInputDevice).toByteArray();
    m_SpeakerOutput = settings.value(Setting::Keys::SpeakerOutputDevice).toByteArray();
    m_SpeakerInput = settings.value(Setting::Keys::SpeakerInputDevice).toByteArray();
    m_RingingDevice = settings.value(Setting::Keys::RingingDevice).toByteArray();
    ZELCOR_LOG_INFO << "Audio devices: output " << QString::fromUtf8(playbackDevice()) << ", input "
                    << QString::fromUtf8(inputDevice()) << ", ringing " << QString::fromUtf8(ringingDevice());
    // An open meter is bound to the input device it was created with, so it has to be opened anew.
    if (m_Metering)
        openLevelMeter();
}

QByteArray IMediaHandlerAudio::playbackDevice() const
{
    return m_Headset ? m_HeadsetOutput : m_SpeakerOutput;
}

QByteArray IMediaHandlerAudio::inputDevice() const
{
    return m_Headset ? m_HeadsetInput : m_SpeakerInput;
}

QByteArray IMediaHandlerAudio::ringingDevice() const
{
    // An empty ringing device means ringing follows the playback device, and with it the switch
    // between headset and speaker.
    return m_RingingDevice.isEmpty() ? playbackDevice() : m_RingingDevice;
}

void IMediaHandlerAudio::setOutputVolume(int volume)
{
    volume = qBound(0, volume, 100);
    if (volume == m_Volume)
        return;
    const int old = m_Volume;
    m_Volume = volume;
    emit outputVolumeChanged();
    // These signals tell only of reaching or leaving an end of the range: 100 to 60 emits
    // volumeAtMaximum(false), 60 to 40 emits neither, and 40 to -5, bounded to 0, emits
    // volumeAtMinimum(true).
    if ((old == 100) != (volume == 100))
        emit volumeAtMaximum(volume == 100);
    if ((old == 0) != (volume == 0))
        emit volumeAtMinimum(volume == 0);
}

void IMediaHandlerAudio::setOutputMute(bool mute)
{
    if (mute == m_Muted)
        return;
    m_Muted = mute;
    emit outputMuteChanged();
}

void IMediaHandlerAudio::setUsingHeadset(bool headset)
{
    m_Headset = headset;
}

bool IMediaHandlerAudio::selectOutputDevice(const QString& name)
{
    // An unlisted name leaves the choice as it was. Choosing the current device again succeeds
    // without a signal.
    if (!m_Outputs.contains(name))
        return false;
    if (name != m_Output) {
        m_Output = name;
        emit audioDeviceChanged();
    }
    return true;
}

bool IMediaHandlerAudio::selectInputDevice(const QString& name)
{
    if (!m_Inputs.contains(name))
        return false;
    if (name != m_Input) {
        m_Input = name;
        emit audioDeviceChanged();
    }
    return true;
}

void IMediaHandlerAudio::updateDevices()
{
    if (m_Scripted)
        applyDevices(m_ScriptedOutputs, m_ScriptedInputs);
    else
        readSystemDevices();
}

void IMediaHandlerAudio::readSystemDevices()
{
    // A read under way may have asked before a device came or went: one more follows it.
    if (m_Reading.isRunning()) {
        m_ReadAgain = true;
        return;
    }
    m_ReadAgain = false;
    // Cleared before the read starts, so that its result counts as not yet taken.
    m_ReadTaken = false;
    // The lambda captures nothing, so the worker shares no state with this object; the lists come
    // back only through the future.
    m_Reading = QtConcurrent::run([] { return SystemDeviceLists { systemDevices(true), systemDevices(false) }; });
    m_ReadWatcher.setFuture(m_Reading);
}

void IMediaHandlerAudio::takeReadDevices()
{
    // A result can be asked for twice, by the watcher's signal and by ensureDevicesRead. Whichever
    // comes first takes it and the other returns here.
    if (m_ReadTaken || !m_Reading.isFinished())
        return;
    m_ReadTaken = true;
    const SystemDeviceLists read = m_Reading.result();
    // Devices scripted meanwhile are the machine's from then on.
    if (!m_Scripted)
        applyDevices(read.outputs, read.inputs);
    if (m_ReadAgain && !m_Scripted)
        readSystemDevices();
}

void IMediaHandlerAudio::ensureDevicesRead()
{
    // Waiting here spares the caller the event loop that the watcher's signal needs. If another
    // read was asked for meanwhile, taking this result starts it, but the caller goes on with the
    // lists just applied.
    if (!m_ReadTaken) {
        m_Reading.waitForFinished();
        takeReadDevices();
    }
    // Nothing has been applied yet, so the lists are fetched at once on the calling thread.
    if (!m_Updated) {
        if (m_Scripted)
            applyDevices(m_ScriptedOutputs, m_ScriptedInputs);
        else
            applyDevices(systemDevices(true), systemDevices(false));
    }
}

void IMediaHandlerAudio::setSystemDevices(const QStringList& outputs, const QStringList& inputs)
{
    setSystemDeviceList(namedDevices(outputs), namedDevices(inputs));
}

void IMediaHandlerAudio::setSystemDeviceList(const DeviceList& outputs, const DeviceList& inputs)
{
    // Set before the lists are applied, so a system read that finishes later is ignored and
    // updateDevices applies the script again. The meter goes too, since it belongs to a real
    // device.
    m_Scripted = true;
    m_LevelMeter.reset();
    m_ScriptedOutputs = outputs;
    m_ScriptedInputs = inputs;
    applyDevices(outputs, inputs);
}

namespace {
// Looks up by identifier rather than name, because a caller may plug in devices whose names are
// equal. Gives -1 when there is none.
int indexOfDevice(const IMediaHandlerAudio::DeviceList& devices, const QByteArray& identifier)
{
    for (int i = 0; i < devices.size(); ++i) {
        if (devices.at(i).second == identifier)
            return i;
    }
    return -1;
}
} // namespace

bool IMediaHandlerAudio::plugInDevice(bool output, const Device& device)
{
    // The change is made on copies of the current lists, so they must be loaded first. The first
    // device plugged in or unplugged thereby turns the system's own lists into scripted ones.
    ensureDevicesRead();
    DeviceList outputs = m_OutputDevices;
    DeviceList inputs = m_InputDevices;
    DeviceList& devices = output ? outputs : inputs;
    if (indexOfDevice(devices, device.second) >= 0)
        return false;
    devices.append(device);
    setSystemDeviceList(outputs, inputs);
    return true;
}

bool IMediaHandlerAudio::unplugDevice(bool output, const QByteArray& identifier)
{
    ensureDevicesRead();
    DeviceList outputs = m_OutputDevices;
    DeviceList inputs = m_InputDevices;
    DeviceList& devices = output ? outputs : inputs;
    const int index = indexOfDevice(devices, identifier);
    if (index < 0)
        return false;
    devices.removeAt(index);
    setSystemDeviceList(outputs, inputs);
    return true;
}

bool IMediaHandlerAudio::getOutputDeviceList(DeviceList& devices)
{
    ensureDevicesRead();
    devices = m_OutputDevices;
    return true;
}

bool IMediaHandlerAudio::getInputDeviceList(DeviceList& devices)
{
    ensureDevicesRead();
    devices = m_InputDevices;
    return true;
}

bool IMediaHandlerAudio::startLevelMetering(bool inputLevel)
{
    Q_UNUSED(inputLevel)
    m_Metering = true;
    openLevelMeter();
    return true;
}

void IMediaHandlerAudio::stopLevelMetering()
{
    m_Metering = false;
    m_LevelMeter.reset();
}

void IMediaHandlerAudio::openLevelMeter()
{
    // The old meter is let go before a new one is created, and stays gone if none can be opened.
    m_LevelMeter.reset();
    // Scripted devices are not the machine's: their level is the simulated room's.
    if (m_Scripted)
        return;
    if (const AudioBackend* audio = AudioBackend::system())
        m_LevelMeter = audio->createLevelMeter(inputDevice());
}

bool IMediaHandlerAudio::getLevel(int& level, bool inputLevel) const
{
    // While metering is off, level is left untouched and the result is false. Without an open
    // meter, the level comes from m_InputLevel.
    Q_UNUSED(inputLevel)
    if (!m_Metering)
        return false;
    level = m_LevelMeter ? m_LevelMeter->level() : m_InputLevel;
    return true;
}

void IMediaHandlerAudio::applyDevices(const DeviceList& outputs, const DeviceList& inputs)
{
    // Set even when nothing differs: on a machine without devices the empty lists equal the
    // initial ones, and ensureDevicesRead would otherwise ask the system on every call.
    m_Updated = true;
    if (outputs == m_OutputDevices && inputs == m_InputDevices)
        return;
    // Taken before the lists are replaced, to tell losing the last device from never having had
    // one.
    const bool hadOutput = !m_Outputs.isEmpty();
    const bool hadInput = !m_Inputs.isEmpty();
    m_OutputDevices = outputs;
    m_InputDevices = inputs;
    m_Outputs = namesOf(outputs);
    m_Inputs = namesOf(inputs);
    m_Output = keptOrFirst(m_Output, m_Outputs);
    m_Input = keptOrFirst(m_Input, m_Inputs);
    // Lists and choices are all in place before the first signal, so a slot sees them in
    // agreement. audioDeviceChanged is sent even if both choices were kept.
    emit audioDeviceAvailabilityChanged();
    emit audioDeviceChanged();
    // Losing the last device of a kind is an error the user is told about.
    if ((hadOutput && m_Outputs.isEmpty()) || (hadInput && m_Inputs.isEmpty()))
        emit audioDeviceError();
}

Sound* IMediaHandlerAudio::createSound(const QString& file)
{
    // The handler is passed as the source of the output device, not as the QObject parent. The
    // sound asks it for the device at each play, so a later choice is followed.
    return new Sound(file, Sound::Purpose::Playback, this, m_Server);
}

Sound* IMediaHandlerAudio::createRingSound(const QString& file)
{
    return new Sound(file, Sound::Purpose::Ring, this, m_Server);
}

} // namespace MediaEngine
} // namespace Zelcor
