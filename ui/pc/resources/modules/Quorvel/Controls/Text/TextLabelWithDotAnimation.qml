import QtQuick 2.15

// A label whose text is followed by 0 to 3 dots, one more every 500 ms while it is visible.
Text {
    id: label

    property string baseText
    property int dotCount: 0

    textFormat: Text.PlainText
    text: baseText + ".".repeat(dotCount)
    font.family: newKeloStyle.fontFamily
    renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering

    onVisibleChanged: dotCount = 0

    Timer {
        interval: 500
        repeat: true
        running: label.visible
        onTriggered: label.dotCount = (label.dotCount + 1) % 4
    }
}
