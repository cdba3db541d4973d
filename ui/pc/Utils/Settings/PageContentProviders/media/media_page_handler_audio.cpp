// The Audio section: the device drop-downs, the microphone level and the switches.

#include "Utils/Settings/PageContentProviders/media/media_page_handler.h"

#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "Utils/string_helper.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/media_engine/call_controller_base.h"
#include "zelcor/media_engine/media_handler_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/settings_value_bool.h"

#include <QTimer>

namespace Utils {
namespace Settings {

using Zelcor::MediaEngine::IMediaHandlerAudio;
namespace Keys = Zelcor::Setting::Keys;

namespace Ids = Zelcor::Configuration::Ids;

namespace {
// One reading every 100 ms moves the level indicator about ten times a second.
constexpr int LevelIntervalMs = 100;

// What the controller's activeCalls signal would say now: a call is answered or held.
bool callsAreActive(const SettingsConfig& config)
{
    // Without a controller there can be no call, so the ring-signal row starts as if idle.
    if (!config.callController())
        return false;
    // One matching call is enough: with a ringing call and a held one, the held one makes the
    // result true. A call that is neither active nor on hold does not count.
    for (const Zelcor::MediaEngine::Call& call : config.callController()->getCalls()) {
        if (call->isActive() || call->isOnHold())
            return true;
    }
    return false;
}
} // namespace

void MediaPageHandler::populateAudioSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    if (config.configuration() && config.configurationFlag(Ids::AudioCallsEnabled)) {
        // The lists are filled before the first drop-down is created, because getValues and
        // getText answer from them. Without this the new rows would find empty lists, or those of
        // an earlier filling.
        onAudioDevicesChanged();
        section->addItem(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::Headset, itemParent));
        SettingsItem* headsetOutputDeviceSettingsItem = addAudioOutputDeviceSettingsAsDropdownToSection(
            SettingsItemTextId::HeadsetOutputDevices, section, itemParent);
        // The item is the receiver, so Qt drops the connection when the item is destroyed. This
        // handler can therefore fill a section again without signalling to rows that are gone.
        CHECKED_CONNECT(this, &MediaPageHandler::headsetOutputDeviceChanged, headsetOutputDeviceSettingsItem,
            &SettingsItem::setValue);
        SettingsItem* headsetInputDeviceSettingsItem = addAudioInputDeviceSettingsAsDropdownToSection(
            SettingsItemTextId::HeadsetInputDevices, section, itemParent);
        CHECKED_CONNECT(this, &MediaPageHandler::headsetInputDeviceChanged, headsetInputDeviceSettingsItem,
            &SettingsItem::setValue);
        section->addItem(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::Speakers, itemParent));
        SettingsItem* speakerOutputDeviceSettingsItem = addAudioOutputDeviceSettingsAsDropdownToSection(
            SettingsItemTextId::SpeakerOutputDevices, section, itemParent);
        CHECKED_CONNECT(this, &MediaPageHandler::speakerOutputDeviceChanged, speakerOutputDeviceSettingsItem,
            &SettingsItem::setValue);
        SettingsItem* speakerInputDeviceSettingsItem = addAudioInputDeviceSettingsAsDropdownToSection(
            SettingsItemTextId::SpeakerInputDevices, section, itemParent);
        CHECKED_CONNECT(this, &MediaPageHandler::speakerInputDeviceChanged, speakerInputDeviceSettingsItem,
            &SettingsItem::setValue);

        auto* inputLevelIndicator = new SettingsItem(
            SettingsItemType::LevelIndicator, this, SettingsItemTextId::InputLevelIndicator, itemParent);
        CHECKED_CONNECT(this, &MediaPageHandler::microphoneLevelChanged, inputLevelIndicator, &SettingsItem::setLevel);
        section->addItem(inputLevelIndicator);

        // Stop before delete: the stop method needs the old timer to see that metering is running
        // and to switch it off. Deleted first, the timer would take that knowledge with it and the
        // engine would go on metering.
        stopMicrophoneSignalLevelMonitor();
        delete m_MicrophoneSignalLevelMonitor;
        // The new timer is idle. It starts with the next startMicrophoneSignalLevelMonitor, which
        // does nothing as long as no timer exists.
        m_MicrophoneSignalLevelMonitor = new QTimer(this);
        CHECKED_CONNECT(
            m_MicrophoneSignalLevelMonitor, &QTimer::timeout, this, &MediaPageHandler::microphoneSignalLevelData);

        if (config.mode() == 2) {
            addSwitchForSetting(
                section, SettingsItemTextId::StartCallWithAudioMuted, Keys::StartCallsMuted, false, itemParent);
        }
        if (config.mode() == 1) {
            addAudioRingingDeviceSettingsAsDropdownToSection(SettingsItemTextId::RingingDevices, section, itemParent);
            // The row gets the present call state as a start value, since a signal reaches only
            // what is connected when it is emitted.
            addRingSignalRow(section, callsAreActive(config), itemParent);
        }
    }
    // This stands outside the audio block on purpose of the conditions: the message tone depends
    // on chat alone, so it is offered even where audio calls are disabled.
    if (config.mode() == 1 && config.configuration() && config.configurationFlag(Ids::ChatEnabled)) {
        addSwitchForSetting(
            section, SettingsItemTextId::PlayIncomingMessageTone, Keys::IncomingMessageSoundOn, true, itemParent);
    }
}

SettingsItem* MediaPageHandler::addSwitchForSetting(SettingsSection* section, SettingsItemTextId::Value textId,
    const Zelcor::Setting::SettingKey& key, bool defaultValue, QObject* itemParent)
{
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, itemParent);
    // The state is loaded before the connections below exist, so showing the stored value is not
    // written back as a user's change. With nothing stored, defaultValue decides: the message tone
    // starts on, the muted start off.
    item->setOn(Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).value(key, defaultValue).toBool());
    // Bound both ways, so a change made elsewhere shows on the open page at once.
    auto* value = new Zelcor::Utils::SettingsValueBool(key, item->isOn(), itemParent);
    CHECKED_CONNECT(value, &Zelcor::Utils::SettingsValueBool::valueChanged, item, &SettingsItem::setOn);
    CHECKED_CONNECT(item, &SettingsItem::onChanged, value, &Zelcor::Utils::SettingsValueBool::setValue);
    section->addItem(item);
    return item;
}

// Common part of the audio drop-downs. Whichever of them changes, the same slot runs; it takes no
// argument, because it tells the engine only that some choice is different.
SettingsItem* MediaPageHandler::addDeviceDropdown(SettingsItemTextId::Value textId, QObject* itemParent)
{
    auto* item = new SettingsItem(SettingsItemType::DropDown, this, textId, itemParent);
    CHECKED_CONNECT(item, &SettingsItem::valueChanged, this, &MediaPageHandler::audioDeviceChanged);
    return item;
}

// Connects the list but not the current device: headset and speaker rows share this helper and the
// output list, yet each has its own current-device signal, which the caller connects.
SettingsItem* MediaPageHandler::addAudioOutputDeviceSettingsAsDropdownToSection(
    SettingsItemTextId::Value textId, SettingsSection* section, QObject* itemParent)
{
    SettingsItem* item = addDeviceDropdown(textId, itemParent);
    CHECKED_CONNECT(this, &MediaPageHandler::audioOutputDevicesChanged, item, &SettingsItem::valuesChanged);
    section->addItem(item);
    return item;
}

SettingsItem* MediaPageHandler::addAudioInputDeviceSettingsAsDropdownToSection(
    SettingsItemTextId::Value textId, SettingsSection* section, QObject* itemParent)
{
    SettingsItem* item = addDeviceDropdown(textId, itemParent);
    CHECKED_CONNECT(this, &MediaPageHandler::audioInputDevicesChanged, item, &SettingsItem::valuesChanged);
    section->addItem(item);
    return item;
}

SettingsItem* MediaPageHandler::addAudioRingingDeviceSettingsAsDropdownToSection(
    SettingsItemTextId::Value textId, SettingsSection* section, QObject* itemParent)
{
    SettingsItem* item = addDeviceDropdown(textId, itemParent);
    CHECKED_CONNECT(this, &MediaPageHandler::audioRingingDevicesChanged, item, &SettingsItem::valuesChanged);
    // Only one row shows the ringing device, so its current-device signal can be connected here
    // instead of in the caller.
    CHECKED_CONNECT(this, &MediaPageHandler::audioRingingDeviceChanged, item, &SettingsItem::setValue);
    section->addItem(item);
    return item;
}

// Rebuilds one list from what the engine reports and returns whether it did. Ringing devices are
// output devices too; the two lists differ only in the default entry. Two reported outputs, for
// example, give three entries, the default first.
bool MediaPageHandler::updateAudioDevices(SettingsItemTextId::Value kind, DeviceList& devices)
{
    IMediaHandlerAudio* audio = audioHandler();
    ASSERT_RETURN_VALUE(m_MediaHandler && m_MediaHandler->GetMediaHandlerAudio(), false);
    DeviceList reported;
    bool filled = false;
    if (kind == SettingsItemTextId::OutputDevices || kind == SettingsItemTextId::RingingDevices)
        filled = audio->getOutputDeviceList(reported);
    else if (kind == SettingsItemTextId::InputDevices)
        filled = audio->getInputDeviceList(reported);
    // The engine fills a local list, so a failed query, or a kind that is none of the three,
    // leaves the caller's list as it was.
    if (!filled)
        return false;
    devices.clear();
    const QString defaultEntry
        = kind == SettingsItemTextId::RingingDevices ? tr("Use Output Device") : tr("Use Default");
    // The empty identifier marks the default entry. currentDeviceName falls back to it, and
    // deviceIdForName returns it for unknown names, so the value must stay the same in all three
    // places.
    devices.append({ defaultEntry, QByteArray("") });
    devices.append(reported);
    return true;
}

// Each list is replaced before its signals go out, because currentDeviceName translates the stored
// identifier with that list. The names are sent ahead of the current device, and a list that could
// not be read sends nothing.
void MediaPageHandler::onAudioDevicesChanged()
{
    if (updateAudioDevices(SettingsItemTextId::OutputDevices, m_AudioOutputDevices)) {
        emit audioOutputDevicesChanged(deviceNames(m_AudioOutputDevices));
        emit headsetOutputDeviceChanged(currentDeviceName(SettingsItemTextId::HeadsetOutputDevices));
        emit speakerOutputDeviceChanged(currentDeviceName(SettingsItemTextId::SpeakerOutputDevices));
    }
    if (updateAudioDevices(SettingsItemTextId::InputDevices, m_AudioInputDevices)) {
        emit audioInputDevicesChanged(deviceNames(m_AudioInputDevices));
        emit headsetInputDeviceChanged(currentDeviceName(SettingsItemTextId::HeadsetInputDevices));
        emit speakerInputDeviceChanged(currentDeviceName(SettingsItemTextId::SpeakerInputDevices));
    }
    if (updateAudioDevices(SettingsItemTextId::RingingDevices, m_AudioRingingDevices)) {
        emit audioRingingDevicesChanged(deviceNames(m_AudioRingingDevices));
        emit audioRingingDeviceChanged(currentDeviceName(SettingsItemTextId::RingingDevices));
    }
}

// The single place that ties a device row to its data. Headset and speaker share the input and
// output lists but have separate keys, so the two can hold different devices. The pointers lead to
// members and stay valid while the handler lives; a new device row needs a case here to be read
// and stored.
bool MediaPageHandler::deviceChoiceOf(SettingsItemTextId::Value textId, DeviceChoice& choice) const
{
    switch (textId) {
    case SettingsItemTextId::HeadsetOutputDevices:
        choice = { &m_AudioOutputDevices, Keys::HeadsetOutputDevice };
        return true;
    case SettingsItemTextId::HeadsetInputDevices:
        choice = { &m_AudioInputDevices, Keys::HeadsetInputDevice };
        return true;
    case SettingsItemTextId::SpeakerOutputDevices:
        choice = { &m_AudioOutputDevices, Keys::SpeakerOutputDevice };
        return true;
    case SettingsItemTextId::SpeakerInputDevices:
        choice = { &m_AudioInputDevices, Keys::SpeakerInputDevice };
        return true;
    case SettingsItemTextId::RingingDevices:
        choice = { &m_AudioRingingDevices, Keys::RingingDevice };
        return true;
    case SettingsItemTextId::VideoCaptureDevices:
        choice = { &m_VideoCaptureDevices, Keys::CameraName };
        return true;
    default:
        return false;
    }
}

QString MediaPageHandler::currentDeviceName(SettingsItemTextId::Value textId) const
{
    DeviceChoice choice { nullptr, Keys::CameraName };
    // The empty check also protects first() further down, which requires at least one entry.
    if (!deviceChoiceOf(textId, choice) || choice.devices->isEmpty())
        return QString();
    const QByteArray stored
        = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).value(choice.key).toByteArray();
    // An empty stored identifier already matches the default entry here, so the fallbacks below
    // serve identifiers that are no longer listed.
    const QString name = deviceNameForId(stored, *choice.devices);
    if (!name.isEmpty())
        return name;
    // A device that is gone shows the default entry (the first camera); nothing is rewritten.
    if (textId == SettingsItemTextId::VideoCaptureDevices)
        return choice.devices->first().first;
    // Example: the stored headset is unplugged and its identifier is missing from the list, so the
    // row shows "Use Default". Once the device is listed again, the untouched setting finds it.
    return deviceNameForId(QByteArray(""), *choice.devices);
}

QString MediaPageHandler::deviceNameForId(const QByteArray& id, const DeviceList& devices)
{
    for (const DeviceEntry& device : devices) {
        if (device.second == id)
            return device.first;
    }
    return QString();
}

// The reverse of deviceNameForId. Names need not be unique; if two devices share one, the
// identifier of the first is returned.
QByteArray MediaPageHandler::deviceIdForName(const QString& name, const DeviceList& devices)
{
    for (const DeviceEntry& device : devices) {
        if (device.first == name)
            return device.second;
    }
    return QByteArray("");
}

QStringList MediaPageHandler::deviceNames(const DeviceList& devices)
{
    QStringList names;
    names.reserve(devices.size());
    for (const DeviceEntry& device : devices)
        names.append(device.first);
    return names;
}

MediaPageHandler::DeviceEntry MediaPageHandler::findClosestDevice(const QString& name, const DeviceList& devices)
{
    DeviceEntry closest;
    // Two names without a common character are at least as many edits apart as the longer one has
    // characters, so starting at the length of name rules out such entries. An empty name starts
    // at 0 and matches nothing.
    int bound = name.size();
    for (const DeviceEntry& device : devices) {
        const int distance = Utils::StringHelper::editDistance(device.first, name);
        // The strict comparison keeps the earlier entry on a tie. For "Desk A" the bound starts at
        // 6; "Desk B" needs one edit and is taken, and "Desk C", also one edit away, no longer
        // beats the bound of 1.
        if (distance < bound) {
            closest = device;
            bound = distance;
        }
    }
    return closest;
}

// Tells the engine to apply the choices and then announces the change on the engine's own signal.
// Neither call names a device, so the new choice has to be in the settings before this runs.
void MediaPageHandler::audioDeviceChanged()
{
    ASSERT_RETURN(m_MediaHandler && m_MediaHandler->GetMediaHandlerAudio());
    IMediaHandlerAudio* audio = audioHandler();
    audio->applyDeviceSelection();
    emit audio->audioDeviceChanged();
}

void MediaPageHandler::startMicrophoneSignalLevelMonitor()
{
    // Nothing happens without a timer, which exists only once an audio section has been filled, or
    // while it already runs. Repeated activations thus start metering only once.
    if (!m_MicrophoneSignalLevelMonitor || m_MicrophoneSignalLevelMonitor->isActive())
        return;
    ASSERT_RETURN(m_MediaHandler && m_MediaHandler->GetMediaHandlerAudio());
    // Metering goes on before the timer, so that the first tick already has a running meter to
    // read.
    audioHandler()->startLevelMetering(true);
    m_MicrophoneSignalLevelMonitor->start(LevelIntervalMs);
}

void MediaPageHandler::stopMicrophoneSignalLevelMonitor()
{
    // An active timer stands for running metering, so stopLevelMetering is called only after a
    // start, and a second stop has no effect.
    if (!m_MicrophoneSignalLevelMonitor || !m_MicrophoneSignalLevelMonitor->isActive())
        return;
    m_MicrophoneSignalLevelMonitor->stop();
    // The engine may be gone before the page, for instance when the destructor runs; the timer is
    // stopped in any case.
    if (IMediaHandlerAudio* audio = audioHandler())
        audio->stopLevelMetering();
}

// Runs on each timer tick and passes the reading to the level indicator through the signal
// connected in populateAudioSettings.
void MediaPageHandler::microphoneSignalLevelData()
{
    ASSERT_RETURN(m_MediaHandler && m_MediaHandler->GetMediaHandlerAudio());
    int level = 0;
    audioHandler()->getLevel(level, true);
    emit microphoneLevelChanged(level);
}

} // namespace Settings
} // namespace Utils
