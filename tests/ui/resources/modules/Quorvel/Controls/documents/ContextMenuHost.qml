import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// A context menu over the test's model ("testMenuModel").
Item {
    id: root
    objectName: "root"
    width: 300
    height: 200

    property alias menu: contextMenu

    Controls.ContextMenu {
        id: contextMenu
        menuModel: testMenuModel
    }
}
