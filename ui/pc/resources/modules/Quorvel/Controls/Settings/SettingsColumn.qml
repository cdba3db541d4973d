import QtQuick 2.15
import Quorvel 2.0

// Items one below the other, each shown by the control of its type, then the error text of
// the column's own item and a busy overlay while it waits. The items are the children of the
// column's item (modelData, as every control is given its item) or those of a page's section.
Item {
    id: settingsColumn

    property SettingsItem modelData: null
    property SettingsSection section: null
    readonly property var model: modelData ? modelData.childItems : section ? section.items : []
    property int spacing: 10
    property bool useBusyIndicator: true
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property int focusMargin: 4
    readonly property int count: repeater.count

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: items.height + (errorLabel.visible ? 5 + errorLabel.height : 0)
    height: implicitHeight

    // The controls of the page-specific item types join this list with their pages.
    function fileFor(type) {
        switch (type) {
        case SettingsItemType.Switch: return "SettingsSwitch.qml"
        case SettingsItemType.Checkbox: return "SettingsCheckBox.qml"
        case SettingsItemType.RadioButtonGroup: return "SettingsRadioButtonGroup.qml"
        case SettingsItemType.RadioButton: return "SettingsRadioButton.qml"
        case SettingsItemType.DropDown: return "SettingsComboBox.qml"
        case SettingsItemType.Button: return "SettingsButton.qml"
        case SettingsItemType.Label: return "SettingsLabel.qml"
        case SettingsItemType.Link: return "SettingsLink.qml"
        case SettingsItemType.InputField: return "SettingsTextField.qml"
        case SettingsItemType.PasswordInputField: return "SettingsPasswordTextField.qml"
        case SettingsItemType.LevelIndicator: return "SettingsLevelIndicator.qml"
        case SettingsItemType.SideBySideItems: return "SettingsSideBySideItems.qml"
        case SettingsItemType.Column: return "SettingsColumn.qml"
        case SettingsItemType.SwitchWithColumn: return "SettingsSwitchWithColumn.qml"
        case SettingsItemType.ButtonSecondary: return "SettingsButtonSecondary.qml"
        case SettingsItemType.SelectableLabel: return "SettingsSelectableLabel.qml"
        case SettingsItemType.ProxySelection: return "SettingsProxySelection.qml"
        case SettingsItemType.Credentials: return "SettingsCredentials.qml"
        case SettingsItemType.CallForwarding: return "SettingsCallForwarding.qml"
        case SettingsItemType.SimultaneousRingDetail: return "SettingsSimultaneousRingDetail.qml"
        case SettingsItemType.HalvaneAnywhereLocation: return "SettingsHalvaneAnywhereLocation.qml"
        case SettingsItemType.NumberOfRingsDropDown: return "SettingsNumberOfRingsComboBox.qml"
        default: return ""
        }
    }

    // Controls that report the position of their own inner controls.
    function reportsOwnFocus(type) {
        return type === SettingsItemType.Column || type === SettingsItemType.RadioButtonGroup
                || type === SettingsItemType.Switch || type === SettingsItemType.SwitchWithColumn
                || type === SettingsItemType.CallForwarding
    }

    function widenedForFocusRing(type) {
        return type === SettingsItemType.Switch || type === SettingsItemType.Link
                || type === SettingsItemType.SwitchWithColumn
    }

    Column {
        id: items
        width: parent.width
        spacing: settingsColumn.spacing

        Repeater {
            id: repeater
            model: settingsColumn.model

            delegate: Loader {
                id: entry
                readonly property SettingsItem itemData: modelData
                readonly property int itemType: itemData ? itemData.type : -1
                readonly property bool widened: settingsColumn.widenedForFocusRing(itemType)
                x: widened ? -settingsColumn.focusMargin : 0
                width: items.width + (widened ? 2 * settingsColumn.focusMargin : 0)
                enabled: itemData ? itemData.enabled : true

                Component.onCompleted: {
                    var file = settingsColumn.fileFor(itemType)
                    if (file === "") {
                        console.log(Logger.encode(Logger.EDebug, "no file for type: " + itemType))
                        return
                    }
                    console.log(Logger.encode(Logger.ETrace, "type: " + itemType))
                    var properties = { "modelData": itemData }
                    if (itemType === SettingsItemType.Column)
                        properties["spacing"] = settingsColumn.spacing
                    setSource(file, properties)
                }
                onActiveFocusChanged: {
                    if (activeFocus && !settingsColumn.reportsOwnFocus(itemType))
                        settingsColumn.controlFocused(y, height)
                }

                Connections {
                    target: entry.item
                    ignoreUnknownSignals: true
                    function onControlFocused(controlY, controlHeight) {
                        if (settingsColumn.reportsOwnFocus(entry.itemType))
                            settingsColumn.controlFocused(entry.y + controlY, controlHeight)
                    }
                }
            }
        }
    }

    SettingsErrorLabel {
        id: errorLabel
        anchors.top: items.bottom
        anchors.topMargin: 5
        width: parent.width
        modelData: settingsColumn.modelData
    }

    SettingsBusyIndicator {
        anchors.fill: parent
        modelData: settingsColumn.useBusyIndicator && repeater.count > 0 ? settingsColumn.modelData : null
    }
}
