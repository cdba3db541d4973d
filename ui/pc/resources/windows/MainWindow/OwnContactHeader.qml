import QtQuick 2.15
import Quorvel.Controls 2.0 as QControls
import "Contacts/presenceIcons.js" as PresenceIcons
import "Presence"

// The signed-in user at the top of the window: picture, name, availability, location and status
// text. It is taller where the service offers presence, to leave room for them. The name opens
// the user's own contact card; the picture changes the user's photo. Its new-tab button opens the
// "New..." tab; a right click offers what else can be opened. The menu button beside it opens the
// actions menu.
Rectangle {
    id: header
    objectName: "ownContactHeader"

    // The user's own Zelcor::Contacts::IContact, or null.
    property QtObject contact: null
    property bool presenceEnabled: false
    property bool locationEnabled: false
    // The name shown while the contact has none.
    property string fallbackName: ""

    readonly property var presence: contact ? contact.presence : null
    readonly property string name: contact && contact.displayName !== "" ? contact.displayName : fallbackName
    readonly property int presenceState: presence ? presence.internalPresence : 0

    height: presenceEnabled ? 116 : 72
    color: "#0C2C3E"

    OwnAvatar {
        id: avatar
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        presence: header.presence
    }

    Image {
        anchors.right: avatar.right
        anchors.bottom: avatar.bottom
        width: 16
        height: 16
        sourceSize.width: 16
        sourceSize.height: 16
        visible: header.presenceEnabled && source.toString() !== ""
        source: PresenceIcons.pictureOf(header.presenceState)
    }

    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: actionsMenuButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            objectName: "displayName"
            width: parent.width
            textFormat: Text.PlainText
            text: header.name
            elide: Text.ElideRight
            maximumLineCount: 1
            color: "white"
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeLarge

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: rootWindow.showOwnContactCard()
            }
        }

        OwnPresence {
            width: parent.width
            visible: header.presenceEnabled
            presence: header.presence
            presenceEnabled: header.presenceEnabled
            locationEnabled: header.locationEnabled
        }
    }

    QControls.Button {
        id: actionsMenuButton
        objectName: "actionsMenuButton"
        anchors.right: newTabButton.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        useHoverBackground: true
        image_base: brandedImgs.pathPrefix() + "windows/MainWindow/actions_menu"
        Accessible.name: qsTr("Menu") + rootWindow.languageChangeProperty
        onClicked: {
            var below = mapToItem(null, 0, height)
            rootWindow.showActionsMenu(below.x, below.y)
        }
    }

    QControls.Button {
        id: newTabButton
        objectName: "newTabButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        useHoverBackground: true
        image_base: brandedImgs.pathPrefix() + "windows/MainWindow/new_tab"
        Accessible.name: qsTr("New Tab") + rootWindow.languageChangeProperty
        onClicked: rootWindow.openNewTab()

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: menuHandler.showNewTabButtonMenu()
        }
    }
}
