import QtQuick 2.15
import QtQuick.Controls 1.3
import QtQuick.Controls.Styles 1.3
import Quorvel.Controls 2.0 as QControls

// One entry of the sign-in form: an underlined text field with an optional label above it.
Item {
    id: field

    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias echoMode: input.echoMode
    property alias validator: input.validator
    property alias textInput: input
    // Shown above the field when not empty.
    property string label: ""
    readonly property bool inputFocused: input.activeFocus

    signal textEdited()

    function focusInput() {
        input.forceActiveFocus()
    }

    implicitHeight: (labelText.visible ? labelText.height + 2 : 0) + input.height
    activeFocusOnTab: false

    Component {
        id: underlinedStyle

        TextFieldStyle {
            textColor: newKeloStyle.getColor("LoginText")
            selectionColor: newKeloStyle.getColor("HighlightBackground")
            selectedTextColor: newKeloStyle.getColor("HighlightText")
            placeholderTextColor: newKeloStyle.getColor("DimmedText")
            passwordCharacter: "\u25CF"
            renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
            padding.left: 0
            padding.right: 0

            background: Item {
                implicitWidth: 100
                implicitHeight: 30

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: control.activeFocus ? 2 : 1
                    color: newKeloStyle.getColor(control.activeFocus ? "FocusRing" : "OutlineInputField")
                }
            }
        }
    }

    Text {
        id: labelText
        objectName: "label"
        visible: field.label !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        textFormat: Text.PlainText
        text: field.label
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeSmall
        font.weight: Font.Medium
        color: newKeloStyle.getColor("LoginText")
        elide: Text.ElideRight
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
    }

    QControls.TextField {
        id: input
        objectName: "input"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 30
        actionsHandler: rootWindow.textFieldActionsHandler
        style: underlinedStyle
        Accessible.name: field.label !== "" ? field.label : placeholderText
        Accessible.ignored: !visible
        onTextChanged: {
            if (activeFocus)
                field.textEdited()
        }
    }
}
