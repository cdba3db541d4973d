import QtQuick 2.15
import Quorvel 2.0
import ".."
import "presenceIcons.js" as PresenceIcons

// One contact of the contact list: picture, presence, name, then job title and status text. Long and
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
    // What a drag of the row carries: contact ids joined by ",", and the contacts for its picture.
    property string dragIds: ""
    property var dragContacts: []

    readonly property var presence: contact ? contact.presence : null
    readonly property string statusText: presence && presence.statusText ? String(presence.statusText) : ""
    readonly property string jobTitle: contact && contact.title ? String(contact.title) : ""
    // The second line: the job title the directory gives, then the person's own status text.
    readonly property string detailText: [jobTitle, statusText].filter(function(part) {
        return part !== ""
    }).join(" \u00b7 ")
    readonly property string shownName: name !== "" ? name : qsTr("(no name)") + rootWindow.languageChangeProperty
    readonly property string presencePicture: PresenceIcons.pictureOf(presenceState)
    // What a screen reader says of the presence picture.
    readonly property string presenceName: presenceHelper ? presenceHelper.availabilityText(presenceState) : ""

    // A press, before any click or drag: the list settles what a drag of the row carries.
    signal pressed(int button, int modifiers)
    signal clicked(int modifiers)
    // The window's hover card, where the window has one.
    function hideCard() {
        rootWindow.hideContactMouseOver()
    }
    signal doubleClicked()
    // A right-click: the row's popup opens at the pointer.
    signal contextMenuRequested()

    height: 48

    Accessible.role: Accessible.ListItem
    Accessible.name: presenceName !== "" ? shownName + ", " + presenceName : shownName
    Accessible.description: detailText
    Accessible.selectable: true
    Accessible.selected: selected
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
            font.pixelSize: newKeloStyle.fontSizeEmphasis
        }

        Text {
            objectName: "contactStatus"
            width: parent.width
            visible: row.detailText !== ""
            textFormat: Text.PlainText
            text: row.detailText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: newKeloStyle.getColor("SecondaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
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

    // Presses, clicks and hover of the row; past the start distance it drags `dragIds`, the
    // contacts the list chose on the press.
    DragArea {
        id: mouse
        objectName: "contactDragArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedMouseButtons: Qt.LeftButton | Qt.RightButton
        mimeType: "application/kelo.contact"
        data: row.dragIds
        contacts: row.dragContacts
        supportedActions: Qt.CopyAction | Qt.MoveAction
        onContainsMouseChanged: {
            if (containsMouse) {
                hoverDelay.restart()
            } else {
                hoverDelay.stop()
                row.hideCard()
            }
        }
        onPressed: row.pressed(button, modifiers)
        onClicked: {
            hoverDelay.stop()
            // The popup takes the pointer, which ends the hover card.
            if (button === Qt.RightButton) {
                row.contextMenuRequested()
                return
            }
            row.hideCard()
            row.clicked(modifiers)
        }
        onDoubleClicked: {
            if (button === Qt.LeftButton)
                row.doubleClicked()
        }
    }
}
