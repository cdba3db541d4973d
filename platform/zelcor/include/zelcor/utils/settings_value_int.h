#pragma once
// One setting kept in step with the settings store and carried as text (a number or a shortcut
// such as "Ctrl+F9"): reads the stored value (or the default) and follows every later change of
// that key from anywhere.

#include "zelcor/setting/setting_key.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace Zelcor {
namespace Utils {

class SettingsValueInt : public QObject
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
    void onSettingsChanged(int group, int key, const QVariant& value);
    void update(const QString& value);

    Setting::SettingKey m_Key;
    QVariant m_Default;
    QString m_Value;
};

} // namespace Utils
} // namespace Zelcor
