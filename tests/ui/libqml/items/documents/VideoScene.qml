import QtQuick 2.3
import Quorvel 2.0

Item {
    width: 320
    height: 180

    Video {
        objectName: "video"
        anchors.fill: parent
        Component.onCompleted: renderer.previewing = true
    }

    ViewShareOrsk {
        objectName: "share"
        width: 160
        height: 90
        backgroundColor: "black"
    }
}
