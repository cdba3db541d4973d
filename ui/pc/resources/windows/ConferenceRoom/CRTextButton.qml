import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// A rounded text button of the meeting-room screens; Enter, Return and Space click it.
Rectangle {
    id: button

    property alias text: label.text
    // An icon before the text (the video icon of a video call); none when empty.
    property url iconSource: ""
    signal clicked()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()
    implicitWidth: Math.max(sizeHelper.getSize(SizeHelper.WideButtonWidth),
                            content.implicitWidth + 2 * sizeHelper.getSize(SizeHelper.MediumMargin))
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

    Row {
        id: content
        anchors.centerIn: parent
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)
        Image {
            objectName: "crTextButtonIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: button.iconSource.toString() !== ""
            height: sizeHelper.getSize(SizeHelper.DialpadVideoIconHeight)
            width: visible ? height : 0
            sourceSize.width: width
            sourceSize.height: height
            source: button.iconSource
        }
        TextLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            activeFocusOnTab: false
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.TextButtonFontSize)
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
