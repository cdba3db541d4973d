import QtQuick 2.3
import QtMultimedia 5.5

// The full-screen player of a video voicemail; the window hands the entry's media and position
// in and takes the position back when full screen is left.
Rectangle {
    id: root
    width: 640
    height: 360
    color: newKeloStyle.getColor("CallBackground")

    function leaveFullScreen() {
        var continuePlayback = video.playbackState === MediaPlayer.PlayingState
        if (continuePlayback)
            video.pause()
        var mediaAtEnd = video.position === video.duration
        rootWindow.setMediaPosition(video.position)
        rootWindow.exitFullScreenAndHide(continuePlayback, mediaAtEnd)
    }

    Video {
        id: video
        objectName: "fullScreenVideo"
        anchors.fill: parent
        focus: true
        source: rootWindow.mediaSource

        Keys.onSpacePressed: {
            if (video.playbackState === MediaPlayer.PlayingState)
                video.pause()
            else
                video.play()
        }
        Keys.onEscapePressed: root.leaveFullScreen()
        onStopped: root.leaveFullScreen()

        MouseArea {
            anchors.fill: parent
            onDoubleClicked: root.leaveFullScreen()
        }
    }

    Connections {
        target: rootWindow
        function onMediaPositionChanged() { video.seek(rootWindow.mediaPosition) }
        function onPlayMedia() { video.play() }
    }
}
