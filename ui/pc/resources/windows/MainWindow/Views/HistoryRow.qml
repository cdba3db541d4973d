import QtQuick 2.15
import ".."

// One history entry: who, when, and whether a call was missed. Long names are elided.
Rectangle {
    id: row
    objectName: "historyRow"

    property string name: ""
    property string address: ""
    property var time: null
    property bool missed: false
    // Zelcor::Models::TimelineEntry::Type: 0 call, 1 chat, 2 voicemail.
    property int entryType: 0
    property bool selected: false
    // Voicemail: the message's length in seconds and whether it is still unheard.
    property int duration: 0
    property bool unheard: false

    readonly property string kindMark: entryType === 1 ? "\u2709" : entryType === 2 ? "\u260E" : "\u2706"
    // Today's entries by their time, older ones by their day.
    readonly property string durationText: entryType === 2 && duration > 0
        ? Math.floor(duration / 60) + ":" + ("0" + duration % 60).slice(-2) : ""
    readonly property string timeText: {
        if (!time || isNaN(time.getTime()))
            return ""
        var today = new Date()
        return time.toDateString() === today.toDateString() ? Qt.formatTime(time, "hh:mm")
                                                            : Qt.formatDate(time, "d MMM")
    }

    signal clicked(int modifiers)
    // A double-click: the entry's default action.
    signal activated()
    // A right-click: the entry's popup opens at the pointer.
    signal contextMenuRequested()

    height: 48
    color: selected ? newKeloStyle.getColor("CellSelectedBackground") : "transparent"

    HoverShade {
        hovered: area.containsMouse
    }

    Text {
        id: mark
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        textFormat: Text.PlainText
        text: row.kindMark
        color: row.missed ? "#d0021b" : newKeloStyle.getColor("SecondaryContentText")
        font.pixelSize: newKeloStyle.fontSizeTitle
    }

    Column {
        anchors.left: mark.right
        anchors.leftMargin: 8
        anchors.right: timeLabel.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter

        Text {
            objectName: "historyName"
            width: parent.width
            textFormat: Text.PlainText
            text: row.name !== "" ? row.name : row.address
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: row.missed ? "#d0021b" : newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeEmphasis
            font.bold: row.unheard
        }

        Text {
            width: parent.width
            visible: row.name !== "" && row.address !== ""
            textFormat: Text.PlainText
            text: row.address
            elide: Text.ElideRight
            maximumLineCount: 1
            color: newKeloStyle.getColor("SecondaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
        }
    }

    Column {
        id: timeLabel
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter

        Text {
            anchors.right: parent.right
            textFormat: Text.PlainText
            text: row.timeText
            color: newKeloStyle.getColor("SecondaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
        }

        Text {
            objectName: "historyDuration"
            anchors.right: parent.right
            visible: text !== ""
            textFormat: Text.PlainText
            text: row.durationText
            color: newKeloStyle.getColor("SecondaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton)
                row.contextMenuRequested()
            else
                row.clicked(mouse.modifiers)
        }
        onDoubleClicked: {
            if (mouse.button === Qt.LeftButton)
                row.activated()
        }
    }
}
