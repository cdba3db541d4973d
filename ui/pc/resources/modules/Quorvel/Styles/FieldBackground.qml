import QtQuick 2.3

// The background of the text field styles: a framed box, or only an underline, thicker and in
// the focus colour while the field has active focus.
Rectangle {
    id: fieldBackground

    // The styled control.
    property Item target: null
    property bool underlined: false
    property int fieldHeight: 25
    property real fieldRadius: 2
    readonly property bool focused: !!target && target.activeFocus
    readonly property color frameColor: newKeloStyle.getColor(focused ? "FocusRing" : "OutlineInputField")

    implicitWidth: 100
    implicitHeight: fieldHeight
    radius: underlined ? 0 : fieldRadius
    color: underlined ? "transparent" : newKeloStyle.getColor("ContentBackground")
    border.width: underlined ? 0 : (focused ? 2 : 1)
    border.color: frameColor

    Rectangle {
        visible: fieldBackground.underlined
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: fieldBackground.focused ? 2 : 1
        color: fieldBackground.frameColor
    }
}
