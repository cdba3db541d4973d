import QtQuick 2.3

// A bordered panel with a title and one text line per [label, value, tooltip] entry.
Rectangle {
    id: panel
    property string title: ""
    property var lines: []
    // Shows a line's tooltip; the owner decides where.
    signal hoverTip(string text, bool shown)

    height: content.height + 16
    border.width: 1
    border.color: "black"

    Column {
        id: content
        x: 8
        y: 8
        width: panel.width - 16
        spacing: 1

        Text {
            textFormat: Text.PlainText
            text: panel.title
            font.pixelSize: newKeloStyle.fontSizeEmphasis
            font.weight: Font.Medium
        }

        Repeater {
            model: panel.lines
            delegate: Text {
                width: content.width
                elide: Text.ElideRight
                font.pixelSize: newKeloStyle.fontSizeSmall
                text: modelData[0] + modelData[1]

                MouseArea {
                    anchors.fill: parent
                    enabled: modelData.length > 2
                    hoverEnabled: true
                    onEntered: panel.hoverTip(modelData[2], true)
                    onExited: panel.hoverTip("", false)
                }
            }
        }
    }
}
