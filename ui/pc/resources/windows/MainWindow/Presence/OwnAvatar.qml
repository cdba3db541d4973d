import QtQuick 2.15
import QtQuick.Dialogs 1.2

// The user's own picture in the header. A double click, or Return, Enter or Space, chooses a new
// picture file, and so does the window's changeAvatar request; a picture file dropped on it is
// taken as well. Only local files are taken. A right click offers the photo's popup menu.
Item {
    id: ownAvatar
    objectName: "ownAvatar"

    // The own contact's Zelcor::Presence::PresenceData, or null.
    property var presence: null

    // A new picture is published with the presence: only while it is online and known.
    readonly property bool canChange: !!presence && presence.online && presence.initialPresenceReceived
    // Bumped when the picture changes, so that the image is asked for again.
    property int revision: 0

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Click here to change your avatar") + rootWindow.languageChangeProperty
    Accessible.onPressAction: chooseFile()

    function chooseFile() {
        if (canChange && rootWindow.xmppConnected)
            openChooser()
    }

    // The chooser opens in the user's pictures, or where the last photo came from. The folder is
    // given once it is open: a chooser not yet opened drops a folder given before.
    function openChooser() {
        avatarDialog.open()
        avatarDialog.folder = qmlHelper.pictureFolder()
    }

    // A local picture file becomes the own picture; anything else is refused.
    function useFile(url) {
        var address = String(url)
        if (!presence || address.indexOf("file:") !== 0)
            return false
        presence.setAvatarPathWithUrl(url)
        return true
    }

    Image {
        objectName: "ownAvatarPicture"
        anchors.fill: parent
        sourceSize.width: width
        sourceSize.height: height
        source: {
            var key = ownAvatar.presence && ownAvatar.presence.avatarId ? String(ownAvatar.presence.avatarId) : "default"
            var wanted = "image://avatars/" + key + "/" + ownAvatar.revision
            return qmlHelper.checkResource(wanted) ? wanted : ""
        }
    }

    Connections {
        target: ownAvatar.presence
        function onAvatarChanged() { ownAvatar.revision++ }
    }

    Connections {
        target: rootWindow
        function onChangeAvatar() { ownAvatar.openChooser() }
    }

    MouseArea {
        objectName: "ownAvatarArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onDoubleClicked: {
            if (mouse.button === Qt.LeftButton)
                ownAvatar.chooseFile()
        }
        onClicked: {
            if (mouse.button === Qt.RightButton && rootWindow.xmppConnected)
                menuHandler.showOwnContactMenu(false)
        }
    }

    DropArea {
        objectName: "ownAvatarDropArea"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: drag.accepted = ownAvatar.canChange && drag.hasUrls
        onDropped: {
            if (ownAvatar.canChange && drop.hasUrls && drop.urls.length > 0 && ownAvatar.useFile(drop.urls[0]))
                drop.accept(Qt.CopyAction)
        }
    }

    Keys.onReturnPressed: chooseFile()
    Keys.onEnterPressed: chooseFile()
    Keys.onSpacePressed: chooseFile()

    FileDialog {
        id: avatarDialog
        objectName: "avatarFileDialog"
        title: qsTr("Change Profile Photo") + rootWindow.languageChangeProperty
        selectExisting: true
        selectMultiple: false
        nameFilters: ["*.png *.jpg *.gif *.jpeg"]
        onAccepted: {
            qmlHelper.rememberPictureFolder(folder)
            ownAvatar.useFile(fileUrl)
        }
    }
}
