import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The announced update: the countdown to its installation, which the room can stop.
Item {
    id: notification
    objectName: "crUpdateNotification"

    property int remainingSeconds: 600
    property bool stopped: false
    readonly property string template: rootWindow.versionUpdateNotification
    readonly property bool running: template !== "" && !stopped

    visible: running
    implicitHeight: visible ? column.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.SmallMargin) : 0

    function twoDigits(value) {
        return value < 10 ? "0" + value : "" + value
    }
    function remainingText() {
        return twoDigits(Math.floor(remainingSeconds / 60)) + " : " + twoDigits(remainingSeconds % 60)
    }

    onTemplateChanged: {
        remainingSeconds = 600
        stopped = false
    }

    Timer {
        objectName: "crUpdateCountdown"
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: notification.running
        onTriggered: {
            if (notification.remainingSeconds > 0)
                notification.remainingSeconds -= 1
            if (notification.remainingSeconds === 0) {
                stop()
                notification.stopped = true
                rootWindow.triggerUpdateInstallation()
            }
        }
    }

    CRBox { anchors.fill: parent }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: sizeHelper.getSize(SizeHelper.SmallMargin)
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        TextLabel {
            objectName: "crUpdateNotificationText"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            text: notification.template !== "" ? notification.template.arg(notification.remainingText()) : ""
        }
        CRTextButton {
            objectName: "crUpdateStopButton"
            text: qsTr("NOT NOW") + rootWindow.languageChangeProperty
            onClicked: {
                notification.stopped = true
                rootWindow.cancelUpdateInstallation()
            }
        }
    }
}
