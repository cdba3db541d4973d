import QtQuick 2.15
import Quorvel 2.0

// A link-styled button; a click, Return or Enter emits the item's clicked().
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property int focusMargin: 4
    property bool keyboardReason: false

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: label.implicitHeight + 2 * focusMargin
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { link.forceActiveFocus(Qt.OtherFocusReason) }
    }

    function click() {
        if (modelData)
            modelData.clicked()
    }

    Item {
        id: link
        objectName: "settingsLink"
        anchors.fill: parent
        focus: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Link
        Accessible.name: label.text
        Accessible.onPressAction: control.click()
        Keys.onReturnPressed: control.click()
        Keys.onEnterPressed: control.click()
        Keys.onSpacePressed: control.click()
        onActiveFocusChanged: {
            if (activeFocus && !area.pressed) {
                control.keyboardReason = true
                control.controlFocused(0, control.height)
            } else if (!activeFocus) {
                control.keyboardReason = false
            }
        }

        Text {
            id: label
            x: control.focusMargin
            y: control.focusMargin
            width: Math.min(implicitWidth, parent.width - 2 * control.focusMargin)
            anchors.horizontalCenter: control.settingsTextId === SettingsItemTextId.LinkOstrel ? parent.horizontalCenter
                                                                                                : undefined
            text: control.modelData ? control.modelData.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: newKeloStyle.getColor("AccentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: control.settingsTextId === SettingsItemTextId.HighlightCallServicesLinkText ? newKeloStyle.fontSizeSmall : newKeloStyle.fontSizeTiny
            font.underline: area.containsMouse
        }

        MouseArea {
            id: area
            anchors.fill: label
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                link.forceActiveFocus(Qt.MouseFocusReason)
                control.click()
            }
        }

        SettingsFocusRing {
            x: label.x - control.focusMargin
            y: 0
            width: label.width + 2 * control.focusMargin
            height: parent.height
            shown: link.activeFocus && control.keyboardReason
        }
    }
}
