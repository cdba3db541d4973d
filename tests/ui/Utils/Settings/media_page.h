#pragma once
// The Audio/Video settings page over a media engine, with the items looked up by text id.

#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"

#include <memory>

namespace Fixture {

class MediaPage
{
public:
    explicit MediaPage(const Utils::Settings::SettingsConfig& config);

    Utils::Settings::SettingsPage& page() { return *m_Page; }
    // The item of that text id anywhere on the page (child items included); null when none.
    Utils::Settings::SettingsItem* item(Utils::Settings::SettingsItemTextId::Value textId) const;
    // The text ids of a section's top-level items, in order; empty when the page lacks it.
    QList<int> itemIds(Utils::Settings::SettingsSectionType::Value section) const;
    void activate(bool active);

private:
    std::unique_ptr<Utils::Settings::SettingsPage> m_Page;
};

} // namespace Fixture
