/*
 * Builds a Media settings page from a configuration and answers lookups by walking the sections
 * the page holds at that moment, so results follow its current state.
 */
#include "media_page.h"

#include "Utils/Settings/settings_section.h"
#include "settings_items.h"

namespace Fixture {

using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;

MediaPage::MediaPage(const Utils::Settings::SettingsConfig& config)
    : m_Page(new Utils::Settings::SettingsPage(Utils::Settings::SettingsPageType::Media, nullptr, nullptr))
{
    m_Page->configure(config, false);
}

SettingsItem* MediaPage::item(SettingsItemTextId::Value textId) const
{
    for (const SettingsSection* section : m_Page->getSections()) {
        if (SettingsItem* found = TestSupport::findSettingsItem(section->getItems(), textId))
            return found;
    }
    return nullptr;
}

// Sections of other types are skipped; should several match, their ids follow one another in page
// order.
QList<int> MediaPage::itemIds(Utils::Settings::SettingsSectionType::Value type) const
{
    QList<int> ids;
    for (const SettingsSection* section : m_Page->getSections()) {
        if (section->getType() != type)
            continue;
        for (const SettingsItem* item : section->getItems())
            ids.append(item->getTextId());
    }
    return ids;
}

void MediaPage::activate(bool active)
{
    // The page is handed itself to become the active one, and null to become inactive.
    m_Page->pageChanged(active ? m_Page.get() : nullptr);
}

} // namespace Fixture
