import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// The chat of one session: its messages, info lines and file transfers in time order under the
// history links, who is typing, and the field to write a reply (Enter sends). Its owner gives it
// the session's sorted message model and its chat. Select All (Ctrl+A or the Edit menu while the
// messages have the focus) selects every message and Copy puts them on the clipboard, each headed
// by its sender and time.
FocusScope {
    id: chatView
    objectName: "chatView"

    // Models::Chat::SortedMessageModel; its source is the session's message model.
    property QtObject messageModel: null
    // The session's chat (sendMessage, setTyping); null: nothing can be sent, unless uiData starts it.
    property QtObject chat: null
    // Utils::CommunicationSessionUiData of a session whose chat may start with the first message
    // (a call without a chat); null: only an existing chat takes messages.
    property QtObject uiData: null
    // The chat's history links (age, name); null: none shown.
    property QtObject historyLinksModel: null
    // Utils::SpellCheckerHighlighter of the session; null: the reply field checks no spelling.
    property QtObject spellCheckerHighlighter: null
    // False where the owner has a reply field of its own (the preview of a chat not begun yet).
    property bool replyVisible: true
    // Utils::TextSelectionHelper of the session; null: messages cannot be selected.
    property QtObject textSelectionHelper: null

    readonly property QtObject sourceModel: messageModel ? messageModel.sourceModel : null
    property bool __typing: false
    // Counts the helper's changes, so that the delegates read their selection again.
    property int __selectionRevision: 0
    readonly property QtObject __actionsHandler: rootWindow.textFieldActionsHandler

    // Every message, info line and transfer of the list, as the message model builds it.
    function selectAllMessages() {
        if (!textSelectionHelper || !messageModel)
            return
        textSelectionHelper.clearSelection()
        textSelectionHelper.setSelections(messageModel.getWholeSelection())
    }

    function isRowSelected(row) {
        if (!textSelectionHelper || __selectionRevision < 0)
            return false
        // The helper keeps a selection only for a row that takes part.
        return !!textSelectionHelper.getSelection(row)
    }

    function send() {
        var text = input.text
        if (text.trim().length === 0)
            return
        // In a call without a chat the first message starts the chat with the far end.
        var sent = chat ? chat.sendMessage(text) : (!!uiData && uiData.startChatWith(text))
        if (sent)
            input.messageSent()
    }

    function __showEnd() {
        // Where the list ends is an estimate from the rows laid out so far, and the first call
        // stops at that estimate: a row short in a long chat. It lays out the last rows, so the
        // second puts the newest one at the bottom.
        messages.positionViewAtEnd()
        messages.positionViewAtEnd()
        if (sourceModel && visible)
            sourceModel.lastVisibleDateChanged(new Date())
    }

    implicitWidth: 400
    implicitHeight: 500

    Connections {
        target: chatView.textSelectionHelper
        function onSelectAllClicked() { chatView.selectAllMessages() }
        function onSelectedTextChanged() {
            chatView.__selectionRevision++
            var handler = chatView.__actionsHandler
            if (handler && handler.checkContext(chatView.textSelectionHelper))
                handler.selectedText = chatView.textSelectionHelper.selectedText
        }
    }

    // Holds the keyboard focus while the messages are being read, so that the window's Copy and
    // Select All act on the messages' selection.
    TextSelectionFocusItem {
        id: selectionFocus
        objectName: "messageSelectionFocus"
        selectedText: chatView.textSelectionHelper ? chatView.textSelectionHelper.selectedText : ""
        onActiveFocusChanged: {
            if (chatView.__actionsHandler && chatView.textSelectionHelper)
                chatView.__actionsHandler.setEnabled(activeFocus, chatView.textSelectionHelper)
        }
        Keys.onPressed: {
            if (!chatView.textSelectionHelper)
                return
            if (event.matches(StandardKey.SelectAll)) {
                chatView.textSelectionHelper.selectAll()
                event.accepted = true
            } else if (event.matches(StandardKey.Copy)) {
                chatView.textSelectionHelper.copy()
                event.accepted = true
            }
        }
    }

    ListView {
        id: messages
        objectName: "messageList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: typingLine.top }
        clip: true
        model: chatView.messageModel
        boundsBehavior: Flickable.StopAtBounds
        section.property: "dateString"
        section.delegate: Text {
            width: messages.width
            visible: section !== ""
            height: visible ? implicitHeight + 6 : 0
            text: section
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
            color: newKeloStyle.getColor("DimmedText")
        }

        // A new row at the end is followed while the end is in view, and so is the end itself
        // when the rows there are laid out again or the list gets another height.
        property bool __atEnd: true
        onMovementEnded: __atEnd = atYEnd
        onCountChanged: if (__atEnd) Qt.callLater(chatView.__showEnd)
        onContentHeightChanged: __keepEnd()
        onHeightChanged: __keepEnd()
        // The newest row has no item when the list shows rows far from it.
        function __keepEnd() {
            if (__atEnd && count > 0 && itemAtIndex(count - 1))
                Qt.callLater(chatView.__showEnd)
        }

        // A click among the messages that no row takes gives them the focus and drops the
        // selection. It lies behind the rows and stays in place while they scroll.
        MouseArea {
            objectName: "messageListBackground"
            parent: messages
            anchors.fill: parent
            z: -1
            onClicked: {
                selectionFocus.forceActiveFocus()
                if (chatView.textSelectionHelper)
                    chatView.textSelectionHelper.clearSelection()
            }
        }

        delegate: Loader {
            width: messages.width
            sourceComponent: {
                switch (itemType) {
                case MessageModel.TypeChatMessage: return chatComponent
                case MessageModel.TypeInfoMessage: return infoComponent
                case MessageModel.TypeFileTransfer:
                case MessageModel.TypeAttachment: return transferComponent
                default: return historyComponent
                }
            }

            Component {
                id: chatComponent
                ChatMessageDelegate {
                    senderName: sender
                    timestamp: model.timestamp
                    text: display
                    outgoing: direction === 0
                    isFirstMessage: model.isFirstMessage
                    isLastMessage: model.isLastMessage
                    selected: chatView.isRowSelected(index)
                }
            }
            Component {
                id: infoComponent
                InfoMessageDelegate { text: display }
            }
            Component {
                id: transferComponent
                FileTransferDelegate {
                    senderName: sender
                    timestamp: model.timestamp
                    transfer: model.transfer
                    isFirstMessage: model.isFirstMessage
                    onOpenClicked: chatView.sourceModel.openFileClicked(model.transfer.transferId)
                    onShowInFolderClicked: chatView.sourceModel.showFileInFolderClicked(model.transfer.transferId)
                }
            }
            Component {
                id: historyComponent
                HistoryLinksRow {
                    linksModel: chatView.historyLinksModel
                    currentAge: chatView.sourceModel ? chatView.sourceModel.currentHistoryAge : -1
                    onAgeChosen: chatView.sourceModel.currentHistoryAge = age
                }
            }
        }
    }

    Text {
        id: typingLine
        objectName: "typingLine"
        anchors { left: parent.left; right: parent.right; bottom: inputArea.top; leftMargin: 10; rightMargin: 10 }
        height: chatView.replyVisible ? 18 : 0
        visible: chatView.replyVisible
        text: chatView.sourceModel ? chatView.sourceModel.typingNotification : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeSmall
        font.italic: true
        color: newKeloStyle.getColor("DimmedText")
    }

    Item {
        id: inputArea
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: chatView.replyVisible ? 40 : 0
        visible: chatView.replyVisible

        ChatInput {
            id: input
            objectName: "messageInput"
            anchors { left: parent.left; right: sendButton.left; top: parent.top; bottom: parent.bottom; margins: 4 }
            focus: true
            emptyText: qsTr("Type a message")
            // The window's Edit menu cuts, copies and pastes the message being written.
            actionsHandler: chatView.__actionsHandler
            spellCheckerHighlighter: chatView.spellCheckerHighlighter
            maxMessageLength: chatView.sourceModel && chatView.sourceModel.maxMessageLength > 0
                ? chatView.sourceModel.maxMessageLength : 32767
            onSendRequested: chatView.send()
            onTextChanged: {
                var typing = text.length > 0
                if (typing === chatView.__typing || !chatView.chat)
                    return
                chatView.__typing = typing
                chatView.chat.setTyping(typing)
            }
        }

        TextButton {
            id: sendButton
            objectName: "sendButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 6 }
            text: qsTr("Send")
            enabled: (!!chatView.chat || !!chatView.uiData) && input.text.trim().length > 0
            onClicked: chatView.send()
        }
    }
}
