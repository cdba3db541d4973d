import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// The frame every popup shares: avatar, header, second row, the content below them and the
// ignore button. The popups fill in the texts and what the avatar shows.
Rectangle {
    id: frame

    // Null for the personal-room popup, which has no session.
    readonly property var session: rootWindow.type === CommsNotification.UCaaSMyRoomNotification ? null : rootWindow.session
    readonly property var sessionContact: session ? session.contact : null
    readonly property bool isGroupSession: session ? session.isGroup : false
    readonly property bool isChatType: rootWindow.type === CommsNotification.ChatNotification
        || rootWindow.type === CommsNotification.FiletransferNotification
        || rootWindow.type === CommsNotification.ShareNotification

    property string headerText: ""
    property string secondRowText: ""
    // What the avatar shows: a contact with a picture, else the default person or group picture.
    property var avatarContact: null
    property bool showGroupAvatar: false
    default property alias content: contentColumn.data
    // Small buttons beside the header.
    property alias headerButtons: headerExtras.data

    signal notificationClicked()

    implicitWidth: 350
    implicitHeight: Math.max(100, contentColumn.y + contentColumn.height + 8)
    border.width: 2
    border.color: newKeloStyle.getColor("PrimaryButton")
    color: newKeloStyle.getColor("PrimaryBackground")
    // A reader announces the popup as an alert, by its header where a popup gives no fuller name.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: headerText

    function ignore() {
        if (rootWindow.type === CommsNotification.CallNotification)
            commsSessionUiData.callNotificationIgnored()
        else if (isChatType)
            commsSessionUiData.chatNotificationIgnored()
        else
            rootWindow.close()
    }

    MouseArea {
        objectName: "clickArea"
        anchors.fill: parent
        enabled: frame.isChatType || rootWindow.type === CommsNotification.UCaaSMyRoomNotification
        onClicked: frame.notificationClicked()
    }

    Rectangle {
        id: avatarDisc
        objectName: "avatar"
        x: 12
        y: 12
        width: 76
        height: 76
        radius: 38
        color: "white"

        RoundAvatar {
            anchors.centerIn: parent
            width: 72
            height: 72
            contactSource: frame.avatarContact
            visible: frame.avatarContact !== null
        }

        // The default person or group picture: the fonts have no sign for either.
        Image {
            objectName: "defaultAvatar"
            anchors.centerIn: parent
            width: 72
            height: 72
            visible: frame.avatarContact === null
            source: visible ? brandedImgs.pathPrefix() + (frame.showGroupAvatar ? "presence/avatar_group.png"
                                                                                 : "presence/avatar.png") : ""
            sourceSize: Qt.size(72, 72)
            Accessible.ignored: true
        }
    }

    Column {
        id: headerColumn
        anchors.left: avatarDisc.right
        anchors.leftMargin: 10
        anchors.right: ignoreButton.left
        anchors.rightMargin: 4
        y: 12
        spacing: 2

        Item {
            width: parent.width
            height: Math.max(header.implicitHeight, headerExtras.height)

            Text {
                id: header
                objectName: "header"
                width: parent.width - (headerExtras.width > 0 ? headerExtras.width + 4 : 0)
                text: frame.headerText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: newKeloStyle.fontSizeSubtitle
                font.bold: true
                font.family: newKeloStyle.fontFamily
                color: newKeloStyle.getColor("PrimaryText")
            }

            Row {
                id: headerExtras
                anchors.right: parent.right
                spacing: 4
            }
        }

        Text {
            objectName: "secondRow"
            width: parent.width
            visible: text !== ""
            text: frame.secondRowText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: newKeloStyle.fontSizeNormal
            font.family: newKeloStyle.fontFamily
            color: newKeloStyle.getColor("SecondaryText")
        }
    }

    Column {
        id: contentColumn
        anchors.left: headerColumn.left
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: headerColumn.bottom
        anchors.topMargin: 4
        spacing: 4
    }

    Text {
        id: ignoreButton
        objectName: "ignoreButton"
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 6
        width: 12
        height: 12
        text: "\u00D7"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: newKeloStyle.fontSizeEmphasis
        color: newKeloStyle.getColor("SecondaryText")

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Ignore")
        Accessible.onPressAction: frame.ignore()

        TipArea {
            anchors.fill: parent
            tip: qsTr("Ignore")
            onClicked: frame.ignore()
        }
    }
}
