import QtQuick 2.15

// The text button of the settings controls: primary (filled) or secondary (outlined).
Item {
    id: button

    property string text
    property bool secondary: false
    property int fontPixelSize: newKeloStyle.fontSizeSmall
    readonly property bool keyboardFocus: activeFocus && keyboardReason
    property bool keyboardReason: false

    signal clicked()

    implicitWidth: Math.max(40, label.implicitWidth + 20)
    implicitHeight: Math.max(25, label.implicitHeight + 10)
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: button.secondary ? "transparent" : newKeloStyle.getColor("PrimaryButton")
        border.width: button.secondary ? 1 : 0
        border.color: newKeloStyle.getColor("PrimaryButton")
        opacity: mouseArea.pressed ? 0.8 : 1.0
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        textFormat: Text.PlainText
        color: newKeloStyle.getColor(button.secondary ? "PrimaryButton" : "PrimaryButtonReverse")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: button.fontPixelSize
        font.weight: Font.Medium
    }

    SettingsFocusRing {
        anchors.fill: parent
        anchors.margins: -2
        shown: button.keyboardFocus
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onPressed: button.keyboardReason = false
        onClicked: {
            button.forceActiveFocus(Qt.MouseFocusReason)
            button.clicked()
        }
    }

    onActiveFocusChanged: {
        if (activeFocus && !mouseArea.pressed)
            keyboardReason = true
    }
}
