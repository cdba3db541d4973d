#pragma once
// The Audio/Video page: the headset, speaker and ring devices of the media engine, the
// microphone level, the ring signal and its preview, the message tone, the camera and its size,
// and the test call. The page stores the user's choices and tells the engine that they changed;
// the engine does the switching.

#include "Utils/Settings/Helpers/ring_signal.h"
#include "Utils/Settings/PageContentProviders/page_content_provider.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/setting/setting_key.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class QTimer;

namespace Zelcor {
namespace MediaEngine {
class IMediaHandlerVideo;
class MediaHandlerBase;
} // namespace MediaEngine
} // namespace Zelcor

namespace Utils {
namespace Settings {

class MediaPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    // A device as the drop-downs list it: display name and identifier. The leading default
    // entry has an empty identifier.
    using DeviceEntry = Zelcor::MediaEngine::IMediaHandlerAudio::Device;
    using DeviceList = Zelcor::MediaEngine::IMediaHandlerAudio::DeviceList;

    explicit MediaPageHandler(QObject* parent);
    ~MediaPageHandler() override;

    void populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool languageRefresh) const override;
    QString getErrorText(const SettingsItem& item, bool languageRefresh) const override;
    QString getText(const SettingsItem& item, bool languageRefresh) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool languageRefresh) const override;

    // The entry of the list whose display name is most alike name (fewest edits, the earlier
    // one on a tie, closer than the length of name); an empty entry when none is.
    static DeviceEntry findClosestDevice(const QString& name, const DeviceList& devices);

signals:
    void activeCalls(bool activeCalls);
    void audioOutputDevicesChanged(const QStringList& outputDevices);
    void audioInputDevicesChanged(const QStringList& inputDevices);
    void headsetOutputDeviceChanged(const QString& outputDevice);
    void speakerOutputDeviceChanged(const QString& outputDevice);
    void headsetInputDeviceChanged(const QString& inputDevice);
    void speakerInputDeviceChanged(const QString& inputDevice);
    void audioRingingDevicesChanged(const QStringList& ringingDevices);
    void audioRingingDeviceChanged(const QString& ringingDevice);
    void microphoneLevelChanged(int level);
    void videoCaptureDevicesChanged(const QStringList& videoDevices);
    void videoCaptureDeviceChanged(const QString& videoDevice);
    void videoSizesChanged(const QStringList& videoSizes);
    void videoSizeChanged(const QString& videoSize);
    void ringSignalsChanged(const QStringList& ringSignals);
    void ringSignalChanged(const QString& ringSignal);
    void openFileDialog(const QString& title, const QString& path, const QStringList& namefilters);

public slots:
    void pageActiveChanged(bool active) override;
    void audioDeviceChanged();
    void captureDeviceChanged();
    void videoSizeValueChanged(const QString& value);
    void ringSignalFileSelected(const QUrl& fileUrl);
    void playRingSignal();
    void onAudioDevicesChanged();
    void onVideoDevicesChanged();
    void startMicrophoneSignalLevelMonitor();
    void stopMicrophoneSignalLevelMonitor();
    void microphoneSignalLevelData();
    void testCallActionChanged();

protected:
    bool event(QEvent* event) override;

private:
    // Where a device drop-down's choice lives: its list and its setting.
    struct DeviceChoice
    {
        const DeviceList* devices;
        Zelcor::Setting::SettingKey key;
    };

    void initSection(const SettingsConfig& config);
    void populateAudioSettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    void populateVideoSettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    void populateTestCallSettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    void addRingSignalRow(SettingsSection* section, bool callsActive, QObject* itemParent);
    SettingsItem* addSwitchForSetting(SettingsSection* section, SettingsItemTextId::Value textId,
        const Zelcor::Setting::SettingKey& key, bool defaultValue, QObject* itemParent);
    SettingsItem* addAudioOutputDeviceSettingsAsDropdownToSection(
        SettingsItemTextId::Value textId, SettingsSection* section, QObject* itemParent);
    SettingsItem* addAudioInputDeviceSettingsAsDropdownToSection(
        SettingsItemTextId::Value textId, SettingsSection* section, QObject* itemParent);
    SettingsItem* addAudioRingingDeviceSettingsAsDropdownToSection(
        SettingsItemTextId::Value textId, SettingsSection* section, QObject* itemParent);
    SettingsItem* addDeviceDropdown(SettingsItemTextId::Value textId, QObject* itemParent);

    Zelcor::MediaEngine::IMediaHandlerAudio* audioHandler() const;
    Zelcor::MediaEngine::IMediaHandlerVideo* videoHandler() const;
    bool updateAudioDevices(SettingsItemTextId::Value kind, DeviceList& devices);
    // The list and setting of a device drop-down; false for another text id.
    bool deviceChoiceOf(SettingsItemTextId::Value textId, DeviceChoice& choice) const;
    QString currentDeviceName(SettingsItemTextId::Value textId) const;
    static QString deviceNameForId(const QByteArray& id, const DeviceList& devices);
    static QByteArray deviceIdForName(const QString& name, const DeviceList& devices);
    static QStringList deviceNames(const DeviceList& devices);

    void refreshRingSignals();
    bool chooseRingSignal(const QString& description);
    void setRingSignalProblem(const QString& problem);
    void retranslateVideoSizes();
    QStringList videoSizeTexts() const;
    int videoSizeLevel(const QString& text) const;
    QString videoSizeText() const;

    QPointer<Zelcor::MediaEngine::MediaHandlerBase> m_MediaHandler;
    DeviceList m_AudioOutputDevices;
    DeviceList m_AudioInputDevices;
    DeviceList m_AudioRingingDevices;
    DeviceList m_VideoCaptureDevices;
    QMap<int, QString> m_VideoSizes;
    QList<Helpers::RingSignal> m_RingSignalCatalog;
    Helpers::RingSignalChoices m_RingSignals;
    QString m_RingSignal;
    // Why the last sound file the user picked was refused; shown under the ring-signal row.
    QString m_RingSignalProblem;
    QPointer<SettingsItem> m_RingSignalRow;
    QTimer* m_MicrophoneSignalLevelMonitor = nullptr;
    QPointer<SettingsItem> m_TestCallButton;
};

} // namespace Settings
} // namespace Utils
