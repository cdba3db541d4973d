// The SoftwareUpdate section of the General page: automatic update on or off and, when the
// server offers more than one, the update channel. The user's choice is kept: the server may
// switch automatic update off for a while, which greys the switch without forgetting the choice.

#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"
#include "Utils/Settings/PageContentProviders/switch_binding.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/settings_value_bool.h"
#include "zelcor/version_update_control/version_update_handler.h"

namespace Utils {
namespace Settings {

namespace {

namespace Keys = Zelcor::Setting::Keys;

// Configuration ids: updates are offered at all, and automatic updates are allowed.
enum ConfigurationId { UpdatesOfferedId = 204, AutomaticUpdateAllowedId = 207 };

} // namespace

// Adds nothing if updates aren't offered. If they are offered but automatic ones aren't allowed,
// the switch still appears, greyed and off. A session is required, since the signals below are
// tied to it.
void GeneralPageHandler::populateSoftwareUpdateSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    Zelcor::Sessions::SessionManagerBase* session = config.session();
    ASSERT_RETURN(session);
    const bool allowed = config.configurationFlag(AutomaticUpdateAllowedId);
    if (!config.configurationFlag(UpdatesOfferedId))
        return;

    m_AutomaticUpdateSwitch = new SettingsItem(
        SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::EnableAutomaticUpdate, itemParent);
    const bool wanted = storedBool(Keys::AutomaticUpdate, true);
    // The switch shows what applies now; only the user's own flips are stored.
    m_AutomaticUpdateSwitch->setOn(wanted && allowed);
    m_AutomaticUpdateSwitch->setEnabled(allowed);
    // The value object belongs to the page handler and can outlive the switch, so the lambdas hold
    // a guarded pointer and test it.
    const QPointer<SettingsItem> automaticUpdate = m_AutomaticUpdateSwitch;
    auto* automaticUpdateEnabledValue = new Zelcor::Utils::SettingsValueBool(Keys::AutomaticUpdate, wanted, this);
    CHECKED_CONNECT(
        automaticUpdateEnabledValue, &Zelcor::Utils::SettingsValueBool::valueChanged, this, [automaticUpdate](bool on) {
            if (automaticUpdate && automaticUpdate->isEnabled())
                automaticUpdate->setOn(on);
        });
    CHECKED_CONNECT(m_AutomaticUpdateSwitch, &SettingsItem::onChanged, this,
        [automaticUpdate, automaticUpdateEnabledValue](bool on) {
            // A greyed switch doesn't write: its off state comes from the server and would
            // otherwise overwrite the user's choice.
            if (automaticUpdate && automaticUpdate->isEnabled())
                automaticUpdateEnabledValue->setValue(on);
        });
    CHECKED_CONNECT(m_AutomaticUpdateSwitch, &SettingsItem::onChanged, session,
        &Zelcor::Sessions::SessionManagerBase::automaticUpdateChanged);
    section->addItem(m_AutomaticUpdateSwitch);

    Zelcor::VersionUpdateControl::VersionUpdateHandler* handler = session->getVersionUpdateHandler();
    // The handler is asked only while no list is known; one already received through
    // onUpdateChannelsChanged is kept.
    if (m_UpdateChannels.isEmpty() && handler)
        m_UpdateChannels = handler->getAvailableUpdateChannels();
    // The page handler and the session can both outlast a build of the section. Unique connections
    // keep a second build from making each signal arrive twice.
    CHECKED_CONNECT(session, &Zelcor::Sessions::SessionManagerBase::updateChannelsChanged, this,
        &GeneralPageHandler::onUpdateChannelsChanged, Qt::UniqueConnection);
    CHECKED_CONNECT(session, &Zelcor::Sessions::SessionManagerBase::automaticUpdateEnabledChanged, this,
        &GeneralPageHandler::onAutomaticUpdateEnabledChanged, Qt::UniqueConnection);
    CHECKED_CONNECT(this, &GeneralPageHandler::updateChannelChanged, session,
        &Zelcor::Sessions::SessionManagerBase::updateChannelChanged, Qt::UniqueConnection);
    if (handler) {
        CHECKED_CONNECT(handler,
            &Zelcor::VersionUpdateControl::VersionUpdateHandler::updateChannelChangedOnAvailability, this,
            &GeneralPageHandler::updateChannelChangedOnAvailability, Qt::UniqueConnection);
    }
    // The stored channel is read only if none is set yet. Its fallback is the first channel
    // offered, or an empty string when the list is empty, because value(0) tolerates that.
    if (m_UpdateChannel.isEmpty()) {
        m_UpdateChannel = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                              .value(Keys::UpdateChannel, m_UpdateChannels.value(0))
                              .toString();
    }

    // The column is added even if it has no drop-down in it; it is the place
    // populateUpdateChannelDropDown looks for one.
    m_AutomaticUpdateColumn = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::None, itemParent);
    if (handler) {
        // Channels come from the version handler, so the column goes away with it. deleteLater
        // puts the deletion off until control is back in the event loop.
        CHECKED_CONNECT(handler, &QObject::destroyed, m_AutomaticUpdateColumn.data(), &QObject::deleteLater);
    }
    populateUpdateChannelDropDown();
    section->addItem(m_AutomaticUpdateColumn);
}

// Brings the drop-down in line with the number of channels: two channels and an empty column
// create it, one channel or none removes an existing one, and in the other cases nothing changes.
// A single channel leaves nothing to choose.
void GeneralPageHandler::populateUpdateChannelDropDown()
{
    if (!m_AutomaticUpdateColumn)
        return;
    const QList<SettingsItem*>& children = m_AutomaticUpdateColumn->getChildItems();
    if (m_UpdateChannels.size() > 1 && children.isEmpty()) {
        auto* updateChannelsDropdown = new SettingsItem(
            SettingsItemType::DropDown, this, SettingsItemTextId::UpdateChannels, m_AutomaticUpdateColumn);
        // The handler's own signals feed the drop-down, so it needs no link to the session; the
        // connections end when it is deleted.
        CHECKED_CONNECT(
            this, &GeneralPageHandler::updateChannelsChanged, updateChannelsDropdown, &SettingsItem::valuesChanged);
        CHECKED_CONNECT(this, &GeneralPageHandler::updateChannelChangedOnAvailability, updateChannelsDropdown,
            &SettingsItem::setValue);
        m_AutomaticUpdateColumn->addChildItem(updateChannelsDropdown);
    } else if (m_UpdateChannels.size() <= 1 && !children.isEmpty()) {
        delete children.first();
    }
}

void GeneralPageHandler::onUpdateChannelsChanged(const QStringList& channels)
{
    // The list is stored before the signal, so a slot that reads the member sees the new channels.
    m_UpdateChannels = channels;
    emit updateChannelsChanged(m_UpdateChannels);
}

void GeneralPageHandler::onAutomaticUpdateEnabledChanged(bool enabled)
{
    if (!m_AutomaticUpdateSwitch)
        return;
    // What the server allows shows on the switch; the user's choice stays stored for when it
    // allows automatic updates again.
    if (!enabled) {
        // Disabling has to come before switching off: the slot that stores flips ignores a
        // disabled switch, so the user's choice survives. In the reverse order false would be
        // stored.
        m_AutomaticUpdateSwitch->setEnabled(false);
        m_AutomaticUpdateSwitch->setOn(false);
        return;
    }
    m_AutomaticUpdateSwitch->setEnabled(true);
    // The choice is read afresh, with true as the default if none was stored. Since the switch is
    // enabled again, a flip here passes the storing slot, which writes back the value just read.
    m_AutomaticUpdateSwitch->setOn(storedBool(Keys::AutomaticUpdate, true));
}

} // namespace Settings
} // namespace Utils
