import QtQuick 2.15

// Chooses the settings page; the settings window fills it.
Item {
    id: control
}
