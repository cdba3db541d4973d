import QtQuick 2.3

// The round indicator of the radio button styles.
Rectangle {
    // The styled control.
    property Item target: null
    property int size: 11
    readonly property bool checked: !!target && !!target.checked

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: "transparent"
    border.width: 1
    border.color: newKeloStyle.getColor(checked ? "RadioButtonOn" : "RadioButtonOff")
    opacity: !target || target.enabled ? 1 : 0.5

    Rectangle {
        anchors.centerIn: parent
        visible: parent.checked
        width: Math.round(parent.size / 2)
        height: width
        radius: width / 2
        color: newKeloStyle.getColor("RadioButtonOn")
    }
}
