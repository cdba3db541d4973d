import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0

// The separator of a QML menu shown from a menu model entry.
QC1.MenuSeparator {
    id: separator

    property MenuItem menuItem: null
    property var ownerMenu: null

    readonly property QtObject __typeWatcher: Connections {
        target: separator.menuItem
        function onItemTypeChanged() {
            if (separator.ownerMenu)
                separator.ownerMenu.rebuildEntry(separator)
        }
    }

    visible: menuItem ? menuItem.visible : true
}
