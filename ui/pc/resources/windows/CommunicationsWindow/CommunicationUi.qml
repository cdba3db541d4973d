import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Utils 2.0
import "Chat"

// The page of a session: the state of its call, when it has one, over its chat. Whoever shows
// it publishes the session's UI data as commsSessionUiData.
FocusScope {
    id: page
    objectName: "communicationUi"

    // Utils::CommunicationSessionUiData
    property QtObject uiData: commsSessionUiData
    readonly property QtObject session: uiData !== null ? uiData.session : null
    readonly property QtObject call: session !== null ? session.call : null

    function setDefaultFocus() {
        chatView.forceActiveFocus()
    }

    implicitWidth: 603
    implicitHeight: 400

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    Text {
        id: callState
        objectName: "callStateText"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        visible: page.call !== null
        text: page.call !== null && page.uiData.commsSessionUiHelper !== null
              ? page.uiData.commsSessionUiHelper.getCallStateText(page.call.state) : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 13
        color: newKeloStyle.getColor("SecondaryContentText")
    }

    CommunicationDropArea {
        objectName: "communicationDropArea"
        anchors.fill: parent
        uiData: page.uiData
        dropHandler: commsDragDropHandler
    }

    ChatView {
        id: chatView
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.top: callState.visible ? callState.bottom : parent.top
        anchors.topMargin: callState.visible ? 10 : 0
        focus: true
        messageModel: page.uiData !== null ? page.uiData.messageModel : null
        chat: page.session !== null ? page.session.chat : null
        historyLinksModel: page.uiData !== null ? page.uiData.historyLinksModel : null
        spellCheckerHighlighter: page.uiData !== null ? page.uiData.spellCheckerHighlighter : null
    }
}
