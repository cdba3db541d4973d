import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// The popup of an incoming call: who calls, how, and the answer buttons.
CommunicationNotification {
    id: popup
    objectName: "callAnswerNotification"

    readonly property var call: session ? session.call : null
    readonly property bool isVideoCall: !!call && call.type === Call.Video
    readonly property bool isConference: !!call && (call.type === Call.AudioConference
        || call.type === Call.VideoConference || call.type === Call.QviConference)
    readonly property bool autoAccepts: !!call && call.answerAfterRemainingTime !== -1
    readonly property string number: call ? (call.isExecutive ? call.callerName : dialable(call.phoneNumber)) : ""
    readonly property var actions: session ? session.actionsProvider : null
    readonly property var chatAction: actions ? actions.getActionById(Action.Chat) : null
    readonly property var webPopAction: actions && !isGroupSession ? actions.getActionById(Action.WebPop) : null

    // A number the user can dial back; a chat or call address ("sip:...") says nothing more than
    // the name above it, so only a number in its user part is shown.
    function dialable(address) {
        var text = address || ""
        var scheme = text.match(/^sips?:/i)
        if (!scheme)
            return text
        var user = text.substring(scheme[0].length).split("@")[0]
        return /^\+?[0-9*#]+$/.test(user) ? user : ""
    }

    function header() {
        if (!call)
            return ""
        if (isGroupSession || isConference)
            return call.callerName !== "" ? qsTr("Group Call (%1)").arg(call.callerName) : qsTr("Group Call")
        if (call.isExecutive)
            return qsTr("Executive Call (%1)").arg(call.executiveName)
        if (!sessionContact)
            return call.callerName
        // A contact the network gave no caller name for is still named.
        return sessionContact.callDisplayName !== "" ? sessionContact.callDisplayName : sessionContact.name
    }

    headerText: header()
    secondRowText: number !== "" && number !== headerText ? qsTr("%1 - %2").arg(number).arg(qsTr("Incoming call"))
        : qsTr("Incoming call")
    avatarContact: sessionContact && sessionContact.presence ? sessionContact : null
    showGroupAvatar: isGroupSession
    width: implicitWidth + (isVideoCall ? answerButtons.buttonWidth + 20 : 10)
    height: 85 + (autoAccepts ? autoAcceptRow.height : 0) + textRows.height
    focus: true

    Accessible.name: isVideoCall ? qsTr("Incoming video call, %1").arg(headerText) : qsTr("Incoming call, %1").arg(headerText)

    onHeaderTextChanged: {
        if (Qt.platform.os !== "osx")
            rootWindow.title = headerText
    }

    headerButtons: [
        Image {
            objectName: "headerChatButton"
            visible: !!popup.chatAction && popup.chatAction.enabled && !popup.session.chat
                && !answerButtons.callUpdatingVideo
            source: brandedImgs.pathPrefix() + "windows/Notifications/reply_chat_normal.png"
            sourceSize: Qt.size(16, 16)
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Chat")
            Accessible.onPressAction: {
                commsSessionUiData.callNotificationIgnored()
                popup.chatAction.trigger()
            }

            TipArea {
                anchors.fill: parent
                tip: qsTr("Chat")
                onClicked: {
                    commsSessionUiData.callNotificationIgnored()
                    popup.chatAction.trigger()
                }
            }
        },
        Image {
            objectName: "webPopButton"
            width: 22
            height: 21
            // Stays hoverable while unusable, so its tooltip can say why.
            readonly property bool usable: !!popup.call && popup.call.remotePartyInfoUrlValid
            visible: !!popup.webPopAction
            opacity: usable ? 1.0 : 0.5
            source: brandedImgs.pathPrefix() + "windows/CommunicationsWindow/info_normal.png"
            sourceSize: Qt.size(16, 16)
            fillMode: Image.Pad
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("More Information")
            Accessible.onPressAction: {
                if (usable && popup.webPopAction.enabled)
                    popup.webPopAction.trigger()
            }

            TipArea {
                anchors.fill: parent
                tip: parent.usable ? qsTr("More Information") : !popup.call || popup.call.remotePartyInfoUrl === ""
                    ? qsTr("URL for more info is missing") : qsTr("URL for more info is invalid")
                onClicked: {
                    if (parent.usable && popup.webPopAction.enabled)
                        popup.webPopAction.trigger()
                }
            }
        }
    ]

    Item {
        id: autoAcceptRow
        objectName: "autoAcceptRow"
        width: parent.width
        height: 30
        visible: popup.autoAccepts

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: popup.autoAccepts
                ? qsTr("Auto-accepted in %1").arg(qmlHelper.formatDurationinMsecs(popup.call.answerAfterRemainingTime * 1000)) : ""
            textFormat: Text.PlainText
            font.pixelSize: newKeloStyle.fontSizeNormal
            font.family: newKeloStyle.fontFamily
            color: newKeloStyle.getColor("SecondaryText")
        }
    }

    Column {
        id: textRows
        width: parent.width

        Text {
            objectName: "diversionRow"
            width: parent.width
            visible: !!popup.call && !popup.call.isExecutive && popup.call.diversionText !== ""
            text: popup.call ? qsTr("via %1").arg(popup.call.diversionText) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: newKeloStyle.fontSizeNormal
            font.family: newKeloStyle.fontFamily
            color: newKeloStyle.getColor("SecondaryText")
        }
    }

    CallAnswerButtons {
        id: answerButtons
        session: popup.session
        buttonWidth: 120
        showButtonText: true
        showChatbutton: false
    }
}
