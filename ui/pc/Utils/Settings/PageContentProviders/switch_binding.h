#pragma once
// A settings switch that stands for one stored boolean, kept in step both ways: a change of the
// key made anywhere moves the switch, and a flip of the switch stores the key.

#include "zelcor/setting/setting_key.h"

class QObject;

namespace Zelcor {
namespace Utils {
class SettingsValueBool;
}
} // namespace Zelcor

namespace Utils {
namespace Settings {

class SettingsItem;

// The stored value of a boolean key, or defaultValue while it is unset.
bool storedBool(const Zelcor::Setting::SettingKey& key, bool defaultValue);

// Sets the switch from the stored value (defaultValue while unset) and binds it to a value object
// of the key owned by `owner`; returns that object (null without a switch).
Zelcor::Utils::SettingsValueBool* bindSwitch(
    SettingsItem* item, const Zelcor::Setting::SettingKey& key, bool defaultValue, QObject* owner);

} // namespace Settings
} // namespace Utils
