/*
 * Walks a built menu tree depth first and erases, in place, the items whose rule fails. The static
 * filter() wraps the configuration and the layout in a temporary object, whose recursive overload
 * puts each item it reaches to isEnabled(). That call dispatches on the item's type: to a fixed
 * answer, to a flag, to the rule stored with a menu entry, or to the menu switch below.
 */
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"

#include "Providers/menu_action_id.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/helper.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"

namespace Utils {
namespace {

using MenuBar::ActionGroupId;
using MenuBar::ItemType;
using MenuBar::MenuId;
namespace Ids = Zelcor::Configuration::Ids;

} // namespace

void MenuBarLayoutFilter::filter(const Zelcor::Configuration::Config* config, MenuBarLayout& layout)
{
    const MenuBarLayoutFilter layoutFilter(config, layout);
    layoutFilter.filter(layout.getSubItems());
}

// Neither argument is copied, so both must outlive the filter. A null configuration is logged but
// accepted, since the readers below handle it.
MenuBarLayoutFilter::MenuBarLayoutFilter(const Zelcor::Configuration::Config* config, MenuBarLayout& layout)
    : m_Config(config)
    , m_Layout(layout)
{
    if (!config)
        LOG_ERROR << "config failed";
}

void MenuBarLayoutFilter::filter(QList<MenuBarLayoutItem>& items) const
{
    // erase() returns the item after the removed one, so the iterator advances by hand only past a
    // kept item. A menu is judged before its children: a rejected one is not entered, and an
    // accepted one stays even if all its children go.
    for (auto it = items.begin(); it != items.end();) {
        if (!isEnabled(*it)) {
            it = items.erase(it);
            continue;
        }
        if (it->getType() == ItemType::EMenu)
            filter(it->getSubItems());
        ++it;
    }
}

bool MenuBarLayoutFilter::flag(int id) const
{
    return m_Config && m_Config->value(id).toBool();
}

QString MenuBarLayoutFilter::text(int id) const
{
    return m_Config ? m_Config->value(id).toString() : QString();
}

bool MenuBarLayoutFilter::twoOf(int first, int second, int third) const
{
    return int(flag(first)) + int(flag(second)) + int(flag(third)) >= 2;
}

bool MenuBarLayoutFilter::isLiveMeetingWindow() const
{
    return m_Layout.getWindowContext() == unsigned(MenuBar::WindowContext::ELMCommsWindow);
}

bool MenuBarLayoutFilter::isEnabled(const MenuBarLayoutItem& item) const
{
    switch (item.getType()) {
    case ItemType::EZelcorAction:
    case ItemType::ECommsWindowAction:
    case ItemType::ELayout:
    case ItemType::EText:
    case ItemType::ESeparator:
        return true;
    case ItemType::EProviderAction: {
        const int id = item.getId();
        // With the settings pages in the toolbar these two entries go, even if call settings are
        // enabled. A missing configuration makes the negated flag true, but the first flag is then
        // false, so the entries still go.
        if (id == int(Providers::MenuActionId::ActionSettingsIncomingCalls)
            || id == int(Providers::MenuActionId::ActionSettingsOutgoingCalls))
            return flag(Ids::CallSettingsEnabled) && !flag(Ids::CallSettingsPagesInToolbar);
        return true;
    }
    case ItemType::EMenuBarAction:
        // The id is a plain int whose meaning depends on the item type, so the cast picks the
        // matching overload.
        return isEnabled(MenuBar::ActionId::Value(item.getId()));
    case ItemType::EActionGroup:
        if (item.getId() == ActionGroupId::ECallSettings)
            return flag(Ids::CallSettingsToolbarEnabled);
        if (item.getId() == ActionGroupId::ETransferToExecutive)
            return flag(Ids::ExecutivesEnabled);
        return true;
    case ItemType::EMenu:
        return isEnabled(MenuId::Value(item.getId()));
    default:
        break;
    }
    // An unhandled type is logged and the item kept.
    LOG_ERROR << "invalid type: " << MenuBar::enumToString(item.getType());
    LOG_ERROR << "false failed";
    return true;
}

bool MenuBarLayoutFilter::isEnabled(MenuBar::ActionId::Value id) const
{
    const MenuEntries::MenuEntry* entry = MenuEntries::find(id);
    // An action without an entry, or whose entry has no rule, stays. Otherwise the rule gets this
    // filter, so it can query flags, texts and the window kind.
    return !entry || !entry->shown || entry->shown(*this, id);
}

bool MenuBarLayoutFilter::isEnabled(MenuBar::MenuId::Value id) const
{
    switch (id) {
    case MenuId::ECalls:
        return flag(Ids::AudioCallsEnabled) || flag(Ids::CallFromPhoneEnabled) || flag(Ids::CallSettingsEnabled);
    case MenuId::EConversations:
        return flag(Ids::ChatEnabled) || flag(Ids::AudioCallsEnabled) || flag(Ids::CallFromPhoneEnabled);
    case MenuId::EExecutiveAssistant:
        return flag(Ids::ExecutivesEnabled);
    case MenuId::EVoiceMail:
        return !text(Ids::VoicemailNumber).isEmpty() || flag(Ids::VisualVoicemailEnabled);
    case MenuId::ESharing:
        return flag(Ids::SharingEnabled);
    case MenuId::ETransferTo:
        return flag(Ids::TransferEnabled);
    case MenuId::EConferenceWith: {
        // This rule hands the configuration to the helper instead of going through flag(), so it
        // needs its own null check.
        if (!m_Config)
            return false;
        const Zelcor::Actions::Helper helper(m_Config);
        return helper.isEnabledForGroup(Zelcor::Actions::Action::Call, true, false, false)
            || helper.isEnabledForGroup(Zelcor::Actions::Action::QviCall, true, false, false);
    }
    case MenuId::EShowOrMarkCalls:
        return flag(Ids::CallHistoryEnabled);
    case MenuId::EShowOrMarkChats:
        return flag(Ids::ChatEnabled);
    case MenuId::EShowOrMarkVoiceMails:
        return flag(Ids::VisualVoicemailEnabled);
    case MenuId::ECallSecurity:
        return flag(Ids::CallSecurityEnabled);
    case MenuId::ECallRecording:
        return flag(Ids::CallRecordingEnabled);
    case MenuId::EMyRoomInvitations:
        return flag(Ids::MyRoomEnabled) && flag(Ids::MyRoomInvitationsEnabled);
    case MenuId::EProfilePhoto:
    case MenuId::EAvailability:
        return flag(Ids::PresenceEnabled);
    case MenuId::EDefaultCallType:
        // A default is worth choosing only between two or more call types. Audio and phone on with
        // video off counts 1 + 0 + 1 = 2 and keeps the menu; audio alone counts 1 and drops it.
        return twoOf(Ids::AudioCallsEnabled, Ids::VideoCallsEnabled, Ids::CallFromPhoneEnabled)
            && !isLiveMeetingWindow();
    default:
        return true;
    }
}

} // namespace Utils
