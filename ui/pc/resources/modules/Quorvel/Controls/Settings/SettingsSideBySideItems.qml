import QtQuick 2.15
import Quorvel 2.0

// A label, the item's children in one row sized by their width ratios, and the error text.
Item {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property var children_: modelData ? modelData.childItems : []
    readonly property int spacing: 5

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: content.height
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    function fileFor(type) {
        switch (type) {
        case SettingsItemType.Switch: return "SettingsSwitch.qml"
        case SettingsItemType.Checkbox: return "SettingsCheckBox.qml"
        case SettingsItemType.RadioButtonGroup: return "SettingsRadioButtonGroup.qml"
        case SettingsItemType.RadioButton: return "SettingsRadioButton.qml"
        case SettingsItemType.DropDown: return "SettingsComboBox.qml"
        case SettingsItemType.Button: return "SettingsButton.qml"
        case SettingsItemType.Label: return "SettingsLabel.qml"
        case SettingsItemType.InputField: return "SettingsTextField.qml"
        case SettingsItemType.PasswordInputField: return "SettingsPasswordTextField.qml"
        case SettingsItemType.LevelIndicator: return "SettingsLevelIndicator.qml"
        case SettingsItemType.Column: return "SettingsColumn.qml"
        case SettingsItemType.SwitchWithColumn: return "SettingsSwitchWithColumn.qml"
        case SettingsItemType.ButtonSecondary: return "SettingsButtonSecondary.qml"
        default: return ""
        }
    }

    Column {
        id: content
        width: parent.width
        spacing: 4

        Text {
            width: parent.width
            visible: text !== ""
            text: control.modelData ? control.modelData.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
        }

        Row {
            id: sideBySideRow
            objectName: "settingsSideBySideRow"
            width: parent.width
            spacing: control.spacing

            Repeater {
                model: control.children_

                delegate: Loader {
                    id: entry
                    readonly property QtObject itemData: modelData
                    width: sideBySideRow.width * (itemData ? itemData.widthRatio : 1)
                           - sideBySideRow.spacing * (control.children_.length - 1) / Math.max(1, control.children_.length)
                    enabled: itemData ? itemData.enabled : true
                    Component.onCompleted: {
                        var file = control.fileFor(itemData ? itemData.type : -1)
                        if (file !== "")
                            setSource(file, { "modelData": itemData })
                    }
                    Connections {
                        target: entry.item
                        ignoreUnknownSignals: true
                        function onControlFocused(controlY, controlHeight) {
                            control.controlFocused(sideBySideRow.y + controlY, controlHeight)
                        }
                    }
                }
            }
        }

        SettingsErrorLabel {
            width: parent.width
            modelData: control.modelData
        }
    }

    SettingsBusyIndicator {
        anchors.fill: parent
        modelData: control.modelData
    }
}
