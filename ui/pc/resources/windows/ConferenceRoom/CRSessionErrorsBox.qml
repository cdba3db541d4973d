import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The rows of the error model and, when asked, the configuration error line.
Item {
    id: errorsBox
    objectName: "crSessionErrorsBox"

    property bool showConfigurationError: false
    readonly property var model: rootWindow.errorInfoModel

    visible: errorList.count > 0 || showConfigurationError
    implicitHeight: visible ? column.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.SmallMargin) : 0

    CRBox { anchors.fill: parent }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: sizeHelper.getSize(SizeHelper.SmallMargin)
        spacing: sizeHelper.getSize(SizeHelper.TinyMargin)

        Repeater {
            id: errorList
            model: errorsBox.model ? errorsBox.model : 0
            delegate: TextLabel {
                width: column.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: newKeloStyle.getColor("conferenceRoomWhiteText")
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                text: model.display || ""
            }
        }
        TextLabel {
            objectName: "crConfigurationError"
            width: column.width
            visible: errorsBox.showConfigurationError
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: qsTr("Invalid configuration. Please contact your administrator.") + rootWindow.languageChangeProperty
        }
    }
}
