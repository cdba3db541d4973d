import QtQuick 2.3
import Quorvel 2.0

// An area showing a call's video: the picture keeps its proportions and is centred on the
// area's colour. The call renders into `videoItem`.
Rectangle {
    id: area
    objectName: "videoArea"

    readonly property alias videoItem: video
    // Width over height of the picture; 16:9 until the first frame tells.
    readonly property real videoRatio: video.videoAspectRatio > 0 ? video.videoAspectRatio : 16 / 9

    color: "transparent"

    Video {
        id: video
        anchors.centerIn: parent
        width: Math.min(area.width, area.height * area.videoRatio)
        height: width / area.videoRatio
    }
}
