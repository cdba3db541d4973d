import QtQuick 2.3
import QtQuick.Controls 1.3

// The content of the one tooltip window; the window takes the size of this root.
Item {
    id: toolTipRoot
    objectName: "toolTipRoot"

    readonly property string toolTipText: rootView.text

    width: toolTipLabel.width + 10
    height: toolTipLabel.height + 4

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("TooltipBackground")
        border.color: "transparent"
        opacity: 0.8
    }

    Text {
        id: toolTipLabel
        objectName: "toolTipLabel"
        anchors.centerIn: parent
        text: toolTipRoot.toolTipText
        textFormat: Text.PlainText
        renderType: Text.NativeRendering
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeSmall
        color: newKeloStyle.getColor("TooltipText")
    }
}
