#pragma once
// The kinds of settings items.

#include <QObject>

namespace Utils {
namespace Settings {

class SettingsItemType
{
    Q_GADGET
public:
    enum Value { Invalid = -1 };
    Q_ENUM(Value)
};

} // namespace Settings
} // namespace Utils
