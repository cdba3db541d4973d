import QtQuick 2.3
import QtQuick.Controls 1.4 as Controls

// A blocking busy overlay: while waiting it swallows clicks, dims its area and shows a running
// busy indicator in the middle.
Item {
    id: busyOverlay

    property bool waiting: false

    visible: waiting

    MouseArea {
        anchors.fill: parent
        enabled: busyOverlay.waiting
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
        opacity: 0.4
    }

    Controls.BusyIndicator {
        objectName: "busyIndicatorSpinner"
        anchors.centerIn: parent
        running: busyOverlay.waiting
        height: Math.min(30, busyOverlay.height)
        width: height
    }
}
