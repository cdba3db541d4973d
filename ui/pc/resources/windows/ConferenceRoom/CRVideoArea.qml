import QtQuick 2.3
import Quorvel 2.0

// A call's own or far-end video on the meeting-room screen. The call renders into this area
// while it is shown and loaded; it is given back when the area hides or goes.
Loader {
    id: area

    property bool isLocal: false
    property var call: null
    readonly property var helper: rootWindow.commsSessionUiHelper
    // The call that renders here now, to take the picture back from it.
    property var handedTo: null

    function handOver() {
        if (!helper)
            return
        var wanted = visible && status === Loader.Ready && call ? call : null
        if (handedTo && handedTo !== wanted)
            helper.setVideoRenderer(isLocal, null, handedTo)
        if (wanted)
            helper.setVideoRenderer(isLocal, item.videoItem, wanted)
        handedTo = wanted
    }

    source: "qrc:/windows/CommunicationsWindow/VideoCall/VideoArea.qml"
    onLoaded: item.color = newKeloStyle.getColor("conferenceRoomTransparentBg")
    onStatusChanged: handOver()
    onVisibleChanged: handOver()
    onCallChanged: handOver()
    Component.onDestruction: {
        if (helper && handedTo)
            helper.setVideoRenderer(isLocal, null, handedTo)
        handedTo = null
    }

    Connections {
        target: area.call
        ignoreUnknownSignals: true
        function onCallStateChanged() {
            if (area.call.state === Call.InACall)
                area.handOver()
        }
    }
}
