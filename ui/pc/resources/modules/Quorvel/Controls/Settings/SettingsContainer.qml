import QtQuick 2.15

// Frame of a settings page; the settings window fills it.
Item {
    id: control
}
