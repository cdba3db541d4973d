import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel.Controls 2.0 as QControls
import Quorvel.Styles 2.0 as QStyles

// One simultaneous-ring number, or the line for a new one; a listed number may ask the callee to
// confirm the answer. The group's switch and column show errors and the busy state.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property string number: modelData ? modelData.phoneNumber : ""

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: content.height
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { field.forceActiveFocus(Qt.OtherFocusReason) }
    }

    QStyles.ControlStyles { id: controlStyles }

    Column {
        id: content
        width: parent.width
        spacing: 2

        Item { width: 1; height: 5 }

        Item {
            width: parent.width
            height: field.implicitHeight

            QControls.TextField {
                id: field
                objectName: "settingsSimultaneousRingNumber"
                width: parent.width
                activeFocusOnTab: true
                placeholderText: qsTr("Set number") + rootWindow.languageChangeProperty
                actionsHandler: rootWindow.textFieldActionsHandler
                style: controlStyles.settingsTextFieldStyle
                Accessible.role: Accessible.EditableText
                Accessible.name: placeholderText
                // Every finished edit is written: the new-number line tries again with the same text.
                onEditingFinished: {
                    if (control.modelData)
                        control.modelData.phoneNumber = text
                }
                onActiveFocusChanged: {
                    if (activeFocus)
                        control.controlFocused(y, height)
                }
            }

            Binding {
                target: field
                property: "text"
                value: control.number
            }

            QControls.TextFieldClearButton {
                anchors.right: field.right
                anchors.rightMargin: 4
                anchors.verticalCenter: field.verticalCenter
                visible: field.text !== ""
                enabled: visible
                onClicked: {
                    field.text = ""
                    if (control.modelData)
                        control.modelData.phoneNumber = ""
                }
            }
        }

        QC1.CheckBox {
            id: confirmation
            objectName: "settingsSimultaneousRingAnswerConfirmation"
            x: 17
            width: parent.width - x
            visible: control.modelData ? control.modelData.showAnswerConfirmation : false
            activeFocusOnTab: visible
            text: qsTr("Answer confirmation required") + rootWindow.languageChangeProperty
            style: controlStyles.checkBoxStyle
            onClicked: {
                if (control.modelData)
                    control.modelData.answerConfirmation = checked
            }
            onActiveFocusChanged: {
                if (activeFocus)
                    control.controlFocused(y, height)
            }
        }

        Binding {
            target: confirmation
            property: "checked"
            value: control.modelData ? control.modelData.answerConfirmation : false
        }
    }
}
