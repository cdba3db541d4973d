import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0

// The buttons of a running communication: full screen, mute, own video, video, call and leave
// room. Without video and share they stay on screen; with either they hide 3 s after they were
// last shown unless the mouse is over them.
Rectangle {
    id: controls
    objectName: "crSessionControls"

    property var session: null
    property var call: null
    property bool video: false
    property bool share: false
    property alias fullScreenChecked: fullScreenButton.checked
    property alias hideOwnVideoChecked: hideOwnVideoButton.checked
    readonly property bool inCall: !!call && call.state === Call.InACall
    readonly property bool videoRunning: !!call && (call.type === Call.Video || call.type === Call.VideoConference)
    readonly property bool mediaShown: video || share
    readonly property var sessionActions: session ? session.actionsProvider : null
    property bool shown: true
    readonly property int hideAfterMs: 3000

    // The session's action of that id: enabled while it exists and is enabled. Without a
    // provider of the session's own, a running call can still be ended.
    function actionEnabled(id, fallback) {
        if (!sessionActions)
            return fallback
        var action = sessionActions.getActionById(id)
        return !!action && action.enabled
    }
    function showControls() {
        shown = true
        if (mediaShown)
            hideTimer.restart()
    }
    function hideControls() {
        if (mediaShown && !hover.containsMouse)
            shown = false
    }
    function focusFirstButton() {
        for (var i = 0; i < buttons.children.length; ++i) {
            var button = buttons.children[i]
            if (button.visible && button.enabled && button.activeFocusOnTab) {
                button.forceActiveFocus()
                return
            }
        }
    }

    color: newKeloStyle.getColor("conferenceRoomBlackBackground")
    radius: sizeHelper.getSize(SizeHelper.SessionButtonsBackgroundRadius)
    width: buttons.width + 2 * sizeHelper.getSize(SizeHelper.SmallMargin)
    height: buttons.height + 2 * sizeHelper.getSize(SizeHelper.SmallMargin)
    opacity: shown || !mediaShown ? 0.85 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 250 } }

    onMediaShownChanged: mediaShown ? hideTimer.restart() : (shown = true)
    Component.onCompleted: {
        focusFirstButton()
        hideTimer.restart()
    }

    Timer {
        id: hideTimer
        objectName: "crSessionControlsHideTimer"
        interval: controls.hideAfterMs
        onTriggered: controls.hideControls()
    }
    Connections {
        target: rootWindow
        function onKeyPressed() { controls.showControls() }
        function onMouseMoved() { controls.showControls() }
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Column {
        id: buttons
        anchors.centerIn: parent
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        CRTextButton {
            id: fullScreenButton
            objectName: "crFullScreenButton"
            property bool checked: false
            visible: controls.mediaShown || !!controls.call
            enabled: controls.mediaShown
            color: checked ? newKeloStyle.getColor("conferenceRoomButtonActive") : newKeloStyle.getColor("conferenceRoomButtonNormal")
            text: qsTr("Full Screen") + rootWindow.languageChangeProperty
            onClicked: checked = !checked
            onEnabledChanged: if (!enabled) checked = false
            QC1.Action { shortcut: "F11"; enabled: fullScreenButton.visible && fullScreenButton.enabled; onTriggered: fullScreenButton.clicked() }
            QC1.Action { shortcut: "Alt+Return"; enabled: fullScreenButton.visible && fullScreenButton.enabled; onTriggered: fullScreenButton.clicked() }
            QC1.Action { shortcut: "Alt+Enter"; enabled: fullScreenButton.visible && fullScreenButton.enabled; onTriggered: fullScreenButton.clicked() }
            QC1.Action { shortcut: StandardKey.Cancel; enabled: fullScreenButton.checked; onTriggered: fullScreenButton.checked = false }
        }
        CRTextButton {
            id: muteButton
            objectName: "crMuteButton"
            visible: controls.mediaShown || !!controls.call
            enabled: controls.inCall && controls.call.enableSoundControls !== false
            text: (controls.call && controls.call.microphoneMuted ? qsTr("Unmute Voice") : qsTr("Mute Voice"))
                  + rootWindow.languageChangeProperty
            onClicked: controls.call.microphoneMuted ? controls.call.unmuteMicrophone() : controls.call.muteMicrophone()
            QC1.Action { shortcut: "Ctrl+Space"; enabled: muteButton.visible && muteButton.enabled; onTriggered: muteButton.clicked() }
        }
        CRTextButton {
            id: hideOwnVideoButton
            objectName: "crHideOwnVideoButton"
            property bool checked: false
            visible: controls.mediaShown || !!controls.call
            enabled: controls.videoRunning
            color: checked ? newKeloStyle.getColor("conferenceRoomButtonActive") : newKeloStyle.getColor("conferenceRoomButtonNormal")
            text: qsTr("Hide My Video") + rootWindow.languageChangeProperty
            onClicked: checked = !checked
            QC1.Action { shortcut: "Ctrl+H"; enabled: hideOwnVideoButton.visible && hideOwnVideoButton.enabled; onTriggered: hideOwnVideoButton.clicked() }
        }
        CRTextButton {
            id: videoButton
            objectName: "crVideoButton"
            enabled: controls.actionEnabled(Action.VideoCall, controls.inCall)
            text: (!controls.call ? qsTr("Add Video Call") : controls.videoRunning ? qsTr("End Video") : qsTr("Add Video"))
                  + rootWindow.languageChangeProperty
            onClicked: {
                if (controls.call)
                    controls.call.toggleVideo()
                else if (rootWindow.commsSessionController)
                    rootWindow.commsSessionController.addCallToCurrentSession(Action.VideoCall)
            }
            QC1.Action { shortcut: "Ctrl+1"; enabled: videoButton.enabled; onTriggered: videoButton.clicked() }
        }
        CRTextButton {
            id: endCallButton
            objectName: "crEndCallButton"
            enabled: controls.actionEnabled(Action.Call, !!controls.call)
            text: (controls.call ? qsTr("End Call") : qsTr("Add Call")) + rootWindow.languageChangeProperty
            onClicked: {
                if (controls.call)
                    controls.call.close()
                else if (rootWindow.commsSessionController)
                    rootWindow.commsSessionController.addCallToCurrentSession(Action.Call)
            }
            QC1.Action { shortcut: "Ctrl+2"; enabled: endCallButton.enabled; onTriggered: endCallButton.clicked() }
        }
        CRTextButton {
            id: leaveButton
            objectName: "crLeaveRoomButton"
            visible: !!controls.session && controls.session.isGroup
            text: qsTr("Leave Room") + rootWindow.languageChangeProperty
            onClicked: controls.session.close()
            QC1.Action { shortcut: StandardKey.Close; enabled: leaveButton.visible; onTriggered: leaveButton.clicked() }
        }
    }
}
