import QtQuick 2.15
import Quorvel 2.0
import "Chat"
import "Call"
import "ContactCard"

// The page of a session: the line of its call, when it has one, over its chat; on the right the
// call's side pane while one is open, else the info pane with the contact card. Whoever shows it
// publishes the session's UI data as commsSessionUiData.
FocusScope {
    id: page
    objectName: "communicationUi"

    // Utils::CommunicationSessionUiData
    property QtObject uiData: commsSessionUiData
    readonly property QtObject session: uiData !== null ? uiData.session : null
    readonly property QtObject call: session !== null ? session.call : null
    readonly property QtObject contactCardData: uiData !== null ? uiData.contactCardData : null
    readonly property bool contactCardShown: uiData !== null && uiData.infoPaneVisible && contactCardData !== null
                                             && contactCardData.mode !== ContactCardModes.None

    function setDefaultFocus() {
        chatView.forceActiveFocus()
    }

    implicitWidth: 603
    implicitHeight: 400

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    CallBar {
        id: callBar
        anchors { left: parent.left; right: rightPane.visible ? rightPane.left : parent.right; top: parent.top }
        visible: page.call !== null
        height: visible ? implicitHeight : 0
        uiData: page.uiData
        call: page.call
    }

    // A conference control request that failed; it stays until the next one.
    Text {
        id: conferenceControlError
        objectName: "conferenceControlError"
        anchors { left: parent.left; right: callBar.right; top: callBar.bottom; leftMargin: 10; rightMargin: 10 }
        visible: text !== ""
        height: visible ? implicitHeight + 6 : 0
        text: page.uiData !== null ? page.uiData.sovraMeError : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 12
        color: newKeloStyle.getColor("ErrorText")
    }

    ChatView {
        id: chatView
        anchors { left: parent.left; right: callBar.right; bottom: parent.bottom; top: conferenceControlError.bottom }
        focus: true
        messageModel: page.uiData !== null ? page.uiData.messageModel : null
        chat: page.session !== null ? page.session.chat : null
        historyLinksModel: page.uiData !== null ? page.uiData.historyLinksModel : null
        spellCheckerHighlighter: page.uiData !== null ? page.uiData.spellCheckerHighlighter : null
    }

    Item {
        id: rightPane
        objectName: "rightPane"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: page.uiData !== null ? page.uiData.rightPaneWidth : 0
        // Read from the panes' own state: a child of a hidden item reads as hidden too.
        visible: sidePane.kind !== 0 || page.contactCardShown

        CallSidePane {
            id: sidePane
            anchors.fill: parent
            uiData: page.uiData
        }

        ContactCard {
            objectName: "sessionContactCard"
            anchors.fill: parent
            visible: page.contactCardShown && sidePane.kind === 0
            contactCardData: page.contactCardData
        }
    }
}
