#pragma once
// One node of the settings tree.

#include <QObject>

namespace Utils {
namespace Settings {

class SettingsItem : public QObject
{
    Q_OBJECT
public:
    explicit SettingsItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Settings
} // namespace Utils
