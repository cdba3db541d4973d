import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// A volume slider over a helper that records what it is asked.
Item {
    width: 200
    height: 60

    property alias helper: helper

    QtObject {
        id: helper
        property int systemVolume: 50
        property bool systemMute: false
        property var volumeRequests: []
        property var muteRequests: []

        function setSystemVolume(volume) {
            volumeRequests = volumeRequests.concat([volume])
            systemVolume = volume
        }
        function setSystemMute(mute) {
            muteRequests = muteRequests.concat([mute])
            systemMute = mute
        }
    }

    Controls.VolumeSlider {
        objectName: "slider"
        x: 10
        y: 10
        volumeHelper: helper
    }
}
