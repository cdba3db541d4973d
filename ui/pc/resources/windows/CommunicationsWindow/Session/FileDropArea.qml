import QtQuick 2.15
import QtQuick.Dialogs 1.2

// Files dropped on a session's conversation, or chosen in the file dialog the session asks for,
// are offered in its chat; the session refuses those of a forbidden type.
DropArea {
    id: dropArea
    objectName: "fileDropArea"

    // Utils::CommunicationSessionUiData of the session.
    property QtObject uiData: null

    keys: ["text/uri-list"]
    onDropped: {
        if (!drop.hasUrls || uiData === null)
            return
        uiData.handleDroppedFiles(drop.urls)
        drop.accept(Qt.CopyAction)
    }

    Connections {
        target: dropArea.uiData
        function onOpenFileSelectionDialog() {
            // Given once it is open: a chooser not yet opened drops a folder given before.
            fileDialog.open()
            fileDialog.folder = dropArea.uiData.getHomePath()
        }
    }

    FileDialog {
        id: fileDialog
        objectName: "sendFileDialog"
        title: qsTr("Send File")
        selectExisting: true
        selectMultiple: true
        onAccepted: {
            dropArea.uiData.rememberSendFileFolder(folder)
            dropArea.uiData.handleDroppedFiles(fileUrls)
        }
    }
}
