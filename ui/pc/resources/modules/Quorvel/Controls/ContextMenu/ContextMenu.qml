import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import "../Window" as Parts
import "../Window/menuFiller.js" as MenuFiller
import "../Menu" as MenuStyles

// A popup menu of a menu model. The whole menu is made again whenever the model or its number
// of rows changes; the window context rule does not apply here.
QC1.Menu {
    id: contextMenu
    style: MenuStyles.PlainTextMenuStyle { }

    property MenuModel menuModel: null
    readonly property int windowContext: -1
    readonly property bool useWindowContext: false
    readonly property bool logTrigger: true

    onMenuModelChanged: rebuild()

    function rebuild() {
        MenuFiller.removeAll(contextMenu)
        MenuFiller.fill(contextMenu, menuModel)
    }

    function rebuildEntry(entry) {
        MenuFiller.rebuild(contextMenu, entry)
    }

    readonly property Component __entryComponent: Component { Parts.MenuEntry { } }
    readonly property Component __separatorComponent: Component { Parts.MenuSeparatorEntry { } }
    readonly property Component __subMenuComponent: Component { Parts.Menu { } }

    function createEntryObject(kind, item) {
        var properties = { "menuItem": item, "ownerMenu": contextMenu }
        if (kind === "separator")
            return __separatorComponent.createObject(contextMenu, properties)
        if (kind === "entry")
            return __entryComponent.createObject(contextMenu, properties)
        var subMenu = __subMenuComponent.createObject(contextMenu, properties)
        if (subMenu)
            subMenu.refill()
        return subMenu
    }

    readonly property QtObject __countWatcher: Connections {
        target: contextMenu.menuModel
        function onCountChanged() { contextMenu.rebuild() }
    }
}
