import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// Activity in a colleague's personal room; a click opens it.
CommunicationNotification {
    id: popup
    objectName: "myRoomNotification"

    readonly property var roomContact: rootWindow.uCaaSMyRoomContact

    function accept() {
        rootWindow.uCaaSMyRoomNotificationAccepted(roomContact)
        rootWindow.close()
    }

    headerText: qsTr("My Room (%1)").arg(roomContact ? roomContact.name : "")
    secondRowText: qmlHelper.formatDateTime(new Date())
    avatarContact: roomContact && roomContact.presence ? roomContact : null
    onNotificationClicked: accept()

    Image {
        objectName: "chatIcon"
        source: brandedImgs.pathPrefix() + "windows/Notifications/reply_chat_normal.png"
        sourceSize: Qt.size(16, 16)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Chat")
        Accessible.onPressAction: popup.accept()

        MouseArea {
            anchors.fill: parent
            onClicked: popup.accept()
        }
    }
}
