import QtQuick 2.15
import QtGraphicalEffects 1.15
import Quorvel 2.0
import "../Shared/siblingModules.js" as SiblingModules

// A contact's round picture, or its initials when it has no picture of its own.
Item {
    id: avatar

    // A picture address of its own, used without a contact.
    property string source: ""
    // The contact: presence (avatarId, applyCallAvatar), displayName, firstName, lastName.
    property var contactSource: null

    readonly property var presence: contactSource && contactSource.presence ? contactSource.presence : null
    // The presence names the picture by its key in the avatar provider, or by its whole address.
    readonly property string avatarId: __avatarAddress(presence && presence.avatarId ? String(presence.avatarId) : "")
    readonly property bool applyCallAvatar: !!presence && !!presence.applyCallAvatar
    readonly property bool hasOwnAvatar: avatarId !== "" && !avatarId.endsWith("/0")
    readonly property string initials: initialsOf(__text("displayName"), __text("firstName"), __text("lastName"))
    // A picture that cannot be loaded gives way to the initials.
    property bool pictureFailed: false
    readonly property bool showsPicture: !pictureFailed && (applyCallAvatar || hasOwnAvatar || source !== "" || initials === "")
    readonly property string pictureSource: __pictureSource()
    readonly property bool softwareRendering: AppInfo.is2dRendererEnabled || GraphicsInfo.api === GraphicsInfo.Software
    readonly property int ringWidth: width > 60 ? 2 : 1

    readonly property var __avatarUrls: SiblingModules.createAvatarUrls(avatar)

    function __avatarAddress(id) {
        return id === "" || id.indexOf("image://") === 0 ? id : "image://avatars/" + id
    }

    onPictureSourceChanged: pictureFailed = false

    function __text(name) {
        return contactSource && contactSource[name] ? String(contactSource[name]) : ""
    }

    // Letters outside digits, basic Latin and the Latin supplements and extensions are dropped.
    function __initial(word) {
        var letter = word ? word.charAt(0).toLowerCase() : ""
        return /[\u0030-\u007A\u00C0-\u02AF]/.test(letter) ? letter : ""
    }

    function initialsOf(displayName, firstName, lastName) {
        var letters = ""
        if (displayName !== "") {
            var words = displayName.split(" ").filter(function(word) { return word !== "" })
            letters = __initial(words[0]) + __initial(words[1])
        } else {
            letters = __initial(firstName) + __initial(lastName)
        }
        return letters === "" ? "" : " " + letters + " "
    }

    function __pictureSource() {
        if (contactSource) {
            if (presence && avatarId !== "")
                return avatarId + (applyCallAvatar ? "/small/call" : height > 60 ? "" : "/small")
            return SiblingModules.avatarUrl(__avatarUrls, "defaultCallAvatar")
        }
        return source !== "" ? source : SiblingModules.avatarUrl(__avatarUrls, "defaultAvatar")
    }

    Rectangle {
        objectName: "initialsCircle"
        anchors.fill: parent
        radius: width / 2
        color: "white"
        border.width: avatar.ringWidth
        border.color: newKeloStyle.getColor("PrimaryButton")
        visible: !!avatar.contactSource && (!avatar.showsPicture || !avatar.hasOwnAvatar)
    }

    Text {
        objectName: "initialsText"
        anchors.centerIn: parent
        visible: !!avatar.contactSource && !avatar.showsPicture
        textFormat: Text.PlainText
        text: avatar.initials
        color: newKeloStyle.getColor("PrimaryButton")
        font.family: newKeloStyle.fontFamily
        font.italic: true
        font.pixelSize: Math.max(1, avatar.height / 2)
    }

    Image {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        visible: avatar.showsPicture && avatar.softwareRendering
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectCrop
        smooth: true
        // Pictures of an image provider that is not there now are not asked for.
        source: avatar.showsPicture && qmlHelper.checkResource(avatar.pictureSource) ? avatar.pictureSource : ""
        onStatusChanged: {
            if (status === Image.Error)
                avatar.pictureFailed = true
        }
    }

    Image {
        id: mask
        anchors.fill: parent
        visible: false
        sourceSize.width: width
        sourceSize.height: height
        source: avatar.showsPicture && !avatar.softwareRendering ? "qrc:/windows/MainWindow/avatarmask.svg" : ""
    }

    OpacityMask {
        objectName: "maskedPicture"
        anchors.fill: parent
        visible: avatar.showsPicture && !avatar.softwareRendering
        source: picture
        maskSource: mask
    }
}
