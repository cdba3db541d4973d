#pragma once
// One boolean setting kept in step with the settings store: reads the stored value (or the
// default) and follows every later change of that key, from this process or another accessor.

#include "zelcor/utils/settings_value.h"

namespace Zelcor {
namespace Utils {

class SettingsValueBool : public SettingsValue
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)
public:
    SettingsValueBool(const Setting::SettingKey& key, bool defaultValue, QObject* parent = nullptr);

    bool value() const { return m_Value; }
    // Stores the value at once; valueChanged follows when it differs.
    void setValue(bool value);

signals:
    void valueChanged(bool value);

private:
    void storedValueChanged(const QVariant& value) override;
    void update(bool value);

    bool m_Value;
};

} // namespace Utils
} // namespace Zelcor
