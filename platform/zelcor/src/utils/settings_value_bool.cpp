#include "zelcor/utils/settings_value_bool.h"

#include "zelcor/setting/settings.h"
#include "zelcor/setting/settings_notifier.h"

namespace Zelcor {
namespace Utils {

SettingsValueBool::SettingsValueBool(const Setting::SettingKey& key, bool defaultValue, QObject* parent)
    : QObject(parent)
    , m_Key(key)
    , m_Default(defaultValue)
    , m_Value(Setting::Settings(key.type()).value(key, defaultValue).toBool())
{
    connect(Setting::Settings::getNotifier(), &Setting::SettingsNotifier::settingsChanged, this,
        &SettingsValueBool::onSettingsChanged);
}

void SettingsValueBool::setValue(bool value)
{
    Setting::Settings(m_Key.type()).setValue(m_Key, value);
    update(value);
}

void SettingsValueBool::onSettingsChanged(int group, int key, const QVariant& value)
{
    if (group == m_Key.type() && key == m_Key.id())
        update(value.isValid() ? value.toBool() : m_Default);
}

void SettingsValueBool::update(bool value)
{
    if (value == m_Value)
        return;
    m_Value = value;
    emit valueChanged(value);
}

} // namespace Utils
} // namespace Zelcor
