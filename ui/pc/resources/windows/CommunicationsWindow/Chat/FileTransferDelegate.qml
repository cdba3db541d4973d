import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// One file transfer: the file, who sends it and how far it got, with the user's choices: take an
// offered file, withdraw one the user offers, open or show a received one.
Item {
    id: delegate
    objectName: "fileTransferDelegate"

    property string senderName
    property var timestamp
    // The transfer (fileName, size, state, direction, cancellable, accept(), cancel()); null while
    // none is given.
    property QtObject transfer: null
    property bool isFirstMessage: true

    readonly property int transferState: transfer ? transfer.state : FileTransfer.None
    readonly property bool incoming: !!transfer && transfer.direction === FileTransfer.Incoming

    signal openClicked()
    signal showInFolderClicked()

    function stateText() {
        switch (transferState) {
        case FileTransfer.Pending: return incoming ? qsTr("Wants to send you a file") : qsTr("Waiting for an answer")
        case FileTransfer.Accepting:
        case FileTransfer.Connecting:
        case FileTransfer.Transferring: return qsTr("Transferring...")
        case FileTransfer.Finished: return incoming ? qsTr("Received") : qsTr("Sent")
        case FileTransfer.Rejected:
        case FileTransfer.Declined: return qsTr("Refused")
        case FileTransfer.Cancelled: return qsTr("Cancelled")
        case FileTransfer.Failed:
        case FileTransfer.TimedOut: return qsTr("Failed")
        default: return ""
        }
    }

    implicitHeight: column.implicitHeight + 8

    Column {
        id: column
        x: 10
        y: 4
        width: delegate.width - 20
        spacing: 4

        Text {
            objectName: "senderLine"
            width: parent.width
            visible: delegate.isFirstMessage
            text: delegate.senderName + "  " + Qt.formatTime(delegate.timestamp, Qt.DefaultLocaleShortDate)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
            font.bold: true
            color: newKeloStyle.getColor("SecondaryContentText")
        }

        Text {
            objectName: "fileName"
            width: parent.width
            // Isolated, so a name in another writing direction keeps its own order and leaves
            // the line around it alone.
            text: delegate.transfer ? "\u2068" + delegate.transfer.fileName + "\u2069" : ""
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeContent
            color: newKeloStyle.getColor("PrimaryContentText")
        }

        Text {
            objectName: "transferState"
            width: parent.width
            text: delegate.stateText()
            textFormat: Text.PlainText
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
            color: newKeloStyle.getColor("DimmedText")
        }

        Row {
            spacing: 8

            TextButton {
                objectName: "acceptButton"
                visible: delegate.incoming && delegate.transferState === FileTransfer.Pending
                text: qsTr("Accept")
                onClicked: delegate.transfer.accept()
            }
            TextButton {
                objectName: "declineButton"
                visible: delegate.incoming && delegate.transferState === FileTransfer.Pending
                text: qsTr("Decline")
                Accessible.description: qsTr("Refuse the file")
                onClicked: delegate.transfer.decline()
            }
            TextButton {
                objectName: "cancelTransferButton"
                visible: !!delegate.transfer && delegate.transfer.cancellable
                text: qsTr("Cancel")
                onClicked: delegate.transfer.cancel()
            }
            TextButton {
                objectName: "openButton"
                visible: delegate.transferState === FileTransfer.Finished
                text: qsTr("Open")
                onClicked: delegate.openClicked()
            }
            TextButton {
                objectName: "showInFolderButton"
                visible: delegate.transferState === FileTransfer.Finished
                text: qsTr("Show in folder")
                onClicked: delegate.showInFolderClicked()
            }
        }
    }
}
