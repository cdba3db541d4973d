import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0

// The room's meetings: a status while the calendar is read, empty or unreachable, else one box
// per meeting with a JOIN button when it can be joined.
Item {
    id: calendarView
    objectName: "crCalendarEvents"

    readonly property var events: rootWindow.calendarEventModel
    readonly property bool ready: !!events && events.ready === true
    readonly property string status: {
        var language = rootWindow.languageChangeProperty
        if (rootWindow.calendarAuthenticationFailed)
            return qsTr("Calendar cannot be accessed. Please contact your administrator.") + language
        if (!ready)
            return qsTr("SYNCHRONIZING CALENDAR") + language
        if (events.count <= 0)
            return qsTr("NO UPCOMING MEETINGS") + language
        return ""
    }

    QC1.Action {
        shortcut: "Ctrl+J"
        enabled: calendarView.visible && calendarView.ready
        onTriggered: calendarView.events.joinFirstAvailableMeeting()
    }

    CRMessageBox {
        objectName: "crCalendarStatus"
        width: parent.width
        text: calendarView.status
    }

    ListView {
        objectName: "crCalendarEventList"
        anchors.fill: parent
        visible: calendarView.status === ""
        spacing: sizeHelper.getSize(SizeHelper.EventBoxSpacing)
        clip: true
        model: calendarView.status === "" ? calendarView.events : null
        delegate: CREventDelegate {
            width: ListView.view.width
            event: model.event || null
            first: index === 0
        }
    }
}
