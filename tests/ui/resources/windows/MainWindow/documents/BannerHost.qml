import QtQuick 2.15
import "qrc:/windows/MainWindow"

Item {
    width: 400
    height: 60

    Banner {
        anchors.fill: parent
        urlLoader: bannerLoader
    }
}
