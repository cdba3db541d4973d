import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel.Styles 2.0 as QStyles

// A wrapping label with a switch that follows and writes the item's "on".
FocusScope {
    id: control

    property QtObject modelData: null
    property int fontPixelSize: newKeloStyle.fontSizeTiny
    readonly property int focusMargin: 4
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property alias checked: toggle.checked
    property bool keyboardFocus: false

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: Math.max(label.implicitHeight, toggle.implicitHeight) + 2 * focusMargin
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3
    Accessible.role: Accessible.CheckBox
    Accessible.name: label.text
    Accessible.checkable: true
    Accessible.checked: toggle.checked

    function toggleOn() {
        if (modelData)
            modelData.on = !modelData.on
    }

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { toggle.forceActiveFocus(Qt.OtherFocusReason) }
    }

    QStyles.ControlStyles { id: controlStyles }

    Text {
        id: label
        objectName: "settingsSwitchLabel"
        anchors.left: parent.left
        anchors.leftMargin: control.focusMargin
        anchors.right: toggle.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: control.modelData ? control.modelData.description : ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: control.fontPixelSize

        MouseArea {
            anchors.fill: parent
            onClicked: {
                toggle.forceActiveFocus(Qt.MouseFocusReason)
                control.toggleOn()
            }
        }
    }

    QC1.Switch {
        id: toggle
        objectName: "settingsSwitch"
        anchors.right: parent.right
        anchors.rightMargin: control.focusMargin
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        activeFocusOnTab: true
        style: controlStyles.settingsSwitchStyle
        Accessible.name: label.text
        onCheckedChanged: {
            if (control.modelData && control.modelData.on !== checked)
                control.modelData.on = checked
        }
        onActiveFocusChanged: control.keyboardFocus = activeFocus && !pressed
        Keys.onReturnPressed: control.toggleOn()
        Keys.onEnterPressed: control.toggleOn()
    }

    // Both ways: the item's state shows, and a toggle writes it.
    Binding {
        target: toggle
        property: "checked"
        value: control.modelData ? control.modelData.on : false
    }

    SettingsFocusRing {
        anchors.fill: parent
        shown: control.keyboardFocus && toggle.activeFocus
    }

    onKeyboardFocusChanged: {
        if (keyboardFocus)
            controlFocused(0, height)
    }
}
