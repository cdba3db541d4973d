import QtQuick 2.15
import Quorvel 2.0

// Output volume and mute of a call (volumeHelper: a MediaAudioHelper).
Item {
    id: slider

    property var volumeHelper: null
    readonly property int volume: volumeHelper ? volumeHelper.systemVolume : 0
    readonly property bool muted: volumeHelper ? volumeHelper.systemMute : false
    readonly property int trackLength: 40
    readonly property int handleSize: 16
    readonly property int keyStep: 15
    // The volume a click or drag asked for, sent when the timer runs out; -1 for none.
    property int pendingVolume: -1
    readonly property string volumeDescription: qsTr("Volume (%1)").arg(muted ? qsTr("Muted") : volume)
                                                 + rootWindow.languageChangeProperty

    function clampVolume(value) {
        return Math.max(0, Math.min(100, Math.round(value)))
    }

    function setVolume(value) {
        if (!volumeHelper)
            return
        volumeHelper.setSystemVolume(value)
        if (muted && value !== 0)
            volumeHelper.setSystemMute(false)
    }

    // A click or drag at x on the track; the latest request within 150 ms wins.
    function requestVolumeAt(x) {
        pendingVolume = clampVolume(100 * x / trackLength)
        if (!requestTimer.running)
            requestTimer.start()
    }

    function stepVolume(step) {
        var value = clampVolume(volume + step)
        if (value !== volume)
            setVolume(value)
    }

    function toggleMute() {
        if (volumeHelper)
            volumeHelper.setSystemMute(!muted)
    }

    implicitWidth: muteButton.width + 6 + track.width
    implicitHeight: Math.max(muteButton.height, handleSize)

    Timer {
        id: requestTimer
        interval: 150
        onTriggered: {
            if (slider.pendingVolume < 0)
                return
            var value = slider.pendingVolume
            slider.pendingVolume = -1
            slider.setVolume(value)
        }
    }

    ToolTip {
        id: toolTip
    }

    Image {
        id: muteButton
        objectName: "muteButton"
        readonly property string wanted: brandedImgs.pathPrefix() + "components/VolumeSlider/"
                                         + (slider.muted ? "volume_muted.png" : "volume_normal.png")
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        activeFocusOnTab: true
        source: qmlHelper.checkResource(wanted) ? wanted : ""

        Accessible.role: Accessible.Button
        Accessible.name: (slider.muted ? qsTr("Click to unmute speakers") : qsTr("Click to mute speakers"))
                         + rootWindow.languageChangeProperty
        Accessible.description: slider.volumeDescription
        Accessible.onPressAction: slider.toggleMute()

        Keys.onReturnPressed: slider.toggleMute()
        Keys.onEnterPressed: slider.toggleMute()
        Keys.onSpacePressed: slider.toggleMute()

        MouseArea {
            id: muteArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: slider.toggleMute()
            onEntered: {
                if (toolTip.showToolTip)
                    toolTip.showToolTip(slider.volumeDescription)
            }
            onExited: {
                if (toolTip.hideToolTip)
                    toolTip.hideToolTip()
            }
        }
    }

    Item {
        id: track
        objectName: "track"
        anchors.left: muteButton.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: slider.trackLength + slider.handleSize
        height: slider.handleSize

        Rectangle {
            x: slider.handleSize / 2
            anchors.verticalCenter: parent.verticalCenter
            width: slider.trackLength
            height: 2
            radius: 1
            color: newKeloStyle.getColor("DimmedText")
        }

        Rectangle {
            x: slider.handleSize / 2
            anchors.verticalCenter: parent.verticalCenter
            width: handle.x
            height: 2
            radius: 1
            color: newKeloStyle.getColor("PrimaryButton")
        }

        MouseArea {
            objectName: "trackArea"
            anchors.fill: parent
            onPressed: slider.requestVolumeAt(mouse.x - slider.handleSize / 2)
            onPositionChanged: {
                if (pressed)
                    slider.requestVolumeAt(mouse.x - slider.handleSize / 2)
            }
            onDoubleClicked: {
                requestTimer.stop()
                slider.pendingVolume = -1
                slider.toggleMute()
            }
        }

        Rectangle {
            id: handle
            objectName: "handle"
            x: slider.muted ? 0 : slider.volume / 100 * slider.trackLength
            anchors.verticalCenter: parent.verticalCenter
            width: slider.handleSize
            height: slider.handleSize
            radius: width / 2
            color: newKeloStyle.getColor("PrimaryButton")
            border.width: activeFocus ? 2 : 0
            border.color: newKeloStyle.getColor("FocusRing")
            activeFocusOnTab: true

            Accessible.role: Accessible.Slider
            Accessible.name: slider.volumeDescription
            Accessible.onIncreaseAction: slider.stepVolume(slider.keyStep)
            Accessible.onDecreaseAction: slider.stepVolume(-slider.keyStep)

            Keys.onUpPressed: slider.stepVolume(slider.keyStep)
            Keys.onRightPressed: slider.stepVolume(slider.keyStep)
            Keys.onDownPressed: slider.stepVolume(-slider.keyStep)
            Keys.onLeftPressed: slider.stepVolume(-slider.keyStep)
            // Return and Enter must not reach the call's key pad.
            Keys.onReturnPressed: event.accepted = true
            Keys.onEnterPressed: event.accepted = true
        }
    }
}
