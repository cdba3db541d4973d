import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// Text controls tied to the window's text-field actions handler.
Item {
    width: 400
    height: 300

    property alias fieldMenu: fieldMenu
    property alias passwordMenu: passwordMenu

    Controls.TextField {
        id: field
        objectName: "field"
        width: 200
        actionsHandler: textFieldActionsHandler
        text: "hello world"
    }

    Controls.TextField {
        id: password
        objectName: "password"
        y: 40
        width: 200
        echoMode: TextInput.Password
        text: "secret"
    }

    Controls.TextArea {
        objectName: "area"
        y: 80
        width: 200
        height: 60
        actionsHandler: textFieldActionsHandler
        text: "area text"
    }

    Controls.BackgroundTextEdit {
        objectName: "edit"
        y: 150
        width: 200
        height: 60
        emptyText: "Type a message"
        maxMessageLength: 5
    }

    Controls.TextFieldMenu {
        id: fieldMenu
        control: field
    }

    Controls.TextFieldMenu {
        id: passwordMenu
        control: password
    }
}
