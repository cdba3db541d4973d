import QtQuick 2.3
import Quorvel 2.0

// The idle room: a dark screen with the date and time in a box that moves every 10 s through
// six places, so nothing burns into the display.
Rectangle {
    id: screensaver
    objectName: "crScreensaver"
    color: newKeloStyle.getColor("conferenceRoomBlackBackground")

    property int slot: 0
    readonly property int sideMargin: sizeHelper.getSize(SizeHelper.HorizontalSideMargin)
    readonly property int verticalMargin: sizeHelper.getSize(SizeHelper.VerticalSideMargin)

    function slotX(number) {
        var column = [0, 1, 2, 2, 1, 0][number]
        var left = sideMargin
        var right = width - frame.width - sideMargin
        var x = column === 0 ? left : column === 2 ? right : (width - frame.width) / 2
        return Math.max(0, Math.min(x, width - frame.width))
    }
    function slotY(number) {
        var y = number < 3 ? verticalMargin : height - frame.height - verticalMargin
        return Math.max(0, Math.min(y, height - frame.height))
    }

    Timer {
        interval: 10000
        repeat: true
        running: true
        onTriggered: screensaver.slot = (screensaver.slot + 1) % 6
    }

    Rectangle {
        id: frame
        objectName: "crScreensaverBox"
        x: screensaver.slotX(screensaver.slot)
        y: screensaver.slotY(screensaver.slot)
        width: sizeHelper.getSize(SizeHelper.MainViewContentAreaWidth)
        height: dateBox.height
        color: "transparent"
        border.width: 1
        border.color: newKeloStyle.getColor("conferenceRoomWhiteBackground")
        opacity: 0.7
        CRDateAndTime {
            id: dateBox
            width: parent.width
            height: implicitHeight
        }
    }
}
