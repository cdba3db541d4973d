/*
 * Reads a boolean key once, gives that reading to both a switch and a value object, and then
 * connects the two to each other.
 */
#include "Utils/Settings/PageContentProviders/switch_binding.h"

#include "Utils/Settings/settings_item.h"
#include "Utils/app_logging.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/settings_value_bool.h"

namespace Utils {
namespace Settings {

bool storedBool(const Zelcor::Setting::SettingKey& key, bool defaultValue)
{
    return Zelcor::Setting::Settings(key.type()).value(key, defaultValue).toBool();
}

Zelcor::Utils::SettingsValueBool* bindSwitch(
    SettingsItem* item, const Zelcor::Setting::SettingKey& key, bool defaultValue, QObject* owner)
{
    ASSERT_RETURN_VALUE(item, nullptr);
    const bool stored = storedBool(key, defaultValue);
    // Set before the connections below exist, so showing the stored value does not pass through
    // the value object as if the user had flipped the switch.
    item->setOn(stored);
    auto* value = new Zelcor::Utils::SettingsValueBool(key, stored, owner);
    CHECKED_CONNECT(value, &Zelcor::Utils::SettingsValueBool::valueChanged, item, &SettingsItem::setOn);
    CHECKED_CONNECT(item, &SettingsItem::onChanged, value, &Zelcor::Utils::SettingsValueBool::setValue);
    return value;
}

} // namespace Settings
} // namespace Utils
