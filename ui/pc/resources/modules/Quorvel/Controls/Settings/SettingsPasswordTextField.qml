import QtQuick 2.15

// A masked text field: every keystroke goes to the item's edited text, the value only when the
// edit is finished; its error shows below.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: content.height
    height: implicitHeight

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { field.forceActiveFocus() }
    }

    Column {
        id: content
        width: parent.width
        spacing: 2

        SettingsTextField {
            id: field
            width: parent.width
            focus: true
            masked: true
            modelData: control.modelData
            onTextEdited: {
                if (control.modelData)
                    control.modelData.editedText = text
            }
            onControlFocused: control.controlFocused(controlY, controlHeight)
        }

        SettingsErrorLabel {
            width: parent.width
            modelData: control.modelData
        }
    }
}
