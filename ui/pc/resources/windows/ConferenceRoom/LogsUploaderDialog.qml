import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// The log upload: a description and Upload, then the progress and the outcome of the upload.
Rectangle {
    id: dialog
    objectName: "logsUploaderDialog"

    readonly property int margin: sizeHelper.getSize(SizeHelper.MediumMargin)
    readonly property bool running: rootWindow.isTaskRunning
    readonly property bool offersUpload: rootWindow.state === LogsUploaderDialog.None && !running
    readonly property bool showsResult: rootWindow.state !== LogsUploaderDialog.None

    width: sizeHelper.getSize(SizeHelper.UploadLogsDialogWidth)
    height: width * 0.75
    color: newKeloStyle.getColor("conferenceRoomBackground")

    function statusText() {
        if (running)
            return qsTr("Log upload is in progress.")
        if (rootWindow.state === LogsUploaderDialog.Success)
            return qsTr("Logs successfully uploaded.")
        return qsTr("Log upload failed.") + "(" + rootWindow.state + ")"
    }

    Connections {
        target: rootWindow
        function onVisibleChanged() {
            if (!rootWindow.visible)
                description.text = ""
        }
    }

    TextLabel {
        id: heading
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: dialog.margin
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("conferenceRoomWhiteText")
        font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
        text: qsTr("Upload logs") + rootWindow.languageChangeProperty
    }

    Rectangle {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.margins: dialog.margin
        height: (dialog.height - heading.height - buttons.height - 4 * dialog.margin) / 2
        color: newKeloStyle.getColor("conferenceRoomWhiteBackground")

        QC1.TextArea {
            id: description
            objectName: "logsDescription"
            anchors.fill: parent
            visible: dialog.offersUpload
            enabled: !dialog.running
            focus: visible
            textFormat: TextEdit.PlainText
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
        }
        TextLabel {
            objectName: "logsUploadStatus"
            anchors.fill: parent
            anchors.margins: dialog.margin
            visible: !dialog.offersUpload
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: dialog.statusText() + rootWindow.languageChangeProperty
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: dialog.margin
        spacing: sizeHelper.getSize(SizeHelper.ButtonSpacing)

        CRTextButton {
            objectName: "logsUploadButton"
            visible: dialog.offersUpload
            text: qsTr("Upload") + rootWindow.languageChangeProperty
            onClicked: rootWindow.uploadLogs(description.text)
        }
        CRTextButton {
            objectName: "logsCloseButton"
            text: (dialog.showsResult || dialog.running ? qsTr("Close") : qsTr("Cancel"))
                  + rootWindow.languageChangeProperty
            onClicked: rootWindow.close()
            Keys.onEscapePressed: rootWindow.close()
        }
    }

    Keys.onEscapePressed: rootWindow.close()
}
