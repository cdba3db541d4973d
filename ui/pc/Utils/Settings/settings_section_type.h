#pragma once
// The sections of the settings pages by type.

#include <QObject>

namespace Utils {
namespace Settings {

class SettingsSectionType
{
    Q_GADGET
public:
    enum Value {
        Invalid = -1,
        Login = 1,
        IncomingCalls = 9,
        SupplementaryServicesAndHighlightCall = 10,
        PresenceRules = 15,
        Queues = 16,
        Credentials = 22
    };
    Q_ENUM(Value)
};

} // namespace Settings
} // namespace Utils
