#include "zelcor/utils/settings_value_int.h"

#include "zelcor/setting/settings.h"
#include "zelcor/setting/settings_notifier.h"

namespace Zelcor {
namespace Utils {

SettingsValueInt::SettingsValueInt(const Setting::SettingKey& key, const QVariant& defaultValue, QObject* parent)
    : QObject(parent)
    , m_Key(key)
    , m_Default(defaultValue)
    , m_Value(Setting::Settings(key.type()).value(key, defaultValue).toString())
{
    connect(Setting::Settings::getNotifier(), &Setting::SettingsNotifier::settingsChanged, this,
        &SettingsValueInt::onSettingsChanged);
}

void SettingsValueInt::setValue(const QString& value)
{
    Setting::Settings(m_Key.type()).setValue(m_Key, value);
    update(value);
}

void SettingsValueInt::onSettingsChanged(int group, int key, const QVariant& value)
{
    if (group == m_Key.type() && key == m_Key.id())
        update((value.isValid() ? value : m_Default).toString());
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
