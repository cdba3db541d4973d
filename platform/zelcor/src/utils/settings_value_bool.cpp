/*
 * Caches a yes-or-no setting and emits valueChanged only when the cached value differs.
 */
#include "zelcor/utils/settings_value_bool.h"

namespace Zelcor {
namespace Utils {

SettingsValueBool::SettingsValueBool(const Setting::SettingKey& key, bool defaultValue, QObject* parent)
    : SettingsValue(key, defaultValue, parent)
    , m_Value(storedValue().toBool())
{ }

void SettingsValueBool::setValue(bool value)
{
    store(value);
    update(value);
}

void SettingsValueBool::storedValueChanged(const QVariant& value)
{
    update(value.toBool());
}

void SettingsValueBool::update(bool value)
{
    // Both setValue() and the settings notifier end here, so this check keeps one change from
    // being announced twice.
    if (value == m_Value)
        return;
    m_Value = value;
    emit valueChanged(value);
}

} // namespace Utils
} // namespace Zelcor
