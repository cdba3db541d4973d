import QtQuick 2.15

// A line the program writes into the chat (who joined, who shares, a refused file). Its text is
// built from escaped parts; only its web links open.
Item {
    id: delegate
    objectName: "infoMessageDelegate"

    property string text

    implicitHeight: line.implicitHeight + 8

    Text {
        id: line
        objectName: "infoText"
        x: 10
        y: 4
        width: delegate.width - 20
        text: delegate.text
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeSmall
        font.italic: true
        color: newKeloStyle.getColor("DimmedText")
        linkColor: newKeloStyle.getColor("PrimaryButton")
        onLinkActivated: {
            if (/^https?:\/\//i.test(link))
                Qt.openUrlExternally(link)
        }
    }
}
