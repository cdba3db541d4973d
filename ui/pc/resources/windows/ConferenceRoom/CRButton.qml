import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// The shared round button of the meeting-room screens: an optional icon, an optional text to
// its left, checkable alone or in an exclusive group, with key sequences that click it.
FocusScope {
    id: button

    property url iconSource: ""
    property string text: ""
    property bool checkable: false
    property bool checked: false
    property QC1.ExclusiveGroup exclusiveGroup: null
    property int extraHotAreaWidth: 0
    property bool useDefaultSize: true
    property bool useDefaultRadius: true
    property real radius: height / 2
    property var shortcuts: []
    property color normalColor: newKeloStyle.getColor("conferenceRoomButtonNormal")
    property color checkedColor: newKeloStyle.getColor("conferenceRoomButtonActive")
    property color pressedColor: newKeloStyle.getColor("conferenceRoomButtonPressed")
    readonly property real disabledBackgroundOpacity: 0.5
    readonly property bool pressed: hotArea.pressed || keyPressed
    property bool keyPressed: false

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: clicked()

    signal press()
    signal pressAndHold()
    signal released()
    signal clicked()

    activeFocusOnTab: true
    width: useDefaultSize ? sizeHelper.getSize(SizeHelper.ButtonWidth) + label.shownWidth : implicitWidth
    height: useDefaultSize ? sizeHelper.getSize(SizeHelper.ButtonHeight) : implicitHeight
    implicitWidth: face.width + label.shownWidth
    implicitHeight: sizeHelper.getSize(SizeHelper.ButtonHeight)

    onExclusiveGroupChanged: if (exclusiveGroup) exclusiveGroup.bindCheckable(button)

    // A checked button of an exclusive group stays checked when clicked again.
    function activate() {
        if (!enabled)
            return
        if (checkable && !(checked && exclusiveGroup))
            checked = !checked
        clicked()
    }

    Keys.onPressed: {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
                && !(event.modifiers & (Qt.AltModifier | Qt.MetaModifier)) && !event.isAutoRepeat) {
            event.accepted = true
            keyPressed = true
            button.press()
        }
    }
    Keys.onReleased: {
        if (keyPressed && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
                && !event.isAutoRepeat) {
            event.accepted = true
            keyPressed = false
            button.released()
            button.activate()
        }
    }

    TextLabel {
        id: label
        readonly property real shownWidth: visible ? implicitWidth + sizeHelper.getSize(SizeHelper.SmallMargin) : 0
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        activeFocusOnTab: false
        visible: button.text !== ""
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("conferenceRoomWhiteText")
        font.pixelSize: sizeHelper.getSize(SizeHelper.TextButtonFontSize)
        text: button.text
    }

    Rectangle {
        id: face
        objectName: "crButtonFace"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        width: button.useDefaultSize ? sizeHelper.getSize(SizeHelper.ButtonWidth) : height
        radius: button.useDefaultRadius ? height / 2 : button.radius
        color: "transparent"
        Rectangle {
            anchors.fill: parent
            anchors.margins: sizeHelper.getSize(SizeHelper.FocusIndicatorWidth)
            radius: Math.max(0, face.radius - anchors.margins)
            opacity: button.enabled ? 1 : button.disabledBackgroundOpacity
            color: button.pressed ? button.pressedColor : button.checked ? button.checkedColor : button.normalColor
        }
        Rectangle {
            objectName: "crButtonFocusRing"
            anchors.fill: parent
            radius: face.radius
            color: "transparent"
            visible: button.activeFocus || hotArea.containsMouse
            border.width: sizeHelper.getSize(SizeHelper.FocusIndicatorWidth)
            border.color: newKeloStyle.getColor("conferenceRoomButtonStroke")
        }
        Image {
            anchors.centerIn: parent
            visible: button.iconSource.toString() !== ""
            width: face.height * 0.6
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: button.iconSource
            opacity: button.enabled ? 1 : 0.3
        }
    }

    MouseArea {
        id: hotArea
        anchors.fill: parent
        anchors.margins: -button.extraHotAreaWidth
        hoverEnabled: true
        onPressed: button.press()
        onPressAndHold: button.pressAndHold()
        onReleased: button.released()
        onClicked: {
            button.forceActiveFocus()
            button.activate()
        }
    }

    Repeater {
        model: button.shortcuts
        delegate: Item {
            QC1.Action {
                shortcut: modelData
                enabled: button.visible && button.enabled
                onTriggered: button.activate()
            }
        }
    }
}
