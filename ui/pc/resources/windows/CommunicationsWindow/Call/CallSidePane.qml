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
        // A result the user picked is the destination, not the text typed to find it.
        var picked = resultList.currentItem !== null && resultList.currentIndex >= 0 ? resultList.currentItem.contact : null
        if (picked) {
            pickResult(picked)
            return
        }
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
        font.pixelSize: newKeloStyle.fontSizeEmphasis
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
        onTextChanged: {
            // New text asks anew: a result picked for the text before is no longer the choice.
            resultList.currentIndex = -1
            if (pane.uiData !== null)
                pane.uiData.searchTextChanged(text.trim())
        }
        Keys.onDownPressed: {
            if (resultList.count > 0) {
                resultList.forceActiveFocus()
                var first = 0
                while (first < resultList.count && resultList.itemAtIndex(first) && resultList.itemAtIndex(first).isGroup)
                    ++first
                if (first < resultList.count)
                    pane.selectResult(first)
            }
        }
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
        visible: pane.kind !== 3

        ListView {
            id: resultList
            objectName: "callSidePaneResultList"
            anchors.fill: parent
            clip: true
            // The session's contact search: local contacts at once, the directory after a pause.
            model: pane.uiData !== null && addressField.text.trim() !== "" ? pane.uiData.contactModel : null
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: -1
            keyNavigationEnabled: true

            delegate: Rectangle {
                readonly property bool isGroup: model.itemType === 5
                readonly property QtObject contact: isGroup ? null : (model.contact || null)
                objectName: isGroup ? "callSidePaneResultGroup" : "callSidePaneResult"
                width: ListView.view.width
                height: isGroup ? 24 : 32
                color: !isGroup && ListView.isCurrentItem ? newKeloStyle.getColor("CellSelectedBackground") : "transparent"
                Accessible.role: isGroup ? Accessible.Heading : Accessible.ListItem
                Accessible.name: model.name || ""
                Accessible.selectable: !isGroup
                Accessible.selected: !isGroup && ListView.isCurrentItem
                Accessible.onPressAction: if (!isGroup) pane.pickResult(contact)

                Text {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 6 }
                    text: model.name || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: parent.isGroup ? newKeloStyle.fontSizeSmall : newKeloStyle.fontSizeContent
                    font.bold: parent.isGroup
                    color: parent.isGroup ? newKeloStyle.getColor("SecondaryContentText")
                                          : newKeloStyle.getColor("PrimaryContentText")
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: !parent.isGroup
                    onClicked: pane.selectResult(index)
                    onDoubleClicked: {
                        pane.selectResult(index)
                        pane.pickResult(parent.contact)
                    }
                }
            }

            Keys.onReturnPressed: pane.pickResult(currentItem ? currentItem.contact : null)
            Keys.onEnterPressed: pane.pickResult(currentItem ? currentItem.contact : null)
        }
    }

    function selectResult(row) {
        resultList.currentIndex = row
        var handler = uiData !== null ? uiData.selectionHandler : null
        if (handler !== null)
            handler.select(row, 0)
    }

    // A picked result joins the call, or takes it over in the transfer pane.
    function pickResult(contact) {
        if (contact === null || session === null)
            return
        if (kind === 1) {
            // A stored contact joins by its id; a directory user by the address, which the store
            // then knows.
            if (contact.callUri === "" && contact.id <= 0)
                return
            uiData.addParticipant(contact.callUri, contact.id > 0 ? contact.id : -1)
        } else if (kind === 2) {
            if (contact.callUri === "")
                return
            session.transferCall(contact.callUri)
        } else {
            return
        }
        addressField.text = ""
        uiData.closeContactList()
    }
}
