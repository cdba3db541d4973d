import QtQuick 2.15
import Quorvel 2.0
import ".."
import Quorvel.Controls 2.0 as QControls

// The chat rooms of the server, filtered by the search field.
FocusScope {
    id: roomsView
    objectName: "roomsViewContent"

    // The user's own meeting room: a click opens it, a text dropped on it opens it with that text.
    Rectangle {
        id: myRoomEntry
        objectName: "myRoomEntry"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: visible ? 40 : 0
        visible: rootWindow.hasMyRoom
        color: "transparent"

        HoverShade {
            hovered: myRoomArea.containsMouse
        }

        Text {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: qsTr("My Room") + rootWindow.languageChangeProperty
            elide: Text.ElideRight
            color: rootWindow.myRoomReady ? newKeloStyle.getColor("PrimaryContentText")
                                          : newKeloStyle.getColor("DimmedText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeEmphasis
            font.bold: true
        }

        MouseArea {
            id: myRoomArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                if (mouse.button === Qt.RightButton)
                    roomsView.openMyRoomMenu()
                else
                    rootWindow.startMyRoom("")
            }
            onContainsMouseChanged: {
                var details = rootWindow.getMyRoomToolTip()
                if (containsMouse && details !== "")
                    myRoomToolTip.showToolTip(details)
                else
                    myRoomToolTip.hideToolTip()
            }
        }

        ToolTip {
            id: myRoomToolTip
        }

        DropArea {
            objectName: "myRoomDropArea"
            anchors.fill: parent
            keys: ["text/plain"]
            onDropped: {
                if (drop.hasText) {
                    rootWindow.startMyRoom(drop.text)
                    drop.accept()
                }
            }
        }
    }

    function popupHandler() {
        return menuHandler
    }

    function openMyRoomMenu() {
        var handler = popupHandler()
        if (handler)
            handler.showMyRoomMenu(false)
    }

    ListView {
        id: list
        objectName: "roomsList"
        anchors.top: myRoomEntry.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        model: chatRoomsFilter

        delegate: Rectangle {
            id: roomRow
            objectName: "roomRow"
            readonly property string roomJid: model.jid || ""
            readonly property string roomName: model.display || model.jid || ""
            width: ListView.view.width
            height: 40
            color: "transparent"

            // A click opens the room; a right-click offers its configuration, password and deletion.
            function activate(popup) {
                var handler = roomsView.popupHandler()
                if (!handler || roomJid === "")
                    return
                if (popup)
                    handler.showChatRoomMenu(roomJid, roomName)
                else
                    handler.openChatRoom(roomJid)
            }

            HoverShade {
                hovered: area.containsMouse
            }

            Text {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: model.display || model.jid || ""
                elide: Text.ElideRight
                maximumLineCount: 1
                color: newKeloStyle.getColor("PrimaryContentText")
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeEmphasis
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: roomRow.activate(mouse.button === Qt.RightButton)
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
        textFormat: Text.PlainText
        text: qsTr("No rooms") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("DimmedText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
    }
}
