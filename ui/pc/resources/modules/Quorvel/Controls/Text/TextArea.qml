import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1

// Multi-line text control tied to the window's Cut, Copy, Paste and Select All actions.
QC1.TextArea {
    id: control

    // The window's text-field actions handler (rootWindow.textFieldActionsHandler), or null.
    property var actionsHandler: null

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
}
