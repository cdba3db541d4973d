import QtQuick 2.15
import Quorvel.Controls 2.0

// One request: the requester's name and address, with Accept and Decline.
Item {
    id: requestRow
    objectName: "presenceRequestRow" + row

    property int row: 0
    property var requester: null
    readonly property string who: requester ? (requester.name !== "" ? requester.name : requester.jid) : ""

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: buttons.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter

        Text {
            objectName: "requesterName"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: requestRow.requester ? requestRow.requester.name : ""
            font.pixelSize: newKeloStyle.fontSizeNormal
            font.family: newKeloStyle.fontFamily
            color: newKeloStyle.getColor("PrimaryContentText")
        }

        Text {
            objectName: "requesterJid"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: requestRow.requester ? requestRow.requester.jid : ""
            font.pixelSize: newKeloStyle.fontSizeSmall
            font.family: newKeloStyle.fontFamily
            color: newKeloStyle.getColor("SecondaryContentText")
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        TextButton {
            objectName: "acceptRequest"
            text: qsTr("Accept") + rootWindow.languageChangeProperty
            Accessible.name: text + "," + requestRow.who
            onClicked: rootWindow.add(requestRow.requester)
        }

        TextButton {
            objectName: "declineRequest"
            text: qsTr("Decline") + rootWindow.languageChangeProperty
            Accessible.name: text + "," + requestRow.who
            onClicked: rootWindow.decline(requestRow.requester)
        }
    }
}
