import QtQuick 2.15
import "dragHelper.js" as DragHelper

// The drop area of one row of the active communications: contacts or another communication
// dropped there are added to, transferred to or joined with the row's session.
DropArea {
    id: area

    // The row's Zelcor::Controllers::CommunicationSession.
    property QtObject session: null
    // The window's Utils::CommunicationsDragDropHandler.
    property QtObject dropHandler: null
    // The main window's contact selection is not empty.
    property bool contactsSelected: false

    keys: [DragHelper.contactFormat, DragHelper.activeCommContactFormat]
    onEntered: drag.accepted = DragHelper.isAcceptedByRow(area.session, area.dropHandler, drag, area.contactsSelected)
    onDropped: {
        drop.accept(Qt.CopyAction)
        DragHelper.dropOnRow(area.session, area.dropHandler, drop, area.contactsSelected)
    }
}
