/*
 * Answers the settings items' questions about media: which label, current value and list of values
 * belong to a text id, and what to do when the user picks another value. populateSection first
 * attaches the handler to the media engine and then fills the section; afterwards the items come
 * back through getText, getValues and setText. Device rows share one path through deviceChoiceOf,
 * which pairs a text id with its device list and its setting, while ring signals and video sizes
 * have branches of their own. Engine signals and language changes refresh the lists kept in the
 * members.
 */
#include "Utils/Settings/PageContentProviders/media/media_page_handler.h"

#include "Utils/Settings/Helpers/ring_signal_helper.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"
#include "qor/core/logging/trace_scope.h"
#include "zelcor/media_engine/call_controller_base.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/media_engine/media_handler_base.h"
#include "zelcor/setting/settings.h"

#include <QEvent>

namespace Utils {
namespace Settings {

using Helpers::RingSignalHelper;
using Zelcor::MediaEngine::IMediaHandlerAudio;
using Zelcor::MediaEngine::IMediaHandlerVideo;

MediaPageHandler::MediaPageHandler(QObject* parent)
    : PageContentProvider(parent)
{
    // Qt delivers LanguageChange to the application and its widgets or windows, not to a plain
    // QObject, so event() depends on this subscription.
    Utils::QObjectLanguageChange::Subscribe(this);
}

MediaPageHandler::~MediaPageHandler()
{
    // The timer is a child object and still exists here, because QObject deletes children only
    // after this destructor body. Stopping explicitly also switches off the engine's metering,
    // which deleting the timer alone would leave running.
    stopMicrophoneSignalLevelMonitor();
}

void MediaPageHandler::populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(section);
    // This must come before the switch: the populate methods read device lists through
    // m_MediaHandler, which is set here.
    initSection(config);
    switch (section->getType()) {
    case SettingsSectionType::Audio:
        populateAudioSettings(section, config, itemParent);
        break;
    case SettingsSectionType::Video:
        populateVideoSettings(section, config, itemParent);
        break;
    case SettingsSectionType::TestCall:
        populateTestCallSettings(section, config, itemParent);
        break;
    default:
        ASSERT_RETURN(false);
    }
}

void MediaPageHandler::initSection(const SettingsConfig& config)
{
    Zelcor::MediaEngine::CallControllerBase* callController = config.callController();
    if (!callController)
        return;
    Zelcor::MediaEngine::MediaHandlerBase* mediaHandler = callController->getMediaHandler();
    // If the controller has no handler yet, null equals the still empty m_MediaHandler and nothing
    // is connected. A later section that finds a handler then makes the connections.
    if (mediaHandler == m_MediaHandler)
        return;
    // Connected once per media engine, however many sections are filled.
    m_MediaHandler = mediaHandler;
    CHECKED_CONNECT(
        callController, &Zelcor::MediaEngine::CallControllerBase::activeCalls, this, &MediaPageHandler::activeCalls);
    if (IMediaHandlerAudio* audio = audioHandler()) {
        CHECKED_CONNECT(
            audio, &IMediaHandlerAudio::audioDeviceAvailabilityChanged, this, &MediaPageHandler::onAudioDevicesChanged);
    }
    if (IMediaHandlerVideo* video = videoHandler()) {
        CHECKED_CONNECT(
            video, &IMediaHandlerVideo::videoDeviceAvailabilityChanged, this, &MediaPageHandler::onVideoDevicesChanged);
    }
}

IMediaHandlerAudio* MediaPageHandler::audioHandler() const
{
    return m_MediaHandler ? m_MediaHandler->GetMediaHandlerAudio() : nullptr;
}

IMediaHandlerVideo* MediaPageHandler::videoHandler() const
{
    return m_MediaHandler ? m_MediaHandler->GetMediaHandlerVideo() : nullptr;
}

void MediaPageHandler::pageActiveChanged(bool active)
{
    // Metering follows the visibility of the page, so the microphone level is polled only between
    // an activation and the next deactivation.
    if (active)
        startMicrophoneSignalLevelMonitor();
    else
        stopMicrophoneSignalLevelMonitor();
}

QString MediaPageHandler::getDescriptionText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::Headset:
        return tr("Headset") + QLatin1Char(':');
    case SettingsItemTextId::Speakers:
        return tr("Speakers") + QLatin1Char(':');
    case SettingsItemTextId::HeadsetOutputDevices:
    case SettingsItemTextId::SpeakerOutputDevices:
        return tr("Output device");
    case SettingsItemTextId::HeadsetInputDevices:
    case SettingsItemTextId::SpeakerInputDevices:
        return tr("Input device");
    case SettingsItemTextId::InputLevelIndicator:
        return tr("Level");
    case SettingsItemTextId::StartCallWithAudioMuted:
        return tr("Always start with my audio muted");
    case SettingsItemTextId::RingingDevices:
        return tr("Ring device (alert signal)");
    case SettingsItemTextId::RingSignalLabel:
        return tr("Ring signal");
    case SettingsItemTextId::RingSignals:
        // The list itself has no caption, because the separate RingSignalLabel item carries the
        // text.
        return QString();
    case SettingsItemTextId::RingSignalsPlayButton:
        // The button shows a symbol instead of a word, so it is not passed through tr().
        return QString(QChar(0x25BA));
    case SettingsItemTextId::PlayIncomingMessageTone:
        return tr("Play tone for incoming message");
    case SettingsItemTextId::VideoCaptureDevices:
        return tr("Capture device (video)");
    case SettingsItemTextId::StartCallWithVideoOn:
        return tr("Always start with my video on");
    case SettingsItemTextId::VideoSizes:
        return tr("Video size");
    case SettingsItemTextId::TestCall:
        return tr("Test Call");
    default:
        // An id without a case yields an empty text after the check. languageRefresh has no
        // influence on the texts above; it is only handed to this check.
        textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
        return QString();
    }
}

QString MediaPageHandler::getErrorText(const SettingsItem& item, bool languageRefresh) const
{
    // The one error of the page: a sound file the user picked that cannot ring.
    if (item.getTextId() == SettingsItemTextId::RingSignalLabel)
        return m_RingSignalProblem;
    textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
    return QString();
}

QString MediaPageHandler::getText(const SettingsItem& item, bool languageRefresh) const
{
    const SettingsItemTextId::Value textId = item.getTextId();
    // The initial values are placeholders that merely make the struct constructible.
    // deviceChoiceOf overwrites both whenever it returns true, so the null list is never
    // dereferenced.
    DeviceChoice choice { nullptr, Zelcor::Setting::Keys::CameraName };
    if (deviceChoiceOf(textId, choice))
        return currentDeviceName(textId);
    if (textId == SettingsItemTextId::RingSignals)
        return m_RingSignal;
    if (textId == SettingsItemTextId::VideoSizes)
        return videoSizeText();
    textIdAssertion(languageRefresh, __FUNCTION__, textId);
    return QString();
}

// Returns whether the text was accepted. For an audio output the matching input follows through a
// signal to the input's drop-down; this method itself writes only the output's key. Both lists
// begin with the same default entry, so choosing "Use Default" as output finds "Use Default" among
// the inputs at distance 0 and proposes it.
bool MediaPageHandler::setText(const SettingsItem& item, const QString& text)
{
    const SettingsItemTextId::Value textId = item.getTextId();
    DeviceChoice choice { nullptr, Zelcor::Setting::Keys::CameraName };
    if (deviceChoiceOf(textId, choice)) {
        // The identifier is stored, not the display name, so the choice survives a translated
        // default entry. A name that is not in the list is stored as the empty identifier, which
        // means the default entry.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(choice.key, deviceIdForName(text, *choice.devices));
        // Choosing an output also chooses the input whose name is most alike.
        if (textId == SettingsItemTextId::HeadsetOutputDevices)
            emit headsetInputDeviceChanged(findClosestDevice(text, m_AudioInputDevices).first);
        else if (textId == SettingsItemTextId::SpeakerOutputDevices)
            emit speakerInputDeviceChanged(findClosestDevice(text, m_AudioInputDevices).first);
        return true;
    }
    if (textId == SettingsItemTextId::RingSignals)
        return chooseRingSignal(text);
    if (textId == SettingsItemTextId::VideoSizes) {
        // A text that names no size of the camera is refused: the camera keeps its size.
        const int level = videoSizeLevel(text);
        if (level == IMediaHandlerVideo::ProfileLevelNone)
            return false;
        IMediaHandlerVideo* video = videoHandler();
        // Without a video handler or a current camera there is nothing to set, yet a recognised
        // size still counts as accepted.
        if (video && !video->currentCamera().isNull()) {
            const Qor::Core::Logging::CTraceScope trace("VideoSizes");
            video->currentCamera().setSelectedProfileLevel(level);
        }
        return true;
    }
    textIdAssertion(false, __FUNCTION__, textId);
    return false;
}

QStringList MediaPageHandler::getValues(const SettingsItem& item, bool languageRefresh) const
{
    const SettingsItemTextId::Value textId = item.getTextId();
    DeviceChoice choice { nullptr, Zelcor::Setting::Keys::CameraName };
    if (deviceChoiceOf(textId, choice))
        return deviceNames(*choice.devices);
    if (textId == SettingsItemTextId::RingSignals)
        return RingSignalHelper::ringSignalDescriptions(m_RingSignals);
    if (textId == SettingsItemTextId::VideoSizes)
        return videoSizeTexts();
    textIdAssertion(languageRefresh, __FUNCTION__, textId);
    return QStringList();
}

bool MediaPageHandler::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The default entries hold translated names, so the audio lists are rebuilt in the new
        // language. Their identifier stays empty, and the stored choice therefore still finds its
        // entry under the new name.
        onAudioDevicesChanged();
        refreshRingSignals();
        retranslateVideoSizes();
    }
    // The event is passed on in every case, so the base class also sees the language change.
    return PageContentProvider::event(event);
}

} // namespace Settings
} // namespace Utils
