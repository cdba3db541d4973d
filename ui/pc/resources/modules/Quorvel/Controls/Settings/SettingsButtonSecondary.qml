import QtQuick 2.15

// The secondary (outlined) text button of an item.
SettingsButton {
    secondary: true
}
