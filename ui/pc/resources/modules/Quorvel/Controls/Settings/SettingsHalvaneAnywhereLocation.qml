import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Layouts 1.15
import Quorvel.Controls 2.0 as QControls
import Quorvel.Styles 2.0 as QStyles

// One anywhere location: whether it rings, its number, its description and options behind the
// expand button; or, without expansion, the line for typing a new location.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property bool allowExpansion: modelData ? modelData.allowExpansion : false
    readonly property string number: modelData ? modelData.phoneNumber : ""
    readonly property string locationDescription: modelData ? modelData.description : ""
    property bool expanded: false
    readonly property int indent: activeBox.width + row.spacing + 8

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: content.height
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { numberField.forceActiveFocus(Qt.OtherFocusReason) }
    }

    QStyles.ControlStyles { id: controlStyles }

    Column {
        id: content
        width: parent.width
        spacing: 2

        Item { width: 1; height: 5 }

        RowLayout {
            id: row
            width: parent.width
            spacing: 2

            QC1.CheckBox {
                id: activeBox
                objectName: "settingsAnywhereActive"
                visible: control.allowExpansion
                activeFocusOnTab: visible
                style: controlStyles.checkBoxStyle
                Accessible.name: control.number
                onClicked: {
                    if (control.modelData)
                        control.modelData.active = checked
                }
                onActiveFocusChanged: {
                    if (activeFocus)
                        control.controlFocused(row.y, row.height)
                }
            }

            Binding {
                target: activeBox
                property: "checked"
                value: control.modelData ? control.modelData.active : false
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: numberField.implicitHeight

                QControls.TextField {
                    id: numberField
                    objectName: "settingsAnywhereNumber"
                    width: parent.width
                    activeFocusOnTab: true
                    placeholderText: qsTr("Add number") + rootWindow.languageChangeProperty
                    actionsHandler: rootWindow.textFieldActionsHandler
                    style: controlStyles.settingsTextFieldStyle
                    Accessible.role: Accessible.EditableText
                    Accessible.name: placeholderText
                    onEditingFinished: {
                        if (control.modelData)
                            control.modelData.phoneNumber = text
                    }
                    onActiveFocusChanged: {
                        if (activeFocus)
                            control.controlFocused(row.y, row.height)
                    }
                }

                Binding {
                    target: numberField
                    property: "text"
                    value: control.number
                }

                QControls.TextFieldClearButton {
                    anchors.right: numberField.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: numberField.verticalCenter
                    visible: numberField.text !== ""
                    enabled: visible
                    onClicked: {
                        numberField.text = ""
                        if (control.modelData)
                            control.modelData.phoneNumber = ""
                    }
                }
            }

            Rectangle {
                id: expandButton
                objectName: "settingsAnywhereExpand"
                visible: control.allowExpansion
                Layout.preferredWidth: 11
                Layout.preferredHeight: 11
                color: "transparent"
                activeFocusOnTab: visible
                Accessible.role: Accessible.Button
                Accessible.name: expandText.text
                Accessible.onPressAction: control.expanded = !control.expanded
                Keys.onReturnPressed: control.expanded = !control.expanded
                Keys.onEnterPressed: control.expanded = !control.expanded
                Keys.onSpacePressed: control.expanded = !control.expanded
                onActiveFocusChanged: {
                    if (activeFocus)
                        control.controlFocused(row.y, row.height)
                }

                Text {
                    id: expandText
                    anchors.centerIn: parent
                    text: control.expanded ? "-" : "+"
                    textFormat: Text.PlainText
                    color: newKeloStyle.getColor("PrimaryContentText")
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeTiny
                }

                SettingsFocusRing {
                    anchors.fill: parent
                    anchors.margins: -2
                    // Only Tab gives the button the focus: a click toggles without taking it.
                    shown: expandButton.activeFocus
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: control.expanded = !control.expanded
                }
            }
        }

        Text {
            objectName: "settingsAnywhereDescription"
            x: control.indent
            width: parent.width - x
            visible: !control.expanded && control.locationDescription !== ""
            text: control.locationDescription
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeTiny
        }

        Column {
            id: details
            objectName: "settingsAnywhereDetails"
            x: control.indent
            width: parent.width - x
            spacing: 2
            visible: control.expanded && control.allowExpansion

            QControls.TextField {
                id: descriptionField
                objectName: "settingsAnywhereDescriptionField"
                width: parent.width
                activeFocusOnTab: details.visible
                placeholderText: qsTr("Set Description") + rootWindow.languageChangeProperty
                actionsHandler: rootWindow.textFieldActionsHandler
                style: controlStyles.settingsTextFieldStyle
                Accessible.role: Accessible.EditableText
                Accessible.name: placeholderText
                onEditingFinished: {
                    if (control.modelData)
                        control.modelData.description = text
                }
                onActiveFocusChanged: {
                    if (activeFocus)
                        control.controlFocused(details.y + y, height)
                }
            }

            Binding {
                target: descriptionField
                property: "text"
                value: control.locationDescription
            }

            Repeater {
                model: [
                    { "name": "dontDivertCalls", "text": QT_TR_NOOP("Do not Divert Calls (e.g. Do not Forward)") },
                    { "name": "answerConfirmation", "text": QT_TR_NOOP("Answer Confirmation") },
                    { "name": "callControl", "text": QT_TR_NOOP("Call Control") }
                ]

                delegate: QC1.CheckBox {
                    id: option
                    readonly property string name: modelData.name
                    width: details.width
                    activeFocusOnTab: details.visible
                    text: qsTr(modelData.text) + rootWindow.languageChangeProperty
                    style: controlStyles.checkBoxStyle
                    onClicked: {
                        if (control.modelData)
                            control.modelData[name] = checked
                    }
                    onActiveFocusChanged: {
                        if (activeFocus)
                            control.controlFocused(details.y + y, height)
                    }

                    Binding {
                        target: option
                        property: "checked"
                        value: control.modelData ? control.modelData[option.name] : false
                    }
                }
            }
        }

        SettingsErrorLabel {
            width: parent.width
            modelData: control.modelData
        }
    }
}
