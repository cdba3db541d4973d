import QtQuick 2.15
import QtGraphicalEffects 1.15
import Quorvel 2.0

// A popup panel with a pointer on its top edge; the content goes below a thin header.
Item {
    id: dialog

    // Middle of the pointer, from the left edge; the middle of the panel by default.
    property real connectorPosition: width / 2
    readonly property real pointerPosition: Math.max(12, Math.min(connectorPosition, width - 12))
    readonly property bool softwareRendering: AppInfo.is2dRendererEnabled || GraphicsInfo.api === GraphicsInfo.Software
    default property alias content: contentArea.data

    Item {
        id: panel
        anchors.fill: parent
        layer.enabled: !dialog.softwareRendering
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: panel.width
                height: panel.height
                radius: 4
            }
        }

        Rectangle {
            anchors.fill: parent
            color: newKeloStyle.getColor("ContentBackground")
            border.width: 1
            border.color: newKeloStyle.getColor("Separators")
        }

        Rectangle {
            id: header
            width: parent.width
            height: 4
            color: newKeloStyle.getColor("DialogHeaderBackground")
        }

        Item {
            id: contentArea
            anchors.fill: parent
            anchors.topMargin: header.height
        }
    }

    Rectangle {
        objectName: "pointer"
        x: dialog.pointerPosition - width / 2
        y: -height / 2
        width: 8
        height: 8
        rotation: 45
        color: newKeloStyle.getColor("DialogHeaderBackground")
    }

    DropShadow {
        anchors.fill: panel
        z: -1
        visible: !dialog.softwareRendering
        source: panel
        verticalOffset: 6
        radius: 12
        samples: 24
        color: "#1D000000"
    }
}
