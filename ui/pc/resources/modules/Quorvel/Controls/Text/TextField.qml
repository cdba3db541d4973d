import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import "../ContextMenu" as ContextMenu

// One-line text control tied to the window's Cut, Copy, Paste and Select All actions.
QC1.TextField {
    id: control

    // The window's text-field actions handler (rootWindow.textFieldActionsHandler), or null.
    property var actionsHandler: null
    // The right-click menu; null: none.
    property alias editMenu: editMenuArea.menuComponent

    // A right click is offered here first; true: it was taken (e.g. for spelling suggestions).
    function offerRightClick(point) {
        return false
    }

    menu: null
    readonly property Item __editMenuArea: ContextMenu.EditMenuArea {
        id: editMenuArea
        control: control
    }

    onActiveFocusChanged: {
        if (actionsHandler)
            actionsHandler.setEnabled(activeFocus, control)
    }
    onVisibleChanged: {
        if (actionsHandler)
            actionsHandler.setEnabled(visible && activeFocus, control)
    }
    onSelectedTextChanged: {
        if (actionsHandler && actionsHandler.checkContext(control))
            actionsHandler.selectedText = selectedText
    }

    // The release of one of Ctrl and Shift while the other is held must not reach the window.
    Keys.onReleased: {
        if ((event.key === Qt.Key_Shift && (event.modifiers & Qt.ControlModifier))
                || (event.key === Qt.Key_Control && (event.modifiers & Qt.ShiftModifier)))
            event.accepted = true
    }
}
