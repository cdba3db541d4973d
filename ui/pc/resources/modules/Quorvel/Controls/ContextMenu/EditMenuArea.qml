import QtQuick 2.15
import QtQml 2.15

// Right-click area over a text control that opens its Cut, Copy, Paste and Select All menu.
// The controls' built-in edit menu is switched off (menu: null): its click handler reads an
// undefined mouse and opens nothing.
MouseArea {
    id: area

    // The text control the menu acts on.
    property Item control: null
    // The menu to open; made anew for each opening so it speaks the current language.
    property Component menuComponent: Component { TextFieldMenu { control: area.control } }
    // The menu on screen, or null.
    property QtObject openMenu: null

    parent: control
    anchors.fill: parent
    z: 1
    acceptedButtons: Qt.RightButton
    enabled: !!control && control.enabled && !!menuComponent

    onPressed: {
        if (control.offerRightClick && control.offerRightClick(mapToItem(control, mouse.x, mouse.y)))
            return
        // Without a selection the cursor moves to the click, as a left click would put it.
        if (control.positionAt && control.selectionStart === control.selectionEnd) {
            var point = control.flickableItem
                ? mapToItem(control.flickableItem.contentItem, mouse.x, mouse.y) : Qt.point(mouse.x, mouse.y)
            control.cursorPosition = control.positionAt(point.x, point.y)
        }
        control.forceActiveFocus()
        if (openMenu)
            openMenu.destroy()
        openMenu = menuComponent.createObject(control)
        openMenu.aboutToHide.connect(function() { Qt.callLater(area.__dropMenu) })
        openMenu.popup()
    }

    function __dropMenu() {
        if (!openMenu || openMenu.__popupVisible)
            return
        openMenu.destroy()
        openMenu = null
    }
}
