import QtQuick 2.3
import Quorvel 2.0

// One display to share: a monitor with the display's name.
Item {
    id: tile
    width: 85
    height: 85

    property string name: ""
    property bool chosen: false
    property bool selectable: true
    signal picked()

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Share display: %1 %2").arg(name).arg(chosen ? qsTr("Selected") : "")
    Accessible.onPressAction: tile.picked()
    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            tile.picked()
            event.accepted = true
        }
    }

    Rectangle {
        id: monitor
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 6
        width: 62
        height: 44
        radius: 3
        color: "#2b3a4a"
        border.width: tile.chosen ? 3 : 1
        border.color: tile.chosen ? "#1e88e5" : "#7a8896"

        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            color: "#5b8fc7"
        }
        Rectangle {
            anchors.top: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 16
            height: 6
            color: "#7a8896"
        }
    }

    Text {
        anchors.top: monitor.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: newKeloStyle.fontSizeSmall
        text: tile.name
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: tile.picked()
        // The name in full once the pointer rests on the tile.
        onContainsMouseChanged: containsMouse ? tip.showToolTip(tile.name, 700) : tip.hideToolTip()
    }

    ToolTip {
        id: tip
    }
}
