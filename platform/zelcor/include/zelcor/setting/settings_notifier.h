#pragma once
// The process-wide notifier of the settings store: one signal per stored change.

#include <QObject>
#include <QVariant>

namespace Zelcor {
namespace Setting {

class SettingsNotifier : public QObject
{
    Q_OBJECT
public:
    explicit SettingsNotifier(QObject* parent = nullptr);

signals:
    // group is a SettingKey::SettingType, key the number of the key inside its group.
    void settingsChanged(int group, int key, const QVariant& value);
};

} // namespace Setting
} // namespace Zelcor
