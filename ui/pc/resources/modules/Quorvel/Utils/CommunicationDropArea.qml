import QtQuick 2.15
import Quorvel 2.0
import "dragHelper.js" as DragHelper

// The drop area over a session's view: contacts dropped there join the session.
DropArea {
    id: area

    // Utils::CommunicationSessionUiData of the session shown.
    property QtObject uiData: null
    readonly property QtObject session: uiData ? uiData.session : null
    // The window's Utils::CommunicationsDragDropHandler.
    property QtObject dropHandler: null

    keys: [DragHelper.contactFormat, DragHelper.activeCommContactFormat]
    onEntered: drag.accepted = DragHelper.isAccepted(area.session, area.dropHandler, drag)
    onDropped: {
        if (!DragHelper.dropOnView(area.session, area.dropHandler, drop, AppInfo.isUCaaSVariant))
            return
        drop.accept(Qt.CopyAction)
        area.uiData.dropped()
    }
}
