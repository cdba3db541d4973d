import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls
import Quorvel.Styles 2.0 as QStyles

// The proxy choice: no proxy, the system's proxy or the client's own web and secure web proxy
// with their ports. The fields are usable only for the client's own proxy; ports take digits.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property bool clientProxyChosen: modelData ? modelData.clientProxy : false

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: column.implicitHeight
    height: implicitHeight

    QStyles.ControlStyles { id: controlStyles }
    QC1.ExclusiveGroup { id: proxyGroup }

    Column {
        id: column
        width: parent.width
        spacing: 2

        SettingsLabel {
            width: parent.width
            modelData: control.modelData
        }

        Item { width: 1; height: 5 }

        Repeater {
            id: choices
            // The item's property of each choice; only the choice that becomes checked writes.
            model: [
                { "property": "noProxy", "name": "noProxyRadioButton", "text": qsTr("No proxy") + rootWindow.languageChangeProperty },
                { "property": "systemProxy", "name": "systemProxyRadioButton", "text": qsTr("Use system proxy") + rootWindow.languageChangeProperty },
                { "property": "clientProxy", "name": "clientProxyRadioButton", "text": qsTr("Use client proxy") + rootWindow.languageChangeProperty }
            ]

            delegate: QC1.RadioButton {
                readonly property string choice: modelData.property
                objectName: modelData.name
                width: column.width
                activeFocusOnTab: true
                exclusiveGroup: proxyGroup
                text: modelData.text
                style: controlStyles.settingsRadioButtonStyle
                checked: control.modelData ? control.modelData[choice] : false
                onCheckedChanged: {
                    if (checked && control.modelData)
                        control.modelData[choice] = true
                }
                onClicked: {
                    if (choice === "clientProxy" && fields.itemAt(0))
                        fields.itemAt(0).forceActiveFocus(Qt.OtherFocusReason)
                }
                Keys.onReturnPressed: if (!checked) checked = true
                Keys.onEnterPressed: if (!checked) checked = true
                onActiveFocusChanged: {
                    if (activeFocus)
                        control.controlFocused(y, height)
                }
            }
        }

        Grid {
            id: grid
            width: parent.width
            columns: 2
            columnSpacing: 4
            rowSpacing: 5

            Repeater {
                id: fields
                model: [
                    { "property": "server", "name": "proxyServerField", "text": qsTr("Web Proxy Server") + rootWindow.languageChangeProperty, "port": false },
                    { "property": "port", "name": "proxyPortField", "text": qsTr("Port") + rootWindow.languageChangeProperty, "port": true },
                    { "property": "secureServer", "name": "secureProxyServerField",
                      "text": qsTr("Secure Web Proxy Server") + rootWindow.languageChangeProperty, "port": false },
                    { "property": "securePort", "name": "secureProxyPortField", "text": qsTr("Port") + rootWindow.languageChangeProperty, "port": true }
                ]

                delegate: QControls.TextField {
                    readonly property string setting: modelData.property
                    readonly property bool isPort: modelData.port
                    objectName: modelData.name
                    width: (grid.width - grid.columnSpacing) * (isPort ? 0.25 : 0.75)
                    enabled: control.clientProxyChosen
                    opacity: enabled ? 1.0 : 0.3
                    activeFocusOnTab: true
                    placeholderText: modelData.text
                    actionsHandler: rootWindow.textFieldActionsHandler
                    style: controlStyles.settingsTextFieldStyle
                    validator: SpaceRemoverRegExpValidator {
                        regExp: !control.modelData ? /.*/ : isPort ? control.modelData.portValidatorRegExp
                                                                   : control.modelData.validatorRegExp
                    }
                    Accessible.name: placeholderText
                    text: control.modelData ? control.modelData[setting] : ""
                    onEditingFinished: {
                        if (control.modelData)
                            control.modelData[setting] = text
                    }
                    onActiveFocusChanged: {
                        if (activeFocus)
                            control.controlFocused(grid.y + y, height)
                    }
                }
            }
        }
    }
}
