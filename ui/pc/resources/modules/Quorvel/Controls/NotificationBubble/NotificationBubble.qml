import QtQuick 2.15
import QtGraphicalEffects 1.15
import Quorvel 2.0

// A bubble with a pointer that fades in when it becomes visible and out on request.
Item {
    id: bubble

    // Pointer on top (the default) or at the left side, at pointerPosition along that edge.
    property bool pointerOnSide: false
    property real pointerPosition: pointerOnSide ? height / 2 : width / 2
    property int contentMargins: 5
    readonly property bool fadingOut: fadeOutAnimation.running
    readonly property bool softwareRendering: AppInfo.is2dRendererEnabled || GraphicsInfo.api === GraphicsInfo.Software
    default property alias content: contentArea.data

    signal fadeInDone()
    signal fadeOutDone()

    function startFadeOut() {
        fadeInAnimation.stop()
        fadeOutAnimation.start()
    }

    // Stops a fade-out and shows the bubble fully again.
    function abortFadeOut() {
        if (fadeOutAnimation.running) {
            __aborted = true
            fadeOutAnimation.stop()
        }
        opacity = 1
    }

    function fadeIn() {
        fadeOutAnimation.stop()
        fadeInAnimation.restart()
    }

    property bool __aborted: false

    opacity: 0

    onVisibleChanged: {
        if (visible)
            fadeIn()
    }
    Component.onCompleted: {
        if (visible)
            fadeIn()
    }

    NumberAnimation {
        id: fadeInAnimation
        target: bubble
        property: "opacity"
        to: 1
        duration: 400
        onFinished: bubble.fadeInDone()
    }

    NumberAnimation {
        id: fadeOutAnimation
        target: bubble
        property: "opacity"
        to: 0
        duration: 500
        onStarted: bubble.__aborted = false
        onStopped: {
            if (!bubble.__aborted && bubble.opacity === 0)
                bubble.fadeOutDone()
            bubble.__aborted = false
        }
    }

    DropShadow {
        anchors.fill: frame
        visible: !bubble.softwareRendering
        source: frame
        horizontalOffset: 2
        verticalOffset: 2
        radius: 10
        samples: 20
        color: "#80000000"
    }

    Item {
        id: frame
        anchors.fill: parent

        Rectangle {
            objectName: "pointer"
            x: bubble.pointerOnSide ? -width / 2 : bubble.pointerPosition - width / 2
            y: bubble.pointerOnSide ? bubble.pointerPosition - height / 2 : -height / 2
            width: 10
            height: 10
            rotation: bubble.pointerOnSide ? 135 : 45
            color: newKeloStyle.getColor("NotificationBackground")
            border.width: 1
            border.color: newKeloStyle.getColor("NotificationOutline")
        }

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: newKeloStyle.getColor("NotificationBackground")
            border.width: 1
            border.color: newKeloStyle.getColor("NotificationOutline")
        }

        Item {
            id: contentArea
            anchors.fill: parent
            anchors.margins: bubble.contentMargins
        }
    }
}
