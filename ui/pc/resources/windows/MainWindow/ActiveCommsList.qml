import QtQuick 2.15
import Quorvel.Utils 2.0

// The main window's active communications, newest first: a click selects, a right click opens the
// communication's popup, and a row dragged onto a busy lamp or another communication carries the
// id of the session's contact, by which the drop handlers find the session, for a transfer or a join.
ListView {
    id: list
    objectName: "activeCommsList"

    // The main window's Utils::MenuHandler, Utils::ActiveSelectionHandler and
    // Utils::CommunicationsDragDropHandler.
    property QtObject popupHandler: null
    property QtObject selectionHandler: null
    property QtObject dropHandler: null
    // A double click brings the communication's window or tab forward (the meetings' list).
    property bool raisesOnDoubleClick: false

    readonly property int rowHeight: 36

    interactive: false
    clip: true
    height: visible ? count * rowHeight : 0
    visible: count > 0

    delegate: Rectangle {
        id: row
        objectName: "activeCommsRow"

        readonly property QtObject session: model.session
        readonly property string dragText: session && session.contact ? String(session.contact.id) : ""

        width: ListView.view.width
        height: list.rowHeight
        color: list.selectionHandler && list.selectionHandler.currentIndex === index
               ? newKeloStyle.getColor("CellSelectedBackground") : "transparent"

        Text {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: model.name
            color: newKeloStyle.getColor("PrimaryContentText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeContent
        }

        MouseArea {
            id: rowMouse
            objectName: "activeCommsRowMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            drag.target: dragProxy
            onPressed: {
                if (list.selectionHandler && (mouse.button === Qt.LeftButton
                                              || list.selectionHandler.currentIndex !== index))
                    list.selectionHandler.select(index, mouse.modifiers)
            }
            onClicked: {
                if (mouse.button === Qt.RightButton && list.popupHandler)
                    list.popupHandler.showActiveCommsPopupMenu(false, Qt.point(0, 0))
            }
            onDoubleClicked: {
                if (mouse.button === Qt.LeftButton && list.raisesOnDoubleClick && row.session)
                    row.session.activate()
            }
        }

        Item {
            id: dragProxy
            objectName: "activeCommsRowDragProxy"
            width: row.width
            height: row.height
            Drag.active: rowMouse.drag.active
            Drag.dragType: Drag.Automatic
            Drag.supportedActions: Qt.CopyAction
            Drag.mimeData: { "application/kelo.activecomm.contact": row.dragText }
            Drag.onDragFinished: {
                x = 0
                y = 0
            }
        }

        ActiveCommunicationDropArea {
            anchors.fill: parent
            session: row.session
            dropHandler: list.dropHandler
        }
    }
}
