import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls

// The call line of a session's page: the far end's picture and name, the call's state, time, mute
// and recording, the audio device switch, and the buttons that hold, open the dial pad, transfer,
// add participants or park where the configuration puts them on buttons, open the call's popup
// (More), and end the call. The popups and the buttons' actions are those of the main window's
// menu handler, so that the line offers what the active communications' popup and the menu bar
// offer.
Item {
    id: bar
    objectName: "callBar"

    // Utils::CommunicationSessionUiData and the session's call (Zelcor::MediaEngine::CallBasePtr).
    property QtObject uiData: null
    property QtObject call: null
    readonly property QtObject helper: uiData !== null ? uiData.commsSessionUiHelper : null
    readonly property QtObject session: uiData !== null ? uiData.session : null
    // Utils::MenuHandler of the main window, or null: no popups and no action buttons.
    readonly property QtObject popupHandler: rootWindow.callMenuHandler || null
    // Utils::Actions::CommunicationsWindowMenuActions::ActionType of the three buttons.
    readonly property int transferType: 5
    readonly property int addParticipantsType: 7
    readonly property int parkType: 8

    // The session's action of a button the configuration shows, or null.
    function buttonAction(actionType) {
        if (popupHandler === null || session === null || !popupHandler.getButtonEnabled(actionType))
            return null
        return popupHandler.getCommsWindowAction(session, actionType)
    }

    // The buttons' names, those of the side panes they open.
    function buttonText(actionType) {
        if (actionType === transferType)
            return qsTranslate("CallSidePane", "Transfer")
        if (actionType === addParticipantsType)
            return qsTranslate("CallSidePane", "Add Participants")
        return qsTranslate("CallSidePane", "Park Call")
    }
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

    // The call's state and time always keep their room: the name gives way first, then the
    // buttons wrap onto further lines.
    readonly property real stateRoom: callText.x + stateText.implicitWidth + muteSign.width + recordIndicator.width + 24
    implicitHeight: Math.max(48, buttons.height + 12)

    // Who the call is with: the far end's picture and name over the call's state and time.
    QControls.RoundAvatar {
        id: avatar
        objectName: "callAvatar"
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: 30
        height: 30
        contactSource: bar.uiData !== null && bar.uiData.session !== null ? bar.uiData.session.contact : null
        visible: bar.call !== null
        Accessible.ignored: true
    }

    Column {
        id: callText
        anchors { left: avatar.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
        width: Math.max(0, buttons.x - x - recordIndicator.width - muteSign.width - 24)
        spacing: 1

        Text {
            id: remoteName
            objectName: "callRemoteName"
            width: parent.width
            text: bar.uiData !== null ? bar.uiData.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeContent
            font.bold: true
            color: newKeloStyle.getColor("PrimaryContentText")
        }

        Text {
            id: stateText
            objectName: "callStateText"
            width: parent.width
            // The call's state and, once it is connected, how long it has run.
            readonly property string stateName: bar.call !== null && bar.helper !== null
                                                ? bar.helper.getCallStateText(bar.call.state) : ""
            readonly property string timer: bar.call !== null ? bar.call.timer : ""
            text: timer !== "" && stateName !== "" ? stateName + "   " + timer : stateName + timer
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
            color: newKeloStyle.getColor("SecondaryContentText")
        }
    }

    // Shown while the user's microphone is muted in the call.
    Image {
        id: muteSign
        objectName: "callMuteSign"
        anchors { left: callText.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
        readonly property bool muted: bar.call !== null && bar.call.microphoneMuted
        source: muted ? brandedImgs.pathPrefix() + "windows/CommunicationsWindow/comm_mute_normal.png" : ""
        visible: muted
        width: visible ? 16 : 0
        sourceSize: Qt.size(16, 16)
        Accessible.role: Accessible.Indicator
        Accessible.name: qsTr("Microphone muted")
    }

    // While the call records (or pauses), the record entry's picture says what a click does next.
    Image {
        id: recordIndicator
        objectName: "recordIndicator"
        anchors { left: muteSign.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
        source: bar.call !== null ? bar.recordIcon(bar.call.recordingState) : ""
        visible: source != ""
        sourceSize: Qt.size(16, 16)
    }

    Flow {
        id: buttons
        objectName: "callButtons"
        // As wide as the buttons in one line where the bar has room for it.
        readonly property real lineWidth: {
            var total = 0
            var shown = 0
            for (var i = 0; i < children.length; ++i) {
                if (children[i].visible && children[i].width > 0) {
                    total += children[i].width
                    ++shown
                }
            }
            return total + Math.max(0, shown - 1) * spacing
        }
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: Math.max(0, Math.min(lineWidth, bar.width - anchors.rightMargin - bar.stateRoom))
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
        Repeater {
            model: [bar.transferType, bar.addParticipantsType, bar.parkType]

            QControls.TextButton {
                readonly property QtObject action: bar.call !== null ? bar.buttonAction(modelData) : null
                objectName: "callActionButton" + modelData
                visible: action !== null && action.visible
                enabled: action !== null && action.enabled
                text: bar.buttonText(modelData) + rootWindow.languageChangeProperty
                // Transfer offers the other communications and the executives to transfer to.
                onClicked: {
                    if (modelData === bar.transferType)
                        rootWindow.showCallTransferMenu(bar.session)
                    else
                        action.trigger()
                }
            }
        }
        QControls.TextButton {
            id: menuButton
            objectName: "callMenuButton"
            text: qsTr("More")
            enabled: bar.popupHandler !== null && bar.session !== null && !bar.callEnded
            Accessible.description: qsTr("Call menu")
            onClicked: rootWindow.showCallMoreMenu(bar.session)
        }
        QControls.TextButton {
            objectName: "endCallButton"
            text: qsTr("End")
            enabled: bar.call !== null && !bar.callEnded
            onClicked: bar.call.close(0)
        }
    }
}
