import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// A window document with a menu bar over the test's model ("testMenuModel").
Controls.Window {
    id: root
    objectName: "windowRoot"
    width: 640
    height: 400
    menuModel: testMenuModel

    Rectangle {
        objectName: "content"
        anchors.fill: parent
        color: "white"
        focus: true
    }
}
