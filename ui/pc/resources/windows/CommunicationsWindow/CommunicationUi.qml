import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0
import "Chat"
import "Session"

// The page of a session: the state of its call, when it has one, over its chat, and the people
// of a group beside it. Whoever shows it publishes the session's UI data as commsSessionUiData.
FocusScope {
    id: page
    objectName: "communicationUi"

    // Utils::CommunicationSessionUiData
    property QtObject uiData: commsSessionUiData
    readonly property QtObject session: uiData !== null ? uiData.session : null
    readonly property QtObject call: session !== null ? session.call : null
    // A guest of a moderated room sees the approval dialog, not the session, until let in.
    readonly property bool approved: uiData === null || uiData.roomApprovalState === RoomApprovalState.Connected
    readonly property bool showsParticipants: session !== null && session.isGroup

    function setDefaultFocus() {
        chatView.forceActiveFocus()
    }

    implicitWidth: 603
    implicitHeight: 400

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    Item {
        id: content
        objectName: "sessionContent"
        anchors.fill: parent
        visible: page.approved

        // Shares the user's screen or an application with the party of the call.
        Text {
            id: shareButton
            objectName: "shareScreenButton"
            anchors { right: participantsPane.left; top: parent.top; margins: 10 }
            visible: page.call !== null
            text: qsTr("Share Screen...")
            textFormat: Text.PlainText
            font.family: newKeloStyle.fontFamily
            font.pixelSize: 13
            font.underline: shareArea.containsMouse
            color: newKeloStyle.getColor("SecondaryContentText")
            Accessible.role: Accessible.Button
            Accessible.name: text
            MouseArea {
                id: shareArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: page.uiData.openOrskTargetSelector()
            }
        }

        Text {
            id: callState
            objectName: "callStateText"
            anchors { left: parent.left; right: shareButton.visible ? shareButton.left : participantsPane.left; top: parent.top; margins: 10 }
            visible: page.call !== null
            text: page.call !== null && page.uiData.commsSessionUiHelper !== null
                  ? page.uiData.commsSessionUiHelper.getCallStateText(page.call.state) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: newKeloStyle.fontFamily
            font.pixelSize: 13
            color: newKeloStyle.getColor("SecondaryContentText")
        }

        TextButton {
            id: sendFileButton
            objectName: "sendFileButton"
            anchors { right: participantsPane.left; top: callState.visible ? callState.bottom : parent.top; margins: 6 }
            visible: page.session !== null && page.session.chat !== null
            text: qsTr("Send File")
            onClicked: page.uiData.sendFile()
        }

        ChatView {
            id: chatView
            anchors { left: parent.left; right: participantsPane.left; bottom: parent.bottom }
            anchors.top: sendFileButton.visible ? sendFileButton.bottom : callState.visible ? callState.bottom : parent.top
            anchors.topMargin: sendFileButton.visible || callState.visible ? 6 : 0
            focus: true
            messageModel: page.uiData !== null ? page.uiData.messageModel : null
            chat: page.session !== null ? page.session.chat : null
            historyLinksModel: page.uiData !== null ? page.uiData.historyLinksModel : null
            spellCheckerHighlighter: page.uiData !== null ? page.uiData.spellCheckerHighlighter : null
        }

        FileDropArea {
            anchors.fill: chatView
            uiData: page.uiData
        }

        ParticipantsPane {
            id: participantsPane
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: page.showsParticipants ? implicitWidth : 0
            visible: page.showsParticipants
            uiData: page.uiData
        }
    }

    RoomRequestApprovalDialog {
        anchors.centerIn: parent
        visible: !page.approved
        uiData: page.uiData
    }
}
