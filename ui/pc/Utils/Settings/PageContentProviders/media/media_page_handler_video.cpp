// The Video section (camera and size, or the start-with-video switch) and the test-call button.

#include "Utils/Settings/PageContentProviders/media/media_page_handler.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/string_helper.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/media_engine/media_handler_base.h"
#include "zelcor/setting/settings.h"

#include <QAction>

namespace Utils {
namespace Settings {

using Zelcor::MediaEngine::IMediaHandlerVideo;
namespace Keys = Zelcor::Setting::Keys;

namespace Ids = Zelcor::Configuration::Ids;

// Adds the camera drop-down in every mode, then either the start-with-video switch or the size
// drop-down.
void MediaPageHandler::populateVideoSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    // Fills m_VideoCaptureDevices and m_VideoSizes before the items are created. The signals it
    // emits come too early for the drop-downs below.
    onVideoDevicesChanged();
    auto* captureDeviceDropdown
        = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::VideoCaptureDevices, itemParent);
    // captureDeviceChanged() takes no argument and reads the camera name from the settings, so a
    // new choice takes effect only if Keys::CameraName is written before this signal fires.
    CHECKED_CONNECT(captureDeviceDropdown, &SettingsItem::valueChanged, this, &MediaPageHandler::captureDeviceChanged);
    CHECKED_CONNECT(
        this, &MediaPageHandler::videoCaptureDevicesChanged, captureDeviceDropdown, &SettingsItem::valuesChanged);
    // This forwards into the same valueChanged that is connected to captureDeviceChanged() above,
    // so announcing the current camera runs that method once more. It emits size signals only, not
    // the camera signal again.
    CHECKED_CONNECT(
        this, &MediaPageHandler::videoCaptureDeviceChanged, captureDeviceDropdown, &SettingsItem::valueChanged);
    section->addItem(captureDeviceDropdown);

    if (config.mode() == 2) {
        addSwitchForSetting(
            section, SettingsItemTextId::StartCallWithVideoOn, Keys::StartCallsWithVideo, false, itemParent);
        return;
    }
    auto* videoSizeDropdown
        = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::VideoSizes, itemParent);
    CHECKED_CONNECT(videoSizeDropdown, &SettingsItem::valueChanged, this, &MediaPageHandler::videoSizeValueChanged);
    CHECKED_CONNECT(this, &MediaPageHandler::videoSizesChanged, videoSizeDropdown, &SettingsItem::valuesChanged);
    // An announced size likewise comes back through valueChanged into videoSizeValueChanged(),
    // which looks the text up in m_VideoSizes. The map must therefore be filled before
    // videoSizeChanged is emitted.
    CHECKED_CONNECT(this, &MediaPageHandler::videoSizeChanged, videoSizeDropdown, &SettingsItem::valueChanged);
    section->addItem(videoSizeDropdown);
}

void MediaPageHandler::onVideoDevicesChanged()
{
    ASSERT_RETURN(m_MediaHandler && m_MediaHandler->GetMediaHandlerVideo());
    QList<IMediaHandlerVideo::Camera> cameras;
    videoHandler()->getCameraList(cameras);
    m_VideoCaptureDevices.clear();
    for (const IMediaHandlerVideo::Camera& camera : qAsConst(cameras)) {
        // Each entry pairs the name to display with the device name. Dummy cameras are not
        // offered.
        if (!camera.isDummyCamera())
            m_VideoCaptureDevices.append({ camera.dispname(), camera.name() });
    }
    // Runs before the two signals, so that the camera is settled by the time its name is
    // announced.
    captureDeviceChanged();
    emit videoCaptureDevicesChanged(deviceNames(m_VideoCaptureDevices));
    emit videoCaptureDeviceChanged(currentDeviceName(SettingsItemTextId::VideoCaptureDevices));
}

// Finds the camera to use, settles its size level, selects and stores both, then rebuilds the list
// of sizes. The camera is the stored one if there is a name, otherwise the current one, and the
// current one again if the stored one is not found.
void MediaPageHandler::captureDeviceChanged()
{
    ASSERT_RETURN(m_MediaHandler && m_MediaHandler->GetMediaHandlerVideo());
    IMediaHandlerVideo* video = videoHandler();
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::User);
    const int defaultLevel = video->defaultProfileLevel();
    int storedLevel = settings.value(Keys::CameraLevel, defaultLevel).toInt();
    // A stored 0 counts as no choice, and so does a value that is no number, as toInt() gives 0
    // for it. With a default of 3, both end up as 3.
    if (storedLevel == 0)
        storedLevel = defaultLevel;
    const QByteArray storedName = settings.value(Keys::CameraName).toByteArray();
    LOG_INFO << "device: " << storedName;

    IMediaHandlerVideo::Camera camera;
    if (!storedName.isEmpty()) {
        camera = video->getCameraByName(storedName);
    } else {
        camera = video->currentCamera();
        // With no current camera, an empty Camera is passed to selectCamera(), and the current
        // camera is read again only if that succeeds.
        if (camera.isNull() && video->selectCamera(IMediaHandlerVideo::Camera()))
            camera = video->currentCamera();
    }
    // A stored camera that is gone: the sizes follow the camera in use, and nothing is stored.
    bool fallBack = false;
    if (camera.isNull()) {
        camera = video->currentCamera();
        fallBack = true;
    }
    // Without any camera there is nothing to select, store or list.
    if (camera.isNull())
        return;

    LOG_DEBUG << "camera settings:";
    int level = camera.selectedProfileLevel(nullptr, nullptr);
    // The level the camera already carries wins over the stored one. With 5 on the camera and 3
    // stored, 5 is used; 3 is used only when the camera reports ProfileLevelNone.
    if (level == IMediaHandlerVideo::ProfileLevelNone)
        level = storedLevel;
    camera.setSelectedProfileLevel(level);
    // Name and level are written only after the camera was really selected. In the fallback case
    // the stored name stays, so the missing camera is found again when it returns.
    if (!fallBack && video->selectCamera(camera)) {
        settings.setValue(Keys::CameraName, camera.name());
        settings.setValue(Keys::CameraLevel, level);
    }

    m_VideoSizes.clear();
    const IMediaHandlerVideo::ProfileLevels levels = camera.getProfileLevels();
    LOG_DEBUG << "supporting sizes:";
    for (auto it = levels.constBegin(); it != levels.constEnd(); ++it) {
        const QString text = Utils::StringHelper::videoSizeName(it.key());
        // Keyed by level, so that videoSizeLevel() can find the level for a text and
        // retranslateVideoSizes() can make the texts anew.
        m_VideoSizes.insert(it.key(), text);
        LOG_DEBUG << "- " << text;
    }
    emit videoSizesChanged(videoSizeTexts());
    // The list goes out first, then the current entry. The text is empty if the camera does not
    // list this level.
    emit videoSizeChanged(m_VideoSizes.value(level));
}

void MediaPageHandler::videoSizeValueChanged(const QString& value)
{
    const int level = videoSizeLevel(value);
    // A text that names no size of the camera is no choice: the stored level stays.
    if (level == IMediaHandlerVideo::ProfileLevelNone) {
        LOG_WARNING << "No video size is called " << value << "; the stored size stays";
        return;
    }
    // Stored before the signal below, so that whoever reacts to it reads the new level. It is also
    // stored when there is no media handler to notify.
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).setValue(Keys::CameraLevel, level);
    ASSERT_RETURN(m_MediaHandler && m_MediaHandler->GetMediaHandlerVideo());
    emit videoHandler()->videoDeviceChanged();
}

// Reverse lookup by exact text, so it works only with texts in the language m_VideoSizes currently
// holds.
int MediaPageHandler::videoSizeLevel(const QString& text) const
{
    for (auto it = m_VideoSizes.constBegin(); it != m_VideoSizes.constEnd(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return IMediaHandlerVideo::ProfileLevelNone;
}

// Describes the size of the camera in use, not the stored level. Without a handler or camera the
// level is ProfileLevelNone, and a level missing from m_VideoSizes gives an empty text.
QString MediaPageHandler::videoSizeText() const
{
    IMediaHandlerVideo* video = videoHandler();
    const int level = video && !video->currentCamera().isNull()
        ? video->currentCamera().selectedProfileLevel(nullptr, nullptr)
        : int(IMediaHandlerVideo::ProfileLevelNone);
    return m_VideoSizes.value(level);
}

QStringList MediaPageHandler::videoSizeTexts() const
{
    return m_VideoSizes.values();
}

void MediaPageHandler::retranslateVideoSizes()
{
    // Only the texts are replaced. The levels used as keys stay, so stored choices remain valid
    // after a language change.
    for (auto it = m_VideoSizes.begin(); it != m_VideoSizes.end(); ++it)
        it.value() = Utils::StringHelper::videoSizeName(it.key());
    emit videoSizesChanged(videoSizeTexts());
}

void MediaPageHandler::populateTestCallSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    if (!config.configurationFlag(Ids::TestCallEnabled))
        return;
    Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    if (!application || !application->getMenuActionProvider())
        return;
    QAction* testCall = application->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionTestCall);
    auto* button = new SettingsItem(SettingsItemType::Button, this, SettingsItemTextId::TestCall, itemParent);
    m_TestCallButton = button;
    // The button triggers the shared menu action and does not start a call itself.
    CHECKED_CONNECT(button, &SettingsItem::clicked, testCall, &QAction::trigger);
    if (testCall)
        CHECKED_CONNECT(testCall, &QAction::changed, this, &MediaPageHandler::testCallActionChanged);
    section->addItem(button);
}

// Relies on sender(), so it has an effect only when run by the action's signal; a direct call
// finds no action. QAction::changed also fires for a new text or icon, so the enabled state is
// simply read again each time.
void MediaPageHandler::testCallActionChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (action && m_TestCallButton)
        m_TestCallButton->setEnabled(action->isEnabled());
}

} // namespace Settings
} // namespace Utils
