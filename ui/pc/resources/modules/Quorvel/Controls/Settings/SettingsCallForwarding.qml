import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Layouts 1.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls
import Quorvel.Styles 2.0 as QStyles

// One call-forwarding row: whether the service forwards, the number it forwards to and, where the
// service has one, the rings before it forwards; then the error with its Reset link.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property bool readOnly: modelData ? modelData.readOnly : false
    readonly property string number: modelData ? modelData.forwardToPhoneNumber : ""

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: content.height
    height: implicitHeight

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { box.forceActiveFocus(Qt.OtherFocusReason) }
    }

    QStyles.ControlStyles { id: controlStyles }

    Column {
        id: content
        width: parent.width
        spacing: 5

        Row {
            id: firstRow
            width: parent.width
            spacing: 5

            QC1.CheckBox {
                id: box
                objectName: "settingsCallForwardingCheckBox"
                width: firstRow.width * 0.6 - firstRow.spacing / 2
                activeFocusOnTab: true
                activeFocusOnPress: true
                text: (control.modelData ? control.modelData.description : "") + rootWindow.languageChangeProperty
                style: controlStyles.checkBoxStyle
                onClicked: {
                    if (control.modelData)
                        control.modelData.active = checked
                    field.forceActiveFocus(Qt.MouseFocusReason)
                }
                Keys.onSpacePressed: {
                    checked = !checked
                    if (control.modelData)
                        control.modelData.active = checked
                }
                onActiveFocusChanged: {
                    if (activeFocus)
                        control.controlFocused(0, firstRow.height)
                }
            }

            Binding {
                target: box
                property: "checked"
                value: control.modelData ? control.modelData.active : false
            }

            Item {
                width: firstRow.width * 0.4 - firstRow.spacing / 2
                height: field.visible ? field.implicitHeight : 0
                opacity: enabled ? 1.0 : 0.3

                QControls.TextField {
                    id: field
                    objectName: "settingsCallForwardingNumber"
                    width: parent.width
                    visible: !(control.readOnly && control.number === "")
                    activeFocusOnTab: true
                    readOnly: control.readOnly
                    placeholderText: qsTr("Set number") + rootWindow.languageChangeProperty
                    actionsHandler: rootWindow.textFieldActionsHandler
                    style: controlStyles.settingsTextFieldStyle
                    validator: SpaceRemoverRegExpValidator {
                        regExp: control.modelData ? control.modelData.validatorRegExp : /.*/
                    }
                    Accessible.role: control.readOnly ? Accessible.StaticText : Accessible.EditableText
                    Accessible.name: placeholderText
                    onEditingFinished: {
                        if (control.modelData && !control.readOnly && text !== control.number)
                            control.modelData.forwardToPhoneNumber = text
                    }
                    onActiveFocusChanged: {
                        if (activeFocus)
                            control.controlFocused(0, firstRow.height)
                    }
                }

                Binding {
                    target: field
                    property: "text"
                    value: control.number
                }

                QControls.TextFieldClearButton {
                    objectName: "settingsCallForwardingClearButton"
                    anchors.right: field.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: field.verticalCenter
                    visible: !control.readOnly && field.text !== ""
                    enabled: visible
                    onClicked: {
                        field.text = ""
                        if (control.modelData)
                            control.modelData.forwardToPhoneNumber = ""
                    }
                }
            }
        }

        RowLayout {
            id: ringsRow
            x: 17
            width: parent.width - x
            spacing: 5
            visible: control.modelData ? control.modelData.useNumberOfRings : false

            Text {
                Layout.fillWidth: true
                text: qsTr("Number of rings before forwarding") + rootWindow.languageChangeProperty
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: newKeloStyle.getColor("PrimaryContentText")
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeSmall
            }

            RingCountComboBox {
                id: rings
                Layout.preferredWidth: Math.max(50, ringsRow.width * 0.25 - ringsRow.spacing / 2)
                Layout.preferredHeight: 20
                enabled: control.modelData ? control.modelData.enabled : false
                value: control.modelData ? control.modelData.numberOfRings : ""
                onChosen: {
                    if (control.modelData)
                        control.modelData.numberOfRings = text
                }
                onActiveFocusChanged: {
                    if (activeFocus)
                        control.controlFocused(ringsRow.y, ringsRow.height)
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
