#pragma once
// Small helpers of the settings page tests: a configuration of true flags, the items of a section
// by text id, and the demo account's simulated server.

#include "Utils/Settings/settings_item_text_id.h"
#include "zelcor/simulation/service_data.h"

#include <QList>
#include <QMap>
#include <QVariant>

namespace Utils {
namespace Settings {
class SettingsItem;
class SettingsSection;
} // namespace Settings
} // namespace Utils

namespace Fixture {

// The configuration ids, each true.
QMap<int, QVariant> flags(const QList<int>& ids);
// The section's first top-level item with the text id, or null.
Utils::Settings::SettingsItem* itemOf(
    const Utils::Settings::SettingsSection* section, Utils::Settings::SettingsItemTextId::Value textId);
// The text ids of the section's top-level items, in order.
QList<int> textIdsOf(const Utils::Settings::SettingsSection* section);
// The built-in service data: the account "demo" with password "demo".
Zelcor::Simulation::ServiceData demoServiceData();

} // namespace Fixture
