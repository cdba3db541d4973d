import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// Told in place of the chosen view: the room was sent out of the meeting, and by whom.
Item {
    id: dismissed
    objectName: "crDismissedView"

    readonly property var controller: rootWindow.commsSessionController
    readonly property string dismissedBy: controller && controller.dismissedBy ? controller.dismissedBy : ""

    CRBox {
        anchors.left: parent.left
        anchors.right: parent.right
        height: column.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.MediumMargin)
    }
    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: sizeHelper.getSize(SizeHelper.MediumMargin)
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)
        TextLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
            text: qsTr("YOU HAVE BEEN DISMISSED") + rootWindow.languageChangeProperty
        }
        TextLabel {
            objectName: "crDismissedBy"
            width: parent.width
            visible: dismissed.dismissedBy !== ""
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: qsTr("by %1").arg(dismissed.dismissedBy) + rootWindow.languageChangeProperty
        }
    }
}
