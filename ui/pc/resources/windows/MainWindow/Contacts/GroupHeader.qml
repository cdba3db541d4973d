import QtQuick 2.15
import Quorvel.Utils 2.0

// A group's header in the contact list: a click or Space opens or closes the group; a right-click
// or the menu key asks for the group's popup; contacts dragged from the list onto it join the group.
Rectangle {
    id: header
    objectName: "groupHeader"

    property string name: ""
    property int memberCount: 0
    property bool expanded: true
    // The row's Zelcor::Contacts::IGroup; null when the model has none.
    property QtObject group: null

    signal toggled()
    // `atItem`: opened by keyboard, so the popup opens at the header rather than the pointer.
    signal contextMenuRequested(bool atItem)

    height: 28
    color: "#EEF1F4"
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: header.toggled()
    Keys.onSpacePressed: header.toggled()
    Keys.onMenuPressed: header.contextMenuRequested(true)

    Text {
        id: arrow
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        textFormat: Text.PlainText
        text: header.expanded ? "\u25BE" : "\u25B8"
        color: newKeloStyle.getColor("SecondaryContentText")
        font.pixelSize: newKeloStyle.fontSizeNormal
    }

    Text {
        objectName: "groupName"
        anchors.left: arrow.right
        anchors.leftMargin: 6
        anchors.right: count.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: header.name
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        maximumLineCount: 1
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
        font.bold: true
    }

    Text {
        id: count
        objectName: "groupCount"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: header.memberCount
        color: newKeloStyle.getColor("SecondaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton)
                header.contextMenuRequested(false)
            else
                header.toggled()
        }
    }

    // Favorites is no group one joins by a drop (it has its own entries), nor are the built-in
    // lists after it.
    readonly property bool __takesContacts: group !== null && group.id !== 16777204 && group.id < 16777205

    DropArea {
        objectName: "groupDropArea"
        anchors.fill: parent
        keys: [DragHelper.contactFormat]
        onEntered: drag.accepted = header.__takesContacts && DragHelper.draggedIds(drag) !== ""
        // The drag carries the list's selection, which the window puts into the group.
        onDropped: {
            if (header.__takesContacts)
                rootWindow.addContactsToGroupTriggered(header.group.id)
        }
    }
}
