/*
 * Offers the choice between headset and speakers as a checkable menu entry with two checkable
 * children, and mirrors that choice in both directions. A check made in the menu travels through
 * onDeviceCheckedChanged and audioDeviceClicked to the audio helper; the helper's
 * usingHeadsetChanged signal comes back through selectedDeviceChanged, which sets both marks. The
 * helper's state decides, so no device state is kept here. m_ChangedItem tells audioDeviceClicked
 * which entry changed and must be set before that slot runs.
 */
#include "Providers/toggle_audio_device_menu_helper.h"

#include "Providers/media_audio_helper.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"

#include <QEvent>

namespace Providers {

ToggleAudioDeviceMenuHelper::ToggleAudioDeviceMenuHelper(
    bool setDeviceTitle, MediaAudioHelper* audioHelper, QObject* parent)
    : QObject(parent)
    , m_SetDeviceTitle(setDeviceTitle)
    , m_AudioHelper(audioHelper)
    , m_Enabler(new Utils::AggregationEnabler(true, this))
{
    Utils::QObjectLanguageChange::Subscribe(this);
}

Utils::Menu::MenuItem* ToggleAudioDeviceMenuHelper::getCreateToggleAudioDeviceMenu()
{
    if (m_MenuItem)
        return m_MenuItem;
    m_MenuItem = new Utils::Menu::MenuItem(this, -1);
    m_MenuItem->setIsCheckable(true);
    m_Enabler->aggregate(m_MenuItem->getAggregator());
    m_HeadsetItem = createDeviceItem(m_MenuItem);
    m_SpeakerItem = createDeviceItem(m_MenuItem);
    // setTexts writes to both device entries once m_MenuItem is set, so it has to wait until both
    // exist.
    setTexts();
    const bool headset = m_AudioHelper && m_AudioHelper->usingHeadset();
    (headset ? m_HeadsetItem : m_SpeakerItem)->setIsChecked(true);
    CHECKED_CONNECT(m_AudioHelper.data(), &MediaAudioHelper::usingHeadsetChanged, this,
        &ToggleAudioDeviceMenuHelper::selectedDeviceChanged);
    return m_MenuItem;
}

Utils::Menu::MenuItem* ToggleAudioDeviceMenuHelper::createDeviceItem(Utils::Menu::MenuItem* parentItem)
{
    Utils::Menu::MenuModel* model = parentItem->getCreateMenuModel();
    Utils::Menu::MenuItem* item = model->createMenuItem(QString());
    item->setIsCheckable(true);
    CHECKED_CONNECT(
        item, &Utils::Menu::MenuItem::isCheckedChanged, this, [this, item]() { onDeviceCheckedChanged(item); });
    m_Enabler->aggregate(item->getAggregator());
    model->addMenuItem(item, -1);
    return item;
}

void ToggleAudioDeviceMenuHelper::onDeviceCheckedChanged(Utils::Menu::MenuItem* item)
{
    Utils::Menu::MenuItem* outer = m_ChangedItem;
    // Calls can nest: checking Headset may bring usingHeadsetChanged(true) back at once, which
    // unchecks Speakers and enters here again. The inner run sets Speakers and then puts Headset
    // back; the outermost run ends with null.
    m_ChangedItem = item;
    audioDeviceClicked(item->isChecked());
    m_ChangedItem = outer;
}

void ToggleAudioDeviceMenuHelper::audioDeviceClicked(bool isChecked)
{
    Utils::Menu::MenuItem* item = m_ChangedItem;
    ASSERT_RETURN(item && m_AudioHelper);
    if (isChecked) {
        // The helper answers with usingHeadsetChanged, which unchecks the other entry.
        m_AudioHelper->setIsUsingHeadset(item == m_HeadsetItem);
        return;
    }
    // After a switch the helper already reports the other device, so the uncheck stands. If the
    // entry of the device in use was clicked, its mark is put back.
    const bool headset = m_AudioHelper->usingHeadset();
    if ((item == m_HeadsetItem && headset) || (item == m_SpeakerItem && !headset))
        item->setIsChecked(true);
}

void ToggleAudioDeviceMenuHelper::selectedDeviceChanged(bool isUsingHeadset)
{
    if (!m_HeadsetItem || !m_SpeakerItem)
        return;
    m_HeadsetItem->setIsChecked(isUsingHeadset);
    m_SpeakerItem->setIsChecked(!isUsingHeadset);
}

void ToggleAudioDeviceMenuHelper::setTexts()
{
    // A language change can arrive before the menu was first asked for.
    if (!m_MenuItem)
        return;
    m_MenuItem->setText(m_SetDeviceTitle ? tr("Set Audio Device") : tr("Audio Device"));
    m_HeadsetItem->setText(tr("Headset"));
    m_SpeakerItem->setText(tr("Speakers"));
}

bool ToggleAudioDeviceMenuHelper::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    return QObject::event(event);
}

} // namespace Providers
