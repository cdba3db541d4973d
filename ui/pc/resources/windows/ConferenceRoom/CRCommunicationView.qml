import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// The running communication: who it is with, the in-call dial pad and the session controls.
// Digit keys, "*" and "#" send their tones to the call.
FocusScope {
    id: communicationView
    objectName: "crCommunicationView"
    focus: true

    readonly property var controller: rootWindow.commsSessionController
    readonly property var session: controller ? controller.currentCommsSession : null
    readonly property var call: session ? session.call : null
    readonly property bool isGroup: !!session && session.isGroup
    readonly property string contactName: session && session.contact ? session.contact.name : ""
    readonly property string phoneNumber: call ? call.phoneNumber : ""
    readonly property bool video: !!call && (call.type === Call.Video || call.type === Call.VideoConference
                                             || call.type === Call.VideoShareSending || call.type === Call.VideoShareReceiving)
    readonly property bool webcollab: !!session && !!session.webcollab && session.webcollab.state === WebcollabNew.ViewingShare
    readonly property bool isFullScreen: controls.fullScreenChecked && (video || webcollab)
    readonly property bool askingTermination: !!controller && controller.askingSessionTermination === true

    // Full screen follows the share: on when one starts to be shown, off when it goes.
    onWebcollabChanged: controls.fullScreenChecked = webcollab

    function toneOf(character) {
        if (character === "*")
            return 10
        if (character === "#")
            return 11
        return parseInt(character, 10)
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Escape && controls.fullScreenChecked) {
            event.accepted = true
            controls.fullScreenChecked = false
            return
        }
        if (!call || event.isAutoRepeat)
            return
        if (/^[0-9*#]$/.test(event.text)) {
            event.accepted = true
            call.sendDTMF(toneOf(event.text))
        }
    }

    Rectangle {
        id: leftPane
        objectName: "crLeftPane"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: communicationView.isFullScreen ? 0 : sizeHelper.getSize(SizeHelper.LeftPaneWidth)
        visible: !communicationView.isFullScreen
        color: newKeloStyle.getColor("conferenceRoomLeftPane")

        Column {
            anchors.fill: parent
            anchors.margins: sizeHelper.getSize(SizeHelper.MediumMargin)
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

            CRConferenceInfo {
                width: parent.width
                session: communicationView.session
            }
            CRDialpad {
                objectName: "crInCallDialpad"
                width: parent.width
                visible: !communicationView.isGroup && !!communicationView.call
                toneMode: true
                call: communicationView.call
                placeholder: qsTr("Enter digits") + rootWindow.languageChangeProperty
                field.focus: false
            }
            CRParticipantList {
                width: parent.width
                visible: communicationView.isGroup
                session: communicationView.session
            }
        }
    }

    Column {
        id: errorColumn
        anchors.left: leftPane.right
        anchors.right: controls.left
        anchors.top: parent.top
        anchors.margins: sizeHelper.getSize(SizeHelper.MediumMargin)
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)
        CRSessionErrorsBox {
            width: parent.width
            showConfigurationError: false
        }
        CRMessageBox {
            objectName: "crCallAudioDeviceError"
            width: parent.width
            text: rootWindow.audioDeviceErrorMessage
        }
    }

    Column {
        objectName: "crAudioCallDetails"
        visible: !communicationView.video && !communicationView.webcollab
        anchors.left: leftPane.right
        anchors.right: controls.left
        anchors.top: parent.top
        anchors.topMargin: Math.max(sizeHelper.getSize(SizeHelper.AudioCallDetailsTopMargin),
                                    errorColumn.y + errorColumn.height + sizeHelper.getSize(SizeHelper.MediumMargin))
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLargeTextFontSize)
            text: {
                var language = rootWindow.languageChangeProperty
                if (!communicationView.call)
                    return qsTr("ROOM: %1").arg(communicationView.contactName) + language
                return (communicationView.isGroup ? qsTr("VOICE CONFERENCE") : qsTr("VOICE CALL WITH")) + language
            }
        }
        TextLabel {
            objectName: "crCallParty"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !!communicationView.call && !communicationView.isGroup
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewCallDetailsTextFontSize)
            text: communicationView.phoneNumber === communicationView.contactName || communicationView.contactName === ""
                  ? communicationView.phoneNumber
                  : qsTr("%1 %2").arg(communicationView.contactName).arg(communicationView.phoneNumber) + rootWindow.languageChangeProperty
        }
    }

    CRSessionControls {
        id: controls
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: sizeHelper.getSize(SizeHelper.SessionControlsSideMargin)
        session: communicationView.session
        call: communicationView.call
        video: communicationView.video
        share: communicationView.webcollab
    }

    // The service is about to close an idle conference: any key or press keeps it.
    Rectangle {
        objectName: "crIdleTerminationNotice"
        anchors.centerIn: parent
        visible: communicationView.askingTermination
        width: noticeText.implicitWidth + 2 * sizeHelper.getSize(SizeHelper.MediumMargin)
        height: noticeText.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.MediumMargin)
        radius: sizeHelper.getSize(SizeHelper.SessionButtonsBackgroundRadius)
        color: newKeloStyle.getColor("conferenceRoomHighlightText")
        opacity: 0.85
        TextLabel {
            id: noticeText
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: qsTr("Closing idle conference in 30 seconds.\nClick or tap any key to cancel.") + rootWindow.languageChangeProperty
        }
    }
    Connections {
        target: communicationView.askingTermination ? rootWindow : null
        ignoreUnknownSignals: true
        function onKeyPressed() { communicationView.controller.resetSessionTerminateTimeout() }
        function onMousePressed() { communicationView.controller.resetSessionTerminateTimeout() }
    }
}
