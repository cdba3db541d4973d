#pragma once
// The "Audio Device" menu entry of a call: a sub-menu of two exclusive choices, "Headset" and
// "Speakers", kept in step with the audio helper. The entry of the device in use cannot be
// unchecked by clicking it.

#include <QObject>
#include <QPointer>

namespace Utils {
class AggregationEnabler;
namespace Menu {
class MenuItem;
}
} // namespace Utils

namespace Providers {

class MediaAudioHelper;

class ToggleAudioDeviceMenuHelper : public QObject
{
    Q_OBJECT
public:
    // setDeviceTitle: the entry reads "Set Audio Device" rather than "Audio Device".
    ToggleAudioDeviceMenuHelper(bool setDeviceTitle, MediaAudioHelper* audioHelper, QObject* parent);

    // The entry, made on the first call; a child of the helper.
    Utils::Menu::MenuItem* getCreateToggleAudioDeviceMenu();

    bool event(QEvent* event) override;

public slots:
    void audioDeviceClicked(bool isChecked);
    void selectedDeviceChanged(bool isUsingHeadset);
    void setTexts();

private:
    Utils::Menu::MenuItem* createDeviceItem(Utils::Menu::MenuItem* parentItem);
    void onDeviceCheckedChanged(Utils::Menu::MenuItem* item);

    bool m_SetDeviceTitle;
    // The factory's; the menus holding this helper may outlive it.
    QPointer<MediaAudioHelper> m_AudioHelper;
    Utils::Menu::MenuItem* m_MenuItem = nullptr;
    Utils::Menu::MenuItem* m_HeadsetItem = nullptr;
    Utils::Menu::MenuItem* m_SpeakerItem = nullptr;
    Utils::AggregationEnabler* m_Enabler;
    // The entry whose check change is being handled.
    Utils::Menu::MenuItem* m_ChangedItem = nullptr;
};

} // namespace Providers
