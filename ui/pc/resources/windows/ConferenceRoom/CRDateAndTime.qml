import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The date and time, changed at every full minute and with the language.
Item {
    id: dateAndTime
    objectName: "crDateAndTime"

    property string timeText: ""
    implicitHeight: label.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.MediumMargin)

    function refresh() {
        var now = new Date()
        timeText = qmlHelper.formatDateTime(now)
        clock.interval = 1000 * (60 - now.getSeconds())
        clock.restart()
    }

    // A new language writes the date its own way at once.
    Connections {
        target: rootWindow
        function onLanguageChanged() { dateAndTime.refresh() }
    }

    Timer {
        id: clock
        interval: 100
        running: true
        onTriggered: dateAndTime.refresh()
    }

    CRBox { anchors.fill: parent }

    TextLabel {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("conferenceRoomWhiteText")
        font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
        text: dateAndTime.timeText
    }
}
