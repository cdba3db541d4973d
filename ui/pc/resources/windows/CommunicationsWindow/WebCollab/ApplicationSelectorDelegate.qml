import QtQuick 2.3
import Quorvel 2.0

// One application to share: a live picture of its windows as its icon, and its name. It can be
// picked only once a test capture of it succeeded; until then it is drawn faded.
Item {
    id: tile
    width: 60
    height: 85

    property string name: ""
    property var processId: 0
    property bool chosen: false
    readonly property bool selectable: capture.imageLoaded
    signal picked()
    // The capture of the chosen application failed.
    signal chosenCaptureFailed()

    opacity: selectable ? 1.0 : 0.2
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Share application: %1 %2").arg(name).arg(chosen ? qsTr("Selected") : "")
    Accessible.onPressAction: {
        if (tile.selectable)
            tile.picked()
    }
    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            if (tile.selectable)
                tile.picked()
            event.accepted = true
        }
    }

    Rectangle {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 6
        width: 48
        height: 48
        color: "white"
        border.width: tile.chosen ? 3 : 1
        border.color: tile.chosen ? "#1e88e5" : "#7a8896"

        FutureImage {
            id: capture
            anchors.fill: parent
            anchors.margins: 3
            backgroundColor: "white"
            Component.onCompleted: loadApplicationImage(tile.processId)
            onLoadingFailed: {
                if (tile.chosen)
                    tile.chosenCaptureFailed()
            }
        }
    }

    Text {
        anchors.top: frame.bottom
        anchors.topMargin: 4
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
        onClicked: {
            if (tile.selectable)
                tile.picked()
        }
        // The name in full once the pointer rests on the tile.
        onContainsMouseChanged: containsMouse ? tip.showToolTip(tile.name, 700) : tip.hideToolTip()
    }

    ToolTip {
        id: tip
    }
}
