#pragma once
// The sections of the settings pages by type; within a page they appear in this order.

#include <QObject>

namespace Utils {
namespace Settings {

class SettingsSectionType
{
    Q_GADGET
public:
    enum Value {
        Invalid = -1,
        Language = 0,
        Login = 1,
        Notifications = 2,
        DeviceID = 3,
        Accessibility = 4,
        SoftwareUpdate = 5,
        Audio = 6,
        Video = 7,
        TestCall = 8,
        IncomingCalls = 9,
        SupplementaryServicesAndHighlightCall = 10,
        RegisterCall = 11,
        Voicemail = 12,
        Ostrel = 13,
        TeamTelephony = 14,
        PresenceRules = 15,
        Queues = 16,
        ContactsAndCalendars = 17,
        ExtensionSettings = 18,
        ManageExtensions = 19,
        Troubleshoot = 20,
        Proxy = 21,
        Credentials = 22,
        Cookies = 23
    };
    Q_ENUM(Value)
};

} // namespace Settings
} // namespace Utils
