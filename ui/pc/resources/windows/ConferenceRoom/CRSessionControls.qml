import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0

// The buttons of a running communication: full screen, mute, own video, video, call and leave
// room. Without video and share they stay on screen; with either they hide 3 s after they were
// last shown unless the mouse is over them. Their texts show once the mouse has rested on them
// for 2 s, and with every key press.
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
    property bool textsShown: false
    readonly property bool hovered: hover.containsMouse
    readonly property int hideAfterMs: 3000
    readonly property int textsAfterMs: 2000

    // The session's action of that id: enabled while it exists and is enabled; `fallback`
    // without a provider of the session's own.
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
        if (mediaShown && !hovered) {
            shown = false
            textsShown = false
        }
    }
    // A press outside the buttons: hides shown controls, shows hidden ones.
    function pressedOutside() {
        if (!mediaShown)
            return
        if (shown) {
            shown = false
            textsShown = false
        } else {
            showControls()
        }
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
    onHoveredChanged: hovered ? textsTimer.restart() : textsTimer.stop()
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
    Timer {
        id: textsTimer
        interval: controls.textsAfterMs
        onTriggered: controls.textsShown = true
    }
    Connections {
        target: rootWindow
        function onKeyPressed() {
            controls.textsShown = true
            controls.showControls()
        }
        function onMouseMoved() { controls.showControls() }
    }
    // Holds the buttons, so that the mouse over a button is over the box too.
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton

        Column {
            id: buttons
            readonly property real buttonWidth: {
                var widest = 0
                for (var i = 0; i < children.length; ++i) {
                    if (children[i].visible)
                        widest = Math.max(widest, children[i].implicitWidth)
                }
                return widest
            }
            anchors.centerIn: parent
            spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

            CRButton {
                id: fullScreenButton
                objectName: "crFullScreenButton"
                width: buttons.buttonWidth
                checkable: true
                visible: controls.mediaShown || !!controls.call
                enabled: controls.mediaShown
                iconSource: "fullscreen.svg"
                text: controls.textsShown ? qsTr("Full Screen") + rootWindow.languageChangeProperty : ""
                shortcuts: ["F11", "Alt+Enter", "Alt+Return"]
                onEnabledChanged: if (!enabled) checked = false
                onCheckedChanged: controls.showControls()
                QC1.Action {
                    shortcut: StandardKey.Cancel
                    enabled: fullScreenButton.checked
                    onTriggered: fullScreenButton.checked = false
                }
            }
            CRButton {
                id: muteButton
                objectName: "crMuteButton"
                width: buttons.buttonWidth
                visible: controls.mediaShown || !!controls.call
                enabled: controls.inCall && controls.call.enableSoundControls !== false
                checked: !!controls.call && controls.call.microphoneMuted
                iconSource: "mute.svg"
                text: controls.textsShown
                      ? (checked ? qsTr("Unmute Voice") : qsTr("Mute Voice")) + rootWindow.languageChangeProperty : ""
                shortcuts: ["Ctrl+Space"]
                onClicked: controls.call.microphoneMuted ? controls.call.unmuteMicrophone() : controls.call.muteMicrophone()
            }
            CRButton {
                id: hideOwnVideoButton
                objectName: "crHideOwnVideoButton"
                width: buttons.buttonWidth
                checkable: true
                visible: controls.mediaShown || !!controls.call
                enabled: controls.videoRunning
                iconSource: "hideownvideo.svg"
                text: controls.textsShown ? qsTr("Hide My Video") + rootWindow.languageChangeProperty : ""
                shortcuts: ["Ctrl+H"]
            }
            CRButton {
                id: videoButton
                objectName: "crVideoButton"
                width: buttons.buttonWidth
                // A running call's video follows the call; the session offers call actions only
            // while no call runs.
            enabled: controls.call ? controls.inCall : controls.actionEnabled(Action.VideoCall, false)
                iconSource: "callvideo.svg"
                text: controls.textsShown
                      ? (!controls.call ? qsTr("Add Video Call") : controls.videoRunning ? qsTr("End Video") : qsTr("Add Video"))
                        + rootWindow.languageChangeProperty : ""
                shortcuts: ["Ctrl+1"]
                onClicked: {
                    if (controls.call)
                        controls.call.toggleVideo()
                    else if (rootWindow.commsSessionController)
                        rootWindow.commsSessionController.addCallToCurrentSession(Action.VideoCall)
                }
            }
            CRButton {
                id: endCallButton
                objectName: "crEndCallButton"
                width: buttons.buttonWidth
                enabled: !!controls.call || controls.actionEnabled(Action.Call, false)
                iconSource: "callend.svg"
                text: controls.textsShown ? (controls.call ? qsTr("End Call") : qsTr("Add Call")) + rootWindow.languageChangeProperty : ""
                shortcuts: ["Ctrl+2"]
                onClicked: {
                    if (controls.call)
                        controls.call.close()
                    else if (rootWindow.commsSessionController)
                        rootWindow.commsSessionController.addCallToCurrentSession(Action.Call)
                }
            }
            CRButton {
                id: leaveButton
                objectName: "crLeaveRoomButton"
                width: buttons.buttonWidth
                visible: !!controls.session && controls.session.isGroup
                iconSource: "exit.svg"
                pressedColor: newKeloStyle.getColor("conferenceRoomExitButtonPressed")
                text: controls.textsShown ? qsTr("Leave Room") + rootWindow.languageChangeProperty : ""
                shortcuts: [StandardKey.Close]
                onClicked: controls.session.close()
            }
        }
    }
}
