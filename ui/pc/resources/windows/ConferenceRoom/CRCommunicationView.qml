import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// The running communication: who it is with, its video or shared screen, the in-call dial pad or
// the participants, and the session controls. Digit keys, "*" and "#" send their tones to the call.
FocusScope {
    id: communicationView
    objectName: "crCommunicationView"
    focus: true

    readonly property var controller: rootWindow.commsSessionController
    readonly property var session: controller ? controller.currentCommsSession : null
    readonly property var call: session ? session.call : null
    readonly property bool isGroup: !!session && session.isGroup
    // A number dialled on the pad has no contact of its own: the call names whom it reached.
    readonly property string contactName: session && session.contact && session.contact.name
                                          ? session.contact.name : (call && call.callerName ? call.callerName : "")
    readonly property string phoneNumber: call ? call.phoneNumber : ""
    readonly property bool video: !!call && (call.type === Call.Video || call.type === Call.VideoConference
                                             || call.type === Call.VideoShareSending || call.type === Call.VideoShareReceiving)
    readonly property bool webcollab: !!session && !!session.webcollab && session.webcollab.state === WebcollabNew.ViewingShare
    readonly property bool isFullScreen: controls.fullScreenChecked && (video || webcollab)
    readonly property bool askingTermination: !!controller && controller.askingSessionTermination === true

    // Full screen follows the share: on when one starts to be shown, off when it goes.
    onWebcollabChanged: {
        if (webcollab)
            controls.fullScreenChecked = true
        else if (controls.fullScreenChecked)
            controls.fullScreenChecked = false
    }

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

    // A press beside the buttons hides or shows the session controls; a double click on the
    // video or the shared screen toggles full screen.
    MouseArea {
        objectName: "crCommunicationPressArea"
        anchors.fill: parent
        onPressed: controls.pressedOutside()
        onDoubleClicked: {
            if ((communicationView.video || communicationView.webcollab) && mouse.x >= mediaArea.x)
                controls.fullScreenChecked = !controls.fullScreenChecked
        }
    }

    Item {
        id: mediaArea
        objectName: "crMediaArea"
        readonly property int sideMargin: communicationView.isFullScreen && !communicationView.webcollab
                                          ? 0 : sizeHelper.getSize(SizeHelper.MediumMargin)
        anchors.left: leftPane.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: sideMargin
        anchors.rightMargin: sideMargin
        visible: communicationView.video || communicationView.webcollab

        CRWebcollabWidget {
            anchors.fill: parent
            visible: communicationView.webcollab
            session: communicationView.session
            fullScreen: communicationView.isFullScreen
            labelShown: controls.shown
        }
        CRVideoArea {
            objectName: "crRemoteVideo"
            anchors.fill: parent
            visible: communicationView.video && !communicationView.webcollab
            call: communicationView.call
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

            CRVideoArea {
                objectName: "crPaneRemoteVideo"
                width: parent.width
                height: width * 9 / 16
                visible: communicationView.video && communicationView.webcollab
                call: communicationView.call
            }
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
        CRVideoArea {
            objectName: "crOwnVideo"
            isLocal: true
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: sizeHelper.getSize(SizeHelper.MediumMargin)
            height: width * 9 / 16
            visible: communicationView.video && !controls.hideOwnVideoChecked
            call: communicationView.call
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
            objectName: "crCallHeading"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLargeTextFontSize)
            text: {
                var language = rootWindow.languageChangeProperty
                if (!communicationView.call)
                    return communicationView.isGroup ? qsTr("ROOM: %1").arg(communicationView.contactName) + language : ""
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
        Loader {
            objectName: "crVideoUpgradeLoader"
            anchors.horizontalCenter: parent.horizontalCenter
            width: sizeHelper.getSize(SizeHelper.MainViewContentAreaWidth)
            active: !!communicationView.call && communicationView.call.state === Call.WaitingForUs
            sourceComponent: CRIncomingCall { upgradeMode: true }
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

    // The microphone is off: shown at the controls' place while they are hidden.
    Image {
        objectName: "crMutedIcon"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: sizeHelper.getSize(SizeHelper.SessionControlsSideMargin)
        width: sizeHelper.getSize(SizeHelper.MuteIconSize)
        height: width
        sourceSize.width: width
        sourceSize.height: height
        source: "mute_big.svg"
        opacity: !!communicationView.call && communicationView.call.microphoneMuted && controls.mediaShown && !controls.shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }

    // The service is about to close an idle conference: any key or press keeps it.
    Rectangle {
        objectName: "crIdleTerminationNotice"
        anchors.centerIn: mediaArea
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
