import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls
import Quorvel.Styles 2.0 as QStyles

// A text field over the item's value, with a clear button. Finishing the edit writes the text;
// clearing writes the empty value at once.
FocusScope {
    id: control

    property QtObject modelData: null
    property bool masked: false
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property alias text: field.text
    readonly property bool readOnly: modelData ? modelData.readOnly : false
    readonly property string value: modelData ? modelData.value : ""

    signal controlFocused(int controlY, int controlHeight)
    signal textEdited(string text)

    visible: !(readOnly && value === "")
    implicitHeight: visible ? field.implicitHeight : 0
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    function writeValue() {
        if (modelData && !readOnly)
            modelData.value = field.text
    }

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { field.forceActiveFocus(Qt.OtherFocusReason) }
    }

    QStyles.ControlStyles { id: controlStyles }

    QControls.TextField {
        id: field
        objectName: "settingsTextField"
        width: parent.width
        focus: true
        activeFocusOnTab: true
        placeholderText: control.modelData ? control.modelData.description : ""
        readOnly: control.readOnly
        echoMode: control.masked ? TextInput.Password : TextInput.Normal
        actionsHandler: rootWindow.textFieldActionsHandler
        style: controlStyles.settingsTextFieldStyle
        validator: SpaceRemoverRegExpValidator {
            regExp: control.modelData ? control.modelData.validatorRegExp : /.*/
        }
        Accessible.role: control.readOnly ? Accessible.StaticText : Accessible.EditableText
        Accessible.name: placeholderText
        onEditingFinished: control.writeValue()
        onTextChanged: control.textEdited(text)
        onActiveFocusChanged: {
            if (activeFocus)
                control.controlFocused(0, control.height)
        }
    }

    // The field shows the value again whenever the item reports one.
    Binding {
        target: field
        property: "text"
        value: control.value
    }

    QControls.TextFieldClearButton {
        id: clearButton
        objectName: "settingsTextFieldClearButton"
        anchors.right: field.right
        anchors.rightMargin: 6
        anchors.verticalCenter: field.verticalCenter
        visible: !control.readOnly && field.text !== ""
        onClicked: {
            var hadFocus = field.activeFocus
            field.text = ""
            if (control.modelData)
                control.modelData.value = ""
            if (hadFocus)
                field.forceActiveFocus()
        }
    }
}
