import QtQuick 2.3
import QtQuick.Layouts 1.1
import QtQuick.Controls 1.3 as QC1
import Quorvel.Controls 2.0 as Controls

// What the live meeting object ("lmSession" of the window) tells of itself, and the owner's
// moderation commands. Its texts are fixed English: the window is for diagnosis. Participants
// are addressed by their id, never by the name shown.
Item {
    id: debugRoot
    objectName: "liveMeetingDebugRoot"
    width: 550
    height: 550

    readonly property var meeting: lmSession
    readonly property bool isOwner: !!meeting && !!meeting.ownParticipant && meeting.ownParticipant.isOwner
    property string errorText: "Error: None"

    // A property of the meeting as text; empty without a meeting or without that property.
    function v(name) {
        if (!meeting)
            return ""
        var value = meeting[name]
        // A property the meeting does not have reads undefined, an unset object null.
        return value === undefined || value === null ? "" : String(value)
    }

    onMeetingChanged: errorText = "Error: None"

    Connections {
        target: debugRoot.meeting
        ignoreUnknownSignals: true
        function onLiveMeetingError(command, responseCode) {
            debugRoot.errorText = "Error: command: " + command + ", code: " + responseCode
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 5

        Repeater {
            model: [
                { label: "MSS URL", name: "mssUrl", field: "mssUrlField" },
                { label: "SIP Request URI", name: "sipRequestUri", field: "sipRequestUriField" },
                { label: "SIP Outbound Proxy", name: "sipOutboundProxy", field: "sipOutboundProxyField" },
                { label: "Participant ID", name: "participantId", field: "participantIdField" },
                { label: "Auth Token", name: "", field: "authTokenField" },
                { label: "Session Name", name: "sessionName", field: "sessionNameField" },
                { label: "Numbers URL", name: "numbersUrl", field: "numbersUrlField" }
            ]
            delegate: ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    text: modelData.label
                    textFormat: Text.PlainText
                }
                QC1.TextField {
                    objectName: modelData.field
                    Layout.fillWidth: true
                    readOnly: true
                    // The token itself is never shown, only whether there is one.
                    text: modelData.name === ""
                        ? (debugRoot.meeting ? (debugRoot.meeting.authTokenSet ? "set" : "not set") : "")
                        : debugRoot.v(modelData.name)
                }
            }
        }

        RowLayout {
            Layout.preferredHeight: 25
            QC1.Button {
                objectName: "muteAllButton"
                text: "Mute All"
                enabled: debugRoot.isOwner
                onClicked: debugRoot.meeting.muteAll(true)
            }
            QC1.Button {
                objectName: "unmuteAllButton"
                text: "Unmute All"
                enabled: debugRoot.isOwner
                onClicked: debugRoot.meeting.muteAll(false)
            }
            QC1.Button {
                objectName: "closeConferenceButton"
                text: "Close Conference"
                enabled: debugRoot.isOwner
                onClicked: debugRoot.meeting.closeConference()
            }
        }

        Text { text: "PSTN Numbers" }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            border.width: 1
            border.color: "gray"
            ListView {
                objectName: "pstnNumbersList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: debugRoot.meeting ? debugRoot.meeting.pstnNumbers : null
                delegate: Text {
                    text: model.display
                    textFormat: Text.PlainText
                }
            }
        }

        Text { text: "Participants" }
        ListView {
            id: participantsList
            objectName: "participantsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: debugRoot.meeting ? debugRoot.meeting.participants : null
            delegate: RowLayout {
                objectName: "participantRow"
                width: participantsList.width
                height: 25
                // The rows' buttons are the program's own: a row removed with the meeting takes
                // them along without the stock button's menu binding reading its gone panel.
                Text {
                    objectName: "participantName"
                    Layout.fillWidth: true
                    text: model.display
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Controls.TextButton {
                    objectName: "muteButton"
                    text: "Mute"
                    enabled: debugRoot.isOwner
                    onClicked: debugRoot.meeting.muteParticipant(model.participantId, true)
                }
                Controls.TextButton {
                    objectName: "unmuteButton"
                    text: "Unmute"
                    enabled: debugRoot.isOwner
                    onClicked: debugRoot.meeting.muteParticipant(model.participantId, false)
                }
                Controls.TextButton {
                    objectName: "dismissButton"
                    text: "Dismiss"
                    enabled: debugRoot.isOwner
                    onClicked: debugRoot.meeting.dismissParticipant(model.participantId)
                }
            }
        }

        Text {
            objectName: "meetingErrorText"
            textFormat: Text.PlainText
            text: debugRoot.errorText
        }
    }
}
