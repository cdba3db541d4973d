import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import "menuFiller.js" as MenuFiller

// One entry of a QML menu, shown from a menu model entry; the menu that made it (ownerMenu)
// gives the window context rule.
QC1.MenuItem {
    id: entry

    property MenuItem menuItem: null
    property var ownerMenu: null
    readonly property int windowContext: ownerMenu ? ownerMenu.windowContext : -1
    readonly property bool useWindowContext: ownerMenu ? ownerMenu.useWindowContext : true
    readonly property bool logTrigger: ownerMenu ? !!ownerMenu.logTrigger : false

    readonly property QtObject __typeWatcher: Connections {
        target: entry.menuItem
        function onItemTypeChanged() {
            if (entry.ownerMenu)
                entry.ownerMenu.rebuildEntry(entry)
        }
    }

    text: menuItem ? menuItem.text : "no item"
    enabled: menuItem ? menuItem.enabled : false
    checkable: menuItem ? menuItem.checkable : false
    checked: menuItem ? menuItem.checked : false
    iconSource: menuItem ? menuItem.iconSource : ""
    visible: MenuFiller.isEntryVisible(menuItem, windowContext, useWindowContext)
    shortcut: MenuFiller.isShortcutShown(menuItem, windowContext, useWindowContext) ? String(menuItem.shortcut) : ""

    onTriggered: {
        if (!menuItem)
            return
        if (logTrigger)
            console.log("item: " + menuItem)
        menuItem.deferredTrigger()
    }
}
