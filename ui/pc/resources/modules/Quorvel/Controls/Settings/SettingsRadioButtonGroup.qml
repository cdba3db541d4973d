import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0

// A labelled group of mutually exclusive radio buttons, one per child item; the variants with
// a text field or a check box draw their first child beside or below the button.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: group.height
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    QC1.ExclusiveGroup { id: exclusive }

    Column {
        id: group
        width: parent.width
        spacing: 12

        Item {
            width: 1
            height: 1
            visible: control.settingsTextId === SettingsItemTextId.WhenAMessageArrives
        }

        Text {
            objectName: "settingsRadioGroupLabel"
            width: parent.width
            visible: text !== ""
            text: control.modelData ? control.modelData.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
        }

        Repeater {
            model: control.modelData ? control.modelData.childItems : []

            delegate: Loader {
                id: entry
                readonly property QtObject itemData: modelData
                readonly property QtObject firstChild: itemData && itemData.childItems.length > 0
                                                       ? itemData.childItems[0] : null
                width: group.width
                enabled: itemData ? itemData.enabled : true
                sourceComponent: {
                    switch (itemData ? itemData.type : -1) {
                    case SettingsItemType.RadioButton: return plainButton
                    case SettingsItemType.RadioButtonWithEdit: return buttonWithEdit
                    case SettingsItemType.RadioButtonWithCheckBox: return buttonWithCheckBox
                    case SettingsItemType.RadioButtonWithEditOnSeparateLine: return buttonWithEditBelow
                    default: return null
                    }
                }

                Component {
                    id: plainButton
                    SettingsRadioButton {
                        modelData: entry.itemData
                        exclusiveGroup: exclusive
                        onControlFocused: control.controlFocused(entry.y + controlY, controlHeight)
                    }
                }

                Component {
                    id: buttonWithEdit
                    Item {
                        implicitHeight: Math.max(radio.height, field.height)
                        SettingsRadioButton {
                            id: radio
                            width: parent.width * 0.6
                            modelData: entry.itemData
                            exclusiveGroup: exclusive
                            onCheckedChanged: if (checked && activeFocus) field.forceActiveFocus()
                            onControlFocused: control.controlFocused(entry.y + controlY, controlHeight)
                        }
                        SettingsTextField {
                            id: field
                            anchors.left: radio.right
                            width: parent.width * 0.4
                            modelData: entry.firstChild
                            enabled: radio.checked && entry.firstChild !== null && entry.firstChild.enabled
                            onControlFocused: control.controlFocused(entry.y + controlY, controlHeight)
                        }
                    }
                }

                Component {
                    id: buttonWithCheckBox
                    Column {
                        spacing: 4
                        SettingsRadioButton {
                            id: radio
                            width: parent.width
                            modelData: entry.itemData
                            exclusiveGroup: exclusive
                            onControlFocused: control.controlFocused(entry.y + controlY, controlHeight)
                        }
                        SettingsCheckBox {
                            x: 11
                            width: parent.width - 11
                            modelData: entry.firstChild
                            enabled: radio.checked
                        }
                    }
                }

                Component {
                    id: buttonWithEditBelow
                    Column {
                        spacing: 2
                        SettingsRadioButton {
                            id: radio
                            width: parent.width
                            modelData: entry.itemData
                            exclusiveGroup: exclusive
                            onCheckedChanged: if (checked && activeFocus) field.forceActiveFocus()
                            onControlFocused: control.controlFocused(entry.y + controlY, controlHeight)
                        }
                        SettingsTextField {
                            id: field
                            width: parent.width
                            modelData: entry.firstChild
                            enabled: radio.checked && entry.firstChild !== null && entry.firstChild.enabled
                            onControlFocused: control.controlFocused(entry.y + radio.height + 2 + controlY, controlHeight)
                        }
                    }
                }
            }
        }
    }
}
