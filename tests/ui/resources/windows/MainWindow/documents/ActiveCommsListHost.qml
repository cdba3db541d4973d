import QtQuick 2.15
import "qrc:/windows/MainWindow"

Item {
    width: 300
    height: 200

    ActiveCommsList {
        anchors.left: parent.left
        anchors.right: parent.right
        model: activeModel
        popupHandler: popupRecorder
        selectionHandler: activeSelection
    }
}
