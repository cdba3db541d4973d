#pragma once
// The base of the objects bound to one setting key: reads the stored value (or the default),
// stores, and hears every later stored change of that key, from this process or another accessor.

#include "zelcor/setting/setting_key.h"

#include <QObject>
#include <QVariant>

namespace Zelcor {
namespace Utils {

class SettingsValue : public QObject
{
    Q_OBJECT
protected:
    SettingsValue(const Setting::SettingKey& key, const QVariant& defaultValue, QObject* parent);

    // The stored value, or the default while none is stored.
    QVariant storedValue() const;
    void store(const QVariant& value);
    // A stored change of the key; the default when the value was removed.
    virtual void storedValueChanged(const QVariant& value) = 0;

private:
    void onSettingsChanged(int group, int key, const QVariant& value);

    Setting::SettingKey m_Key;
    QVariant m_Default;
};

} // namespace Utils
} // namespace Zelcor
