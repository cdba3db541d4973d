import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel.Styles 2.0 as QStyles

// A radio button that follows and writes the item's "on"; a radio group hands it its group.
FocusScope {
    id: control

    property QtObject modelData: null
    property var exclusiveGroup: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property alias checked: radio.checked

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: radio.implicitHeight
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { radio.forceActiveFocus(Qt.OtherFocusReason) }
    }

    QStyles.ControlStyles { id: controlStyles }

    QC1.RadioButton {
        id: radio
        objectName: "settingsRadioButton"
        width: parent.width
        focus: true
        activeFocusOnTab: true
        exclusiveGroup: control.exclusiveGroup
        text: control.modelData ? control.modelData.description : ""
        style: controlStyles.settingsRadioButtonStyle
        onCheckedChanged: {
            if (control.modelData && control.modelData.on !== checked)
                control.modelData.on = checked
        }
        Keys.onReturnPressed: if (!checked) checked = true
        Keys.onEnterPressed: if (!checked) checked = true
        onActiveFocusChanged: {
            if (activeFocus)
                control.controlFocused(0, control.height)
        }
    }

    Binding {
        target: radio
        property: "checked"
        value: control.modelData ? control.modelData.on : false
    }
}
