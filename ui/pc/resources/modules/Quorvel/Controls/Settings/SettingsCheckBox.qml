import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel.Styles 2.0 as QStyles

// A check box that follows and writes the item's "on".
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property alias checked: box.checked

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: box.implicitHeight
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { box.forceActiveFocus(Qt.OtherFocusReason) }
    }

    QStyles.ControlStyles { id: controlStyles }

    QC1.CheckBox {
        id: box
        objectName: "settingsCheckBox"
        width: parent.width
        focus: true
        activeFocusOnTab: true
        text: control.modelData ? control.modelData.description : ""
        style: controlStyles.settingsCheckBoxStyle
        onCheckedChanged: {
            if (control.modelData && control.modelData.on !== checked)
                control.modelData.on = checked
        }
        Keys.onReturnPressed: checked = !checked
        Keys.onEnterPressed: checked = !checked
    }

    Binding {
        target: box
        property: "checked"
        value: control.modelData ? control.modelData.on : false
    }
}
