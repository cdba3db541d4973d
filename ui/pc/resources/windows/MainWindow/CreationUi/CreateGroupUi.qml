import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// New Group: the name of a new contact group; "Add to Contacts" adds it and closes the tab.
FocusScope {
    id: page
    objectName: "createGroupUi"

    readonly property int maxNameLength: creationUiData ? creationUiData.maxGroupNameLength : 256
    readonly property alias groupName: nameInput.text

    function setDefaultFocus() {
        nameInput.forceActiveFocus()
    }

    function addGroup() {
        if (creationUiData && nameInput.text !== "")
            creationUiData.createGroupAndCloseUi(nameInput.text)
    }

    Component.onCompleted: nameInput.forceActiveFocus()

    Text {
        id: header
        anchors { left: parent.left; top: parent.top; margins: 12 }
        textFormat: Text.PlainText
        text: qsTr("New Group") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeDisplay
    }

    Text {
        id: label
        anchors { left: parent.left; top: header.bottom; leftMargin: 12; topMargin: 16 }
        textFormat: Text.PlainText
        text: qsTr("Group Name") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("SecondaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
    }

    Controls.TextField {
        id: nameInput
        objectName: "groupNameInput"
        anchors { left: parent.left; right: parent.right; top: label.bottom; leftMargin: 12; rightMargin: 12; topMargin: 4 }
        focus: true
        actionsHandler: rootWindow.textFieldActionsHandler
        Accessible.name: label.text
        // Longer names are cut, also those pasted or set at once.
        onTextChanged: {
            if (text.length > page.maxNameLength)
                text = text.substring(0, page.maxNameLength)
        }
        onAccepted: page.addGroup()
    }

    Row {
        anchors { right: parent.right; top: nameInput.bottom; rightMargin: 12; topMargin: 16 }
        spacing: 8

        Controls.TextButton {
            objectName: "cancelButton"
            width: 112
            height: 32
            text: qsTr("Cancel") + rootWindow.languageChangeProperty
            onClicked: nameInput.text = ""
        }
        Controls.TextButton {
            objectName: "addToContactsButton"
            width: 112
            height: 32
            enabled: nameInput.text !== ""
            text: qsTr("Add to Contacts") + rootWindow.languageChangeProperty
            onClicked: page.addGroup()
        }
    }
}
