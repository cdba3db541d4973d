import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0

// The buttons of a running communication: mute, video, end call, leave room.
Rectangle {
    id: controls
    objectName: "crSessionControls"

    property var session: null
    property var call: null
    readonly property bool inCall: !!call && call.state === Call.InACall
    readonly property bool videoRunning: !!call && (call.type === Call.Video || call.type === Call.VideoConference)

    color: newKeloStyle.getColor("conferenceRoomBlackBackground")
    opacity: 0.85
    radius: sizeHelper.getSize(SizeHelper.SessionButtonsBackgroundRadius)
    width: buttons.width + 2 * sizeHelper.getSize(SizeHelper.SmallMargin)
    height: buttons.height + 2 * sizeHelper.getSize(SizeHelper.SmallMargin)

    Column {
        id: buttons
        anchors.centerIn: parent
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        CRTextButton {
            id: muteButton
            objectName: "crMuteButton"
            visible: !!controls.call
            enabled: controls.inCall
            text: (controls.call && controls.call.microphoneMuted ? qsTr("Unmute Voice") : qsTr("Mute Voice"))
                  + rootWindow.languageChangeProperty
            onClicked: controls.call.microphoneMuted ? controls.call.unmuteMicrophone() : controls.call.muteMicrophone()
            QC1.Action {
                shortcut: "Ctrl+Space"
                enabled: muteButton.visible && muteButton.enabled
                onTriggered: muteButton.clicked()
            }
        }
        CRTextButton {
            id: videoButton
            objectName: "crVideoButton"
            enabled: controls.inCall
            text: (!controls.call ? qsTr("Add Video Call") : controls.videoRunning ? qsTr("End Video") : qsTr("Add Video"))
                  + rootWindow.languageChangeProperty
            onClicked: {
                if (controls.call)
                    controls.call.toggleVideo()
                else if (rootWindow.commsSessionController)
                    rootWindow.commsSessionController.addCallToCurrentSession(Action.VideoCall)
            }
        }
        CRTextButton {
            id: endCallButton
            objectName: "crEndCallButton"
            text: (controls.call ? qsTr("End Call") : qsTr("Add Call")) + rootWindow.languageChangeProperty
            onClicked: {
                if (controls.call)
                    controls.call.close()
                else if (rootWindow.commsSessionController)
                    rootWindow.commsSessionController.addCallToCurrentSession(Action.Call)
            }
            QC1.Action {
                shortcut: "Ctrl+2"
                onTriggered: endCallButton.clicked()
            }
        }
        CRTextButton {
            objectName: "crLeaveRoomButton"
            visible: !!controls.session && controls.session.isGroup
            text: qsTr("Leave Room") + rootWindow.languageChangeProperty
            onClicked: controls.session.close()
        }
    }
}
