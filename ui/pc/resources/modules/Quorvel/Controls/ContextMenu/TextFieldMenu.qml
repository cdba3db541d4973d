import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import "../Menu" as MenuStyles

// Cut, Copy, Paste and Select All of a text control. The texts keep the language in force when
// the menu was made.
QC1.Menu {
    id: menu
    style: MenuStyles.PlainTextMenuStyle { }

    // The text control (TextField, TextArea or alike) the entries act on.
    property var control: null
    // Paste through the control's handlePaste() instead of paste().
    property bool handlingPaste: false

    readonly property bool __hasSelection: !!control && !!control.selectedText
    readonly property bool __isPassword: !!control
        && (control.echoMode === TextInput.Password || control.echoMode === TextInput.PasswordEchoOnEdit)

    QC1.MenuItem {
        objectName: "cutMenuItem"
        text: qsTr("Cut")
        enabled: menu.__hasSelection && !menu.__isPassword && !menu.control.readOnly
        onTriggered: menu.control.cut()
    }

    QC1.MenuItem {
        objectName: "copyMenuItem"
        text: qsTr("Copy")
        enabled: menu.__hasSelection && !menu.__isPassword
        onTriggered: menu.control.copy()
    }

    QC1.MenuItem {
        objectName: "pasteMenuItem"
        text: qsTr("Paste")
        enabled: !!menu.control && !!menu.control.canPaste
        onTriggered: {
            if (menu.handlingPaste)
                menu.control.handlePaste()
            else
                menu.control.paste()
        }
    }

    QC1.MenuSeparator { }

    QC1.MenuItem {
        objectName: "selectAllMenuItem"
        text: qsTr("Select All")
        enabled: !!menu.control && (!!menu.control.length || !!menu.control.count)
        onTriggered: menu.control.selectAll()
    }
}
