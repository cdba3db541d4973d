import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The left pane's heading of a communication: how long the call runs, the number it is on and
// the conference's id.
Column {
    id: info
    objectName: "crConferenceInfo"

    property var session: null
    readonly property var call: session ? session.call : null
    readonly property string dialIn: {
        if (!session)
            return ""
        var contact = session.contact
        if (session.isMyRoom && contact && contact.conferenceNumber)
            return contact.conferenceNumber
        var text = ""
        if (call)
            text = call.callerName ? call.callerName : call.phoneNumber
        if (!text && session.isGroup && session.bridgeDialInNumber)
            text = session.bridgeDialInNumber
        return text ? text : ""
    }
    readonly property string conferenceId: session && session.isGroup && session.conferenceId ? session.conferenceId : ""

    spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

    Row {
        width: parent.width
        spacing: sizeHelper.getSize(SizeHelper.ConferenceInfoDetailsSpacing)
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: sizeHelper.getSize(SizeHelper.ConferenceInfoIconSize)
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: "time.svg"
        }
        TextLabel {
            objectName: "crCallTimer"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
            text: info.call ? info.call.timer : qsTr("No active call") + rootWindow.languageChangeProperty
        }
    }
    TextLabel {
        objectName: "crDialInNumber"
        width: parent.width
        visible: text !== ""
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("conferenceRoomWhiteText")
        font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
        text: info.dialIn
    }
    TextLabel {
        objectName: "crConferenceId"
        width: parent.width
        visible: info.conferenceId !== ""
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("conferenceRoomWhiteText")
        font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
        text: qsTr("Conference ID %1").arg(info.conferenceId) + rootWindow.languageChangeProperty
    }
    Rectangle {
        width: parent.width
        height: sizeHelper.getSize(SizeHelper.DividerLineHeight)
        color: newKeloStyle.getColor("conferenceRoomHighlightText")
    }
}
