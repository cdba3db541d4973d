import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// Two text fields tied to the window's text-field actions handler; the second is read-only.
Item {
    width: 400
    height: 200

    Controls.TextField {
        objectName: "writable"
        width: 200
        actionsHandler: textFieldActionsHandler
        text: "hello world"
    }

    Controls.TextField {
        objectName: "readOnly"
        y: 40
        width: 200
        readOnly: true
        actionsHandler: textFieldActionsHandler
        text: "fixed text"
    }
}
