import QtQuick 2.15

// One entry of the sign-in window's settings menu.
Rectangle {
    id: menuItem

    property alias text: label.text
    // Highlighted by the keyboard or the mouse.
    property bool highlighted: false

    signal clicked()
    signal hovered()

    height: 36
    color: highlighted ? newKeloStyle.getColor("CellSelectedBackground") : "transparent"

    Accessible.role: Accessible.MenuItem
    Accessible.name: label.text
    Accessible.onPressAction: menuItem.clicked()

    Text {
        textFormat: Text.PlainText
        id: label
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
        color: newKeloStyle.getColor("DropdownText")
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: menuItem.hovered()
        onClicked: menuItem.clicked()
    }
}
