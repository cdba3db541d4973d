import QtQuick 2.15

// A label and a segmented bar showing the item's level on the scale 0 to 32768.
Item {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property int level: modelData ? modelData.level : 0

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: Math.max(label.implicitHeight, 8)
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: control.modelData ? control.modelData.description : ""
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeSmall
    }

    Item {
        id: bar
        objectName: "settingsLevelBar"
        anchors.left: label.right
        anchors.leftMargin: label.text !== "" ? 5 : 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 8
        readonly property int segments: Math.floor(width / 5)
        readonly property int litSegments: Math.round(segments * Math.max(0, Math.min(control.level, 32768)) / 32768)

        Row {
            spacing: 2
            Repeater {
                model: bar.litSegments
                Rectangle {
                    width: 3
                    height: bar.height
                    radius: 2
                    color: newKeloStyle.getColor("PrimaryContentText")
                }
            }
        }
    }
}
