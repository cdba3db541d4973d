import QtQuick 2.3
import QtGraphicalEffects 1.15
import Quorvel 2.0

// A round picture: the image masked by the avatar mask; the plain image only where the 2D
// renderer cannot draw the mask.
Item {
    id: avatar
    property alias source: image.source

    Image {
        id: image
        anchors.fill: parent
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectCrop
        visible: AppInfo.is2dRendererEnabled
        asynchronous: true
    }
    Image {
        id: mask
        anchors.fill: parent
        source: "qrc:/windows/MainWindow/avatarmask.svg"
        sourceSize.width: width
        sourceSize.height: height
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: image
        maskSource: mask
        visible: !AppInfo.is2dRendererEnabled
    }
}
