import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Layouts 1.15
import "../../CommunicationsWindow/Chat"

// New Chat: the recipients, the history of the chat that writing to them would continue, and the
// first message, which starts the chat and closes the tab. Preview and message wait while the
// recipients are in error (too many, or a name that matches no contact).
FocusScope {
    id: page
    objectName: "createChatUi"

    readonly property int recipientLimit: 30
    readonly property QtObject messageModel: creationUiData ? creationUiData.messageModel : null
    readonly property QtObject messageSource: messageModel ? messageModel.sourceModel : null
    readonly property bool chatEnabled: !recipients.hasError

    function setDefaultFocus() {
        recipients.setDefaultFocus()
    }

    function send() {
        var text = messageInput.text
        if (!creationUiData || !chatEnabled || recipients.count === 0 || text.trim() === "")
            return
        creationUiData.startChatAndCloseUi(text)
    }

    Text {
        id: header
        objectName: "createChatHeader"
        anchors { left: parent.left; top: parent.top; margins: 12 }
        textFormat: Text.PlainText
        text: qsTr("New Chat") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeDisplay
    }

    ContactSelectionField {
        id: recipients
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 12 }
        focus: true
        limit: page.recipientLimit
        availableHeight: page.height
    }

    QC1.SplitView {
        anchors { left: parent.left; right: parent.right; top: recipients.bottom; bottom: parent.bottom; topMargin: 8 }
        orientation: Qt.Vertical
        handleDelegate: Rectangle {
            height: 5
            color: newKeloStyle.getColor("Separators")
        }

        ChatView {
            id: preview
            objectName: "chatPreview"
            Layout.fillHeight: true
            enabled: page.chatEnabled
            replyVisible: false
            messageModel: page.messageModel
            historyLinksModel: creationUiData ? creationUiData.historyLinksModel : null
            textSelectionHelper: creationUiData ? creationUiData.textSelectionHelper : null
        }

        ChatInput {
            id: messageInput
            objectName: "newChatInput"
            Layout.minimumHeight: 40
            Layout.preferredHeight: 40
            height: 40
            enabled: page.chatEnabled
            emptyText: qsTr("Type a message") + rootWindow.languageChangeProperty
            maxMessageLength: page.messageSource ? page.messageSource.maxMessageLength : 0
            onSendRequested: page.send()
        }
    }
}
