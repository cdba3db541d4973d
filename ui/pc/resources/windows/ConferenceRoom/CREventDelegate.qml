import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// One meeting: its heading, time, title and organizer (all plain text), and JOIN or CALL.
Item {
    id: delegate
    objectName: "crEventDelegate"

    property var event: null
    property bool first: false
    // A way in: a plain call, or the organizer's chat address (UCaaS) or room or conference number.
    readonly property bool hasDetailsToJoin: {
        if (!event)
            return false
        if (event.callOnlyContact)
            return true
        var organizer = event.organizerContact
        if (!organizer)
            return false
        return AppInfo.isUCaaSVariant ? organizer.jid !== ""
                                      : organizer.myRoomChatID !== "" || organizer.conferenceNumber !== ""
    }
    readonly property bool shownAtAll: !!event && (event.defaultGeneratedContact || hasDetailsToJoin)
    readonly property bool joinable: !!event && !rootWindow.sessionOffline && event.readyToJoin
                                     && !event.defaultGeneratedContact && hasDetailsToJoin

    visible: shownAtAll
    implicitHeight: shownAtAll ? column.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.SmallMargin) : 0
    height: implicitHeight

    CRBox { anchors.fill: parent }
    MouseArea {
        anchors.fill: parent
        enabled: delegate.joinable
        onClicked: delegate.event.joinIfReadyToJoin()
    }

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
            text: {
                if (!delegate.event)
                    return ""
                var start = delegate.event.startDateTime
                var end = delegate.event.endDateTime
                if (isNaN(start) || isNaN(end))
                    return qmlHelper.formatCalendarEventDateTime(delegate.event.startDate, delegate.event.endDate)
                return qmlHelper.formatCalendarEventDateTime(start, end)
            }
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
            objectName: "crEventLocation"
            width: parent.width
            visible: !!delegate.event && !delegate.event.callOnlyContact
                     && (delegate.event.defaultGeneratedContact || !delegate.hasDetailsToJoin)
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: sizeHelper.getSize(SizeHelper.EventDetailsFontSize)
            text: qsTr("Location: Contact organizer") + rootWindow.languageChangeProperty
        }
        TextLabel {
            objectName: "crEventOrganizer"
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
        onVisibleChanged: if (visible) forceActiveFocus()
        Component.onCompleted: if (visible) forceActiveFocus()
        text: (delegate.event && delegate.event.callOnlyContact ? qsTr("CALL") : qsTr("JOIN")) + rootWindow.languageChangeProperty
        onClicked: delegate.event.joinIfReadyToJoin()
    }
}
