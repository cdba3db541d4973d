import QtQuick 2.15
import Quorvel 2.0

// The frame of a menu that opens above its button: a rounded box with a drop shadow (none with
// the 2D renderer) and a pointer below, at pointerX from the left.
Item {
    id: bubble

    property real pointerX: width / 2
    readonly property int pointerSize: 8
    default property alias content: contentArea.data

    Loader {
        objectName: "shadow"
        anchors.fill: frame
        active: !AppInfo.is2dRendererEnabled
        source: "MenuBarShadow.qml"
        onLoaded: item.source = frame
    }

    Item {
        id: frame
        anchors.fill: parent

        Rectangle {
            objectName: "pointer"
            x: bubble.pointerX - width / 2
            y: parent.height - height / 2 - 1
            width: bubble.pointerSize * 1.4
            height: width
            rotation: 45
            color: newKeloStyle.getColor("DropdownBackground")
            border.width: 1
            border.color: newKeloStyle.getColor("NotificationOutline")
        }

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: newKeloStyle.getColor("DropdownBackground")
            border.width: 1
            border.color: newKeloStyle.getColor("NotificationOutline")
        }

        // Covers the pointer's inner half, so that box and pointer read as one shape.
        Rectangle {
            x: bubble.pointerX - width / 2
            y: parent.height - 2
            width: bubble.pointerSize * 1.4
            height: 2
            color: newKeloStyle.getColor("DropdownBackground")
        }
    }

    Item {
        id: contentArea
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
    }
}
