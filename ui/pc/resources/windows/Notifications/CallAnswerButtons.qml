import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// The answer buttons of an incoming call: video, audio, decline and chat. Hidden buttons take no
// room. Used by the call popup and by the communications UI.
Row {
    id: buttons

    property var session: null
    property int buttonWidth: 70
    property int buttonHeight: 30
    property bool showButtonText: false
    property bool showChatbutton: true
    // Set by the communications UI while the far end turns video on or off.
    property bool callUpdatingVideo: false

    readonly property var call: session ? session.call : null
    readonly property var actions: session ? session.actionsProvider : null
    readonly property var videoAction: actions ? actions.getActionById(Action.VideoCall) : null
    readonly property var chatAction: actions ? actions.getActionById(Action.Chat) : null
    readonly property bool isVideoCall: !!call && (call.type === Call.Video || call.type === Call.VideoConference)
    readonly property bool isPhoneServerCall: !!call && (call.type === Call.Qvi || call.type === Call.QviConference)
    readonly property bool showsVideo: (isVideoCall || callUpdatingVideo) && !!videoAction && videoAction.enabled
    readonly property bool chatAllowed: showChatbutton && !!chatAction && chatAction.enabled && !!session
        && !session.chat && !!session.contact && session.contact.jid !== "" && !callUpdatingVideo

    spacing: 10

    function answered() {
        if (commsSessionUiData)
            commsSessionUiData.callNotificationAccepted()
    }

    TextButton {
        objectName: "videoButton"
        width: buttons.buttonWidth
        height: buttons.buttonHeight
        visible: buttons.showsVideo
        text: buttons.showButtonText ? qsTr("Video") : ""
        Accessible.name: qsTr("Video")
        Accessible.description: qsTr("Answer with Video")
        onClicked: {
            buttons.call.accept()
            buttons.answered()
        }
    }

    TextButton {
        objectName: "audioButton"
        width: buttons.buttonWidth
        height: buttons.buttonHeight
        visible: !buttons.callUpdatingVideo
        text: buttons.showButtonText ? (buttons.isPhoneServerCall ? qsTr("Accept") : qsTr("Audio")) : ""
        Accessible.name: buttons.isPhoneServerCall ? qsTr("Accept") : qsTr("Audio")
        Accessible.description: buttons.isPhoneServerCall ? qsTr("Accept")
            : buttons.showsVideo ? qsTr("Answer with audio only") : qsTr("Answer")
        onClicked: {
            if (buttons.call)
                buttons.call.acceptAudioOnly()
            buttons.answered()
        }
    }

    TextButton {
        objectName: "declineButton"
        width: buttons.buttonWidth
        height: buttons.buttonHeight
        text: buttons.showButtonText ? qsTr("Decline") : ""
        Accessible.name: qsTr("Decline")
        onClicked: {
            if (buttons.call && buttons.callUpdatingVideo)
                buttons.call.acceptAudioOnly()
            else if (buttons.call)
                buttons.call.decline()
            if (commsSessionUiData)
                commsSessionUiData.callNotificationIgnored()
        }
    }

    TextButton {
        objectName: "chatButton"
        width: buttons.buttonWidth
        height: buttons.buttonHeight
        visible: buttons.chatAllowed
        text: buttons.showButtonText ? qsTr("Chat") : ""
        Accessible.name: qsTr("Chat")
        Accessible.description: qsTr("Chat")
        onClicked: {
            if (buttons.chatAction.enabled)
                buttons.chatAction.trigger()
            buttons.answered()
        }
    }
}
