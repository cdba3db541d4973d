import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// One message in a content box; hidden while the text is empty.
Item {
    id: messageBox
    property string text: ""
    property color textColor: newKeloStyle.getColor("conferenceRoomWhiteText")

    visible: text !== ""
    implicitHeight: visible ? label.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.SmallMargin) : 0

    CRBox { anchors.fill: parent }

    TextLabel {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: sizeHelper.getSize(SizeHelper.SmallMargin)
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: messageBox.textColor
        font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
        text: messageBox.text
    }
}
