import QtQuick 2.15

// A bubble with one text that hides itself 3200 ms after it faded in.
NotificationBubble {
    id: bubble

    property alias text: label.text
    readonly property int shownTime: 3200

    width: Math.min(450, label.implicitWidth + 16)
    height: label.height + 16

    onFadeInDone: hideTimer.restart()
    onFadeOutDone: visible = false
    // A new text brings a fading bubble back, or keeps a shown one for the full time again.
    onTextChanged: {
        if (fadingOut)
            fadeIn()
        else if (visible && opacity === 1)
            hideTimer.restart()
    }

    Timer {
        id: hideTimer
        interval: bubble.shownTime
        onTriggered: bubble.startFadeOut()
    }

    Text {
        textFormat: Text.PlainText
        id: label
        objectName: "bubbleText"
        x: 8 - bubble.contentMargins
        y: 8 - bubble.contentMargins
        width: bubble.width - 16
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeEmphasis
        color: newKeloStyle.getColor("NotificationText")
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
