#pragma once
// The kinds of settings items; each kind has its own control in the settings view.

#include <QObject>

namespace Utils {
namespace Settings {

class SettingsItemType
{
    Q_GADGET
public:
    enum Value {
        Switch = 0,
        Checkbox = 1,
        RadioButtonGroup = 2,
        RadioButton = 3,
        DropDown = 4,
        Button = 5,
        Label = 6,
        Link = 7,
        InputField = 8,
        PasswordInputField = 9,
        ShortcutInputField = 10,
        LevelIndicator = 11,
        SideBySideItems = 12,
        Column = 13,
        SwitchWithColumn = 14,
        RadioButtonWithEdit = 15,
        RadioButtonWithCheckBox = 16,
        RadioButtonWithEditOnSeparateLine = 17,
        HalvaneAnywhereLocation = 18,
        Credentials = 19,
        ButtonSecondary = 20,
        CallForwarding = 21,
        ProxySelection = 22,
        SimultaneousRingDetail = 23,
        NumberOfRingsDropDown = 24,
        SelectableLabel = 25
    };
    Q_ENUM(Value)
};

} // namespace Settings
} // namespace Utils
