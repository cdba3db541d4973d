import QtQuick 2.3

// A focusable text link, activated by a click, Return, Enter or Space.
Text {
    id: link
    property string label: ""
    signal activated()

    textFormat: Text.PlainText
    text: label
    activeFocusOnTab: true
    font.family: newKeloStyle.fontFamily
    font.pixelSize: newKeloStyle.fontSizeSmall
    font.underline: activeFocus
    color: newKeloStyle.getColor("PrimaryButton")

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: link.activated()

    Keys.onReturnPressed: link.activated()
    Keys.onEnterPressed: link.activated()
    Keys.onSpacePressed: link.activated()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: link.activated()
    }
}
