import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// The popup of a chat message, a file transfer or shared content; a click opens the chat.
CommunicationNotification {
    id: popup
    objectName: "chatNotification"

    readonly property var chat: session ? session.chat : null
    readonly property bool isGroupChat: isGroupSession || (!!chat && chat.isBroadcast)
    readonly property string message: rootWindow.type === CommsNotification.FiletransferNotification
        ? qsTr("Incoming file transfer")
        : rootWindow.type === CommsNotification.ShareNotification ? qsTr("Click to view shared content.")
        : chat ? withSmileys(chat.reason) : ""
    // Re-formed when a participant changes.
    property int participantsVersion: 0

    // The last message with its smileys drawn as the chat draws them.
    function withSmileys(text) {
        var messages = chat && chat.messageModel ? chat.messageModel : null
        return messages && text ? messages.replaceSmileysAndEmojis(text) : (text || "")
    }

    function accept() {
        commsSessionUiData.chatNotificationAccepted()
    }

    function header() {
        if (!isGroupChat)
            return sessionContact ? sessionContact.name : ""
        if (session && session.isMyRoomSession)
            return qsTr("My Room (%1)").arg(chat ? chat.contactName : "")
        if (chat && chat.isBroadcast)
            return participantsVersion >= 0 ? rootWindow.commsSessionUiHelper.getFormCommunicationTitle(session) : ""
        return qsTr("Group Chat (%1)").arg(chat ? chat.contactName : "")
    }

    headerText: header()
    secondRowText: chat ? qmlHelper.formatDateTime(chat.timeStamp) : ""
    avatarContact: !isGroupChat && sessionContact && sessionContact.presence ? sessionContact : null
    showGroupAvatar: isGroupChat
    focus: true

    Accessible.name: isGroupChat ? headerText : qsTr("New message from %1, %2").arg(headerText).arg(message)

    // A reader names the popup's window by its header, as the call's popup.
    onHeaderTextChanged: {
        if (Qt.platform.os !== "osx")
            rootWindow.title = headerText
    }
    Component.onCompleted: {
        if (Qt.platform.os !== "osx" && headerText !== "")
            rootWindow.title = headerText
    }

    onNotificationClicked: accept()
    Keys.onReturnPressed: accept()
    Keys.onEnterPressed: accept()

    Connections {
        target: popup.session
        function onParticipantUpdated() { popup.participantsVersion += 1 }
    }

    Text {
        objectName: "messageRow"
        width: parent.width
        text: popup.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: newKeloStyle.fontSizeContent
        font.family: newKeloStyle.fontFamily
        color: newKeloStyle.getColor("PrimaryText")
    }

    Image {
        objectName: "chatIcon"
        source: brandedImgs.pathPrefix() + "windows/Notifications/reply_chat_normal.png"
        sourceSize: Qt.size(16, 16)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Chat")
        Accessible.onPressAction: popup.accept()
        Keys.onReturnPressed: popup.accept()
        Keys.onEnterPressed: popup.accept()

        MouseArea {
            anchors.fill: parent
            onClicked: popup.accept()
        }
    }
}
