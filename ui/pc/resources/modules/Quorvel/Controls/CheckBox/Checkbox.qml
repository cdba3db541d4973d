import QtQuick 2.15

// A picture check box with a label; a click or Space on an enabled box flips it.
Item {
    id: checkbox

    property bool checked: false
    property alias text: label.text
    property alias textColor: label.color

    signal clicked()

    function toggle() {
        if (!enabled)
            return
        checked = !checked
        clicked()
    }

    implicitWidth: box.width + (label.text !== "" ? 6 + label.implicitWidth : 0)
    implicitHeight: Math.max(box.height, label.implicitHeight)
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: label.text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: checkbox.toggle()
    Accessible.onPressAction: checkbox.toggle()

    Keys.onSpacePressed: toggle()

    Image {
        id: box
        objectName: "box"
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        source: checkbox.checked ? "qrc:/controls/CheckBox/checkbox_1.png" : "qrc:/controls/CheckBox/checkbox_0.png"
    }

    Text {
        textFormat: Text.PlainText
        id: label
        anchors.left: box.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
        color: newKeloStyle.getColor("PrimaryContentText")
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
    }

    MouseArea {
        anchors.fill: parent
        onClicked: checkbox.toggle()
    }
}
