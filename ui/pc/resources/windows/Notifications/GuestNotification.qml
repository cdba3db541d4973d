import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0

// A guest asks to join the user's room: accept or decline.
CommunicationNotification {
    id: popup
    objectName: "guestNotification"

    readonly property var guest: rootWindow.contact
    // Names of two characters or fewer are not shown.
    readonly property bool nameCounts: !!guest && guest.name.length > 2
    readonly property string guestName: nameCounts ? guest.name : qsTr("Unknown")

    headerText: qsTr("%1%2%3 requests to join your room.").arg(guestName)
        .arg(rootWindow.isGuest ? " " : "").arg(rootWindow.isGuest ? qsTr("(guest)") : "")

    function answer(accepted) {
        if (session && guest) {
            if (accepted)
                session.handleNewGuestRequestAccepted(guest.jid)
            else
                session.handleNewGuestRequestRejected(guest.jid)
        }
        rootWindow.close()
    }

    Row {
        spacing: 10

        TextButton {
            objectName: "acceptButton"
            visible: popup.nameCounts
            text: qsTr("Accept")
            onClicked: popup.answer(true)
        }

        TextButton {
            objectName: "declineButton"
            text: qsTr("Decline")
            onClicked: popup.answer(false)
        }
    }
}
