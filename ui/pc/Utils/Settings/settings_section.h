#pragma once
// One section of a settings page.

#include <QObject>

namespace Utils {
namespace Settings {

class SettingsSection : public QObject
{
    Q_OBJECT
public:
    explicit SettingsSection(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Settings
} // namespace Utils
