import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls

// The call line of a session's page: the call's state and recording, the audio device switch, and
// the buttons that hold, open the dial pad and the call menu, and end the call.
Item {
    id: bar
    objectName: "callBar"

    // Utils::CommunicationSessionUiData and the session's call (Zelcor::MediaEngine::CallBasePtr).
    property QtObject uiData: null
    property QtObject call: null
    readonly property QtObject helper: uiData !== null ? uiData.commsSessionUiHelper : null
    // The record entry: on the menu itself, or first in the recording sub-menu.
    readonly property QtObject recordAction: {
        if (uiData === null || call === null)
            return null
        var action = uiData.getCallMenuAction(10)
        if (action !== null)
            return action
        var recording = uiData.getCallSubMenu(9)
        return recording.length > 0 ? recording[0] : null
    }

    readonly property QtObject holdAction: uiData !== null && call !== null ? uiData.getCallMenuAction(3) : null
    // A call that ended stays on the line, with its state, while the session goes on (a chat, a
    // share): nothing can be done with it any more.
    readonly property bool callEnded: call !== null && (call.state === Call.Disconnected || call.state === Call.Failed)

    function recordIcon(recordingState) {
        var running = recordingState === 1 || recordingState === 2
        return recordAction !== null && running ? uiData.getCallActionIcon(recordAction) : ""
    }

    // The call menu, not shown yet.
    function createCallMenu() {
        return callMenuComponent.createObject(bar, { "uiData": bar.uiData })
    }

    function openCallMenu() {
        var menu = createCallMenu()
        if (menu === null)
            return
        // Under the button, in the scene's coordinates.
        var below = menuButton.mapToItem(null, 0, menuButton.height)
        menu.__popup(Qt.rect(below.x, below.y, 0, 0), -1)
    }

    implicitHeight: 40

    Component {
        id: callMenuComponent
        CallMenu { }
    }

    Text {
        id: stateText
        objectName: "callStateText"
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: Math.max(0, buttons.x - x - recordIndicator.width - 20)
        text: bar.call !== null && bar.helper !== null ? bar.helper.getCallStateText(bar.call.state) : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: newKeloStyle.fontFamily
        font.pixelSize: 13
        color: newKeloStyle.getColor("SecondaryContentText")
    }

    // While the call records (or pauses), the record entry's picture says what a click does next.
    Image {
        id: recordIndicator
        objectName: "recordIndicator"
        anchors { left: stateText.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
        source: bar.call !== null ? bar.recordIcon(bar.call.recordingState) : ""
        visible: source != ""
        sourceSize: Qt.size(16, 16)
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 6

        // Headset or speakers for the call, where the program has an audio device helper.
        QControls.AudioDeviceToggler {
            objectName: "audioDeviceToggler"
            mediaAudioHelper: bar.uiData !== null ? bar.uiData.mediaAudioHelper : null
            visible: mediaAudioHelper !== null && bar.call !== null
        }
        // The session's hold action: it knows whose hold it is (the far end's hold alone is not
        // the user's to lift) and says what a click does.
        QControls.TextButton {
            objectName: "holdButton"
            visible: bar.holdAction !== null
            text: bar.holdAction !== null ? bar.holdAction.text.replace("&", "") : ""
            enabled: bar.holdAction !== null && bar.holdAction.enabled
            onClicked: bar.holdAction.trigger()
        }
        QControls.TextButton {
            objectName: "dialpadButton"
            text: qsTr("Dial Pad")
            enabled: bar.uiData !== null && !bar.callEnded
            onClicked: bar.uiData.dialpadVisible = !bar.uiData.dialpadVisible
        }
        QControls.TextButton {
            id: menuButton
            objectName: "callMenuButton"
            text: qsTr("More")
            enabled: bar.uiData !== null && !bar.callEnded
            Accessible.description: qsTr("Call menu")
            onClicked: bar.openCallMenu()
        }
        QControls.TextButton {
            objectName: "endCallButton"
            text: qsTr("End")
            enabled: bar.call !== null && !bar.callEnded
            onClicked: bar.call.close(0)
        }
    }
}
