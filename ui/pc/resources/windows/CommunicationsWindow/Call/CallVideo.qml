import QtQuick 2.15
import Quorvel 2.0

// One picture of a call: the far end's or the user's own. It is handed to the call while it shows
// and taken back when it hides, when the call changes and when it goes.
Video {
    id: video

    // The session's call (Zelcor::MediaEngine::CallBasePtr) and Utils::CommunicationSessionUiHelper.
    property QtObject call: null
    property QtObject helper: null
    // The user's own picture (the camera's), else the far end's.
    property bool local: false
    property bool shown: false
    // The call that renders here now, to take the picture back from it.
    property QtObject handedTo: null

    function handOver() {
        if (helper === null)
            return
        var wanted = shown ? call : null
        if (handedTo !== null && handedTo !== wanted)
            helper.setVideoRenderer(local, null, handedTo)
        if (wanted !== null && wanted !== handedTo)
            helper.setVideoRenderer(local, video, wanted)
        handedTo = wanted
    }

    visible: shown
    Accessible.role: Accessible.Graphic
    onShownChanged: handOver()
    onCallChanged: handOver()
    Component.onCompleted: handOver()
    Component.onDestruction: {
        if (helper !== null && handedTo !== null)
            helper.setVideoRenderer(local, null, handedTo)
        handedTo = null
    }
}
