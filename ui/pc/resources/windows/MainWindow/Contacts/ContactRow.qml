import QtQuick 2.15
import ".."
import "presenceIcons.js" as PresenceIcons

// One contact of the contact list: picture, presence, name and status text. Long and
// right-to-left names are elided within the row; a picture that cannot be shown gives way to the
// default picture.
Rectangle {
    id: row
    objectName: "contactRow"

    property string name: ""
    property int presenceState: 0
    // The row's Zelcor::Contacts::IContact, for its picture and status text; may be null.
    property QtObject contact: null
    property bool selected: false

    readonly property var presence: contact ? contact.presence : null
    readonly property string statusText: presence && presence.statusText ? String(presence.statusText) : ""
    readonly property string shownName: name !== "" ? name : qsTr("(no name)") + rootWindow.languageChangeProperty
    readonly property string presencePicture: PresenceIcons.pictureOf(presenceState)

    signal clicked(int modifiers)
    signal doubleClicked()
    // A right-click: the row's popup opens at the pointer.
    signal contextMenuRequested()

    height: 48
    color: selected ? newKeloStyle.getColor("CellSelectedBackground") : "transparent"

    HoverShade {
        hovered: mouse.containsMouse
    }

    ContactAvatar {
        id: avatar
        objectName: "contactAvatar"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        contact: row.contact
    }

    Image {
        id: presenceIcon
        objectName: "presenceIcon"
        anchors.right: avatar.right
        anchors.bottom: avatar.bottom
        anchors.rightMargin: -3
        anchors.bottomMargin: -3
        width: 14
        height: 14
        sourceSize.width: 14
        sourceSize.height: 14
        visible: source.toString() !== ""
        source: row.presencePicture
    }

    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter

        Text {
            id: nameText
            objectName: "contactName"
            width: parent.width
            textFormat: Text.PlainText
            text: row.shownName
            // Right-to-left names keep their own direction but stay inside the row.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: row.name !== "" ? newKeloStyle.getColor("PrimaryContentText") : newKeloStyle.getColor("DimmedText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: 14
        }

        Text {
            objectName: "contactStatus"
            width: parent.width
            visible: row.statusText !== ""
            textFormat: Text.PlainText
            text: row.statusText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: newKeloStyle.getColor("SecondaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: 12
        }
    }

    // The hover card opens once the pointer rested on the row, and goes when it leaves.
    Timer {
        id: hoverDelay
        objectName: "hoverCardDelay"
        interval: 500
        onTriggered: {
            if (mouse.containsMouse && row.contact)
                rootWindow.showContactMouseOver(row.contact)
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onContainsMouseChanged: {
            if (containsMouse) {
                hoverDelay.restart()
            } else {
                hoverDelay.stop()
                rootWindow.hideContactMouseOver()
            }
        }
        onClicked: {
            hoverDelay.stop()
            // The popup takes the pointer, which ends the hover card.
            if (mouse.button === Qt.RightButton) {
                row.contextMenuRequested()
                return
            }
            rootWindow.hideContactMouseOver()
            row.clicked(mouse.modifiers)
        }
        onDoubleClicked: {
            if (mouse.button === Qt.LeftButton)
                row.doubleClicked()
        }
    }
}
