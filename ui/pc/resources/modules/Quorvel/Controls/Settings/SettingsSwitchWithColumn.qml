import QtQuick 2.15

// A switch and, while it is on, the item's children below it.
Item {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property int focusMargin: 4

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: toggle.height + (children_.visible && children_.count > 0 ? 5 + children_.height : 0)
    height: implicitHeight

    SettingsSwitch {
        id: toggle
        width: parent.width
        fontPixelSize: newKeloStyle.fontSizeNormal
        modelData: control.modelData
        onControlFocused: control.controlFocused(controlY, controlHeight)
    }

    SettingsColumn {
        id: children_
        objectName: "settingsSwitchColumn"
        anchors.top: toggle.bottom
        anchors.topMargin: 5
        x: control.focusMargin
        width: parent.width - 2 * control.focusMargin
        spacing: 5
        useBusyIndicator: false
        visible: toggle.checked
        modelData: control.modelData
        onControlFocused: control.controlFocused(y + controlY, controlHeight)
    }

    SettingsBusyIndicator {
        anchors.fill: parent
        modelData: control.modelData
    }
}
