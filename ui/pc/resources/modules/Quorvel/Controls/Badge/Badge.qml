import QtQuick 2.15

// A counter badge. It never shows "0": the shown text changes only to a text other than "0",
// so a badge fading out on a zero count keeps its last number.
Rectangle {
    id: badge

    property string text
    readonly property string shownText: __shownText
    property bool hasBorder: false
    property real radiusFactor: 0.4
    // Sizes that override the ones the text gives; -1 for none.
    property real badgeWidth: -1
    property real badgeHeight: -1
    property bool drawFromImage: false
    property bool active: false

    property string __shownText

    function __takeText() {
        if (text !== "0")
            __shownText = text
    }

    function widthForLength(length) {
        if (length === 2)
            return 18
        if (length === 3)
            return 25
        return hasBorder ? 16 : 14
    }

    onTextChanged: __takeText()
    Component.onCompleted: __takeText()

    width: badgeWidth >= 0 ? badgeWidth : drawFromImage ? 18 : widthForLength(__shownText.length)
    height: badgeHeight >= 0 ? badgeHeight : drawFromImage ? 18 : 14
    radius: width * radiusFactor
    color: drawFromImage ? "transparent" : newKeloStyle.getColor("BadgeBackground")
    border.width: hasBorder && !drawFromImage ? 1 : 0
    border.color: newKeloStyle.getColor("Separators")

    Behavior on opacity {
        SequentialAnimation {
            PauseAnimation { duration: 1000 }
            NumberAnimation { duration: 250 }
        }
    }

    Image {
        objectName: "badgeImage"
        readonly property string wanted: badge.hasBorder ? "image://badge/infoBadge" : "image://badge/infoBadgeActive"
        anchors.fill: parent
        visible: badge.drawFromImage
        source: badge.drawFromImage && qmlHelper.checkResource(wanted) ? wanted : ""
    }

    Text {
        objectName: "badgeText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: badge.__shownText
        color: newKeloStyle.getColor("BadgeText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: badge.drawFromImage ? newKeloStyle.fontSizeTitle : newKeloStyle.fontSizeTiny
        font.weight: badge.drawFromImage ? Font.Medium : Font.Normal
    }
}
