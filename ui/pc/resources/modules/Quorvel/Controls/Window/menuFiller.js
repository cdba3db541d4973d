.import Quorvel 2.0 as Native

// Builds the entries of a Qt Quick Controls menu from a menu model: one QML entry per model row,
// in row order, so that the entry of row i is menu.items[i]. A menu using it offers
// createEntryObject(kind, menuItem) and rebuildEntry(entry); every entry keeps its model entry in
// the property menuItem.

function isEntryVisible(menuItem, windowContext, useWindowContext) {
    return !!menuItem && menuItem.visible && (!useWindowContext || (menuItem.visibilityContext & windowContext) !== 0)
}

function isShortcutShown(menuItem, windowContext, useWindowContext) {
    return !!menuItem && (!useWindowContext || (menuItem.windowContext & windowContext) !== 0)
}

function entryAt(menu, index) {
    return index >= 0 && index < menu.items.length ? menu.items[index] : null
}

function indexOfEntry(menu, entry) {
    for (var i = 0; i < menu.items.length; ++i) {
        if (menu.items[i] === entry)
            return i
    }
    return -1
}

function createEntry(menu, index, menuItem) {
    var entry = null
    if (menuItem) {
        var kind = menuItem.itemType === Native.ItemType.ESeparator ? "separator"
                 : menuItem.itemType === Native.ItemType.EMenu ? "menu" : "entry"
        entry = menu.createEntryObject(kind, menuItem)
    }
    if (!entry) {
        console.error("Can't add menu item, i: " + index + ", subItem: " + menuItem + ", menu: " + menu)
        return false
    }
    menu.insertItem(index, entry)
    return true
}

function destroyEntry(entry) {
    if (entry.__popupVisible)
        entry.__closeAndDestroy()
    entry.destroy()
}

function removeAt(menu, index) {
    var entry = entryAt(menu, index)
    if (!entry)
        return
    menu.removeItem(entry)
    destroyEntry(entry)
}

// One entry at a time: clearing the menu would delete entries that QML owns.
function removeAll(menu) {
    while (menu.items.length > 0)
        removeAt(menu, menu.items.length - 1)
}

function fill(menu, model) {
    if (!model)
        return
    for (var i = 0; i < model.count; ++i)
        createEntry(menu, menu.items.length, model.getItemAt(i))
}

function insertRows(menu, model, first, last) {
    for (var i = first; i <= last; ++i)
        createEntry(menu, i, model.getItemAt(i))
}

function removeRows(menu, first, last) {
    for (var i = last; i >= first; --i)
        removeAt(menu, i)
}

function moveRows(menu, start, end, destination) {
    var moved = []
    for (var i = start; i <= end; ++i) {
        var entry = entryAt(menu, start)
        if (!entry)
            break
        menu.removeItem(entry)
        moved.push(entry)
    }
    if (end < destination)
        destination -= moved.length
    for (var j = 0; j < moved.length; ++j)
        menu.insertItem(destination + j, moved[j])
}

// An entry whose model entry changed its type is made again at its place.
function rebuild(menu, entry) {
    var index = indexOfEntry(menu, entry)
    if (index < 0)
        return
    var menuItem = entry.menuItem
    removeAt(menu, index)
    createEntry(menu, index, menuItem)
}
