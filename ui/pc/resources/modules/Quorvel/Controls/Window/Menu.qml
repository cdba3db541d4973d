import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import "menuFiller.js" as MenuFiller
import "../Menu" as MenuStyles

// A menu of the menu bar, or a sub-menu, bound to one menu model entry (menuItem): it shows the
// entries of that entry's sub-menu model and follows the model's row changes.
QC1.Menu {
    id: menu
    style: MenuStyles.PlainTextMenuStyle { }

    property MenuItem menuItem: null
    // The menu this one is an entry of; null for a menu of the bar.
    property var ownerMenu: null
    property int windowContext: ownerMenu ? ownerMenu.windowContext : -1
    property bool useWindowContext: ownerMenu ? ownerMenu.useWindowContext : true
    property bool logTrigger: ownerMenu ? !!ownerMenu.logTrigger : false
    readonly property MenuModel subModel: menuItem ? menuItem.menuModel : null
    readonly property bool checkable: menuItem ? menuItem.checkable : false
    readonly property bool checked: menuItem ? menuItem.checked : false

    // The entry just highlighted, here or in a sub-menu. Qt Quick Controls 1 has no such signal:
    // it comes from the highlighted index of the menu.
    signal menuItemSelected(var item)

    // A menu of the bar that the bar's width leaves no room for: its title stands in the bar's
    // overflow menu instead (Window.qml).
    property bool overflowed: false
    readonly property bool shownInBar: MenuFiller.isEntryVisible(menuItem, windowContext, useWindowContext)

    title: menuItem ? menuItem.text : ""
    enabled: menuItem ? menuItem.enabled : false
    visible: shownInBar && !overflowed

    // The model may fill entries on demand (a communication's sub-menu) before they show.
    onAboutToShow: {
        if (subModel)
            subModel.aboutToShow()
    }

    on__CurrentIndexChanged: {
        var entry = MenuFiller.entryAt(menu, __currentIndex)
        if (entry)
            menuItemSelected(entry)
    }

    // Shows another model entry in place of the former one's entries; with withEntries false
    // only its title and state, the entries waiting for a later refill().
    function bindMenuItem(item, withEntries) {
        menuItem = item
        if (withEntries === false)
            MenuFiller.removeAll(menu)
        else
            refill()
    }

    function refill() {
        MenuFiller.removeAll(menu)
        MenuFiller.fill(menu, subModel)
    }

    function rebuildEntry(entry) {
        MenuFiller.rebuild(menu, entry)
    }

    property Component __subMenuComponent: null
    readonly property Component __entryComponent: Component { MenuEntry { } }
    readonly property Component __separatorComponent: Component { MenuSeparatorEntry { } }

    function createEntryObject(kind, item) {
        var properties = { "menuItem": item, "ownerMenu": menu }
        if (kind === "separator")
            return __separatorComponent.createObject(menu, properties)
        if (kind === "entry")
            return __entryComponent.createObject(menu, properties)
        // A document cannot name its own type, so the sub-menu component is made on first use.
        if (!__subMenuComponent)
            __subMenuComponent = Qt.createComponent("Menu.qml")
        var subMenu = __subMenuComponent.createObject(menu, properties)
        if (subMenu) {
            subMenu.menuItemSelected.connect(menu.menuItemSelected)
            subMenu.refill()
        }
        return subMenu
    }

    readonly property QtObject __itemWatcher: Connections {
        target: menu.menuItem
        function onMenuModelChanged() { menu.refill() }
        function onItemTypeChanged() {
            if (menu.ownerMenu)
                menu.ownerMenu.rebuildEntry(menu)
        }
    }

    readonly property QtObject __modelWatcher: Connections {
        target: menu.subModel
        function onRowsInserted(parent, first, last) { MenuFiller.insertRows(menu, menu.subModel, first, last) }
        function onRowsRemoved(parent, first, last) { MenuFiller.removeRows(menu, first, last) }
        function onRowsMoved(parent, start, end, destination, row) { MenuFiller.moveRows(menu, start, end, row) }
        function onModelReset() { menu.refill() }
    }
}
