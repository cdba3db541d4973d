import QtQuick 2.15

// The ring around a settings control that has the keyboard focus from Tab or Backtab.
Rectangle {
    property bool shown: false

    color: "transparent"
    radius: 4
    border.width: 2
    border.color: newKeloStyle.getColor("FocusRing")
    visible: shown
}
