import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// New My Room Invitation: the people to invite to the user's meeting room; "Send Invite" invites
// them and closes the tab.
FocusScope {
    id: page
    objectName: "createMyRoomInvitationUi"

    function setDefaultFocus() {
        recipients.setDefaultFocus()
    }

    Text {
        id: header
        anchors { left: parent.left; top: parent.top; margins: 12 }
        textFormat: Text.PlainText
        text: qsTr("New My Room Invitation") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeDisplay
    }

    ContactSelectionField {
        id: recipients
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 12 }
        focus: true
        availableHeight: page.height
    }

    Row {
        anchors { right: parent.right; top: recipients.bottom; rightMargin: 12; topMargin: 16 }
        spacing: 8

        Controls.TextButton {
            objectName: "cancelButton"
            width: 112
            height: 32
            text: qsTr("Cancel") + rootWindow.languageChangeProperty
            onClicked: recipients.clear()
        }
        Controls.TextButton {
            objectName: "sendInviteButton"
            width: 112
            height: 32
            enabled: recipients.count > 0 && !recipients.hasError
            text: qsTr("Send Invite") + rootWindow.languageChangeProperty
            onClicked: creationUiData.sendMyRoomInviteAndCloseUi()
        }
    }
}
