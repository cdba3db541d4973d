import QtQuick 2.3
import Quorvel 2.0

// The meeting-room console: the call screen while a communication runs, the screensaver while
// the room is idle, else the main view.
Rectangle {
    id: consoleRoot
    objectName: "conferenceRoomRoot"
    color: newKeloStyle.getColor("conferenceRoomBackground")

    readonly property var controller: rootWindow.commsSessionController
    readonly property var screensaver: rootWindow.screensaverHandler
    readonly property bool communicationShown: !!controller && controller.sessionActive
    readonly property bool screensaverShown: !communicationShown && !!screensaver && screensaver.screensaverActive

    Loader {
        id: screenLoader
        objectName: "conferenceRoomScreenLoader"
        anchors.fill: parent
        focus: true
        source: consoleRoot.communicationShown ? "CRCommunicationView.qml"
              : consoleRoot.screensaverShown ? "CRScreensaver.qml" : "CRMainView.qml"
    }
}
