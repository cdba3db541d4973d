#pragma once
// The settings items by text id.

#include <QObject>

namespace Utils {
namespace Settings {

class SettingsItemTextId
{
    Q_GADGET
public:
    enum Value { Invalid = -1, UpdatePassword = 4, LDAPCredentials = 143 };
    Q_ENUM(Value)
};

} // namespace Settings
} // namespace Utils
