import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls

// The side pane of a call: adding participants, transferring or parking the call, whichever of
// the session's three panes is open (at most one is). An address can be typed; the session's
// contact search shows in the results area below it.
Rectangle {
    id: pane
    objectName: "callSidePane"

    // Utils::CommunicationSessionUiData
    property QtObject uiData: null
    readonly property QtObject session: uiData !== null ? uiData.session : null
    // 1 add participants, 2 transfer, 3 park, 0 none.
    readonly property int kind: uiData === null ? 0
                                : uiData.addParticipantsVisible ? 1
                                : uiData.callTransferVisible ? 2
                                : uiData.callParkVisible ? 3 : 0
    readonly property alias address: addressField.text
    // Where the session's contact search lists its results.
    readonly property alias resultsArea: results

    function accept() {
        var typed = addressField.text.trim()
        if (typed === "")
            return
        if (kind === 1)
            uiData.addParticipant(typed, -1)
        else if (kind === 2 && session !== null)
            session.transferCall(typed)
        addressField.text = ""
        uiData.closeContactList()
    }

    visible: kind !== 0
    color: newKeloStyle.getColor("ContentBackground")
    border.color: newKeloStyle.getColor("Separators")
    implicitWidth: 248

    Text {
        id: header
        objectName: "callSidePaneTitle"
        anchors { left: parent.left; right: closeButton.left; top: parent.top; margins: 10 }
        text: pane.kind === 1 ? qsTr("Add Participants") : pane.kind === 2 ? qsTr("Transfer Call")
                                                                              : qsTr("Park Call")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 14
        font.bold: true
        color: newKeloStyle.getColor("PrimaryContentText")
    }

    QControls.TextButton {
        id: closeButton
        objectName: "callSidePaneClose"
        anchors { right: parent.right; top: parent.top; margins: 6 }
        text: qsTr("Close")
        onClicked: pane.uiData.closeContactList()
    }

    QControls.TextField {
        id: addressField
        objectName: "callSidePaneAddress"
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 10 }
        visible: pane.kind !== 3
        placeholderText: qsTr("Name or number")
        actionsHandler: rootWindow.textFieldActionsHandler
        onAccepted: pane.accept()
    }

    QControls.TextButton {
        id: acceptButton
        objectName: "callSidePaneAccept"
        anchors { right: parent.right; top: addressField.bottom; margins: 10 }
        visible: pane.kind !== 3
        enabled: addressField.text.trim() !== ""
        text: pane.kind === 1 ? qsTr("Add") : qsTr("Transfer")
        onClicked: pane.accept()
    }

    Item {
        id: results
        objectName: "callSidePaneResults"
        anchors { left: parent.left; right: parent.right; top: acceptButton.bottom; bottom: parent.bottom; margins: 10 }
    }
}
