/*
 * Base for settings that a subclass caches: it reads and writes one key and hands changes reported
 * by the settings notifier to storedValueChanged().
 */
#include "zelcor/utils/settings_value.h"

#include "zelcor/setting/settings.h"
#include "zelcor/setting/settings_notifier.h"

namespace Zelcor {
namespace Utils {

SettingsValue::SettingsValue(const Setting::SettingKey& key, const QVariant& defaultValue, QObject* parent)
    : QObject(parent)
    , m_Key(key)
    , m_Default(defaultValue)
{
    connect(Setting::Settings::getNotifier(), &Setting::SettingsNotifier::settingsChanged, this,
        &SettingsValue::onSettingsChanged);
}

QVariant SettingsValue::storedValue() const
{
    return Setting::Settings(m_Key.type()).value(m_Key, m_Default);
}

void SettingsValue::store(const QVariant& value)
{
    Setting::Settings(m_Key.type()).setValue(m_Key, value);
}

void SettingsValue::onSettingsChanged(int group, int key, const QVariant& value)
{
    // Key ids are compared together with their group. An invalid value becomes the default, the
    // same fallback that storedValue() uses.
    if (group == m_Key.type() && key == m_Key.id())
        storedValueChanged(value.isValid() ? value : m_Default);
}

} // namespace Utils
} // namespace Zelcor
