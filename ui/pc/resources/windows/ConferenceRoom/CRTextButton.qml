import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// A rounded text button of the meeting-room screens; Enter, Return and Space click it.
Rectangle {
    id: button

    property alias text: label.text
    signal clicked()

    activeFocusOnTab: true
    implicitWidth: Math.max(sizeHelper.getSize(SizeHelper.WideButtonWidth),
                            label.implicitWidth + 2 * sizeHelper.getSize(SizeHelper.MediumMargin))
    implicitHeight: sizeHelper.getSize(SizeHelper.TextButtonHeight)
    radius: height / 2
    opacity: enabled ? 1 : 0.5
    color: mouse.pressed ? newKeloStyle.getColor("conferenceRoomButtonPressed")
         : newKeloStyle.getColor("conferenceRoomButtonNormal")
    border.width: activeFocus || mouse.containsMouse ? sizeHelper.getSize(SizeHelper.FocusIndicatorWidth) : 0
    border.color: newKeloStyle.getColor("conferenceRoomButtonStroke")

    Keys.onPressed: {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
                && !(event.modifiers & (Qt.AltModifier | Qt.MetaModifier))) {
            event.accepted = true
            button.clicked()
        }
    }

    TextLabel {
        id: label
        anchors.centerIn: parent
        activeFocusOnTab: false
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("conferenceRoomWhiteText")
        font.pixelSize: sizeHelper.getSize(SizeHelper.TextButtonFontSize)
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
