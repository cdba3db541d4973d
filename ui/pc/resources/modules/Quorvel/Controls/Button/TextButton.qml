import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A rounded button with a text.
T.Control {
    id: button

    property string text
    property bool useAlwaysFocusIndicator: false
    readonly property bool pressed: mouseArea.pressed
    readonly property bool containsMouse: mouseArea.containsMouse
    readonly property bool keyboardFocus: activeFocus && (useAlwaysFocusIndicator || focusReason === Qt.TabFocusReason
        || focusReason === Qt.BacktabFocusReason || focusReason === Qt.OtherFocusReason)

    signal clicked()

    implicitWidth: rootWindow.calcTextWidth(text, label.font) + 20
    implicitHeight: label.implicitHeight + 10
    activeFocusOnTab: true
    opacity: enabled ? 1.0 : 0.5

    Accessible.role: Accessible.Button
    // The role the accessibility bridge is given (see libqml/items/quick_item_accessible.h).
    readonly property int accessibleTemplateRole: Accessible.Button
    Accessible.name: text
    Accessible.ignored: !visible
    Accessible.onPressAction: button.clicked()

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: newKeloStyle.getColor("PrimaryButton")
    }

    Rectangle {
        objectName: "hoverBackground"
        anchors.fill: parent
        radius: 4
        color: newKeloStyle.getColor("HoverBackground")
        opacity: 0.1
        visible: button.containsMouse
    }

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: button.text
        color: newKeloStyle.getColor("PrimaryButtonReverse")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeContent
        font.weight: Font.Medium
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        visible: button.keyboardFocus
        radius: 4
        color: "transparent"
        border.width: 2
        border.color: newKeloStyle.getColor("FocusRing")
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (button.enabled)
                button.clicked()
        }
    }
}
