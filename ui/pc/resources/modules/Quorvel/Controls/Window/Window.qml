import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import "../ContextMenu" as Popup
import "../Menu" as MenuStyles

// Root item of a window document with a menu bar: the bar of the window's menu model above the
// content, and the window's QML popup menus.
FocusScope {
    id: root

    // The menu-bar model (a MenuModel) and the context bits of this window.
    property var menuModel: null
    property int windowContext: -1
    readonly property int menubarHeight: menuBarArea.height
    default property alias content: contentArea.data

    readonly property var menuBar: menuBarLoader.item
    // The last menu of the bar: the menus the bar's width leaves no room for, as its sub-menus.
    property var overflowMenu: null
    property var popupMenu: null
    // The bar shows at most this many menus of the model.
    readonly property int maxMenus: 20
    // While true the menus show their titles but hold back their entries: a window sets it until
    // its first frame is drawn, which then waits for none of the entries.
    property bool menuEntriesHeld: false

    width: 640
    height: 480
    focus: true

    // Key events go to the menu bar first, then to the content.
    Keys.forwardTo: menuBar ? [menuBar.__contentItem, contentArea] : [contentArea]

    // Fills the menus of the bar from the first items of the model, in order; menus without an
    // item stay hidden. The bar has maxMenus menus, made in advance for a longer model; while the
    // entries are held back, only those the model fills are made yet.
    function fillMenus() {
        var bar = menuBar
        if (!bar)
            return
        var count = menuModel ? Math.min(maxMenus, menuModel.count) : 0
        addMenus(bar, menuEntriesHeld ? count : maxMenus)
        count = Math.min(count, bar.menus.length)
        var menus = barMenus(bar)
        count = Math.min(count, menus.length)
        for (var i = 0; i < menus.length; ++i)
            menus[i].bindMenuItem(i < count ? menuModel.getItemAt(i) : null, !menuEntriesHeld)
        // The bar reads the titles' mnemonics as it makes their places: it makes them again.
        MenuBarMenus.refresh(bar)
        layoutTimer.restart()
    }

    // The bar's menus of the model, without the overflow menu.
    function barMenus(bar) {
        var menus = []
        for (var i = 0; i < bar.menus.length; ++i) {
            if (bar.menus[i] !== overflowMenu)
                menus.push(bar.menus[i])
        }
        return menus
    }

    // The menus from the first whose title no longer fits in the bar's width, with room left for
    // the overflow menu's title, go into the overflow menu; their mnemonics still open them,
    // below that title.
    function layoutMenus() {
        var bar = menuBar
        if (!bar || !overflowMenu)
            return
        var menus = barMenus(bar)
        var widths = []
        var total = 0
        for (var i = 0; i < menus.length; ++i) {
            var place = menus[i].__visualItem
            widths.push(menus[i].shownInBar && place ? place.width : 0)
            total += widths[i]
        }
        var available = menuBarArea.width - overflowMargin
        var cut = menus.length
        if (total > available) {
            var overflowPlace = overflowMenu.__visualItem
            var room = available - (overflowPlace ? overflowPlace.width : 0)
            var used = 0
            for (i = 0; i < menus.length; ++i) {
                if (used + widths[i] > room) {
                    cut = i
                    break
                }
                used += widths[i]
            }
        }
        var overflowed = []
        for (i = 0; i < menus.length; ++i) {
            menus[i].overflowed = i >= cut
            if (i >= cut && menus[i].shownInBar)
                overflowed.push(menus[i])
        }
        overflowMenu.showMenus(overflowed)
        Qt.callLater(placeOverflowedMenus)
    }

    // An overflowed menu opens below the overflow menu's title.
    function placeOverflowedMenus() {
        var bar = menuBar
        var overflowPlace = overflowMenu ? overflowMenu.__visualItem : null
        if (!bar || !overflowPlace)
            return
        var menus = barMenus(bar)
        for (var i = 0; i < menus.length; ++i) {
            if (menus[i].overflowed && menus[i].__visualItem)
                menus[i].__visualItem.x = overflowPlace.x
        }
    }

    // Makes menus up to wanted; the bar takes them in one go, as it makes its whole row of
    // titles again for each change of its menu list.
    function addMenus(bar, wanted) {
        var made = []
        for (var i = bar.menus.length; i < wanted; ++i) {
            var menu = menuComponent.createObject(bar)
            if (!menu)
                break
            menu.windowContext = Qt.binding(function() { return root.windowContext })
            menu.menuItemSelected.connect(bar.menuItemSelected)
            menu.titleChanged.connect(layoutTimer.restart)
            menu.shownInBarChanged.connect(layoutTimer.restart)
            made.push(menu)
        }
        // The overflow menu comes last, once the bar has all its menus.
        if (wanted === maxMenus && !overflowMenu) {
            overflowMenu = overflowMenuComponent.createObject(bar)
            if (overflowMenu) {
                overflowMenu.menuItemSelected.connect(bar.menuItemSelected)
                made.push(overflowMenu)
            }
        }
        if (made.length > 0 && MenuBarMenus.append(bar, made) !== made.length)
            console.error("The menu bar took not all of its " + made.length + " new menus")
    }

    onMenuModelChanged: fillMenus()
    onMenuEntriesHeldChanged: {
        if (!menuEntriesHeld)
            fillMenus()
    }

    Item {
        id: menuBarArea
        objectName: "menuBarArea"
        width: parent.width
        height: root.menuBar && root.menuBar.__contentItem ? root.menuBar.__contentItem.height : 0
        onWidthChanged: layoutTimer.restart()
    }

    // The bar's padding and a little air after its last title.
    readonly property int overflowMargin: 8

    Timer {
        id: layoutTimer
        interval: 0
        onTriggered: root.layoutMenus()
    }

    FocusScope {
        id: contentArea
        objectName: "contentArea"
        anchors.top: menuBarArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        focus: true
    }

    Loader {
        id: menuBarLoader
        active: !rootWindow.isFullscreen
        sourceComponent: menuBarComponent
        onLoaded: {
            item.__contentItem.parent = menuBarArea
            root.fillMenus()
        }
    }

    Component {
        id: menuBarComponent

        // Qt Quick Controls 1 has no focus-loss call and no selection signal on its menu bar:
        // both are added here.
        QC1.MenuBar {
            id: bar

            signal menuItemSelected(var item)

            // A window that lost its activation closes the open menu; a mouse press is left to
            // the menu's own popup.
            function menuBarFocusLost(reason) {
                if (reason === Qt.MouseFocusReason || reason === Qt.PopupFocusReason)
                    return
                for (var i = 0; i < menus.length; ++i) {
                    if (menus[i].__popupVisible)
                        menus[i].__dismissAndDestroy()
                }
            }

            onMenuItemSelected: rootWindow.notifyAccessibility(item && item.__visualItem ? item.__visualItem : item)
        }
    }

    Component {
        id: menuComponent
        Menu { }
    }

    Component {
        id: overflowMenuComponent

        // The overflow menu of the bar: one sub-menu per menu the bar has no room for, showing
        // that menu's entries.
        QC1.Menu {
            id: overflow
            objectName: "menuBarOverflow"
            style: MenuStyles.PlainTextMenuStyle { }

            readonly property int windowContext: root.windowContext
            readonly property bool useWindowContext: true
            readonly property bool logTrigger: false
            property var shownMenus: []

            signal menuItemSelected(var item)

            title: "\u00bb"
            visible: shownMenus.length > 0

            function showMenus(menus) {
                var same = menus.length === shownMenus.length
                for (var i = 0; same && i < menus.length; ++i)
                    same = menus[i] === shownMenus[i]
                if (same)
                    return
                while (items.length > 0) {
                    var old = items[items.length - 1]
                    removeItem(old)
                    old.destroy()
                }
                shownMenus = menus
                for (i = 0; i < menus.length; ++i) {
                    var subMenu = menuComponent.createObject(overflow, { "menuItem": menus[i].menuItem, "ownerMenu": overflow })
                    if (!subMenu)
                        continue
                    subMenu.objectName = "menuBarOverflowEntry"
                    subMenu.menuItemSelected.connect(overflow.menuItemSelected)
                    subMenu.refill()
                    insertItem(items.length, subMenu)
                }
            }

            function rebuildEntry(entry) {
                var shown = shownMenus
                shownMenus = []
                showMenus(shown)
            }
        }
    }

    Connections {
        target: root.menuBar ? root.menuBar.__contentItem : null
        function onAltPressedChanged() { rootWindow.altPressed = root.menuBar.__contentItem.altPressed }
    }

    Connections {
        target: rootWindow
        function onMenuBarFocusOut(reason) {
            var bar = root.menuBar
            if (!bar)
                return
            if (bar.__contentItem && bar.__contentItem.item)
                bar.__contentItem.item.__altPressed = false
            bar.menuBarFocusLost(reason)
        }
        function onOpenQmlMenu(pos) { root.openPopupMenu(pos) }
        function onMenuModelChanged() { root.closePopupMenu() }
    }

    Component {
        id: popupMenuComponent
        Popup.ContextMenu { }
    }

    function openPopupMenu(pos) {
        closePopupMenu()
        popupMenu = popupMenuComponent.createObject(root, { "menuModel": rootWindow.menuModel })
        if (!popupMenu)
            return
        // A closed menu is done with: its model and a menu shown once go.
        var shown = popupMenu
        shown.aboutToHide.connect(function() { rootWindow.releaseClosedMenu(shown.menuModel) })
        if (pos.x > 0 || pos.y > 0)
            popupMenu.__popup(Qt.rect(pos.x, pos.y + (Qt.platform.os === "osx" ? 4 : 0), 0, 0), -1)
        else
            popupMenu.popup()
    }

    function closePopupMenu() {
        if (!popupMenu)
            return
        if (popupMenu.__popupVisible)
            popupMenu.__dismissAndDestroy()
        popupMenu.destroy()
        popupMenu = null
    }
}
