import QtQuick 2.15
import ".."
import Quorvel.Controls 2.0 as QControls

// The chat rooms of the server, filtered by the search field.
FocusScope {
    id: roomsView
    objectName: "roomsViewContent"

    ListView {
        id: list
        objectName: "roomsList"
        anchors.fill: parent
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        model: chatRoomsFilter

        delegate: Rectangle {
            width: ListView.view.width
            height: 40
            color: "transparent"

            HoverShade {
                hovered: area.containsMouse
            }

            Text {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                verticalAlignment: Text.AlignVCenter
                text: model.display || model.jid || ""
                elide: Text.ElideRight
                maximumLineCount: 1
                color: newKeloStyle.getColor("PrimaryContentText")
                font.family: newKeloStyle.fontFamily
                font.pixelSize: 14
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
            }
        }
    }

    QControls.ScrollBar {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        flickableArea: list
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 48
        visible: list.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("No rooms") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("DimmedText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 13
    }
}
