import QtQuick 2.15

// One chat message. The first item of a run from one sender shows who wrote it and when; the
// text is always shown as written, never as markup.
Item {
    id: delegate
    objectName: "chatMessageDelegate"

    property string senderName
    property var timestamp
    property string text
    property bool outgoing: false
    property bool isFirstMessage: true
    property bool isLastMessage: true
    // Part of the chat view's selection: the row is drawn in the selection colour.
    property bool selected: false
    // Laying out a huge message would hold the window up for many seconds: the bubble shows its
    // beginning; the whole text stays in the model for copying.
    readonly property int longestShown: 10000

    implicitHeight: column.implicitHeight + (isLastMessage ? 8 : 2)

    // A reader hears who wrote each message, and the message.
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1: %2").arg(senderName).arg(text.substring(0, longestShown))

    Rectangle {
        objectName: "selectionBackground"
        anchors.fill: parent
        visible: delegate.selected
        color: newKeloStyle.getColor("CellSelectedBackground")
    }

    Column {
        id: column
        x: 10
        width: delegate.width - 20
        spacing: 2

        Text {
            objectName: "senderLine"
            width: parent.width
            visible: delegate.isFirstMessage
            text: delegate.senderName + "  " + Qt.formatTime(delegate.timestamp, Qt.DefaultLocaleShortDate)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
            font.bold: true
            color: newKeloStyle.getColor("SecondaryContentText")
        }

        Rectangle {
            width: Math.min(parent.width, messageText.implicitWidth + 16)
            height: messageText.height + 8
            radius: 6
            color: delegate.outgoing ? newKeloStyle.getColor("HighlightBackground")
                                     : newKeloStyle.getColor("ContentBackground")

            Text {
                id: messageText
                objectName: "messageText"
                x: 8
                y: 4
                width: Math.min(implicitWidth, column.width - 16)
                text: delegate.text.length > delegate.longestShown
                    ? delegate.text.substring(0, delegate.longestShown) + "\u2026" : delegate.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeContent
                // The highlight's own text colour on the user's bubbles, for contrast.
                color: delegate.outgoing ? newKeloStyle.getColor("HighlightText")
                                         : newKeloStyle.getColor("PrimaryContentText")
            }
        }
    }
}
