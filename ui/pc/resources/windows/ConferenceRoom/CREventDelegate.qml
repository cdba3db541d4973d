import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// One meeting: its heading, time, title and organizer (all plain text), and JOIN or CALL.
Item {
    id: delegate
    objectName: "crEventDelegate"

    property var event: null
    property bool first: false
    readonly property bool joinable: !!event && !rootWindow.sessionOffline && event.readyToJoin
                                     && !event.defaultGeneratedContact

    implicitHeight: column.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.SmallMargin)
    height: implicitHeight

    CRBox { anchors.fill: parent }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: joinButton.left
        anchors.top: parent.top
        anchors.margins: sizeHelper.getSize(SizeHelper.SmallMargin)
        spacing: sizeHelper.getSize(SizeHelper.TinyMargin)

        TextLabel {
            width: parent.width
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.EventHeadingFontSize)
            text: (delegate.event && delegate.event.onGoingMeeting ? qsTr("CURRENT MEETING")
                   : delegate.first ? qsTr("UPCOMING MEETING") : qsTr("NEXT MEETING")) + rootWindow.languageChangeProperty
        }
        TextLabel {
            objectName: "crEventTime"
            width: parent.width
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.EventDetailsFontSize)
            text: delegate.event ? qmlHelper.formatCalendarEventDateTime(delegate.event.startDateTime, delegate.event.endDateTime) : ""
        }
        TextLabel {
            objectName: "crEventSummary"
            width: parent.width
            visible: text !== ""
            maximumLineCount: 3
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.EventDetailsFontSize)
            text: delegate.event && delegate.event.summary ? delegate.event.summary : ""
        }
        TextLabel {
            width: parent.width
            visible: text !== ""
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.EventDetailsFontSize)
            text: {
                if (!delegate.event)
                    return ""
                var organizer = delegate.event.organizerContact
                if (organizer && organizer.name)
                    return organizer.name
                return delegate.event.useOrganizerDetails ? delegate.event.organizerEmailId : delegate.event.creatorEmailId
            }
        }
    }

    CRTextButton {
        id: joinButton
        objectName: "crEventJoinButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: sizeHelper.getSize(SizeHelper.SmallMargin)
        visible: delegate.joinable
        width: visible ? implicitWidth : 0
        text: (delegate.event && delegate.event.callOnlyContact ? qsTr("CALL") : qsTr("JOIN")) + rootWindow.languageChangeProperty
        onClicked: delegate.event.joinIfReadyToJoin()
    }
}
