#pragma once
// One setting kept in step with the settings store and carried as text (a number or a shortcut
// such as "Ctrl+F9"): reads the stored value (or the default) and follows every later change of
// that key from anywhere.

#include "zelcor/utils/settings_value.h"

#include <QString>

namespace Zelcor {
namespace Utils {

class SettingsValueInt : public SettingsValue
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
public:
    SettingsValueInt(const Setting::SettingKey& key, const QVariant& defaultValue, QObject* parent = nullptr);

    QString value() const { return m_Value; }

public slots:
    // Stores the text at once; valueChanged follows when it differs.
    void setValue(const QString& value);

signals:
    void valueChanged(const QString& value);

private:
    void storedValueChanged(const QVariant& value) override;
    void update(const QString& value);

    QString m_Value;
};

} // namespace Utils
} // namespace Zelcor
