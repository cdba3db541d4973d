import QtQuick 2.15

// Heading of a settings section; the settings window fills it.
Item {
    id: control
}
