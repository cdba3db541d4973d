/*
 * Caches a setting as text, not as a number, so "5" and "05" are different values.
 */
#include "zelcor/utils/settings_value_int.h"

namespace Zelcor {
namespace Utils {

SettingsValueInt::SettingsValueInt(const Setting::SettingKey& key, const QVariant& defaultValue, QObject* parent)
    : SettingsValue(key, defaultValue, parent)
    , m_Value(storedValue().toString())
{ }

void SettingsValueInt::setValue(const QString& value)
{
    // Should the store report the change back at once, the update() below finds the value already
    // set and stays silent.
    store(value);
    update(value);
}

void SettingsValueInt::storedValueChanged(const QVariant& value)
{
    update(value.toString());
}

void SettingsValueInt::update(const QString& value)
{
    if (value == m_Value)
        return;
    m_Value = value;
    emit valueChanged(value);
}

} // namespace Utils
} // namespace Zelcor
